#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace Engine {
class Binder;
class ScrollView;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace Factory::Map {

// The page that shows the base's maps one above the other. The child of `list` with a map's number is its
// entry.
class MapListPanel : public Engine::Object {
public:
    void Bind(Engine::Binder& bind);
    void WireEntries(int count, const std::function<void(int map)>& onClick);
    void Open(int curMap);
    void Close();
    void RefreshList(int curMap);

private:
    Engine::Ref<Ui::Dialog> detail;
    Engine::Ref<Engine::Node> list;
    Engine::Ref<Engine::ScrollView> listScrollRect;
    // Marks the current map.
    Engine::Ref<Engine::Node> currentInfo;
    int mapCount = 0;
};

}  // namespace Factory::Map
