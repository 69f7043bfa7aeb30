#pragma once

#include "core/types/AssetType.h"
#include "engine/scene/Node.h"

namespace Engine {
class Binder;
}
namespace Ui {
class Dialog;
}

namespace Factory::Enemy {

// The box fragments that the base's kills and bosses drop, kept in two stores until the player takes them.
// What doesn't fit is lost, and the kills of one level drop only so many.
class FragmentStores {
public:
    static constexpr int LevelNormalRewardMaxNum = 100;
    static constexpr int NormalRewardNum = 10;
    static constexpr int AdvancedRewardNum = 20;
    static constexpr int FragmentMaxNum = 100;

    FragmentStores();
    void Bind(Engine::Binder& bind);
    void Load();

    void RewardKill();
    void RewardBoss();
    // An empty store explains how it is filled.
    void ReceiveNormal() { Receive(normal); }
    void ReceiveAdvanced() { Receive(advanced); }
    void CloseLevelRewardDetail();

private:
    struct Store {
        const char* key;
        AssetType type;
        Engine::Ref<Engine::Node> view = {};
        int count = 0;

        void Set(int value);
        void Show() const;
    };

    void Receive(Store& store);
    void SetLevelRewardNum(int value);
    void OpenLevelRewardDetail();

    Store normal;
    Store advanced;
    int curLevelNormalRewardNum = 0;
    Engine::Ref<Engine::Node> levelRewardMaxTip;
    Engine::Ref<Ui::Dialog> levelRewardDetail;
};

}  // namespace Factory::Enemy
