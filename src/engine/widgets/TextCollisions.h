#pragma once

#include <vector>

namespace Engine {

class Node;

// The room that a text needs around its letters, in ems of the larger of two texts: beside another text, so
// that the two don't read as one, and otherwise.
inline constexpr float kRoomBesideText = 0.5f;
inline constexpr float kRoomAround = 0.1f;
// The room that a text needs from the window's edge, in ems of the text.
inline constexpr float kRoomToEdge = 0.2f;

// A text that a player can't read in full, because another text or a picture lies on its letters.
struct TextCollision {
    const Node* text;
    const Node* other;
    // Whether `other` is a text too, rather than a picture drawn over this one.
    bool isText;
};

// The collisions of the texts on the screen, each pair once, in the order of drawing.
//
// A text takes up the boxes of its glyphs as drawn, outlines and all, each turned as the text is; its
// rectangle doesn't count, so that neighbours whose rectangles merely touch don't collide. Two shapes overlap
// where they reach into each other by more than a point across every line that could part them. A letter is
// hidden where a picture of a canvas in front overlaps it, such as a dialog's panel or a tip, or a picture
// drawn later over the whole screen, such as a dimmer; what is hidden collides with nothing. Of what is seen:
// - a picture drawn later in the same canvas collides with a text where it overlaps a letter grown by a tenth
//   of an em: it covers the ink or touches it;
// - two texts collide where a letter of one, grown by a tenth of an em up and down and by half an em to the
//   sides (of the larger text), overlaps a letter of the other: they touch, or stand so close side by side
//   that they would read as one;
// - a picture drawn before the text is its ground.
//
// Left out, by rule:
// - a text that its mask cuts, as in a list scrolled part way: it is only passing;
// - what moves against the text: the world against the interface, and a list against what frames it;
// - an input's caret against what is typed;
// - pictures that add light, shades drawn at under half their opacity, and particles: they hide nothing.
std::vector<TextCollision> FindTextCollisions();

// The texts of the interface whose seen letters come closer to the window's edge than `kRoomToEdge`, or run
// beyond it, in the order of drawing. Letters are seen as above. Left out: a text that its mask cuts, the
// world, which moves against the window, and the edges that a text's scrolling list brings it to and takes it
// from.
std::vector<const Node*> FindTextsAtEdge();

}  // namespace Engine
