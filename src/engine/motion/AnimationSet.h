#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/Wire.h"

namespace Engine {

// One number of a node that a clip can move.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active };

// The keyframes of one value.
struct Track {
    struct Key {
        float time;
        float value;
        // Of the way to this key.
        Ease ease;
    };

    // Before the first key and after the last, their values hold.
    float ValueAt(float time) const;

    std::vector<Key> keys;
    // The slots of the set that it moves.
    std::vector<int> slots;
    // Seconds by which it trails a looping clip.
    float lag = 0;
    bool isStepped = false;
};

// A named animation, which is also a state of the animator.
struct Clip {
    struct Cue {
        float time;
        std::string name;
        Wire call;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    // In the order of their times.
    std::vector<Cue> cues;
};

// A way from one clip to another, taken as soon as all its conditions hold.
struct Transition {
    struct Condition {
        int parameter;
        int value;
        // A trigger is used up by the transition.
        bool isTrigger;
    };

    // Empty for any clip.
    std::vector<const Clip*> from;
    const Clip* to = nullptr;
    std::vector<Condition> conditions;
    bool waitsForEnd = false;
    float fade = 0;
};

// The clips and transitions of one file of content/animations, shared by all the animators that name it.
struct AnimationSet {
    // One channel of the node at a path from the animator.
    struct Slot {
        std::string path;
        Channel channel;
        // "file:line", for errors.
        std::string where;
    };

    // By a name like "enemy/Walker". Each is read once and lasts the launch. Throws a ContentError.
    static const AnimationSet& Get(std::string_view name);
    const Clip& GetClip(std::string_view name) const;

    std::vector<Slot> slots;
    std::vector<Clip> clips;
    // The first that applies is taken.
    std::vector<Transition> transitions;
    std::vector<std::string> parameters;
};

void ParseValue(std::string_view name, const AnimationSet*& value);

}  // namespace Engine
