#pragma once

namespace Engine {

// The movement of a scrolled list along one axis. An offset is how far the viewport's lower edge lies beyond
// the content's.
struct ScrollAxis {
    // The offsets at which the content may rest; equal when it fits the viewport.
    float low = 0;
    float high = 0;
    float viewSize = 0;

    float Clamp(float offset) const;
    float Normalize(float offset) const { return high > low ? (offset - low) / (high - low) : 0; }
    // Where a finger that asks for `offset` gets the content: past an edge it gives less and less.
    float Stretch(float offset) const;
    float Unstretch(float offset) const;
    // Lets the content run on, slow down and spring back from past an edge.
    float Coast(float offset, float& velocity, float seconds) const;
};

}  // namespace Engine
