#pragma once

#include "drive/Hand.h"
#include "engine/base/Ref.h"
#include "puzzle/board/Slot.h"

namespace Zumblo::Block {
class ZumbloBlock;
}

namespace Drive {

// Plays a run as a person does: it looks at the board and presses the arrow keys, at a steady number of
// pieces a minute. It takes any talent on offer and taps through dialogues. One that clears singles keeps
// no column open for a clear of several rows.
class Autoplayer {
public:
    Autoplayer(Session& session, double piecesPerMinute, bool clearsSingles = false);

    // Waits for a run that is about to start, and returns early when the run ends.
    void Play(double seconds);

private:
    bool AnswerScreen();
    void PlayPiece();
    void Press(Engine::KeyCode key);

    Session& session;
    Hand hand;
    // In seconds of game time.
    double pieceInterval;
    bool clearsSingles;
    double dropTime;
    double keyTime = 0;

    Engine::Ref<Zumblo::Block::ZumbloBlock> piece;
    Zumblo::Shape landing;
    // A piece that is stuck is dropped where it is.
    int keysLeft = 0;
};

}  // namespace Drive
