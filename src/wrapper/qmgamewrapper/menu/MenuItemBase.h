#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "runtime/xml/XmlElement.h"

#include <optional>
#include <string>

namespace wrapper {

class MenuScreen;

/// An item of an overlay's menu that is only drawn: a text, a picture or a rectangle.
class MenuItemBase : public runtime::Sprite {
public:
    /// The item is empty until create() has run.
    MenuItemBase(const MenuScreen& screen, runtime::XmlElement itemElement);

    virtual void dispose() {}
    virtual void create();

protected:
    struct Values {
        std::string medium;
        runtime::Size size;
        std::string source;
        runtime::Rgb color = 0x000000;
        /// Read but not shown, like `font`.
        runtime::Rgb rollover = 0xFF0000;
        std::string text = "default text";
        double alpha = 1;
        std::string font;
        double fontsize = 10;
        std::string align = "left";
        std::string action = "undefined";
    };

    virtual void getDefaultValues();
    virtual void pullValuesFromNode();
    virtual void applyFilters();
    /// The attributes of `overrides` replace the filter's own. Nothing for an unknown type.
    virtual std::optional<runtime::Filter> getBitmapFilter(const runtime::XmlElement& filter,
                                                           const runtime::XmlElement& overrides) const;
    virtual void createText();
    virtual void setText();
    virtual std::string getBaseText() const { return values.text; }
    virtual std::string fixXMLNewlines(const std::string& text) const;

    void buildFilters(bool rolledOver);

    const runtime::XmlElement element;
    /// The name of the overlay that the item's screen belongs to.
    const std::string parentMenuName;
    Values values;
    /// Null unless the medium is text.
    runtime::TextFieldPtr textField;

private:
    void createMedium();
};

} // namespace wrapper
