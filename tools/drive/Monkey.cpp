/*
 * Plays random gestures until its frames are used up or the session wants to quit. Act picks a
 * point and a gesture, mostly on controls that can be reached, and plays it through the Hand. The
 * choices here are drawn from the session's random stream, so their order matters: one more or one
 * fewer draw changes all that follow.
 */
#include "drive/Monkey.h"

#include "drive/Session.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/View.h"
#include "engine/widgets/Button.h"

namespace Drive {
namespace {

using namespace Engine;

enum class Gesture { Tap, DoubleTap, Hold, Drag, Pinch, Key };

// Mostly taps, as they lead deepest into the game.
constexpr Gesture kGestures[] = {Gesture::Tap,       Gesture::Tap,       Gesture::Tap,  Gesture::Tap,
                                 Gesture::Tap,       Gesture::Tap,       Gesture::Tap,  Gesture::Tap,
                                 Gesture::DoubleTap, Gesture::DoubleTap, Gesture::Hold, Gesture::Drag,
                                 Gesture::Drag,      Gesture::Pinch,     Gesture::Key,  Gesture::Key};
constexpr KeyCode kKeys[] = {KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down, KeyCode::Escape};
// Texts that are easy to mishandle: a lone space, markup, a placeholder, a character outside
// Latin, and quotes with a backslash.
constexpr const char* kTexts[] = {"Ann", " ", "<color=#FF0000>", "{0}", "兵", "\"%s\\"};
constexpr float kLongestPause = 0.4f;
constexpr float kLongestGesture = 1;
constexpr int kLongestDoubleTapGap = 6;
// The share of the presses that ignore the controls, and so find the world and the backdrops.
constexpr float kStrayShare = 0.2f;

template <class T, size_t Count>
T Pick(RandomStream& random, const T (&choices)[Count]) {
    // Range leaves out its upper end for whole numbers, so Count itself is never an index.
    return choices[random.Range(0, static_cast<int>(Count))];
}

// Looks at what a touch would hit now, so it has to be asked right before the touch and not once
// for several.
bool WouldQuit(Vec2 point) {
    const Node* hit = View::HitTest(point);
    const Button* button = hit ? hit->GetInParents<Button>() : nullptr;
    return button && button->wire.operation == "QuitGame";
}

// The centres of all that takes touches and lies in front there.
std::vector<Vec2> ReachableCentres() {
    std::vector<Vec2> centres;
    View::Walk([&](Node& node, const ViewState& state) {
        // The centre is tested against the node's visuals in local space, then taken to the screen
        // for the hit test. A node covered at its centre is left out, even if its edges are free.
        const Vec2 local = node.LocalRect().Centre();
        const auto catches = [&](const Visual* visual) { return visual->Catches(local); };
        if (!state.takesTouches || std::ranges::none_of(node.Visuals(), catches)) return;
        const Vec2 centre = state.toScreen.Point(node.ToWorld(local));
        if (View::HitTest(centre) == &node) centres.push_back(centre);
    });
    return centres;
}

}  // namespace

Monkey::Monkey(Session& session) : session(session), random(session.random), hand(session) {}

void Monkey::Play(double seconds) {
    // The end is fixed in frames beforehand, so gestures and pauses both count towards it. A
    // gesture that starts just before the end is still played to its own end.
    const long end = Time::FrameCount() + Session::FramesIn(seconds);
    while (Time::FrameCount() < end && !session.WantsToQuit()) {
        Act();
        const long pause = Session::FramesIn(random.Range(0.0f, kLongestPause));
        session.Frames(std::min(pause, end - Time::FrameCount()));
    }
}

void Monkey::Act() {
    if (Input::WantsText()) hand.Type(Pick(random, kTexts));
    // Point and length are drawn before the gesture is known, even for a key that uses neither.
    const Vec2 point = PickPoint();
    const float seconds = random.Range(0.0f, kLongestGesture);
    switch (Pick(random, kGestures)) {
        case Gesture::DoubleTap:
            Press(point);
            // A gap of 0 to 5 frames between the taps. The second one checks for the quit button
            // again, as the first may have changed the screen.
            session.Frames(random.Range(0, kLongestDoubleTapGap));
            [[fallthrough]];
        case Gesture::Tap:
            return Press(point);
        case Gesture::Hold:
            return Press(point, seconds);
        case Gesture::Drag:
            if (!WouldQuit(point)) hand.Drag(point, AnyPoint() - point, seconds);
            return;
        case Gesture::Pinch: {
            // The hand puts its touches at half the distance on either side, so twice the reach
            // starts them at reach and -reach, the two points checked here.
            const float reach = std::abs(AnyPoint().x);
            if (!WouldQuit({reach, 0}) && !WouldQuit({-reach, 0}))
                hand.Pinch(2 * reach, 2 * std::abs(point.x));
            return;
        }
        case Gesture::Key:
            return hand.Key(Pick(random, kKeys));
    }
}

Vec2 Monkey::PickPoint() {
    if (random.Range(0.0f, 1.0f) < kStrayShare) return AnyPoint();
    const std::vector<Vec2> centres = ReachableCentres();
    // With nothing in reach it takes any point, which also avoids an index into an empty list.
    return centres.empty() ? AnyPoint() : centres[random.Range(0, static_cast<int>(centres.size()))];
}

Vec2 Monkey::AnyPoint() {
    // The origin is the screen's centre: a width of 800 gives x from -400 to 400. Braces draw x
    // before y.
    return Screen::Size() * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
}

void Monkey::Press(Vec2 point, double seconds) {
    if (!WouldQuit(point)) hand.Press(point, seconds);
}

}  // namespace Drive
