/*
 * Plays the game in a loop that ends with the time asked for, the end of the run or a wish to
 * quit. Each turn answers a dialogue or talent choice, takes one step with the falling piece, or
 * lets time pass. A landing is planned once for each new piece, and later turns press one key at a
 * time towards it, judging by where the piece really is. Outlines learned from the preview are
 * kept for all autoplayers in the process.
 */
#include "drive/Autoplayer.h"

#include <map>

#include "drive/PiecePlanner.h"
#include "drive/Session.h"
#include "drive/Target.h"
#include "engine/platform/Time.h"
#include "engine/render/View.h"
#include "puzzle/board/ZumbloBlock.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/talents/TalentManager.h"
#include "ui/story/DialogueManager.h"

namespace Drive {
namespace {

using namespace Engine;
using Zumblo::GameManager;

// Longer than the way from the start button to the first piece.
constexpr double kStartPatience = 5;
constexpr int kKeysPerPiece = 12;

// The outline of each piece as it appears, by the preview that showed it, as a player learns them. The
// pieces are the same in every run.
std::map<int, Zumblo::Shape>& SeenPieces() {
    static std::map<int, Zumblo::Shape> pieces;
    return pieces;
}

}  // namespace

// The pace must be above 0. At 30 pieces a minute the interval is 2 seconds. `dropTime` may use
// `pieceInterval` because the class declares that field earlier.
Autoplayer::Autoplayer(Session& session, double piecesPerMinute, PlayStyle style)
    : session(session),
      hand(session),
      pieceInterval(60 / piecesPerMinute),
      style(style),
      dropTime(Time::Now() + pieceInterval) {}

void Autoplayer::Play(double seconds) {
    const long lastFrame = Time::FrameCount() + Session::FramesIn(seconds);
    // Patience is counted in real time, so it runs out even while game time stands still.
    double giveUpTime = Time::RealNow() + kStartPatience;
    bool hasStarted = false;
    while (Time::FrameCount() < lastFrame && !session.WantsToQuit()) {
        if (GameManager::IsRunGoing()) {
            // Once a run has been seen going, its end stops the play at once; before that, only
            // lost patience does.
            hasStarted = true;
        } else if (hasStarted || Time::RealNow() > giveUpTime) {
            return;
        }
        if (AnswerScreen()) {
            giveUpTime = Time::RealNow() + kStartPatience;
        } else if (hasStarted && Time::Scale() > 0 && Time::Now() >= keyTime) {
            PlayPiece();
        } else {
            session.Frames();
        }
    }
}

bool Autoplayer::AnswerScreen() {
    if (Dialogue::DialogueManager::Instance()->IsShowing()) {
        hand.Press(GetTarget("DialogueManager.dialoguePanel").Position());
    } else if (Zumblo::Talent::TalentManager::Instance()->IsCanSelect) {
        hand.Press(GetTarget("TalentItem").Position());
    } else {
        return false;
    }
    return true;
}

void Autoplayer::PlayPiece() {
    const Zumblo::ZumbloManager& board = *Zumblo::ZumbloManager::Instance();
    if (!board.SelectedBlock() || board.IsFallLocked()) return session.Frames();

    const Zumblo::Shape falling = board.SelectedBlock()->Slots();
    if (piece != board.SelectedBlock()) {
        // Rows are still being taken out, so a landing planned now would be for a board that is
        // about to change.
        if (board.Grid().IsRemoving()) return session.Frames();
        piece = board.SelectedBlock();
        // The piece that appears is the one that the preview showed.
        if (previewed >= 0) SeenPieces()[previewed] = Outline(falling);
        // This must follow the learning step above, which still needs the old preview.
        previewed = board.PreviewPiece();
        const auto next = SeenPieces().find(previewed);
        landing =
            PlanLanding(board.Grid(), falling, style, next == SeenPieces().end() ? nullptr : &next->second);
        keysLeft = kKeysPerPiece;
    }
    const int distance = LeftColumn(landing) - LeftColumn(falling);
    // Turning comes before moving, since a turn can shift the piece's left column and with it the
    // distance.
    if (keysLeft > 0 && Outline(falling) != Outline(landing)) return Press(KeyCode::Up);
    if (keysLeft > 0 && distance != 0) return Press(distance < 0 ? KeyCode::Left : KeyCode::Right);
    if (Time::Now() < dropTime) return session.Frames();

    dropTime = Time::Now() + pieceInterval;
    piece = nullptr;
    // The rows are counted before the key is pressed, while the grid is still without this piece.
    // Two rows go to index 1, and four or more to index 3.
    if (const int rows = RowsCleared(board.Grid(), Moved(falling, board.Grid().Drop(falling))); rows > 0)
        ++clears.at(std::min(rows, 4) - 1);
    Press(KeyCode::Down);
}

void Autoplayer::Press(KeyCode key) {
    --keysLeft;
    // Spreads the keys over the interval: at 2 seconds a piece they are a sixth of a second apart.
    keyTime = Time::Now() + pieceInterval / kKeysPerPiece;
    hand.Key(key);
}

}  // namespace Drive
