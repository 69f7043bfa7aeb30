#include "engine/widgets/TextCollisions.h"

#include "engine/base/Callback.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/View.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace Engine {
namespace {

// How far two shapes must reach into each other, each way, to meet: less is rounding, or a touch.
constexpr float kOverlap = 1;
// Below this a picture shades what lies under it rather than hiding it.
constexpr float kOpaque = 0.5f;
// Farther than any screen reaches.
constexpr float kUnbounded = 1e6f;

// A convex polygon in screen points: a letter's box, or a picture's quad as far as it is seen.
class Shape {
public:
    Shape(const Affine& toScreen, const Rect& local)
        : Shape(std::array{toScreen.Point(local.min), toScreen.Point({local.max.x, local.min.y}),
                           toScreen.Point(local.max), toScreen.Point({local.min.x, local.max.y})}) {}
    explicit Shape(std::span<const Vec2> points) {
        for (const Vec2 point : points) Add(point);
    }

    bool IsEmpty() const { return count < 3; }
    const Rect& Bounds() const { return bounds; }
    bool Covers(const Rect& rect) const {
        return Covers(rect.min) && Covers(rect.max) && Covers(Vec2{rect.min.x, rect.max.y}) &&
               Covers(Vec2{rect.max.x, rect.min.y});
    }

    // What lies inside the rectangle.
    Shape Within(const Rect& clip) const {
        Shape shape = *this;
        shape = shape.Cut({1, 0}, clip.min.x).Cut({-1, 0}, -clip.max.x);
        return shape.Cut({0, 1}, clip.min.y).Cut({0, -1}, -clip.max.y);
    }

    // Whether they reach into each other by more than `kOverlap` across every line that could part them.
    friend bool Meet(const Shape& a, const Shape& b) {
        const Vec2 overlap = a.bounds.Intersection(b.bounds).Size();
        if (overlap.x <= kOverlap || overlap.y <= kOverlap) return false;
        return a.Overlaps(b) && b.Overlaps(a);
    }

private:
    Shape() = default;

    void Add(Vec2 point) {
        bounds = count == 0 ? Rect{point, point} : bounds.Union({point, point});
        corners[count++] = point;
    }

    // Keeps the side of a line where `Dot(point, inward) >= limit`.
    Shape Cut(Vec2 inward, float limit) const {
        Shape kept;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % count];
            const float fromDepth = Dot(from, inward) - limit, toDepth = Dot(to, inward) - limit;
            if (fromDepth >= 0) kept.Add(from);
            if ((fromDepth < 0) != (toDepth < 0)) kept.Add(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
        return kept;
    }

    // The point is on the same side of every edge, whichever way they run.
    bool Covers(Vec2 point) const {
        bool isLeft = false, isRight = false;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 edge = corners[(i + 1) % count] - corners[i], out = point - corners[i];
            const float cross = edge.x * out.y - edge.y * out.x;
            isLeft |= cross > 0;
            isRight |= cross < 0;
        }
        return !IsEmpty() && !(isLeft && isRight);
    }

    // Along the normal of each of this one's edges.
    bool Overlaps(const Shape& other) const {
        for (size_t i = 0; i < count; ++i) {
            const Vec2 edge = corners[(i + 1) % count] - corners[i];
            if (edge.Length() <= 0) continue;
            const Vec2 normal = Vec2{-edge.y, edge.x}.Normalized();
            const auto [min, max] = Extent(normal);
            const auto [otherMin, otherMax] = other.Extent(normal);
            if (std::min(max, otherMax) - std::max(min, otherMin) <= kOverlap) return false;
        }
        return true;
    }

    std::pair<float, float> Extent(Vec2 axis) const {
        float min = Dot(corners[0], axis), max = min;
        for (size_t i = 1; i < count; ++i) {
            min = std::min(min, Dot(corners[i], axis));
            max = std::max(max, Dot(corners[i], axis));
        }
        return {min, max};
    }

    // A quad cut by the four edges of a rectangle gains at most one corner from each.
    std::array<Vec2, 8> corners;
    size_t count = 0;
    Rect bounds;
};

// What one visual puts on the screen.
struct Mark {
    const Node* node;
    SortKey sort;
    const Canvas* canvas;
    // The scrolling list that it moves with, if any.
    const ScrollView* list;
    // The input that it belongs to, if any: its caret stands against what is typed.
    const InputField* input;
    bool isText;
    // Of a text: its letters in its node's space, which go to the screen so, and its size on the screen.
    std::vector<Rect> letters;
    Affine toScreen;
    float fontSize = 0;
    // As they are seen; for a text, one for each letter.
    std::vector<Shape> shapes;
    Rect bounds;
    // A text that its clip cuts, and whether a mask takes part in that clip rather than only the screen.
    bool isCut = false;
    bool isMasked = false;
    // A picture over all of the screen, such as a dimmer.
    bool isBackdrop = false;

    void Add(const Shape& shape) {
        bounds = shapes.empty() ? shape.Bounds() : bounds.Union(shape.Bounds());
        shapes.push_back(shape);
        isBackdrop |= !isText && shape.Covers(Screen::Bounds().Grown(-kOverlap));
    }
    // Whether it hides the letters of the text where it meets them: what a canvas in front draws does, and so
    // does a backdrop.
    bool Hides(const Mark& text) const { return !isText && (isBackdrop || !SharesCanvas(text)); }
    // Whether the two are drawn in one pass, as the pictures of one canvas are.
    bool SharesCanvas(const Mark& other) const {
        return canvas == other.canvas && sort.isInterface == other.sort.isInterface &&
               sort.layer == other.sort.layer && sort.order == other.sort.order;
    }
    // Whether the two keep their places against each other, which the world under the interface and a list
    // under its frame don't.
    bool MovesWith(const Mark& other) const {
        return sort.isInterface == other.sort.isInterface && list == other.list;
    }
};

