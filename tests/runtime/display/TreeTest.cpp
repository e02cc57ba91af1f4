/*
 * Checks the display tree apart from painting: bounds and coordinates, parents, stage events, clip
 * frames and the placing of the stage in its view. Expected values are worked out from small trees
 * of boxes. Where listeners are involved, the tests gather what they hear and compare order as
 * well as number, also when a listener changes the tree in the middle of an announcement.
 */
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayTest.h"

#include <cmath>

namespace runtime {
namespace {

using testing::ElementsAre;
using TreeTest = DisplayTest;

// The hidden inner box counts towards the bounds, while the empty sprite at (500, 500) does not.
// The content is 50 by 40; scaled by (2, -1) from (100, 200) it is 100 wide and reaches up from
// 200 to 160. After the quarter turn its height of 40 becomes the width.
TEST_F(TreeTest, BoundsFollowTheContentThroughEveryTransform) {
    const auto outer = addBox(stage(), {100, 200, 10, 10});
    const auto inner = addBox(*outer, {20, 0, 30, 40});
    inner->setVisible(false);
    outer->addChild(std::make_shared<Sprite>())->setPosition(500, 500);
    outer->setScale(2, -1);

    EXPECT_EQ(outer->contentBounds(), (Rect{0, 0, 50, 40}));
    EXPECT_EQ(outer->bounds(), (Rect{100, 160, 100, 40}));
    EXPECT_EQ(inner->boundsIn(stage()), (Rect{140, 160, 60, 40}));
    EXPECT_EQ(outer->boundsIn(*inner), (Rect{-20, 0, 50, 40}));
    EXPECT_EQ(inner->globalToLocal(inner->localToGlobal({3, 4})), (Point{3, 4}));

    outer->setRotation(90);
    EXPECT_NEAR(outer->width(), 40, 1e-9);
    // Positions that are not finite count as 0, so the origin maps to the origin.
    outer->setPosition(NAN, INFINITY);
    EXPECT_EQ(outer->localToGlobal({}), Point{});
}

TEST_F(TreeTest, RefusesCyclesAndOutlivesItsParent) {
    auto parent = std::make_shared<Sprite>();
    const auto child = addBox(*parent, {});
    EXPECT_THROW(child->addChild(parent), Error);
    EXPECT_THROW(child->addChild(child), Error);
    EXPECT_THROW(child->addChildAt(nullptr, 0), Error);
    // The child must not keep its parent alive: once the last outside pointer is gone, `parent()`
    // is null.
    parent.reset();
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(TreeTest, AnnouncesEachArrivalAndDepartureOnceWhateverListenersDo) {
    std::vector<std::string> heard;
    HandleSet listeners;
    const auto watch = [&](const SpritePtr& object) {
        for (const auto type : {DisplayObject::ADDED_TO_STAGE, DisplayObject::REMOVED_FROM_STAGE}) {
            // The stage must be set during both events, so a departure is announced before the
            // object loses it. The raw pointer keeps the listener from owning its own object.
            listeners += object->addEventListener(type, [&, raw = object.get()](Event& event) {
                EXPECT_EQ(raw->stage(), &stage());
                heard.push_back((event.type() == "addedToStage" ? "+" : "-") + raw->name());
            });
        }
        return object;
    };
    Sprite offStage;
    const auto parent = watch(addBox(offStage, {}, RED, "parent"));
    const auto child = watch(addBox(*parent, {}, RED, "child"));
    const auto late = watch(addBox(offStage, {}, RED, "late"));
    // These two change the tree while it is being announced. `late` joins during the arrival and
    // must be heard once, and the parent removes itself while `removeChildren` is already removing
    // it.
    listeners += parent->addEventListener(DisplayObject::ADDED_TO_STAGE, [&] { parent->addChild(late); });
    listeners += parent->addEventListener(DisplayObject::REMOVED_FROM_STAGE, [&] { parent->removeFromParent(); });

    stage().addChild(parent);
    // Adding a child to the parent it already has moves it to the end, behind `late`, and
    // announces nothing.
    parent->addChild(child);
    EXPECT_THAT(parent->children(), ElementsAre(late, child));
    stage().setFocus(child);
    stage().removeChildren();

    EXPECT_THAT(heard, ElementsAre("+parent", "+late", "+child", "-parent", "-late", "-child"));
    EXPECT_EQ(stage().focus(), nullptr);
}

// The listener stops the clip at the fourth entry, after 2, 3, 1 and 2, so the remaining frames
// add nothing. Frame 99 is beyond the end and is taken as the last one, 3, which is entered as a
// fifth.
TEST_F(TreeTest, AClipLoopsUntilAFrameStopsIt) {
    const auto clip = std::make_shared<Clip>(3);
    std::vector<int> entered;
    const Handle listener = clip->addEventListener(Clip::FRAME_ENTERED, [&] {
        entered.push_back(clip->currentFrame());
        if (entered.size() == 4)
            clip->stop();
    });
    clip->gotoAndPlay(2);
    frames(8);
    clip->gotoAndStop(99);
    EXPECT_THAT(entered, ElementsAre(2, 3, 1, 2, 3));
}

// The view is 1200 by 512 for a stage of 600 by 1024, so the scales are 2 and 0.5. `ShowAll` takes
// 0.5 and centres 300 in 1200, at 450. `NoBorder` takes 2, and of the height of 2048 an excess of
// 1536 is halved to -768.
TEST_F(TreeTest, ScaleModesPlaceTheStageInTheView) {
    int resizes = 0;
    const Handle listener = stage().addEventListener(Stage::RESIZE, [&] { ++resizes; });
    stage().setViewSize({1200, 512});
    const std::tuple<ScaleMode, StageAlign, Rect> cases[] = {
        {ScaleMode::ShowAll, StageAlign::Centre, {450, 0, 300, 512}},
        {ScaleMode::ShowAll, StageAlign::BottomRight, {900, 0, 300, 512}},
        {ScaleMode::ExactFit, StageAlign::Centre, {0, 0, 1200, 512}},
        {ScaleMode::NoBorder, StageAlign::Left, {0, -768, 1200, 2048}},
        {ScaleMode::NoScale, StageAlign::TopLeft, {0, 0, 600, 1024}},
    };
    for (const auto& [mode, align, area] : cases) {
        stage().setScaleMode(mode);
        stage().setAlign(align);
        EXPECT_EQ(stage().viewMatrix().map(Rect{0, 0, 600, 1024}), area) << toText(mode);
        EXPECT_EQ(stage().stageWidth(), mode == ScaleMode::NoScale ? 1200 : 600);
    }
    EXPECT_EQ(resizes, 1);
}

} // namespace
} // namespace runtime
