/*
 * Frames a shared picture to fill or fit the button's box. The crop style and the picture's
 * proportions pick a Framing from one of two tables, cutArea() turns it into a rectangle, and
 * frame() crops and resizes to the box. All of this happens once, in create(), so a later change
 * of the style has no effect on an existing button.
 */
#include "gamemodule/engine/menu/pictures/SharedPictureItem.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/menu/pictures/ScenePictures.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/imaging/Resize.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gamemodule {

using namespace runtime;

namespace {

// One recipe: which part to cut, how to resize it to the box, and what colour lies behind it. The
// defaults stretch the whole picture without a backing.
struct Framing {
    enum class Cut {
        Whole,
        /// Four fifths of each side.
        Region,
        /// The largest part that has the proportions of the box.
        Band,
    };

    Cut cut = Cut::Whole;
    /// Where the cut lies on each axis: 0 at the left or top, 1 at the right or bottom.
    Point anchor;
    // Stretching does not distort a Band, which already has the box's proportions; Whole and
    // Region may be distorted.
    ResizeStyle resize = ResizeStyle::Stretch;
    std::optional<Rgb> backing;
};

using enum Framing::Cut;

/// By crop style.
constexpr std::array NORMAL_FRAMINGS{
    Framing{.resize = ResizeStyle::FitAndCentre, .backing = 0xFFFFFF},
    Framing{.resize = ResizeStyle::FitAndCentre, .backing = 0x000000},
    Framing{Whole},
    Framing{Band, {0, 0}},
    Framing{.resize = ResizeStyle::Cover},
    Framing{Band, {1, 1}},
};

/// For pictures of about 4 by 3.
constexpr std::array ALTERNATE_FRAMINGS{
    Framing{Whole},
    Framing{Region, {0.5, 0.5}},
    Framing{Region, {0.5, 0}},
    Framing{Region, {0.5, 1}},
    Framing{Region, {0, 0.5}},
    Framing{Region, {1, 0.5}},
};

const Framing* chooseFraming(const Picture& picture) {
    const Value style = GameState::get("sharedPictureCropStyle");
    const double ratio = picture.rect().width / picture.rect().height;
    // 800 by 600 has a ratio of about 1.333 and takes the alternate table, while 3 by 2 at 1.5
    // takes the normal one. The same style number thus means different things: 1 is a black
    // backing in one table and a centred region in the other.
    const bool useAlternateFraming = ratio > 1.31 && ratio < 1.35;
    const auto& framings = useAlternateFraming ? ALTERNATE_FRAMINGS : NORMAL_FRAMINGS;
    for (std::size_t index = 0; index < framings.size(); ++index) {
        if (style.matches(index))
            return &framings[index];
    }
    // A style outside the table leaves the button without a picture.
    return nullptr;
}

Rect cutArea(const Framing& framing, const Rect& whole, Size box) {
    const Size region{std::floor(whole.width * 0.8), std::floor(whole.height * 0.8)};
    // For 1600 by 900 and a box of 400 by 300 this is min(1600, 1200) by min(900, 1200), so 1200
    // by 900. One side keeps its full length, so the anchor moves a band along the other axis
    // only: {1, 1} gives x = 400, y = 0.
    const Size band{std::min(whole.width, whole.height * box.width / box.height),
                    std::min(whole.height, whole.width * box.height / box.width)};
    const Size size = framing.cut == Region ? region : band;
    return {(whole.width - size.width) * framing.anchor.x, (whole.height - size.height) * framing.anchor.y, size.width,
            size.height};
}

PicturePtr frame(const Picture& picture, const Framing& framing, Size box) {
    if (framing.cut == Whole)
        return resize(picture, box, framing.resize);
    return resize(*crop(picture, cutArea(framing, picture.rect(), box), 0), box, framing.resize);
}

} // namespace

void SharedPictureItem::create() {
    CustomButton::create();
    const Rect box{0, 0, myData.number("width"), myData.number("height")};
    const PicturePtr picture = AssetLibrary::getBitmap(myData.attribute("source"));
    // The check for an empty box also protects cutArea() from dividing by a zero side.
    const Framing* const framing = picture && !box.empty() ? chooseFraming(*picture) : nullptr;
    if (!framing)
        return;

    // Added before the bitmap so that it lies behind it and shows where a fitted picture leaves
    // bars.
    if (framing->backing)
        addChild(std::make_shared<Shape>())->graphics().fillRect(box, SolidFill{*framing->backing});
    // If the cut fails, the bitmap is added without a picture and a backing stays visible.
    addChild(std::make_shared<Bitmap>(ScenePictures::tryCut([&] {
        return frame(*picture, *framing, {box.width, box.height});
    })));
}

} // namespace gamemodule
