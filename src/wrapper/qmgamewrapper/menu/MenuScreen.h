#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/xml/XmlElement.h"

#include <string>
#include <vector>

namespace wrapper {

class MenuItem;

/// One menu of an overlay, as built from its `menu` element.
class MenuScreen : public runtime::Sprite {
public:
    MenuScreen(runtime::XmlElement menuElement, std::string ownerName);

    /// Builds the items and then runs the enter actions, exactly as they are written.
    void renderMenu();
    void dispose();

    const std::string& parentMenuName() const { return parentMenuName_; }

private:
    runtime::XmlElement element_;
    std::string parentMenuName_;
    std::vector<std::shared_ptr<MenuItem>> items_;
};

} // namespace wrapper
