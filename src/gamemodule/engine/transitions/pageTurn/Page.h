#pragma once

#include "runtime/display/Sprite.h"

#include <memory>
#include <optional>
#include <span>

namespace gamemodule {

/// One strip of a page that bends as it turns. Each strip holds the next as its child, so the first, whose origin lies
/// on the picture's centre line, is the whole page: half of the front picture, with half of the back picture behind.
class Page : public runtime::Sprite {
public:
    /// The direction in which the strips follow each other.
    enum class Direction { Across, Down };

    static constexpr int NUM_COLS = 5;

    Page(runtime::PicturePtr front, runtime::PicturePtr back, Direction direction = Direction::Across, int index = 0);

    /// One angle in radians for each strip, relative to the strip before; a strip that gets none continues that one.
    /// `parentTotal` is in degrees.
    void update(std::span<const double> angles, double parentTotal = 0);

private:
    enum class Side { Front, Back };

    bool across() const { return direction_ == Direction::Across; }
    /// The picture's extent in the page's direction.
    double pictureLength() const;
    double stripWidth() const { return pictureLength() / (NUM_COLS + 1) / 2; }
    void show(Side side);

    runtime::PicturePtr front_;
    runtime::PicturePtr back_;
    Direction direction_;
    int index_;
    std::optional<Side> shown_;
    std::shared_ptr<Page> next_;
};

} // namespace gamemodule
