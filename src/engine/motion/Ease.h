#pragma once

namespace Engine {

// How a change spreads over its time. `In` starts slowly and `Out` ends slowly; `Back` overshoots.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce
};

// How far the change has got at `t`, the fraction of its time. Exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

}  // namespace Engine
