#pragma once

#include <array>

#include "drive/Hand.h"
#include "drive/PiecePlanner.h"
#include "engine/base/Ref.h"
#include "puzzle/board/Slot.h"

namespace Zumblo::Block {
class ZumbloBlock;
}

namespace Drive {

// Plays a run as a person does: it looks at the board and presses the arrow keys, at a steady number of
// pieces a minute and in a style of play. It takes any talent on offer and taps through dialogues.
class Autoplayer {
public:
    Autoplayer(Session& session, double piecesPerMinute, PlayStyle style = PlayStyle::Relaxed);

    // Waits for a run that is about to start, and returns early when the run ends.
    void Play(double seconds);
    // How many times it cleared one row, two, three and four at once.
    const std::array<int, 4>& Clears() const { return clears; }

private:
    bool AnswerScreen();
    void PlayPiece();
    void Press(Engine::KeyCode key);

    Session& session;
    Hand hand;
    // In seconds of game time.
    double pieceInterval;
    PlayStyle style;
    double dropTime;
    double keyTime = 0;

    Engine::Ref<Zumblo::Block::ZumbloBlock> piece;
    Zumblo::Shape landing;
    // A piece that is stuck is dropped where it is.
    int keysLeft = 0;
    std::array<int, 4> clears{};
    // The piece that the preview showed while this one fell, or -1.
    int previewed = -1;
};

}  // namespace Drive
