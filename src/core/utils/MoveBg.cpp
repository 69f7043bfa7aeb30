#include "core/utils/MoveBg.h"

#include "engine/platform/Time.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"

using namespace Engine;

void MoveBg::Bind(Binder& bind) {
    bind.Field("_xSpeed", _xSpeed);
    bind.Field("_ySpeed", _ySpeed);
}

void MoveBg::OnLoaded() { _img = GetNode().Require<Image>(); }

void MoveBg::OnUpdate() {
    // Whole tiles are dropped, so that the movement stays smooth after hours.
    const auto shift = [](float speed) {
        return static_cast<float>(std::fmod(Time::RealNow() * speed, 1.0));
    };
    _img->tileOffset = {shift(_xSpeed), shift(_ySpeed)};
}
