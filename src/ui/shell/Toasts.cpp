#include "ui/shell/Toasts.h"

#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "engine/base/Enum.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Label.h"

using namespace Engine;

namespace Ui {
namespace {

constexpr Vec2 kStart{0, -600};
constexpr float kEndY = -450;
constexpr float kRiseTime = 1;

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
    rise = Tweens::MoveY(toast, kEndY, kRiseTime).RealTime().OnComplete([&toast] { toast.SetActive(false); });
}

}  // namespace Ui
