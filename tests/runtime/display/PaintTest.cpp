/*
 * Checks painted pixels: fills, effects, masks and turns in depth, and then the economy and
 * exactness of partial repaints. The first tests build a small scene and compare single pixels
 * with values worked out by hand. The later ones keep a `Surface` across several changes, since
 * what it repaints depends on what it painted before. There a second surface, painted from
 * nothing, or a blank picture serves as the standard.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayTest.h"
#include "runtime/display/PaintStatistics.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Surface.h"
#include "runtime/text/TextField.h"

#include <cmath>

namespace runtime {
namespace {

class PaintTest : public DisplayTest {
public:
    // White text that sizes its own field, so a change of text also changes the area to repaint.
    static TextFieldPtr addText(Sprite& parent, const std::string& text) {
        const auto field = parent.addChild(std::make_shared<TextField>(TextFormat{.size = 30, .color = WHITE}));
        field->setAutoSize(true);
        field->setText(text);
        return field;
    }
};

// The greatest channel difference over all pixels, with alpha left out. The loop follows the size
// of `first`, so `second` must be at least as large.
int distanceBetween(const Picture& first, const Picture& second) {
    int distance = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            distance = std::max(distance, colorDistance(first.pixel(x, y), second.pixel(x, y)));
    }
    return distance;
}

// The tile is red in its left half and blue in its right. Repeated every 20 units, it shows x = 45
// as column 5, red, and x = 55 as column 15, blue. Without repeating, x = 45 lies beyond it and
// stays black.
TEST_F(PaintTest, PaintsEveryKindOfFill) {
    const auto tile = Picture::create(20, 10, false, RED);
    tile->fillRect({10, 0, 10, 10}, BLUE);
    Graphics& graphics = stage().graphics();
    // A negative size reaches back from the corner, so this covers 0 to 100 across and 0 to 10
    // down. The centre of pixel 50 is at 50.5, so red is 0.495 * 255 = 126 (0x7E) and blue is 129
    // (0x81).
    graphics.fillRect({100, 10, -100, -10}, GradientFill{.to = {100, 0}, .stops = {{0, RED}, {1, BLUE}}});
    graphics.fillRect({0, 20, 100, 10}, PictureFill{tile});
    graphics.fillRect({0, 40, 100, 10}, PictureFill{tile, Matrix::translation(0, 40), false});
    // The stroke straddles the outline: 10 wide, it reaches from 195 to 205 at the bottom, which
    // is why y = 203 is green.
    graphics.fillEllipse({0, 100, 100, 100}, SolidFill{WHITE, 0.5}, Stroke{10, GREEN});

    const std::tuple<int, int, Rgb> cases[] = {{50, 5, 0x7E0081}, {45, 25, RED},       {55, 25, BLUE},   {15, 45, BLUE},
                                               {45, 45, 0},       {50, 150, 0x808080}, {50, 203, GREEN}, {3, 103, 0}};
    for (const auto& [x, y, color] : cases)
        EXPECT_THAT(pixel(x, y), IsAbout(color)) << x << ", " << y;
}

// At scale 2 the box covers 100 to 140. Without saturation red becomes 0x4C grey, and the half
// blue tint then gives 0x26 in red and green and 0xA6 in blue. Tinting first would have left a
// plain grey.
TEST_F(PaintTest, EffectsApplyInOrderAndScaleWithTheObject) {
    const auto box = addBox(stage(), {100, 100, 20, 20});
    box->setScale(2);
    box->setSaturation(0);
    EXPECT_THAT(pixel(110, 110), IsAbout(0x4C4C4Cu));

    box->setTint({BLUE, 0.5});
    // Distances scale with the object: 10 becomes 20 pixels, so the shadow ends at 160. It stays
    // pure green, so the filter has to come after saturation and tint.
    box->setFilters({DropShadowFilter{.distance = 10, .angle = 0, .color = GREEN, .blurX = 0, .blurY = 0}});
    EXPECT_THAT(pixel(130, 110), IsAbout(0x2626A6u));
    EXPECT_EQ(pixel(159, 110), GREEN);
    EXPECT_EQ(pixel(160, 110), 0);

    // The blur is 20 pixels wide after scaling. The centre of pixel 144 is 4.5 outside the edge,
    // so the glow there is (10 - 4.5) / 20 = 0.275 of 255, or 0x46. Pixel 95 is as far out on the
    // left, and with no vertical blur nothing shows below the box.
    box->setFilters({GlowFilter{.color = GREEN, .blurX = 10, .blurY = 0, .strength = 1}});
    EXPECT_THAT(pixel(144, 120), IsAbout(0x004600u));
    EXPECT_EQ(pixel(95, 120), pixel(144, 120));
    EXPECT_EQ(pixel(120, 141), 0);
}

// The window has another parent than the content, so the mask has to be brought into the content's
// place through the stage. It cuts at x = 100 without its blue being painted.
TEST_F(PaintTest, MasksCutWithoutBeingDrawn) {
    const auto holder = addBox(stage(), {100, 100, 0, 0});
    const auto content = addBox(*holder, {-50, -50, 300, 300});
    const auto window = addBox(stage(), {100, 100, 50, 50}, BLUE);
    content->setMask(window);
    EXPECT_EQ(pixel(100, 100), RED);
    EXPECT_EQ(pixel(99, 100), 0);

    // This mask is on no stage, so its coordinates count in the content's parent: the circle spans
    // 200 to 300 on the stage, and (205, 205) is in its empty corner. Its fill has alpha 0 and
    // still cuts by shape. The window, no longer a mask, is drawn again.
    const auto round = std::make_shared<Shape>();
    round->graphics().fillEllipse({100, 100, 100, 100}, SolidFill{GREEN, 0});
    content->setMask(round);
    EXPECT_EQ(pixel(250, 250), RED);
    EXPECT_EQ(pixel(205, 205), 0);
    EXPECT_EQ(pixel(100, 100), BLUE);
}

// The turns of 60 and -60 degrees cancel out for the second strip, which begins 50 units right of
// x = 300. Enlarged about (300, 512), it runs from about 359 to 477, so 362 and 473 are inside and
// 479 is not.
TEST_F(PaintTest, TurnsInDepthAddUpAndShowInPerspective) {
    const auto first = addBox(stage(), {300, 512, 100, 100});
    const auto second = addBox(*first, {100, 0, 100, 100}, BLUE);
    first->setRotationY(60);
    second->setRotationY(-60);

    // The second strip faces the viewer again, 86.6 units nearer and so 1.177 times as large.
    EXPECT_EQ(pixel(355, 620), RED);
    EXPECT_EQ(pixel(362, 626), BLUE);
    EXPECT_EQ(pixel(473, 626), BLUE);
    EXPECT_EQ(pixel(479, 626), 0);

    first->setRotationY(0);
    second->setVisible(false);
    // Now the lower edge recedes, and at y = 550 the box is only about 89 wide, short of 395. A
    // field of view of 1 degree is almost free of perspective and brings the full width back.
    first->setRotationX(60);
    EXPECT_EQ(pixel(380, 550), RED);
    EXPECT_EQ(pixel(395, 550), 0);
    stage().setPerspective(Perspective{1, {300, 512}});
    EXPECT_EQ(pixel(395, 550), RED);
}

// Setting a value equal to the present one, redrawing the same shape and adding a box beyond the
// 600 wide stage must all cost nothing. The counters tell repainting, filter building and text
// layout apart.
TEST_F(PaintTest, RepaintsAndRebuildsOnlyWhatChanged) {
    const PaintStatistics& statistics = PaintStatistics::current();
    const auto box = addBox(stage(), {300, 300, 50, 50});
    const auto label = addText(stage(), "Score");
    label->setFilters({DropShadowFilter{}});
    Surface surface(stage());
    surface.update();

    box->graphics().clear();
    box->graphics().fillRect({0, 0, 50, 50}, SolidFill{RED});
    label->setText("Score");
    label->setFilters({DropShadowFilter{}});
    addBox(stage(), {700, 0, 50, 50});
    EXPECT_THAT(surface.update(), testing::IsEmpty());
    EXPECT_EQ(statistics.framesPainted, 1);

    const auto before = statistics.pixelsRepainted;
    label->setPosition(100.3, 900);
    label->setAlpha(0.5);
    // The two areas are the label's old place and its new one. Moving and fading must reuse the
    // filtered picture, so the build count stays at 1.
    EXPECT_EQ(surface.update().size(), 2);
    EXPECT_LT(statistics.pixelsRepainted - before, 15000);
    EXPECT_EQ(statistics.filterBuilds, 1);

    // Doubling the view doubles the scale, so the filter is built anew while the text layout is
    // kept.
    stage().setViewSize({1200, 2048});
    surface.update();
    EXPECT_EQ(statistics.filterBuilds, 2);
    EXPECT_EQ(statistics.textLayouts, 1);
}

// The changes add up: each one starts from the scene the last one left, so their order matters.
// After each, the surface that was patched along the way must match one painted whole, within 3
// per channel.
TEST_F(PaintTest, PartialRepaintsLeaveNoTrailsAtAFractionalScale) {
    stage().setViewSize({400, 317});
    const auto backdrop = Picture::create(600, 1024, false, 0x203040);
    stage().addChild(std::make_shared<Bitmap>(backdrop));
    const auto group = addBox(stage(), {101, 103, 200, 200}, GREEN);
    const auto picture = group->addChild(std::make_shared<Bitmap>(Picture::create(91, 77, false, RED)));
    const auto label = addText(*group, "Jigsaw");
    const auto cover = addBox(stage(), {150.5, 150.5, 333, 333}, BLUE);
    const auto mask = std::make_shared<Shape>();

    const std::function<void()> changes[] = {
        [&] { stage().addChild(group); },
        [&] { picture->setPosition(170.7, 33.3); },
        [&] { picture->setRotation(33); },
        [&] {
            // This alters the pixels of the shared picture without a call to its bitmap, and the
            // surface still has to notice.
            backdrop->fillRect({50, 50, 300, 800}, WHITE);
        },
        [&] { group->setFilters({GlowFilter{.color = RED, .blurX = 30, .blurY = 30, .quality = 2}}); },
        [&] { label->setText("Jigsaw puzzle pieces"); },
        [&] {
            picture->picture()->fillRect({0, 0, 40, 40}, BLUE);
        },
        [&] { picture->setRotationY(50); },
        [&] { picture->setRotationX(20); },
        [&] { group->setPerspective(Perspective{.fieldOfView = 90}); },
        [&] { picture->setScale(1.5); },
        [&] { picture->setPicture(Picture::create(60, 60, false, BLUE)); },
        [&] { picture->setSaturation(0.5); },
        [&] {
            picture->setTint({WHITE, 0.5});
        },
        [&] { picture->setVisible(false); },
        [&] { label->appendText("!"); },
        [&] { label->setFormat({.size = 30}); },
        [&] { label->setBackground(WHITE); },
        [&] { label->setAutoSize(false), label->setSize(90, 50); },
        [&] {
            mask->graphics().fillRect({0, 0, 250, 250}, SolidFill{}), group->setMask(mask);
        },
        [&] {
            mask->graphics().fillEllipse({200, 200, 200, 200}, SolidFill{});
        },
        [&] { mask->setX(40); },
        [&] { cover->setAlpha(0.5); },
        [&] { cover->graphics().clear(); },
        [&] { group->removeFromParent(); },
    };
    Surface surface(stage());
    surface.update(1.25);
    // The scale is 317 / 1024, times 1.25 for the update: 600 becomes 232.2 and 1024 becomes
    // 396.25, both cut down to whole pixels.
    EXPECT_EQ(surface.picture().rect(), (Rect{0, 0, 232, 396}));
    EXPECT_EQ(surface.picture().pixel(231, 395), 0xFF203040);
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        // A change that repaints nothing fails here, so a new entry must have a visible effect at
        // its point in the sequence.
        EXPECT_FALSE(surface.update(1.25).empty());
        Surface fresh(stage());
        fresh.update(1.25);
        EXPECT_LE(distanceBetween(surface.picture(), fresh.picture()), 3);
    }
}

// Runs extreme values through shapes, text, filters and transforms, painting and hit testing after
// each change. As a rotation, 89.9999 leaves the box almost edge-on.
TEST_F(PaintTest, HostileNumbersPaintWithoutHarm) {
    stage().setViewSize({150, 256});
    Surface surface(stage());
    for (const double number : {double{NAN}, double{INFINITY}, 1e300, -1e18, 3e9, 5e4, 1e-300, 89.9999}) {
        const auto box = addBox(stage(), {0, 0, number, number});
        box->graphics().fillRoundRect({number, 5, 50, number}, number, SolidFill{RED, number}, Stroke{number});
        box->graphics().fillEllipse({0, 0, 90, 90},
                                    GradientFill{GradientFill::Kind::Radial, {}, {number, 0}, {{number}}});
        box->graphics().fillRect({0, 0, 90, 90}, PictureFill{Picture::create(2, 2), Matrix::scaling(number, 1)});
        box->addChild(std::make_shared<Bitmap>(Picture::create(9, 9)));
        const auto field = addText(*box, "");
        field->setDefaultFormat({.size = number, .leading = number});
        field->setText("a\nb c");
        field->setSize(number, number);
        field->setWordWrap(true);

        const std::function<void()> changes[] = {
            [&] { box->setSaturation(number); },
            [&] {
                box->setFilters({DropShadowFilter{number, number, 0, 1, number, number, number, 1 << 30}});
            },
            [&] { box->setRotationY(number); },
            [&] { box->setScale(number); },
            [&] { box->setRotationY(0); },
            [&] { box->setFilters({}), box->setSaturation(1); },
            [&] { field->setMask(box->children().front()), box->setPosition(number, -number); },
        };
        for (const auto& change : changes) {
            change();
            surface.update();
            hover({50, 50});
        }
        box->removeFromParent();
    }
    // With each box removed again, no pixel of any of them may remain.
    surface.update();
    EXPECT_EQ(distanceBetween(surface.picture(), *Picture::create(150, 256, false)), 0);
}

} // namespace
} // namespace runtime
