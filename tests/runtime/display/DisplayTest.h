#pragma once

#include "runtime/display/Sprite.h"
#include "support/AppTest.h"

namespace runtime {

class DisplayTest : public support::AppTest {
public:
    static constexpr Rgb RED = 0xFF0000;
    static constexpr Rgb GREEN = 0x00FF00;
    static constexpr Rgb BLUE = 0x0000FF;
    static constexpr Rgb WHITE = 0xFFFFFF;

    /// A filled sprite with its origin at the corner of `place`.
    static SpritePtr addBox(Sprite& parent, const Rect& place, Rgb color = RED, const std::string& name = {}) {
        auto box = std::make_shared<Sprite>();
        box->graphics().fillRect({0, 0, place.width, place.height}, SolidFill{color});
        box->setPosition(place.x, place.y);
        box->setName(name);
        return parent.addChild(box);
    }
};

/// The greatest difference in red, green or blue.
inline int colorDistance(Argb first, Argb second) {
    int distance = 0;
    for (const int shift : {0, 8, 16})
        distance = std::max(distance, std::abs(int(first >> shift & 0xFF) - int(second >> shift & 0xFF)));
    return distance;
}

MATCHER_P(IsAbout, color, "") {
    return colorDistance(arg, color) <= 3;
}

} // namespace runtime
