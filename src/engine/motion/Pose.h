#pragma once

#include <vector>

#include "engine/motion/AnimationSet.h"
#include "engine/scene/Node.h"

namespace Engine {

// Puts clips onto the nodes below one animator. The rest pose is how it finds them. It writes only the values
// that change, so the game is free to set whatever the playing clip leaves alone.
class Pose {
public:
    Pose(const AnimationSet& set, Node& root);
    // Throws a ContentError for a track that has nothing to move, unless that is a limb which a rig lacks.
    static void Check(const AnimationSet& set, Node& root);

    // Keeps what is shown now as the pose to fade from.
    void BeginFade();
    // `weight` below 1 mixes the clip into the pose kept by `BeginFade`.
    void Show(const Clip& clip, float time, float weight);
    void ShowRest();

private:
    struct Value {
        // The node or the component that holds the value; empty for a missing limb.
        Ref<Object> holder;
        Node* node = nullptr;
        // Set for a colour or an alpha.
        float* field = nullptr;
        Channel channel = Channel::X;
        float rest = 0;
        float shown = 0;
        float wanted = 0;
        float fadeFrom = 0;
    };

    static Value Find(const AnimationSet::Slot& slot, Node& root);
    static float Read(const Value& value);
    static void Write(Value& value, float number);

    std::vector<Value> values;
};

}  // namespace Engine
