/*
 * Slides an event's button into place, lets a click open its offer, and finally slides it out and
 * destroys it.
 */
#include "base/events/EventItem.h"

#include "base/events/EventManager.h"
#include "engine/base/Enum.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"

using namespace Engine;

namespace Factory::GameEvent {
namespace {

constexpr float kSlideTime = 0.4f;
constexpr Vec2 kOffScreen{300, 0};

}  // namespace

void EventItem::Bind(Binder& bind) {
    bind.Field("content", content);
    bind.Field("anim", anim);
    bind.Field("openBtn", openBtn);
}

// The trigger is the name of the enum value, so EventShow stores the type before calling this.
void EventItem::Animate() { anim->SetTrigger(EnumName(eventType)); }

void EventItem::EventShow(RandomEventType type) {
    eventType = type;
    Animate();
    Tweens::Move(*content, {}, kSlideTime).RealTime().OnComplete([this] {
        // Added only when the slide has ended, so a click on the moving button does nothing.
        openBtn->onClick.Add(*this, [this] { EventManager::Instance()->OpenDetail(*this); });
    });
}

void EventItem::EventExit() {
    // Its reward is gone, so it must not open the offer again on its way out.
    openBtn->onClick.Remove(*this);
    Tweens::Move(*content, kOffScreen, kSlideTime).RealTime().OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace Factory::GameEvent
