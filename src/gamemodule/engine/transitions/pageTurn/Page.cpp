/*
 * Builds a bending page from nested strips. Each strip turns relative to the one that holds it, so
 * the angles add up along the page, and update() passes the remaining angles and the total so far
 * down the chain.
 */
#include "gamemodule/engine/transitions/pageTurn/Page.h"

#include <cmath>

namespace gamemodule {

using namespace runtime;

namespace {

constexpr double DEGREES_PER_RADIAN = 57.2957795;

} // namespace

Page::Page(PicturePtr front, PicturePtr back, Direction direction, int index)
    : front_(std::move(front)), back_(std::move(back)), direction_(direction), index_(index) {
    // Indexes 0 to 5 make six strips, one more than NUM_COLS, which is why stripWidth() divides by
    // NUM_COLS + 1. A picture 1200 wide gives strips of 100, together one half.
    if (index < NUM_COLS) {
        next_ = addChild(std::make_shared<Page>(front_, back_, direction, index + 1));
        next_->setPosition(across() ? stripWidth() : 0, across() ? 0 : stripWidth());
    }
}

void Page::update(std::span<const double> angles, double parentTotal) {
    const double degrees = angles.empty() ? 0 : angles.front() * DEGREES_PER_RADIAN;
    if (across())
        setRotationY(-degrees);
    else
        setRotationX(degrees);

    const double total = parentTotal + degrees;
    // The total decides, not the strip's own angle: with totals of -80 and -94 degrees the first
    // strip shows its front and the second its back.
    show(std::abs(total) > 90 ? Side::Back : Side::Front);
    if (next_)
        next_->update(angles.subspan(angles.empty() ? 0 : 1), total);
}

double Page::pictureLength() const {
    return across() ? front_->width() : front_->height();
}

void Page::show(Side side) {
    if (side == shown_)
        return;
    shown_ = side;

    // The front reads outward from the centre line, the back the other way.
    const double sense = side == Side::Front ? 1 : -1;
    // For strip 2 of a picture 1200 wide, the front's shift is -600 - 200 = -800, so the strip
    // begins at column 800. The back's is 600 - 200 = 400, so it begins at column 400 and reads
    // down to 300.
    const double shift = -sense * pictureLength() / 2 - stripWidth() * index_;
    const Matrix matrix = across() ? Matrix{.a = sense, .tx = shift} : Matrix{.d = sense, .ty = shift};
    Rect strip = front_->rect();
    (across() ? strip.width : strip.height) = stripWidth();

    graphics().clear();
    graphics().fillRect(strip, PictureFill{side == Side::Front ? front_ : back_, matrix});
}

} // namespace gamemodule
