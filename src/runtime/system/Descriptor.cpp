/*
 * Reads an application descriptor from XML and refuses one whose root element or id does not fit,
 * so later code can build a folder path from the id. The build settings are read back through the
 * current Application's descriptor.
 */
#include "runtime/system/Descriptor.h"

#include "runtime/core/Error.h"
#include "runtime/core/Text.h"
#include "runtime/storage/Directory.h"
#include "runtime/system/Application.h"
#include "runtime/xml/XmlElement.h"

namespace runtime {

Descriptor Descriptor::parse(std::string_view text) {
    const XmlElement root = XmlElement::parse(text);
    if (root.name() != "application")
        throw Error("The root element is not <application>", ErrorId::Parse);

    Descriptor descriptor{
        .text = std::string(text),
        .id = trim(root.child("id").text()),
        .versionNumber = trim(root.child("versionNumber").text()),
        .landscape = trim(root.child("initialWindow").child("aspectRatio").text()) == "landscape",
    };
    // The id names the app's data folder.
    if (!staysInside(descriptor.id) || contains(descriptor.id, "/"))
        throw Error("The <id> is missing or is no plain name", ErrorId::Parse);

    // A name that occurs twice keeps its last value, as each assignment replaces the one before.
    for (const XmlElement& setting : root.child("buildSettings").children("setting"))
        descriptor.buildSettings[setting.attribute("name")] = trim(setting.text());
    return descriptor;
}

std::string buildSetting(std::string_view name, std::string_view fallback) {
    const auto& settings = Application::current().descriptor().buildSettings;
    // A setting that is present but empty still wins over the fallback.
    const auto found = settings.find(name);
    return found == settings.end() ? std::string(fallback) : found->second;
}

} // namespace runtime
