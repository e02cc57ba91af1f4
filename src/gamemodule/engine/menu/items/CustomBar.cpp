/*
 * Polls a game variable each frame, turns it into a share and shows that share either through a
 * mask over the item's picture or as painted rectangles. The last value and the last revealed part
 * are remembered, so a frame without a change draws nothing.
 */
#include "gamemodule/engine/menu/items/CustomBar.h"

#include "gamemodule/engine/GameState.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"

#include <algorithm>
#include <cmath>

namespace gamemodule {

using namespace runtime;

void CustomBar::enterFrame() {
    const auto text = GameState::get(myData.attribute("varName")).toOptionalText();
    // The text "NaN" leaves the bar as it was, while an unset variable counts as 0.
    if (text == "NaN")
        return;
    const double number = toNumber(text.value_or("0"));
    const double value = std::isnan(number) ? 0 : number;
    // An empty lastValue_ equals no number, so even a first value of 0 gets drawn.
    if (value == lastValue_)
        return;
    lastValue_ = value;

    // With `varIsPercent` the value is the share itself: 0.5, not 50, is half. Otherwise 30 with a
    // `maxValue` of 120 gives 0.25.
    const double fraction = myData.attribute("varIsPercent") == "true" ? value : value / myData.number("maxValue");
    const double share = std::isfinite(fraction) ? fraction : 0;
    if (bitmapSprite_)
        revealPicture(share);
    else if (myData.attribute("medium", "rect") == "rect")
        drawBar(share);

    // Text other than "true" or "false" leaves the visibility alone.
    const std::string shown = GameState::get(myData.attribute("visibleVar")).toText();
    if (shown == "true" || shown == "false")
        setVisible(shown == "true");
}

bool CustomBar::vertical() const {
    return myData.attribute("orientation") == "vertical";
}

Rect CustomBar::filledPart(const Rect& area, double share) const {
    // y grows downwards, so the top edge moves: at y 0 and height 100, a share of 0.25 starts at
    // 75.
    if (vertical())
        return {area.x, area.bottom() - area.height * share, area.width, area.height * share};
    return {area.x, area.y, area.width * share, area.height};
}

void CustomBar::revealPicture(double share) {
    if (!maskSprite_) {
        maskSprite_ = addChild(std::make_shared<Shape>());
        setMask(maskSprite_);
    }
    // By whole pixels of the picture, so that a bar which creeps leaves the display alone between its steps.
    const Rect whole = bitmapSprite_->bounds();
    // At least 1, as a picture without size would otherwise mean dividing by zero. At 50 pixels,
    // 0.333 becomes 17 / 50 = 0.34.
    const double pixels = std::max(vertical() ? whole.height : whole.width, 1.0);
    const Rect part = filledPart(whole, std::round(share * pixels) / pixels);
    if (std::exchange(revealed_, part) == part)
        return;
    maskSprite_->graphics().clear();
    maskSprite_->graphics().fillRect(part, SolidFill{});
}

void CustomBar::drawBar(double share) {
    // The one-unit border lies inside `width` and `height`, except above and below a horizontal bar.
    const Rect back{0, 0, myData.number("width"), myData.number("height") + (vertical() ? 0 : 2)};
    // For 100 by 10 this is 98 by 10 in a horizontal bar, 98 by 8 in a vertical one.
    const Rect inside{1, 1, back.width - 2, back.height - 2};
    graphics().clear();
    graphics().fillRect(back, SolidFill{readColor(myData.attribute("backColor"))});
    graphics().fillRect(filledPart(inside, share), SolidFill{readColor(myData.attribute("color"))});
}

} // namespace gamemodule
