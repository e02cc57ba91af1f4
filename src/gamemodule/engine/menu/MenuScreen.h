#pragma once

#include "gamemodule/engine/menu/ImageExport.h"
#include "runtime/display/Sprite.h"
#include "runtime/xml/XmlElement.h"

#include <memory>
#include <vector>

namespace gamemodule {

class MenuItem;
class TimerItem;

/// One showing of a `menu` element: its items, timed actions, and enter and exit actions.
/// Any action that it runs may dispose it; the caller of renderMenu(), update() and dispose() keeps it alive.
class MenuScreen : public runtime::Sprite {
public:
    /// The null element gives an empty screen.
    explicit MenuScreen(runtime::XmlElement menu);
    ~MenuScreen() override;

    /// A screen that is disposed on the way builds no further, except that enter actions, once begun, all run.
    void renderMenu();
    /// Runs the exit actions the first time only. If one of them throws, the screen keeps working until the next call.
    void dispose();
    /// Re-creates every item that is not a picture.
    void update();
    /// Asks every item, also after one has taken the click.
    bool registerClick(double x, double y);
    void removeCPMstar();
    std::vector<ImageExport> exportPNGs();

    /// From the start of the build to the start of the disposal.
    bool active() const { return active_; }
    /// In document order; empty once disposed.
    const std::vector<std::shared_ptr<MenuItem>>& menuList() const { return menuList_; }

private:
    void buildItems();
    void runActions(std::string_view elementName) const;

    runtime::XmlElement renderData_;
    bool active_ = false;
    std::vector<std::shared_ptr<MenuItem>> menuList_;
    std::vector<std::unique_ptr<TimerItem>> timerList_;
};

} // namespace gamemodule
