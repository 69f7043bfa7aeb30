/*
 * Takes interface items and effects from the object pool and places them at world positions, and
 * moves damage numbers apart. The spawn functions share one helper and differ in source, parent
 * and scale. KeepClear works on the letters as drawn, so it must be called after the number's text
 * is set.
 */
#include "base/soldiers/Spawning.h"

#include <optional>

#include "base/map/FactoryManager.h"
#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/DamageText.h"

using namespace Engine;
using Manager::ResourceManager;

namespace Factory {
namespace {

constexpr float kSoldierEffectScale = 2;
// Between two numbers, in their heights.
constexpr float kNumberGap = 0.15f;
// A number rises over at most this many others.
constexpr int kMostRaises = 8;

Node& Spawn(const std::string& name, const Template* source, Node& parent, Vec2 worldPosition, float scale) {
    // The pool is given a position local to the parent, hence the conversion.
    Node& object = ObjectPool::Instance().Spawn(name, source, parent.ToLocal(worldPosition), parent);
    object.SetScale(scale);
    return object;
}

// The ink of a number's labels, in world units.
std::optional<Rect> InkOf(Node& number) {
    // Stays empty when no label has a letter, which KeepClear takes as nothing to move.
    std::optional<Rect> ink;
    for (const Label* label : number.GetAllInChildren<Label>()) {
        for (const Rect& letter : label->Ink()) {
            const Rect box = label->GetNode().Transform().Bounds(letter);
            ink = ink ? ink->Union(box) : box;
        }
    }
    return ink;
}

}  // namespace

// Each round measures the number anew, since a raise may bring it into yet another one. If several
// block it, the last in child order sets the raise. After kMostRaises rounds it stays where it is,
// even if something still overlaps.
void KeepClear(Node& number) {
    const std::vector<Node*> others = FactoryManager::Instance()->WorldCanvas->Children();
    for (int raise = 0; raise < kMostRaises; ++raise) {
        const std::optional<Rect> ink = InkOf(number);
        if (!ink) return;
        const float gap = ink->Size().y * kNumberGap;
        std::optional<Rect> blocking;
        for (Node* other : others) {
            if (other == &number || !other->IsActive() || !other->Get<Ui::DamageText>()) continue;
            if (const std::optional<Rect> otherInk = InkOf(*other);
                otherInk && ink->Grown(gap).Overlaps(*otherInk))
                blocking = otherInk;
        }
        if (!blocking) return;
        // Puts the lower edge one gap above the blocking number. With ink from 0 to 2 the gap is
        // 0.3, and a blocking top at 1.5 gives a raise of 1.5 + 0.3 - 0 = 1.8.
        number.SetPosition(number.Position() + Vec2{0, blocking->max.y + gap - ink->min.y});
    }
}

Node& SpawnWorldItem(const std::string& name, Vec2 worldPosition) {
    return Spawn(name, ResourceManager::GetUiItem(name), *FactoryManager::Instance()->WorldCanvas,
                 worldPosition, 1);
}

void SpawnSoldierEffect(const std::string& name, Vec2 worldPosition) {
    Spawn(name, ResourceManager::GetEffect(name), *FactoryManager::Instance()->ResourceParent, worldPosition,
          kSoldierEffectScale);
}

}  // namespace Factory
