#pragma once

#include "economy/RewardInfo.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
struct Sprite;
}

namespace Asset {

// The bubble that tells what a reward is. It lies over every dialog, and a tap anywhere closes it.
class AssetDetail : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    // Does nothing while open.
    void Open(const RewardInfo& info, const Engine::Sprite* icon);
    void Close();

private:
    void BuildFade();

    bool isOpenDetail = false;
    Engine::Tween openDetailAnim;
};

}  // namespace Asset
