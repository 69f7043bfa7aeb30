/*
 * Adds the component types of the soldier draw in a single call, with their namespace opened to
 * shorten the list.
 */
#include "app/Components.h"
#include "soldiers/draw/DrawBoxAnimation.h"
#include "soldiers/draw/DrawResult.h"
#include "soldiers/draw/DrawReward.h"
#include "soldiers/draw/SoldierChanceItem.h"

void Boot::RegisterDraw(Engine::Registry& registry) {
    using namespace Store::Draw;
    registry.Add<DrawReward, DrawResult, DrawBoxAnimation, SoldierChanceItem>();
}
