#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace Engine {
class Binder;
class Button;
class Node;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace Factory::Building {

// What the barracks' and the machines' panels share: the frame, the arrows to the neighbouring buildings,
// and the close-up of the one that is shown.
class BuildingPanel : public Engine::Object {
public:
    void Bind(Engine::Binder& bind);
    // An arrow calls `show` with the index of the neighbour.
    void WireArrows(const std::function<void(int index)>& show);

    bool IsOpen() const;
    void Open();
    void Close();
    // Frames a building, which is number `index` of `count`.
    void Focus(const Engine::Node& building, int index, int count, bool hasArrows);

private:
    Engine::Ref<Ui::Dialog> detail;
    Engine::Ref<Engine::Button> prevBtn;
    Engine::Ref<Engine::Button> nextBtn;
    int shownIndex = 0;
};

}  // namespace Factory::Building
