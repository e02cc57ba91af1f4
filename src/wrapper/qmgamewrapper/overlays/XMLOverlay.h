#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/xml/XmlElement.h"

#include <optional>
#include <string>
#include <string_view>

namespace wrapper {

class MenuScreenManager;

/// A panel above the game, which comes as a package of its own and shows at the locations that its document names.
class XMLOverlay {
public:
    /// Starts the load of the package, whose callbacks the overlay must outlive. If that fails it never shows.
    explicit XMLOverlay(std::string name);
    XMLOverlay(const XMLOverlay&) = delete;
    XMLOverlay& operator=(const XMLOverlay&) = delete;

    /// Until the package has loaded, each overrules the document's alignment unless it is "useDefault".
    void setAlign(std::string horizontal, std::string vertical);
    /// Shows or hides the overlay. While it loads, only the last location is kept for later.
    void checkOverlay(std::string_view location);
    /// Shows the overlay with its start menu built afresh.
    void setMenuLocationAndDisplay();
    void showMenu(std::string_view menuId);
    void close();

    const std::string overlayName;
    bool closedByUser = false;

private:
    static constexpr char USE_DEFAULT[] = "useDefault";

    void onAssetsLoaded();
    runtime::XmlElement readDocument() const;
    void drawBackground();
    void placeMenus();
    std::string startMenu() const;

    runtime::SpritePtr display_ = std::make_shared<runtime::Sprite>();
    /// Null until the overlay is loaded.
    std::shared_ptr<MenuScreenManager> menus_;
    runtime::XmlElement config_;
    std::optional<std::string> pendingLocation_;
    std::string alignX_ = USE_DEFAULT;
    std::string alignY_ = USE_DEFAULT;
};

} // namespace wrapper
