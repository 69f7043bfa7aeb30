#include "puzzle/board/BoardEffects.h"

#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "engine/motion/Tweens.h"
#include "puzzle/flow/MainManager.h"

using namespace Engine;

namespace Zumblo::BoardEffects {
namespace {

constexpr float kRowScale = 0.4f;
constexpr float kDropSeconds = 0.05f;
constexpr float kDropLingerSeconds = 0.2f;

Node& Spawn(const std::string& name, Vec2 position) {
    Node& parent = *Main::MainManager::Instance()->ResourceParent;
    return ObjectPool::Instance().Spawn(name, Manager::ResourceManager::GetEffect(name),
                                        parent.ToLocal(position), parent);
}

}  // namespace

void RowRemoved(Vec2 rowCentre) { Spawn("ZumbloRemove", rowCentre).SetScale(kRowScale); }

void Dropped(Vec2 from, float toY) {
    Node& effect = Spawn("ZumbloDownEffect", from);
    Tweens::Sequence(effect)
        .RealTime()
        .Append(Tweens::WorldMoveY(effect, toY, kDropSeconds))
        .AppendInterval(kDropLingerSeconds)
        .OnComplete([&effect] { effect.SetActive(false); });
}

}  // namespace Zumblo::BoardEffects
