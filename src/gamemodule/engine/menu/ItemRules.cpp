/*
 * Reads conditions, drop shadows and colours out of menu elements. A shadow is built in layers:
 * defaults, the filter's own attributes, those of its rollover child, then each modifier whose
 * condition holds in GameState. The variables are looked up on every call, so a caller must ask
 * again after they change.
 */
#include "gamemodule/engine/menu/ItemRules.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/core/Utility.h"
#include "runtime/core/Text.h"
#include "runtime/xml/XmlElement.h"

namespace gamemodule::ItemRules {

using namespace runtime;

namespace {

constexpr DropShadowFilter DEFAULT_SHADOW{.distance = 0, .blurX = 5, .blurY = 5, .strength = 2, .quality = 3};

void pullShadowValues(const XmlElement& element, DropShadowFilter& shadow) {
    // The present value is the fallback, so a layer changes just the attributes it names.
    shadow.distance = element.number("distance", shadow.distance);
    shadow.angle = element.number("angle", shadow.angle);
    if (element.has("color"))
        shadow.color = toColor(Utility::replaceText(element.attribute("color")));
    shadow.alpha = element.number("alpha", shadow.alpha);
    shadow.blurX = element.number("blurX", shadow.blurX);
    shadow.blurY = element.number("blurY", shadow.blurY);
    shadow.strength = element.number("strength", shadow.strength);
    shadow.quality = toInt(element.number("quality", shadow.quality));
}

} // namespace

bool matches(const XmlElement& condition, std::string_view defaultVarName) {
    return GameState::get(condition.attribute("varName", defaultVarName)).matches(condition.attribute("varValue"));
}

std::optional<Filter> getBitmapFilter(const XmlElement& filter, bool rollover) {
    if (filter.attribute("type") != "dropShadow")
        return std::nullopt;

    DropShadowFilter shadow = DEFAULT_SHADOW;
    pullShadowValues(filter, shadow);
    if (rollover)
        pullShadowValues(filter.child("rollover"), shadow);
    // Modifiers come last and in document order, so a matching one overrules the rollover values.
    // No default name is passed to matches(), so a modifier names its own variable.
    for (const XmlElement& modifier : filter.children("stateModifier")) {
        if (matches(modifier))
            pullShadowValues(modifier, shadow);
    }
    return shadow;
}

Rgb toColor(std::string_view text) {
    // The mask keeps the low 24 bits: 0xFF336699 gives 0x336699.
    return toUnsigned(toNumber(text)) & 0xFFFFFF;
}

} // namespace gamemodule::ItemRules
