/*
 * Holds the frame, arrows and camera close-up that building panels have in common. It remembers
 * just the index of the building shown; the owner supplies the function that turns a new index
 * into a building and is expected to call Focus from it.
 */
#include "base/buildings/BuildingPanel.h"

#include "base/camera/CameraManager.h"
#include "core/audio/Audio.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "ui/kit/Dialog.h"

using namespace Engine;

namespace Factory::Building {
namespace {

constexpr float kCloseUpSize = 12;

}  // namespace

void BuildingPanel::Bind(Binder& bind) {
    bind.Field("detail", detail);
    bind.Field("prevBtn", prevBtn);
    bind.Field("nextBtn", nextBtn);
}

void BuildingPanel::WireArrows(const std::function<void(int)>& show) {
    const auto wire = [&](Button& arrow, int offset) {
        // The function and offset are captured by value because they outlive this call, while
        // shownIndex is read at the click. From index 2, the previous arrow asks for 1.
        arrow.onClick.Add(*this, [this, show, offset] {
            Audio::Play(Audio::AudioType::Click);
            show(shownIndex + offset);
        });
    };
    wire(*prevBtn, -1);
    wire(*nextBtn, 1);
}

bool BuildingPanel::IsOpen() const { return detail->IsOpen(); }

void BuildingPanel::Open() { detail->Open(); }

void BuildingPanel::Close() {
    // Closing a panel that isn't open leaves the camera alone.
    if (!IsOpen()) return;
    detail->Close();
    Manager::CameraManager::Instance()->CloseBuildCamera();
}

void BuildingPanel::Focus(const Node& building, int index, int count, bool hasArrows) {
    shownIndex = index;
    prevBtn->GetNode().SetActive(hasArrows);
    nextBtn->GetNode().SetActive(hasArrows);
    // Of three buildings, index 0 disables the previous arrow and index 2 the next.
    prevBtn->interactable = index > 0;
    nextBtn->interactable = index < count - 1;
    Manager::CameraManager::Instance()->OpenBuildCamera(building.At("CameraPoint").Position(), kCloseUpSize);
}

}  // namespace Factory::Building
