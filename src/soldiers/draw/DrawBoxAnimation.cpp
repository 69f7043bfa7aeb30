/*
 * Dresses the animated box in the pictures of the chosen kind and tells DrawReward when the clip
 * has ended.
 */
#include "soldiers/draw/DrawBoxAnimation.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "soldiers/draw/DrawReward.h"

namespace Store::Draw {

void DrawBoxAnimation::Bind(Engine::Binder& bind) {
    bind.Field("body", body);
    bind.Field("lid", lid);
    bind.Field("bodyImages", bodyImages);
    bind.Field("lidImages", lidImages);
    // The clip's event names the method by this string, so the two must change together.
    bind.Action("AnimDone", &DrawBoxAnimation::AnimDone);
}

void DrawBoxAnimation::ShowBox(int boxIndex) {
    // Both lists must follow the order of the tabs.
    body->sprite = bodyImages.at(boxIndex);
    lid->sprite = lidImages.at(boxIndex);
}

void DrawBoxAnimation::AnimDone() { DrawReward::Instance()->SetClickContinueReceiveReward(); }

}  // namespace Store::Draw
