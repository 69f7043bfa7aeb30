#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Map {

// What the strategy dialog shows: the selected map between its neighbours, and the soldier elements that the
// level's enemies resist or are weak to.
class MapStrategyDialogView : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void ResetDetail();

private:
    void ShowMaps();
    void ShowElements();

    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Image> prevMap;
    Engine::Ref<Engine::Image> currentMap;
    Engine::Ref<Engine::Image> nextMap;
    Engine::Ref<Engine::Image> elementIcon;
    Engine::Ref<Engine::Node> notRestraint;
    Engine::Ref<Engine::Node> resistItem;
    Engine::Ref<Engine::Node> weaknessItem;
    Engine::Ref<Engine::Node> resistList;
    Engine::Ref<Engine::Node> weaknessList;
    std::string elementItemPrefab;
    Engine::Ref<Engine::Node> closeBtn;
};

}  // namespace Map
