/*
 * Draws pieces from seeded bags and gathers them into sets, so that a repeated piece shows as a
 * smaller set. Full rounds, the start of a run and forced long pieces are checked through Take,
 * with Preview as the announcement that Take must keep.
 */
#include "puzzle/board/PieceBag.h"

#include <gtest/gtest.h>

#include <set>

using Zumblo::PieceBag;

namespace {

std::set<int> TakeRound(PieceBag& bag, int count) {
    std::set<int> pieces;
    while (count-- > 0) pieces.insert(bag.Take());
    return pieces;
}

TEST(PieceBagTest, DealsWholeRoundsAndFinishesOneBeforeChangingMode) {
    PieceBag bag(5);
    bag.BeginRun();
    EXPECT_EQ(bag.Take(), PieceBag::kLongPiece);
    bag.isClassic = false;
    EXPECT_EQ(TakeRound(bag, 7), (std::set{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(TakeRound(bag, 14).size(), 14u);
}

TEST(PieceBagTest, ANewRunGoesOnWithWhatTheBagHolds) {
    PieceBag bag(5);
    bag.Take();
    std::set<int> round = TakeRound(bag, 2);
    // Two taken, one announced and four drawn after the opening long piece make seven only if none
    // of them repeats.
    round.insert(bag.Preview());
    bag.BeginRun();
    EXPECT_EQ(bag.Take(), PieceBag::kLongPiece);
    round.merge(TakeRound(bag, 4));
    EXPECT_EQ(round.size(), 7u);
}

TEST(PieceBagTest, AForcedLongPieceIsAnnouncedAndTakesTheBagPiecesPlace) {
    for (const int interval : {7, 2, 1, -1}) {
        PieceBag plain(9), forced(9);
        forced.BeginCounting(interval);
        for (int number = 1; number < 30; ++number) {
            const int drawn = plain.Take();
            const int announced = forced.Preview();
            const int taken = forced.Take();
            // An interval below 1 counts as 1, so 1 and -1 force every piece, while 7 forces the
            // 7th, 14th, 21st and 28th.
            EXPECT_EQ(taken, number % std::max(interval, 1) == 0 ? PieceBag::kLongPiece : drawn) << interval;
            EXPECT_EQ(taken, announced) << interval;
        }
    }
}

}  // namespace
