#include "ui/shell/Toasts.h"

#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "engine/base/Enum.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Screen.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pressable.h"

using namespace Engine;

namespace Ui {
namespace {

constexpr Vec2 kStart{0, -600};
constexpr float kEndY = -450;
constexpr float kRiseTime = 1;
// How far a toast keeps from the controls that it leaves clear, in screen points.
constexpr float kRoom = 24;

// The outermost canvas above the node, which is the root of its dialog.
const Canvas* RootCanvas(const Node& node) {
    const Canvas* root = nullptr;
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const auto* canvas = at->Get<Canvas>()) root = canvas;
    }
    return root;
}

bool IsDialog(const Canvas& canvas) {
    return canvas.IsEnabled() && canvas.layer >= SortingLayer::Dialog && canvas.layer <= SortingLayer::Popup;
}

// The buttons of the frontmost dialog, in screen points. Those still fading in count too: they will be there
// while the toast rises.
std::vector<Rect> FrontDialogControls() {
    const Canvas* front = nullptr;
    std::vector<std::pair<const Canvas*, Rect>> controls;
    for (const Node* node : Scene::Current().Stage().Subtree()) {
        const auto* button = node->Get<Pressable>();
        if (!button || !button->IsEnabled() || !node->IsActiveInTree()) continue;
        const Canvas* dialog = RootCanvas(*node);
        if (!dialog || !IsDialog(*dialog)) continue;
        const Rect area = View::ScreenRect(*node);
        // A backdrop that closes its dialog lies under everything.
        if (area.Contains(Screen::Bounds())) continue;
        if (!front || std::pair(dialog->layer, dialog->order) > std::pair(front->layer, front->order))
            front = dialog;
        controls.emplace_back(dialog, area);
    }
    std::vector<Rect> kept;
    for (const auto& [dialog, area] : controls) {
        if (dialog == front) kept.push_back(area);
    }
    return kept;
}

// How far up to move the whole rise of a toast, in screen points, so that it stays on the screen and meets
// none of the controls: the least such move, or none where nothing fits.
float ShiftClearOf(const std::vector<Rect>& controls, const Rect& rise) {
    std::vector<float> shifts{0};
    for (const Rect& control : controls) {
        shifts.push_back(control.min.y - kRoom - rise.max.y);
        shifts.push_back(control.max.y + kRoom - rise.min.y);
    }
    std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
    const auto fits = [&](float shift) {
        const Rect moved{rise.min + Vec2{0, shift}, rise.max + Vec2{0, shift}};
        return Screen::Bounds().Contains(moved) && std::ranges::none_of(controls, [&](const Rect& control) {
                   return control.Grown(kRoom / 2).Overlaps(moved);
               });
    };
    const auto found = std::ranges::find_if(shifts, fits);
    return found == shifts.end() ? 0 : *found;
}

}  // namespace

void Toasts::Show(ProhibitTipType type, const std::string& content, Node& parent) {
    if (rise.IsPlaying() && type == prevTipType) return rise.Restart();

    Node& toast = ObjectPool::Instance().Spawn(
        "ProhibitTip", Manager::ResourceManager::GetUiItem("ProhibitTip"), kStart, parent);
    toast.SetAsLastSibling();
    Label& text = toast.At<Label>("Text");
    text.SetTerm("prohibitTip/" + EnumName(type));
    text.SetParameter("0", content);
    prevTipType = type;

    // It never covers what the dialog that it answers asks the player to press.
    const float perUnit = parent.Transform().yAxis.Length();
    Rect path = toast.WorldRect();
    path.max.y += (kEndY - kStart.y) * perUnit;
    const float shift = ShiftClearOf(FrontDialogControls(), path) / perUnit;
    toast.SetLocalPosition(kStart + Vec2{0, shift});
    rise = Tweens::MoveY(toast, kEndY + shift, kRiseTime).RealTime().OnComplete([&toast] {
        toast.SetActive(false);
    });
}

}  // namespace Ui
