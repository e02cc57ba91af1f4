/*
 * Plays each named transition between two pictures of four coloured quarters and judges it by
 * stage snapshots, completion counts and the manager's children. The fixture puts one
 * TransitionManager on the stage, and start() names a transition and hands over the outgoing and
 * incoming pictures. Time moves only through advance() and frames(), so each check looks at a
 * chosen moment of the run. The tests also cover replacing a running transition, starting one from
 * a completion handler, and scaled sizes.
 */
#include "gamemodule/engine/TransitionManager.h"
#include "gamemodule/engine/transitions/pageTurn/PageTurnTransition.h"
#include "support/AppTest.h"

#include <numbers>

namespace gamemodule {
namespace {

using namespace runtime;

class TransitionTest : public support::AppTest {
public:
    // Members are built before this body runs, so manager and count already exist although they
    // are declared further down.
    TransitionTest() { manager->addCompleteHandler(count); }

    /// Four quarters, each with its own level of one channel.
    static PicturePtr quarters(int shift) {
        // The levels are 100, 150, 200 and 250, which all fit in one byte, so shifting by 16 or 0
        // keeps the two pictures in separate channels.
        const auto picture = Picture::create(600, 1024, false);
        for (int index = 0; index < 4; ++index)
            picture->fillRect({index % 2 * 300.0, index / 2 * 512.0, 300, 512}, 0xFF000000 | (100 + 50 * index)
                                                                                                 << shift);
        return picture;
    }

    void start(const std::string& name) {
        manager->currentTransition = name;
        manager->doTransition(outgoing, incoming);
    }

    void expectShows(const Picture& expected) {
        const PicturePtr shown = stage().snapshot();
        // One point lies in each quarter, away from the seams at 300 and 512. Neighbouring levels
        // are 50 apart, so a tolerance of 3 cannot take one quarter for another.
        for (const auto& [x, y] : {std::pair{130, 230}, {470, 230}, {130, 790}, {470, 790}}) {
            for (const int shift : {0, 16})
                EXPECT_NEAR(shown->pixel(x, y) >> shift & 0xFF, expected.pixel(x, y) >> shift & 0xFF, 3)
                    << x << "," << y;
        }
    }

    std::shared_ptr<TransitionManager> manager = stage().addChild(std::make_shared<TransitionManager>(0, 0, 600, 1024));
    PicturePtr outgoing = quarters(16);
    PicturePtr incoming = quarters(0);
    int completions = 0;
    Function count = [this] { ++completions; };
};

TEST_F(TransitionTest, EachLeadsFromOnePictureToTheOtherInItsTime) {
    // Each length is the whole run in milliseconds at a transitionTime of 0.5. For 500, the checks
    // fall at 35, at 495, where the incoming picture shows but completion is still due, and at
    // 595.
    const std::pair<const char*, double> cases[] = {
        {"splitSlide", 500}, {"crossFade", 500}, {"fadeToBlack", 500}, {"slideLeftSplit", 2000},
        {"flipPlane", 500},  {"pageTurn", 1700}, {"pageTurnV", 1700},  {"ripple", 2000},
    };
    manager->transitionTime = 0.5;
    for (const auto& [name, length] : cases) {
        SCOPED_TRACE(name);
        completions = 0;
        start(name);
        advance(35);
        expectShows(*outgoing);
        advance(length - 40);
        expectShows(*incoming);
        EXPECT_EQ(completions, 0);

        advance(100);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(manager->visible());
        EXPECT_TRUE(manager->children().empty());
    }
}

TEST_F(TransitionTest, TheFadeThroughBlackIsBlackHalfway) {
    start("fadeToBlack");
    frames(15);
    // This point is in the brightest quarter of both pictures, level 250, so black can come only
    // from the fade.
    EXPECT_EQ(pixel(470, 790), 0u);
}

TEST_F(TransitionTest, APageCurlsAndThenLiesFlat) {
    using testing::DoubleNear, testing::Pointwise;
    constexpr double DEGREE = std::numbers::pi / 180;
    // At 64 degrees the later strips bend by 16, 20, 25 and 31.25, each 1.25 times the one before.
    // At 180 only the first angle is left and the page is flat.
    EXPECT_THAT(PageTurnTransition::stripAngles(64),
                Pointwise(DoubleNear(1e-4), {-64 * DEGREE, -16 * DEGREE, -20 * DEGREE, -25 * DEGREE, -31.25 * DEGREE}));
    EXPECT_THAT(PageTurnTransition::stripAngles(180), Pointwise(DoubleNear(1e-4), {-180 * DEGREE, 0.0, 0.0, 0.0, 0.0}));
}

TEST_F(TransitionTest, ANewTransitionMayStartAtAnyMoment) {
    start("ripple");
    frames(2);
    manager->transitionTime = 0;
    start("flipPlane");
    // The new transition replaces the ripple's layers instead of adding to them.
    EXPECT_EQ(manager->children().size(), 1u);

    // With the constructor's registration, count is now held three times. One removal takes away
    // one of them, so a single completion counts 3 - 1 = 2.
    manager->addCompleteHandler(count);
    manager->addCompleteHandler(count);
    manager->removeCompleteHandler(count);
    // Starting from inside a completion handler must survive the clean-up of the finished
    // transition, so the manager has to stay visible.
    manager->addCompleteHandler([this] { start("pageTurn"); });
    frames(2);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(manager->visible());
}

TEST_F(TransitionTest, TheRippleLastsUntilTheManagerHasCompleted) {
    start("ripple");
    frames(2);
    const auto base = std::dynamic_pointer_cast<Bitmap>(manager->children().at(0));
    ASSERT_TRUE(base);
    const PicturePtr underWater = base->picture();
    // Left empty unless the handler runs, and an empty optional equals no pair, so a handler that
    // is never called fails the check too.
    std::optional<std::pair<bool, bool>> seenByHandler;
    manager->addCompleteHandler([&] { seenByHandler = {base->parent() == nullptr, base->picture() == underWater}; });
    advance(4100);
    EXPECT_EQ(seenByHandler, std::pair(true, true)) << "the base layer is off, and the ripple still there";
    EXPECT_NE(base->picture(), underWater);
}

TEST_F(TransitionTest, StageSizePicturesCoverTheLogicalSize) {
    manager->setWidth(300);
    manager->setHeight(256);
    // The manager is now scaled by 300/600 = 0.5 and 256/1024 = 0.25. Undoing that scale makes the
    // 150 by 64 fill cover 300 by 256 in the picture.
    Sprite source;
    source.graphics().fillRect({0, 0, 150, 64}, SolidFill{0xFF0000});
    outgoing = manager->drawBitmapClean(source);
    EXPECT_EQ(outgoing->opaqueBounds(), (Rect{0, 0, 300, 256}));
    start("crossFade");
    EXPECT_EQ(manager->bounds(), (Rect{0, 0, 300, 256}));
}

} // namespace
} // namespace gamemodule
