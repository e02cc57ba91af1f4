#pragma once

#include "gamemodule/engine/menu/MenuItemBase.h"

namespace runtime {
class Shape;
}

namespace gamemodule {

/// Shows the variable `varName` as a filled share: of its picture, through a mask, or of two drawn rectangles.
/// Without a fraction (no `maxValue`, or a value that is no number) the bar is empty.
class CustomBar : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void finishConstruction() override { enterFrame(); }
    void enterFrame() override;

private:
    bool vertical() const;
    /// The part of `area` that `share` fills, from the left or from the bottom.
    runtime::Rect filledPart(const runtime::Rect& area, double share) const;
    void revealPicture(double share);
    void drawBar(double share);

    std::optional<double> lastValue_;
    std::shared_ptr<runtime::Shape> maskSprite_;
    std::optional<runtime::Rect> revealed_;
};

} // namespace gamemodule
