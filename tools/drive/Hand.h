#pragma once

#include "engine/platform/Input.h"

namespace Engine {
class Node;
}

namespace Drive {

class Session;

// The player's gestures, as the input events and the frames that they take. Places and distances are in
// screen points.
class Hand {
public:
    explicit Hand(Session& session) : session(session) {}

    // A tap, which is a press of no length, takes two frames.
    void Press(Engine::Vec2 point, double seconds = 0);
    void Drag(Engine::Vec2 from, Engine::Vec2 by, double seconds);
    // Two touches on either side of the screen's centre.
    void Pinch(float fromDistance, float toDistance);
    void Key(Engine::KeyCode key);
    void Type(const std::string& text);

private:
    struct Stroke {
        Engine::Vec2 from;
        Engine::Vec2 to;
    };

    // A touch for each stroke, all at once.
    void Draw(const std::vector<Stroke>& strokes, long frames);

    Session& session;
};

// What would take a press on the node's centre in its place; null if nothing would.
Engine::Node* FindObstacle(const Engine::Node& node);
// Scrolls the node into view and answers its centre. Throws if it can't be seen.
Engine::Vec2 Locate(Engine::Node& node);
// The same, but also throws if there is an obstacle.
Engine::Vec2 Aim(Engine::Node& node);

}  // namespace Drive
