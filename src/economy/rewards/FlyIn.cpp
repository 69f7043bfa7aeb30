/*
 * Sends pooled icons from a point into a counter in two stages. `Play` spawns them all at once and
 * gives each a delayed burst; when that ends, `Fly` takes the icon through its pause and flight
 * and returns it to the pool.
 */
#include "economy/rewards/FlyIn.h"

#include "core/ObjectPool.h"
#include "core/ResourceManager.h"
#include "core/audio/Audio.h"
#include "core/utils/PositionUtils.h"
#include "engine/base/Service.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/widgets/Image.h"

using namespace Engine;

namespace Asset {
namespace {

constexpr float kBurstTime = 0.5f;

struct ScatterRandom : RandomStream {};

Vec2 RandomOffset(float reach) {
    RandomStream& random = Service<ScatterRandom>();
    return {random.Range(-reach, reach), random.Range(-reach, reach)};
}

void Fly(const FlyIn& style, Node& icon, int number, Vec2 to, const Callback& onFirstArrival) {
    const auto path = Utils::CreatePath(icon.Position(), to, style.arcHeight, icon.LocalPosition());
    Tweens::Sequence(icon)
        .RealTime()
        .AppendInterval(style.pause + style.pauseStep * static_cast<float>(number))
        .Append(Tweens::Path(icon, path, style.flightTime))
        .Join(Tweens::Rotate(icon, style.spin, style.flightTime))
        .Join(Tweens::Scale(icon, style.endScale, style.flightTime))
        .OnComplete([&icon, number, onFirstArrival] {
            // Icon 0 has the shortest delays, so it stands for the first arrival. With a `count`
            // of 0 nothing flies and the callback never runs.
            if (number == 0 && onFirstArrival) onFirstArrival();
            ObjectPool::Instance().UnSpawn(icon);
            // Only even numbers sound, so ten icons play five sounds.
            if (number % 2 == 0) Audio::Play(Audio::AudioType::Money);
        });
}

}  // namespace

void FlyIn::Play(Node& parent, Vec2 from, Node& target, const Callback& onFirstArrival) const {
    Audio::Play(Audio::AudioType::LotReward);
    for (int number = 0; number < count; ++number) {
        Node& icon =
            ObjectPool::Instance().Spawn(item, Manager::ResourceManager::GetUiItem(item), from, parent);
        if (sprite) icon.Require<Image>().sprite = sprite;
        // A pooled icon may still have the scale and turn that its last flight ended with.
        icon.SetScale(startScale);
        icon.SetRotation(0);
        // With the defaults, icon 4 sets off 4 * 0.05 = 0.2 seconds after icon 0, and lands as
        // much later.
        Tweens::LocalMove(icon, RandomOffset(scatter), kBurstTime)
            .Relative()
            .Delay(burstStep * static_cast<float>(number))
            .RealTime()
            .OnComplete([style = *this, &icon, number, goal = Ref<Node>(&target), onFirstArrival] {
                // The target's position is read only now, so a counter that moved during the burst
                // is still met. `style` is a copy, as the caller's `FlyIn` may be gone by this
                // time.
                Fly(style, icon, number, goal->Position(), onFirstArrival);
            });
    }
}

}  // namespace Asset
