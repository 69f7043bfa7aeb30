#pragma once

#include <functional>

#include "core/save/MapItem.h"
#include "engine/scene/Component.h"

namespace Engine {
class ScrollView;
struct Template;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace Map {

struct MapData;

// The page on which all maps lie along a trail, the first at the bottom. The items that the list holds in its
// template give the pattern, which repeats upwards. It is a part of the map manager, and shares its fields.
class MapListPage {
public:
    using OnChosen = std::function<void(GameData::MapItem)>;

    void Bind(Engine::Binder& bind);

    bool IsOpen() const;
    void Open(const MapData& maps, GameData::MapItem selected, GameData::MapItem frontier,
              const OnChosen& onChosen);
    void Close();

private:
    void Build(const MapData& maps, const OnChosen& onChosen);
    void GoTo(Engine::Node& item);

    Engine::Ref<Ui::Dialog> mapDetail;
    Engine::Ref<Engine::ScrollView> mapListScrollRect;
    Engine::Ref<Engine::Node> mapList;
    Engine::Ref<Engine::Node> mapLine;
    Engine::Ref<Engine::Node> mapCurrentInfo;
    const Engine::Template* mapItemPrefab = nullptr;
    bool isBuilt = false;
};

}  // namespace Map
