#pragma once

#include "engine/scene/Component.h"
#include "puzzle/map/MapLevelUserInfo.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Map {

struct MapInfo;

// The home screen's picture of the selected map, with its name, the level and the best wave reached on it.
class MapInfoItem : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void RefreshLevelInfo(const MapLevelUserInfo& selection, const MapInfo& map);
    void RefreshHighest();

private:
    Engine::Ref<Engine::Label> titleLean;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> highestLevel;
    Engine::Ref<Engine::Label> levelNumText;
    MapLevelUserInfo mapLevelUserInfo;
};

}  // namespace Map
