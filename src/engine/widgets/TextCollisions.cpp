#include "engine/widgets/TextCollisions.h"

#include "engine/base/Callback.h"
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

// How far two boxes must reach into each other, each way, to meet: less is rounding, or a touch.
constexpr float kOverlap = 1;
// Ink closer than this, in ems of the text, touches.
constexpr float kTouch = 0.1f;
// Two texts side by side closer than this, in ems of the larger, read as one.
constexpr float kSpace = 0.5f;
// Below this a picture shades what lies under it rather than hiding it.
constexpr float kOpaque = 0.5f;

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
    // Of a text, in screen points.
    float fontSize = 0;
    // In screen points, cut to what is seen.
    std::vector<Rect> boxes;
    Rect bounds;
    // A text that its clip cuts.
    bool isCut = false;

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

bool Meet(const Rect& a, const Rect& b) {
    const Vec2 overlap = a.Intersection(b).Size();
    return overlap.x > kOverlap && overlap.y > kOverlap;
}

bool Meet(const Rect& box, const Mark& mark) {
    if (!Meet(box, mark.bounds)) return false;
    return std::ranges::any_of(mark.boxes, [&](const Rect& other) { return Meet(box, other); });
}

bool Meet(const Mark& text, const Mark& other) {
    const float em = std::max(text.fontSize, other.fontSize);
    const Vec2 space{(other.isText ? kSpace : kTouch) * em, kTouch * em};
    return std::ranges::any_of(text.boxes, [&](const Rect& box) {
        return Meet({box.min - space, box.max + space}, other);
    });
}

void Add(Mark& mark, const Rect& box) {
    if (box.Size().x <= 0 || box.Size().y <= 0) return;
    mark.bounds = mark.boxes.empty() ? box : mark.bounds.Union(box);
    mark.boxes.push_back(box);
}

void AddInk(Mark& mark, const ViewState& state, const Label& label) {
    if (label.color.a * state.tint.a <= 0) return;
    const Affine toScreen = state.toScreen * mark.node->Transform();
    mark.fontSize = label.Layout().fontSize * toScreen.yAxis.Length();
    for (const Rect& letter : label.Ink()) {
        const Rect box = toScreen.Bounds(letter);
        mark.isCut |= !state.clip.Contains(box);
        Add(mark, box.Intersection(state.clip));
    }
}

void AddPicture(Mark& mark, const ViewState& state, Visual& visual) {
    DrawList unused;
    std::vector<PaintedQuad> quads;
    Painter painter(unused, state, mark.node->Transform(), &quads);
    Guarded([&] { visual.Paint(painter); });
    for (const PaintedQuad& quad : quads) {
        if (quad.blend != Blend::Additive && quad.color.a >= kOpaque)
            Add(mark, quad.area.Intersection(quad.clip));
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
            if (!mark.boxes.empty()) marks.push_back(std::move(mark));
        }
    });
    std::ranges::stable_sort(marks, std::less<>(), &Mark::sort);
    return marks;
}

// Takes away from each text the letters that a canvas in front of it hides.
void Hide(std::vector<Mark>& marks) {
    for (auto text = marks.begin(); text != marks.end(); ++text) {
        if (!text->isText) continue;
        std::erase_if(text->boxes, [&](const Rect& letter) {
            return std::any_of(std::next(text), marks.end(), [&](const Mark& front) {
                return !front.isText && !front.SharesCanvas(*text) && Meet(letter, front);
            });
        });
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

}  // namespace Engine
