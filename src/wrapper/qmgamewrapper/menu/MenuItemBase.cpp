/*
 * Reads an item's XML attributes into values and draws them as text, a picture or a rectangle.
 * create() runs the steps in a fixed order, because each relies on the one before: defaults,
 * attributes, medium, then scale, filters and alpha. Several steps are virtual so that a subclass
 * can replace just one, as CustomButton does with applyFilters().
 */
#include "wrapper/qmgamewrapper/menu/MenuItemBase.h"

#include "runtime/core/Text.h"
#include "wrapper/assets/AssetLibrary.h"
#include "wrapper/qmgamewrapper/menu/MenuScreen.h"
#include "wrapper/qmgamewrapper/settings/GameConfig.h"

namespace wrapper {

using namespace runtime;

MenuItemBase::MenuItemBase(const MenuScreen& screen, XmlElement itemElement)
    : element(std::move(itemElement)), parentMenuName(screen.parentMenuName()) {}

void MenuItemBase::getDefaultValues() {
    values = {};
}

// Where the present value is passed as fallback, a missing attribute keeps the default, so
// getDefaultValues() must have run. Without "fontsize" the size stays 10.
void MenuItemBase::pullValuesFromNode() {
    values.medium = element.attribute("medium");
    values.size = {element.number("width"), element.number("height")};
    values.source = element.attribute("source");
    values.color = toUnsigned(element.number("color", values.color));
    values.rollover = toUnsigned(element.number("rollover", values.rollover));
    values.text = element.attribute("text", values.text);
    values.alpha = element.number("alpha", values.alpha);
    values.font = element.attribute("font");
    values.fontsize = element.number("fontsize", values.fontsize);
    values.align = element.attribute("align", values.align);
    values.action = element.attribute("action", values.action);
}

void MenuItemBase::create() {
    getDefaultValues();
    pullValuesFromNode();
    createMedium();
    // Scales what has been drawn at values.size: a width of 100 with scaleX 2 shows 200 wide.
    setScale(element.number("scaleX", 1), element.number("scaleY", 1));
    applyFilters();
    setAlpha(values.alpha);
}

// An unknown medium, or an asset that is not a display object, draws nothing and raises no error.
void MenuItemBase::createMedium() {
    const Rect box{0, 0, values.size.width, values.size.height};
    if (values.medium == "text") {
        createText();
    } else if (values.medium == "bitmap") {
        const AssetInstance asset = AssetLibrary::getInstance(values.source);
        if (const auto* picture = std::get_if<DisplayObjectPtr>(&asset))
            addChild(*picture);
    } else if (values.medium == "rect") {
        // Filled with alpha 0, so the item gets an area of this size without showing anything.
        graphics().fillRect(box, SolidFill{0x000000, 0});
    } else if (values.medium == "rectFilled") {
        graphics().fillRect(box, SolidFill{values.color});
    }
}

void MenuItemBase::applyFilters() {
    buildFilters(false);
}

void MenuItemBase::buildFilters(bool rolledOver) {
    std::vector<Filter> built;
    for (const XmlElement& filter : element.children("filter")) {
        // Without rollover the overrides are an empty element, so the filter's own numbers apply.
        if (const auto made = getBitmapFilter(filter, rolledOver ? filter.child("rollover") : XmlElement()))
            built.push_back(*made);
    }
    // Replaces the whole set, so rolling out leaves nothing of the rollover look behind.
    setFilters(std::move(built));
}

std::optional<Filter> MenuItemBase::getBitmapFilter(const XmlElement& filter, const XmlElement& overrides) const {
    if (filter.attribute("type") != "dropShadow")
        return std::nullopt;
    // The override wins, then the filter, then the fallback. With blurX 8 on the filter and 12 on
    // its rollover child, the blur is 12 while rolled over and 8 otherwise; with neither it is 5.
    const auto number = [&](std::string_view name, double fallback) {
        return overrides.number(name, filter.number(name, fallback));
    };
    return DropShadowFilter{.distance = number("distance", 0),
                            .angle = number("angle", 45),
                            .color = toUnsigned(number("color", 0x000000)),
                            .alpha = number("alpha", 1),
                            .blurX = number("blurX", 5),
                            .blurY = number("blurY", 5),
                            .strength = number("strength", 2),
                            .quality = toInt(number("quality", 3))};
}

void MenuItemBase::createText() {
    const bool selectable = element.attribute("selectable") == "true";
    setMouseChildren(selectable);

    textField = std::make_shared<TextField>(TextFormat{.font = "Cooper Black",
                                                       .size = values.fontsize,
                                                       .color = values.color,
                                                       .bold = element.attribute("bold") == "true",
                                                       .align = parseTextAlign(values.align),
                                                       .leading = element.number("leading")});
    // On unless the attribute is "false", whereas bold and selectable are off unless theirs is
    // "true".
    textField->setEmbedFonts(element.attribute("embedFont") != "false");
    textField->setSelectable(selectable);
    textField->setMultiline(true);
    textField->setWordWrap(true);
    // The size must be set before setText(), which measures the height of the wrapped text.
    textField->setSize(values.size.width, values.size.height);
    setText();
    addChildAt(textField, 0);
}

void MenuItemBase::setText() {
    textField->setText(fixXMLNewlines(GameConfig::replaceText(getBaseText())));
    // Centres the text vertically, one unit higher: a box of 40 with text of 20 gives y = 9. Text
    // taller than the box starts above it: 60 in 40 gives -11.
    textField->setY((values.size.height - textField->textHeight()) / 2 - 1);
}

std::string MenuItemBase::fixXMLNewlines(const std::string& text) const {
    // XML turns a real line break in an attribute into a space, so authors write a backslash and
    // an n instead.
    return replaceAll(text, "\\n", "\n");
}

} // namespace wrapper
