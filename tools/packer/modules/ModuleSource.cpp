/*
 * Builds a module file from a source `module.xml`. pack() copies the root's attributes and its
 * other child elements, then addAsset() checks each asset, works out its recipe and has make()
 * produce the bytes. Faults gather in the job, so that one run reports those of many assets, and
 * the module is written only when there are none. Assets whose recipes are equal share the entry
 * that the first of them made.
 */
#include "packer/modules/ModuleSource.h"

#include "packer/modules/Templates.h"
#include "packer/pictures/PictureSource.h"
#include "packer/pictures/Pixels.h"
#include "packer/sounds/Score.h"

#include <algorithm>
#include <array>

namespace packer {
namespace {

using namespace std::string_view_literals;

constexpr std::array kinds{"picture"sv, "sound"sv, "font"sv, "data"sv, "clip"sv};

} // namespace

void ModuleSource::pack(const Path& output) {
    const pugi::xml_document document = readXml(studio_.job.dependOn(file_));
    copyAttributes(document.document_element(), module_.description());
    for (const pugi::xml_node child : document.document_element().children()) {
        if (child.type() == pugi::node_element && child.name() != "assets"sv)
            module_.description().append_copy(child);
    }
    for (const pugi::xpath_node& asset : document.select_nodes("/*/assets/asset"))
        addAsset(asset.node());
    // This looks at the whole job, so faults found by pictures or scores while they were made also
    // hold the file back.
    if (studio_.job.faults().empty())
        module_.write(output);
}

void ModuleSource::addAsset(pugi::xml_node asset) {
    const std::string name = asset.attribute("name").value(), kind = asset.attribute("kind").value();
    const Recipe recipe = recipeOf(asset);
    const auto fault = [&](const std::string& text) { studio_.job.fault(file_, "asset \"" + name + "\": " + text); };
    // The name is claimed before the other checks, so a repeat is reported even when the first
    // asset of that name has a fault.
    if (name.empty() || !names_.insert(name).second)
        return fault("the name is empty or repeated");
    if (std::ranges::find(kinds, kind) == kinds.end())
        return fault("unknown kind \"" + kind + '"');
    if (!std::filesystem::is_regular_file(recipe.source))
        return fault("there is no file " + recipe.source.string());

    // The first asset of a recipe names the entry: `lamp` made from an .svg gives `lamp.png`, and
    // a later `candle` with the same recipe points to `lamp.png` too. A name that has an extension
    // is kept as it is.
    const auto [entry, isNew] =
        entries_.emplace(recipe, Path(name).has_extension() ? name : name + recipe.format.string());
    if (isNew)
        module_.addEntry(entry->second, make(recipe));
    // ModuleFile::addAsset() has set `name` and `kind` already; `source`, `generated` and `tune`
    // matter only while packing.
    copyAttributes(asset, module_.addAsset(name, kind, entry->second), {"name", "kind", "source", "generated", "tune"});
}

// `generated` wins over `source` when an asset has both.
ModuleSource::Recipe ModuleSource::recipeOf(pugi::xml_node asset) const {
    const pugi::xml_attribute generated = asset.attribute("generated");
    const Path source = generated ? studio_.job.generatedPath(generated.value())
                                  : studio_.job.contentPath(asset.attribute("source").value());
    Path format = source.extension();
    // The format is part of the recipe, so one .svg asked for under a JPEG name and under another
    // name makes two entries.
    if (format == ".svg")
        format = isJpegName(asset.attribute("name").value()) ? ".jpg" : ".png";
    else if (format == ".abc")
        format = ".mp3";
    return {source, format, asset.attribute("tune").as_int(1)};
}

std::string ModuleSource::make(const Recipe& recipe) {
    const Path extension = recipe.source.extension();
    // The encoder gets a name with the wanted extension: `hall.svg` in the format .jpg is passed
    // as `hall.jpg`.
    if (extension == ".svg")
        return encode(PictureSource(studio_, recipe.source).draw(),
                      Path(recipe.source).replace_extension(recipe.format));
    if (extension == ".abc")
        return Score(studio_.job, recipe.source).perform(recipe.tune);
    if (extension == ".xml")
        return expandTemplates(studio_.job.dependOn(recipe.source));
    return readFile(studio_.job.dependOn(recipe.source));
}

} // namespace packer
