/*
 * Plays the falling-piece rules on a real board: falling, turning, clearing, garbage, losing and
 * the recycling of pieces. Rows are filled from text, the last string being the lowest row, and
 * pieces are moved by keys or direct calls. Most tests rely on a long piece that starts lying in
 * columns 3 to 6 and stands in column 5 after one turn. The last test plays thousands of random
 * frames and compares the screen with the grid after each.
 */
#include <set>

#include "puzzle/board/Block.h"
#include "puzzle/talents/TalentManager.h"
#include "support/BoardTest.h"

using namespace Engine;
using namespace Zumblo;
using Talent::TalentType;

namespace {

class BoardRulesTest : public BoardTest {
protected:
    // Returns the entry itself, so that tests can write to it.
    static float& TalentValue(TalentType type) {
        return Talent::TalentManager::Instance()->TalentDictionary[type];
    }
    static void OnlyLongPieces() {
        TalentValue(TalentType::ZumbloIByTimes) = 7;
        Board().BeginCounting();
    }
    // Completes that many rows with an upright long piece, on an emptied board.
    void ClearRows(int count) {
        OnlyLongPieces();
        Board().ClearAllZumblo();
        // Gives the emptied board time to bring the next piece, which is then a long one.
        Wait(1);
        Fill(std::vector<std::string>(count, "#####.####"));
        Do("key Up\nkey Down");
    }
    // A multiset, so that two nodes shown on one cell don't pass for one. Hidden nodes are left
    // out, but they too must sit exactly on a cell.
    static std::multiset<Slot> ShownAt(const std::vector<Node*>& cells) {
        std::multiset<Slot> slots;
        for (const Node* cell : cells) {
            const Slot slot = Slot::Nearest(cell->Position());
            EXPECT_LT(Distance(slot.Point(), cell->Position()), 0.001f);
            if (cell->IsActiveInTree()) slots.insert(slot);
        }
        return slots;
    }
    // What is shown must be the locked cells plus the falling piece, and the ghost must be that
    // piece moved down by its drop. Without a piece both sets for the ghost are empty, so it has
    // to be hidden.
    void AssertScreenAgreesWithGrid() {
        const BoardGrid& grid = Board().Grid();
        std::multiset<Slot> expected;
        for (int y = 0; y < BoardGrid::kHeight; ++y) {
            for (int x = 0; x < BoardGrid::kWidth; ++x) {
                const Block::Block* cell = grid.At({x, y});
                if (!cell) continue;
                expected.insert({x, y});
                ASSERT_EQ(Slot::Nearest(cell->GetNode().Position()), (Slot{x, y}));
            }
        }
        std::multiset<Slot> landing;
        if (const auto* piece = Board().SelectedBlock()) {
            ASSERT_TRUE(grid.Fits(piece->Slots()));
            for (const Slot slot : piece->Slots()) {
                expected.insert(slot);
                landing.insert(slot + grid.Drop(piece->Slots()));
            }
        }
        ASSERT_EQ(ShownAt(Tagged("Blocks")), expected);
        ASSERT_EQ(ShownAt(At("Ghost").Children()), landing);
    }
};

TEST_F(BoardRulesTest, GravityQuickensWithTheMapAndStandsStillInAPause) {
    StartBoard(GameData::MapItem::Map3);
    const auto period = [&] {
        const auto step = [&] { return WaitUntil([row = Corner().y] { return Corner().y < row; }); };
        // The first step only finds the beginning of a period, the second one measures a whole
        // period.
        step();
        return step();
    };
    EXPECT_NEAR(period(), 1.4, 0.02);
    TalentValue(TalentType::ZumbloSlowly) = 0.2f;
    Board().UpdateFallTime();
    EXPECT_NEAR(period(), 1.7, 0.02);

    Tap("@GameManager.OpenPauseDetail");
    const std::string before = Do("board");
    Do("wait 3\nkey Left\nkey Up\nkey Down");
    EXPECT_EQ(Do("board"), before);
    // A single step from column 3 to 2 also shows that the keys pressed during the pause weren't
    // saved up.
    Do("tap @GameManager.ClosePauseDetail\nwait 0.5\nkey Left");
    EXPECT_EQ(Corner().x, 2);
}

TEST_F(BoardRulesTest, ATurnIsKickedOffTheWallButNotOffCells) {
    StartBoard();
    Do("key Up");
    // More steps than the five to the wall, so the rest must do nothing.
    for (int i = 0; i < 9; ++i) Do("key Left");
    ASSERT_EQ(Corner(), (Slot{0, 16}));
    Do("key Up");
    EXPECT_EQ(Board().SelectedBlock()->Slots(), (Shape{{3, 17}, {2, 17}, {1, 17}, {0, 17}}));

    // The cell stands where the upright piece would go. The turn is refused, and the piece stays
    // lying at the wall.
    Board().SpawnBlock({.x = 1, .y = 16});
    Do("key Up");
    EXPECT_EQ(Corner(), (Slot{0, 17}));
}

TEST_F(BoardRulesTest, ClearsEarnExperienceAndBuildTheCombo) {
    StartBoard();
    Game().SetZumbloLevel(10, 0);
    // The bonus is 0.05 for each row of the combo: 2, 5 and 9 rows give 0.1, 0.25 and 0.45. Eleven
    // would give 0.55 but are held to 0.5, and a single row ends the combo.
    const struct {
        int rows;
        float exp;
        float bonus;
    } clears[] = {{2, 3, 0.1f}, {3, 5, 0.25f}, {4, 6, 0.45f}, {2, 3, 0.5f}, {1, 1, 0}};
    for (const auto& clear : clears) {
        const float before = Game().NowZumbloExp();
        ClearRows(clear.rows);
        EXPECT_EQ(Game().NowZumbloExp() - before, clear.exp);
        EXPECT_FLOAT_EQ(Board().DeleteLineAddHealth(), clear.bonus);
        Wait(0.3);
        // The upright piece has four cells and loses one to each row.
        EXPECT_EQ(LockedCount(), 4 - clear.rows);
    }
    EXPECT_EQ(Text("ZumbloManager.comboText"), "COMBO 11\n+50% attack");
}

TEST_F(BoardRulesTest, OnlyAClearRaisesTheLevelAndThenHoldsBackTheNextPiece) {
    StartBoard();
    // Even 50 points don't raise the level by themselves. The row then adds one, and 51 - 31 = 20
    // are spent on the level.
    EXPECT_FALSE(Game().AddExp(50, false));
    ClearRows(1);
    EXPECT_EQ(Text("GameManager.zumbloLevelText"), "1");
    EXPECT_EQ(Game().NowZumbloExp(), 31);
    Wait(0.7);
    EXPECT_FALSE(Board().SelectedBlock());
}

TEST_F(BoardRulesTest, ClearedRidersFightAndThoseOfAnEmptiedBoardDont) {
    StartBoard();
    // The lying piece fills the gap of the lower row and clears it with its two riders. The rider
    // above stays on the board.
    Fill({"S.........", "SS#....###"});
    TalentValue(TalentType::ZumbloI) = 9;
    OnlyLongPieces();
    Do("key Down\nwait 1.5");
    EXPECT_EQ(Board().SoldierCharacters().size(), 3u);
    // Three fight, one still rides in the row that is left, and four sit on the next piece.
    EXPECT_EQ(Tagged("Soldier").size(), 3u + 1 + 4);
    const auto* first = Board().SoldierCharacters()[0].Get();
    // The choice is random, so it is repeated to give a wrong one a chance to show.
    for (int i = 0; i < 20; ++i) EXPECT_NE(Board().RandomGetSoldier(first), first);

    Board().ClearAllZumblo();
    EXPECT_EQ(Tagged("Soldier").size(), 3u);
    EXPECT_TRUE(Tagged("Blocks").empty());
}

TEST_F(BoardRulesTest, APieceThatLocksDuringARemovalClearsItsOwnRow) {
    StartBoard();
    // The first piece clears the lowest row, and the next one comes while that removal is still
    // going on and fills the row above.
    Fill({"#.........", "###....###", "###....###"});
    OnlyLongPieces();
    while (Board().SelectedBlock()) Board().FallDown();
    WaitUntil([] { return Board().SelectedBlock(); });
    ASSERT_TRUE(Board().Grid().IsRemoving());
    EXPECT_EQ(Board().GetAllBlockPos().back().y, 1) << "a checkpoint leaves out the row that is going";
    // Garbage asked for during a removal leaves no cells here: in the end only the single cell of
    // the top string remains, at the bottom.
    Board().AddBottomRow();
    Board().InstantFall();
    Wait(0.5);
    ASSERT_EQ(LockedCount(), 1);
    EXPECT_TRUE(Board().Grid().At({0, 0}));
}

TEST_F(BoardRulesTest, GarbageLiftsThePieceAndEndsTheRunAtTheTopRow) {
    StartBoard();
    Fill({"...#......"});
    // Brings the piece from row 18 to row 1, where it rests on the cell in column 3 without being
    // locked yet.
    for (int i = 0; i < 17; ++i) Board().FallDown();
    for (int rows = 1; rows <= 18; ++rows) {
        Board().AddBottomRow();
        ASSERT_TRUE(IsGoing());
        // Each garbage row lifts the resting piece by one. After 18 rows it is in row 19, and
        // there is no room for another.
        EXPECT_EQ(Corner().y, rows + 1);
        const auto inRow = std::ranges::count(Board().GetAllBlockPos(), 0, &TempBlockInfo::y);
        EXPECT_TRUE(inRow >= 1 && inRow <= 9) << inRow;
    }
    Board().AddBottomRow();
    EXPECT_FALSE(IsGoing());
}

TEST_F(BoardRulesTest, ALockInTheTopRowLosesEvenWithRoomForTheNextPiece) {
    StartBoard();
    // Column 0 is filled up to row 15, so an upright piece dropped there takes rows 16 to 19.
    // Columns 3 to 6, where the next piece would come, stay free.
    Fill(std::vector<std::string>(16, "#........."));
    Do("key Up");
    for (int i = 0; i < 5; ++i) Do("key Left");
    Do("key Down");
    EXPECT_FALSE(IsGoing());
}

TEST_F(BoardRulesTest, OnlyPiecesWithoutCellsAreRecycled) {
    StartBoard();
    OnlyLongPieces();
    // The first piece loses all of its cells to this row. The second one is upright, loses one
    // cell and keeps three, so it has to outlast the wait.
    Fill({"###....###"});
    Do("key Down\nwait 0.5");
    Fill({"#####.####"});
    Do("key Up\nkey Down\nwait 0.5");
    // Keeps the third piece from falling and locking during the minute below.
    Board().SetEnabled(false);
    ASSERT_EQ(Tagged("Zumblo").size(), 3u);
    Wait(60);
    EXPECT_EQ(Tagged("Zumblo").size(), 2u);
    AssertScreenAgreesWithGrid();
}

// Cells are dropped in wherever a row nearly is full, so that removals overlap each other and everything
// else.
TEST_F(BoardRulesTest, TheScreenAgreesWithTheGridWhateverHappens) {
    Do(R"(set text Settings {"gameMode":1,"clockwise":false})");
    StartBoard();
    Game().SetZumbloLevel(100000, 0);
    RandomStream random(3);
    int locksDuringRemoval = 0;
    for (int frame = 0; frame < 12000; ++frame) {
        // Noted before the moves, so that a piece which is gone after them is known to have locked
        // while rows were being removed.
        const bool wasRemoving = Board().Grid().IsRemoving() && Board().SelectedBlock();
        // One roll can set off several moves. A roll of 35 moves right, turns and falls by twelve
        // rows in the same frame.
        const int roll = random.Range(0, 200);
        if (roll < 30) Board().MoveLeft();
        if (roll >= 30 && roll < 60) Board().MoveRight();
        if (roll % 5 == 0) Board().TurnRotate();
        if (roll % 23 == 0) Board().InstantFall();
        for (int i = 0; roll % 7 == 0 && i < 12; ++i) Board().FallDown();
        if (roll % 97 == 1) Board().AddBottomRow();
        locksDuringRemoval += wasRemoving && !Board().SelectedBlock();
        // Only between pieces, so that the cells can't be put into a falling one.
        if (!Board().SelectedBlock() && roll % 8 == 0) {
            const int row = random.Range(0, 8);
            for (int x = 0; x < BoardGrid::kWidth; ++x) Board().SpawnBlock({.x = x, .y = row});
        }
        // Emptied well below the top row, as a lock up there would end the run.
        if (!Board().Grid().IsRowEmpty(15)) Board().ClearAllZumblo();
        ASSERT_TRUE(IsGoing()) << frame;
        Castle::Instance()->Revive();
        Level().Portal->Restart();
        Frames();
        // A failed assertion only leaves the helper, so this is what ends the test at the first
        // bad frame. The seed is fixed, so that frame comes again on the next run.
        ASSERT_NO_FATAL_FAILURE(AssertScreenAgreesWithGrid()) << frame;
    }
    // Makes sure that the random play has really met the case it is meant for.
    EXPECT_GT(locksDuringRemoval, 10);
}

}  // namespace