bool Meet(const Shape& shape, const Mark& mark) {
    const Vec2 overlap = shape.Bounds().Intersection(mark.bounds).Size();
    if (overlap.x <= kOverlap || overlap.y <= kOverlap) return false;
    return std::ranges::any_of(mark.shapes, [&](const Shape& other) { return Meet(shape, other); });
}

// With the text's letters grown by the room that they need around them.
bool Meet(const Mark& text, const Mark& other) {
    const float em = std::max(text.fontSize, other.fontSize);
    const Vec2 room = Vec2{other.isText ? kRoomBesideText : kRoomAround, kRoomAround} * em;
    const Vec2 localRoom{room.x / text.toScreen.xAxis.Length(), room.y / text.toScreen.yAxis.Length()};
    return std::ranges::any_of(text.letters, [&](const Rect& letter) {
        return Meet(Shape(text.toScreen, {letter.min - localRoom, letter.max + localRoom}), other);
    });
}

void AddInk(Mark& mark, const ViewState& state, const Label& label) {
    if (label.color.a * state.tint.a <= 0) return;
    mark.toScreen = state.toScreen * mark.node->Transform();
    mark.fontSize = label.Layout().fontSize * mark.toScreen.yAxis.Length();
    mark.isMasked = state.isMasked;
    for (const Rect& letter : label.Ink()) {
        const Shape shape(mark.toScreen, letter);
        mark.isCut |= !state.clip.Contains(shape.Bounds());
        mark.letters.push_back(letter);
        mark.Add(shape);
    }
}

void AddPicture(Mark& mark, const ViewState& state, Visual& visual) {
    DrawList unused;
    std::vector<PaintedQuad> quads;
    Painter painter(unused, state, mark.node->Transform(), &quads);
    Guarded([&] { visual.Paint(painter); });
    for (const PaintedQuad& quad : quads) {
        if (quad.blend == Blend::Additive || quad.color.a < kOpaque) continue;
        if (const Shape seen = Shape(quad.corners).Within(quad.clip); !seen.IsEmpty()) mark.Add(seen);
    }
}

// All that is painted and can hide or be hidden, from back to front.
std::vector<Mark> Marks() {
    std::vector<Mark> marks;
    View::Walk([&](Node& node, const ViewState& state) {
        for (Visual* visual : node.Visuals()) {
            if (!visual->IsEnabled() || dynamic_cast<const ParticleSystem*>(visual)) continue;
            const auto* label = dynamic_cast<const Label*>(visual);
            Mark mark{&node,
                      state.sort,
                      node.GetInParents<Canvas>(),
                      node.GetInParents<ScrollView>(),
                      node.GetInParents<InputField>(),
                      label != nullptr};
            if (label) {
                AddInk(mark, state, *label);
            } else {
                AddPicture(mark, state, *visual);
            }
            if (!mark.shapes.empty()) marks.push_back(std::move(mark));
        }
    });
    std::ranges::stable_sort(marks, std::less<>(), &Mark::sort);
    return marks;
}

// Takes away from each text the letters that are hidden.
void Hide(std::vector<Mark>& marks) {
    for (auto text = marks.begin(); text != marks.end(); ++text) {
        if (!text->isText) continue;
        size_t kept = 0;
        for (size_t i = 0; i < text->shapes.size(); ++i) {
            const bool isHidden = std::any_of(std::next(text), marks.end(), [&](const Mark& front) {
                return front.Hides(*text) && Meet(text->shapes[i], front);
            });
            if (isHidden) continue;
            text->shapes[kept] = text->shapes[i];
            text->letters[kept++] = text->letters[i];
        }
        text->shapes.erase(text->shapes.begin() + static_cast<std::ptrdiff_t>(kept), text->shapes.end());
        text->letters.resize(kept);
    }
}

}  // namespace

std::vector<TextCollision> FindTextCollisions() {
    std::vector<Mark> marks = Marks();
    Hide(marks);
    std::vector<TextCollision> collisions;
    for (auto text = marks.begin(); text != marks.end(); ++text) {
        if (!text->isText || text->isCut) continue;
        for (auto other = std::next(text); other != marks.end(); ++other) {
            if (!other->MovesWith(*text) || (other->isText ? other->isCut : !other->SharesCanvas(*text)))
                continue;
            if (text->input && text->input == other->input) continue;
            if (Meet(*text, *other)) collisions.push_back({text->node, other->node, other->isText});
        }
    }
    return collisions;
}

std::vector<const Node*> FindTextsAtEdge() {
    std::vector<Mark> marks = Marks();
    Hide(marks);
    std::vector<const Node*> texts;
    for (const Mark& text : marks) {
        if (!text.isText || (text.isCut && text.isMasked) || !text.sort.isInterface) continue;
        Rect room = Screen::Bounds().Grown(kOverlap - kRoomToEdge * text.fontSize);
        // A list brings its rows to the edge that it scrolls towards, and takes them away again.
        if (text.list && text.list->horizontal) room = room.Grown({kUnbounded, 0});
        if (text.list && text.list->vertical) room = room.Grown({0, kUnbounded});
        if (!std::ranges::all_of(text.shapes,
                                 [&](const Shape& letter) { return room.Contains(letter.Bounds()); }))
            texts.push_back(text.node);
    }
    return texts;
}

}  // namespace Engine
