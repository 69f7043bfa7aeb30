#include "engine/motion/TweenPlayer.h"

namespace Engine {

Tween TweenPlayer::Add(const Object& owner, float seconds, Tweens::Motion motion) {
    return Tween(*playbacks.emplace_back(std::make_unique<Playback>(owner, seconds, std::move(motion))));
}

void TweenPlayer::Advance() {
    // A tween that a callback makes begins in the next frame.
    const size_t count = playbacks.size();
    for (size_t i = 0; i < count; ++i) {
        Playback& playback = *playbacks[i];
        if (playback.IsPlaying() && !playback.IsOver()) playback.Advance();
    }
    std::erase_if(playbacks, [](const auto& playback) { return playback->IsOver(); });
}

}  // namespace Engine
