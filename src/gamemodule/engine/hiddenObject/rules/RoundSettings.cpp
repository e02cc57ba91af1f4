/*
 * Reads the attributes of a game screen's item into settings.
 */
#include "gamemodule/engine/hiddenObject/rules/RoundSettings.h"

#include "runtime/xml/XmlElement.h"

namespace gamemodule {

using namespace runtime;

namespace {

constexpr std::pair<std::string_view, RoundMode> MODES[] = {
    {"train", RoundMode::Train}, {"groupFind", RoundMode::GroupFind}, {"findAll", RoundMode::FindAll}};

} // namespace

RoundSettings RoundSettings::read(const XmlElement& item) {
    // Options that are on by default go off only with "false"; the others need their exact word to
    // go on.
    RoundSettings settings{.useTimer = item.attribute("useTimer") != "false",
                           .useBonus = item.attribute("useBonus") != "false",
                           .timeBonusOnly = item.attribute("timeBonusOnly") == "true",
                           .startTime = item.attribute("startTime") != "false",
                           .meterHints = item.attribute("hintMode") == "time",
                           .wordList = item.attribute("itemStyle") == "text"};
    // A `mode` that is not in the table leaves the default, Normal.
    for (const auto& [name, mode] : MODES) {
        if (item.attribute("mode") == name)
            settings.mode = mode;
    }
    // Only `width` is tested, but both sizes are read, so `height` belongs with it.
    if (item.has("width"))
        settings.area = {item.number("width"), item.number("height")};
    return settings;
}

} // namespace gamemodule
