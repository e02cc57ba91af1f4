/*
 * Holds the packer's commands and the table that describes them. Each function takes the shared
 * studio and its arguments, hands the work to the picture, scene, sound or module code, and writes
 * or packs the result to a path built from its arguments. The functions index their arguments
 * without a check, so a caller must first compare the count with `leastArguments`.
 */
#include "packer/Commands.h"

#include "packer/modules/ModuleSource.h"
#include "packer/pictures/ContactSheet.h"
#include "packer/pictures/Pixels.h"
#include "packer/pictures/Svg.h"
#include "packer/scenes/ScenePackaging.h"
#include "packer/scenes/ScenePainter.h"
#include "packer/sounds/Score.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace packer {
namespace {

void render(Studio& studio, Arguments arguments) {
    writePicture(arguments[1], PictureSource(studio, arguments[0]).draw());
}

void preview(Studio& studio, Arguments arguments) {
    const Scene scene = ScenePainter::paint(studio, arguments[0]);
    ContactSheet objects;
    for (std::size_t index = 0; index < scene.items.size(); ++index) {
        if (const SceneItem& item = scene.items[index]; item.isObject) {
            objects.add(item.name, item.picture);
            // The cast cuts the share down to whole percent, so 0.996 prints as 99%.
            std::cout << item.name << ' ' << static_cast<int>(100 * scene.visibleShare(index)) << "%, ";
        }
    }
    const auto objectCount = std::ranges::count_if(scene.items, &SceneItem::isObject);
    // Scenery is what remains after the objects and the one background: 10 entries with 4 objects
    // leave 5. `std::ssize` keeps the subtraction signed.
    std::cout << '\n'
              << scene.items.size() << " entries: the background, " << std::ssize(scene.items) - objectCount - 1
              << " pieces of scenery, " << objectCount << " objects\n";

    writePicture(arguments[1] + ".png", scene.compose());
    writePicture(arguments[1] + "-empty.png", scene.compose(Scene::Objects::gone));
    writePicture(arguments[1] + "-objects.png", objects.draw(studio));
}

void sheet(Studio& studio, Arguments arguments) {
    pugi::xml_document document = emptySvg();
    document.document_element().append_attribute("viewBox") = "0 0 1 1";
    // There is no source file here, so an empty drawing is built in memory under the name of the
    // output.
    PictureSource source(studio, arguments[0], std::move(document));
    ContactSheet drawings;
    // The first argument is the output, so the drawings start at the second.
    for (const std::string& name : arguments.subspan(1)) {
        pugi::xml_node prop = source.root().append_child("t:prop");
        prop.append_attribute("drawing") = name.c_str();
        prop.append_attribute("size") = ContactSheet::pictureSide;
        drawings.add(name, source.drawPlaced(prop));
    }
    writePicture(arguments[0], drawings.draw(studio));
}

void sound(Studio& studio, Arguments arguments) {
    // The tune number is optional and defaults to 1; `std::stoi` throws if the text is not a
    // number.
    writeFile(arguments[1],
              Score(studio.job, arguments[0]).perform(arguments.size() > 2 ? std::stoi(arguments[2]) : 1));
}

void scene(Studio& studio, Arguments arguments) {
    packScene(studio, arguments[0], arguments[1]);
}

void levels(Studio& studio, Arguments arguments) {
    packLevels(studio.job, arguments[0], arguments[1]);
}

void packModule(Studio& studio, Arguments arguments) {
    ModuleSource(studio, arguments[0]).pack(arguments[1]);
}

constexpr std::array table{
    Command{"preview", "SCENE.svg PREFIX", "draws a scene, the scene without its objects, and the objects", 2, preview},
    Command{"sheet", "OUT.png DRAWING...", "draws a labelled sheet of drawings", 2, sheet},
    Command{"render", "IN.svg OUT.png|jpg", "draws a picture source", 2, render},
    Command{"sound", "IN.abc OUT.mp3 [TUNE]", "performs a score", 2, sound},
    Command{"scene", "SCENE.svg OUT.qmm", "packs a scene", 2, scene},
    Command{"levels", "LEVELS.xml OUT.xml", "makes the scene document and thumbnails from packed scenes", 2, levels},
    Command{"module", "IN.module.xml OUT.qmm", "packs a module", 2, packModule},
};

} // namespace

// The span points at a constant table that lasts as long as the program, so it may be kept.
std::span<const Command> commands() {
    return table;
}

} // namespace packer
