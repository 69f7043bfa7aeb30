#pragma once

#include <optional>

#include "base/map/FactoryMapData.h"
#include "engine/scene/Node.h"

namespace Engine {
class Binder;
struct Sprite;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace Factory::Map {

// The dialog about one map: its boss, its income, and how far it is played or what opens it.
class MapDetailPanel {
public:
    void Bind(Engine::Binder& bind);
    void Open(const FactoryMapData& table, const FactoryMapUpgradeData& progress, int map);
    void Close();

private:
    Engine::Node& Content() const;
    void ShowProgress(int level, int maxLevel, bool isFinished);
    void ShowBoss(EnemyType type);

    Engine::Ref<Ui::Dialog> mapDetail;
    // The bar of a map in progress, and of a finished one.
    std::vector<const Engine::Sprite*> progressImages;
    std::optional<EnemyType> currentBossModelIndex;
    Engine::Ref<Engine::Node> bossModel;
};

}  // namespace Factory::Map
