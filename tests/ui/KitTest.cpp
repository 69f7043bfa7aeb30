/*
 * Runs the smaller interface pieces on the home screen: swiper, progress bar, tip window,
 * countdown, red dots and reused rows. Each test builds its piece from text, drives it with
 * touches, keys or direct calls, and lets frames or seconds pass before it reads the result.
 * Stopping game time tells the pieces that follow it from those that run on without it.
 */
#include "engine/platform/Time.h"
#include "engine/widgets/Toggle.h"
#include "ui/ShellFixture.h"
#include "ui/kit/Countdown.h"
#include "ui/kit/RedDot.h"
#include "ui/kit/RowList.h"
#include "ui/widgets/Progress.h"
#include "ui/widgets/Swiper.h"
#include "ui/widgets/TipWindow.h"

using namespace Engine;

namespace {

class KitTest : public ShellFixture {
protected:
    // Cells of 600 x 400 in a view of the same size.
    Swiper& MakeSwiper(int cells, const std::string& settings) {
        // One number repeats both cells and dots, so each page has its dot. The settings go into
        // the swiper's tag as raw attributes.
        Node& root = Make(fmt::format(R"(<Node name="Carousel" size="600 400"><Canvas layer="Dialog"/>
            <Node name="View" anchor="stretch">
              <Swiper parentCanvas=".." content="#0" pageToggleGroup="../Dots" {1}/>
              <Node name="Cell$index" repeat="{0}" anchor="stretch"/>
            </Node>
            <Node name="Dots" pos="0 -300"><ToggleGroup/><RowLayout spacing="40"/>
              <Node use="Ui/PageDot" repeat="{0}"/>
            </Node></Node>)",
                                      cells, settings));
        Swiper& swiper = root.At<Swiper>("View");
        swiper.mOnIndexChange.Add(root, [this](int index) { pages += std::to_string(index); });
        Frames(2);
        return swiper;
    }
    // The cell in the middle, the reported index and the lit dot must all name the same page.
    void ExpectPage(int page) {
        EXPECT_NEAR(At(fmt::format("/Main/Carousel/View/Cell{}", page)).LocalPosition().Length(), 0, 0.1);
        EXPECT_EQ(At<Swiper>("/Main/Carousel/View").CurrentIndex(), page);
        EXPECT_TRUE(At("/Main/Carousel/Dots").Child(page).Require<Toggle>().IsOn());
    }

    std::string pages;
};

TEST_F(KitTest, ASwiperGoesRoundByItself) {
    MakeSwiper(3, "autoLoop='true'");
    Frames(20);
    for (const int page : {1, 2, 0, 1}) {
        // The checks fall 232, 444, 656 and 868 frames after the swiper is made, and exactly one
        // flip must lie between two of them.
        Frames(212);
        ExpectPage(page);
    }
    EXPECT_EQ(pages, "1201");
}

TEST_F(KitTest, ASwiperFlipsOnALongDragFromThePageItShows) {
    for (const bool isVertical : {false, true}) {
        Swiper& swiper = MakeSwiper(3, isVertical ? "moveAxisType='Vertical'" : "");
        Tap("/Main/Carousel/Dots/#1");
        Frames(155);
        ExpectPage(1);
        // From page 1, a drag of -99 springs back and -101 flips to 2. Then -200 wraps round to 0,
        // and 150 goes back to 2 and then to 1. The limit is the same on both axes, though a cell
        // is wider than it is high.
        for (const auto& [distance, page] : {std::pair{-99, 1}, {-101, 2}, {-200, 0}, {150, 2}, {150, 1}}) {
            Do(fmt::format("drag /Main/Carousel/View {} {} 0.2", isVertical ? 0 : distance,
                           isVertical ? distance : 0));
            Frames(12);
            ExpectPage(page);
        }
        // The next round makes a carousel of the same name, so this one must be gone before paths
        // are looked up again.
        swiper.GetNode().Parent()->Destroy();
        Frames();
    }
}

TEST_F(KitTest, ASwiperWhoseCellsFitStandsStill) {
    MakeSwiper(1, "autoLoop='true'");
    Do("drag /Main/Carousel/View -200 0 0.2\nwait 3");
    ExpectPage(0);
    EXPECT_EQ(pages, "");
}

TEST_F(KitTest, AProgressBarKeepsItsCallbackAndRunsInGameTime) {
    auto& bar = Make("<Node use='Ui/Progress'/>").Require<Ui::Progress>();
    int done = 0;
    bar.SetProgress(1, [&] { ++done; });
    Wait(0.5);
    // This restarts the bar from 0 without a callback of its own, and the callback given first
    // must still run once at the end.
    bar.SetProgress(1);
    Time::SetScale(0);
    Wait(2);
    EXPECT_EQ(bar.GetProgress(), 0);
    Time::SetScale(1);
    Wait(1.1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(bar.GetNode().IsActive());

    bar.SetProgress(1);
    bar.StopProgress();
    Wait(2);
    EXPECT_EQ(done, 1);
}

TEST_F(KitTest, ATipWindowClosesOnAPressOnlyOnceItIsFullyShown) {
    auto& tip = Make("<Node name='Tip' use='Ui/TipWindow'/>").Require<Controller::TipWindow>();
    // The second round shows a tip that is already open, which must ignore an early key afresh.
    for (int showing = 0; showing < 2; ++showing) {
        tip.ShowTip();
        Do("key Left\nwait 1");
        EXPECT_TRUE(Shown("/Main/Tip"));
    }
    Do("key Left\nwait 0.3");
    EXPECT_FALSE(tip.GetNode().IsActive());
}

TEST_F(KitTest, ACountdownEndsOnceAndMayStartItsNextRound) {
    Time::SetScale(0);
    std::string shown;
    const auto show = [&](float left) { shown += fmt::format("{} ", left); };
    Ui::Countdown countdown;
    countdown.Start(9, show);
    // This replaces the countdown from 9, which shows nothing more. 1.5 falls to 0.5 and then
    // stops at 0, not at -0.5. The end callback starts a round of 1 on the same object, and only
    // that round writes "done".
    countdown.Start(1.5f, show, [&] { countdown.Start(1, show, [&] { shown += "done"; }); });
    Wait(6);
    EXPECT_EQ(shown, "9 1.5 0.5 0 1 0 done");
    EXPECT_FALSE(countdown.IsRunning());
}

TEST_F(KitTest, AListReusesItsRowsAndARedDotNeverOwes) {
    Node& list = Make("<Node/>");
    const auto add = [](Ui::RedDot& dot, int change) { dot.Add(change); };
    // The first dot gets -3 and must stay at 0. The next call adds 1 to it, which shows it; had it
    // owed 3, it would stay hidden. The second dot goes from 2 to 1, and the third row is hidden
    // but kept.
    Ui::ShowRows<Ui::RedDot>(list, "Ui/RedDot", std::vector{-3, 2, 1}, add);
    EXPECT_FALSE(list.Child(0).IsActive());
    Ui::ShowRows<Ui::RedDot>(list, "Ui/RedDot", std::vector{1, -1}, add);
    ASSERT_EQ(list.ChildCount(), 3);
    EXPECT_TRUE(list.Child(0).IsActive());
    EXPECT_TRUE(list.Child(1).IsActive());
    EXPECT_FALSE(list.Child(2).IsActive());
}

}  // namespace
