#pragma once

#include "gamemodule/engine/menu/MenuItemBase.h"

namespace gamemodule {

/// Runs its actions when the pointer is released over it, and restyles itself while the pointer is over it.
class CustomButton : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    bool registerClick(double x, double y) override;
    /// The button as it looks now for `src`, and in its pointer-over colour for `srcOver`.
    std::vector<ImageExport> exportPNG() override;

    /// True when the container and all its ancestors are visible and not fully transparent.
    static bool isVisible(const runtime::DisplayObject& container);

protected:
    void create() override;
    void applyFilters() override;
    void checkStates() override;

    void buttonOver();
    void buttonOut();
    virtual void buttonClick();
    /// Unless the button's sounds are disabled.
    void fireSound(const std::string& action) const;

private:
    void followEmulatedCursor();
    /// The emulated hit box: `x`, `y`, `width` and `height` as plain numbers, without its edges.
    bool boxContains(runtime::Point point) const;
    ImageExport exportAs(std::string path) const;

    bool mouseIsOver_ = false;
};

} // namespace gamemodule
