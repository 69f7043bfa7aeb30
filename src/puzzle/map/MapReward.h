/*
 * Declares a list row that holds only references to its widgets. `Bind` must connect them before
 * `InitInfo` fills them, and the row keeps neither the map nor the reward.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Map {

struct MapInfo;
struct MapRewardInfo;

// A row of a map's reward list.
class MapReward : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void InitInfo(const MapInfo& map, const MapRewardInfo& reward, bool isDone);

private:
    Engine::Ref<Engine::Label> rewardTitle;
    Engine::Ref<Engine::Node> rewardContent;
    Engine::Ref<Engine::Node> doneInfo;
    Engine::Ref<Engine::Node> undoneBtn;
};

}  // namespace Map
