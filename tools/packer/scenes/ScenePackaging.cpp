/*
 * Packs painted scenes and then joins them into the document that lists the levels. The work has
 * two stages that meet in the generated files: packing a scene leaves its XML element and its
 * whole picture there, and packing the levels reads them back by scene name. So each scene that a
 * level uses must be packed before the levels are. Both stages report broken rules as faults of
 * the job and then leave their main output unwritten.
 */
#include "packer/scenes/ScenePackaging.h"

#include "packer/modules/ModuleFile.h"
#include "packer/pictures/Pixels.h"
#include "packer/scenes/ScenePainter.h"

#include <set>
#include <sstream>

namespace packer {
namespace {

constexpr QSize stageSize(600, 1024);
constexpr int frameRate = 30;
constexpr QSize thumbnailSize(200, 200);

Path elementFile(const Job& job, const std::string& scene) {
    return job.generatedPath("scenes/" + scene + ".xml");
}

Path pictureFile(const Job& job, const std::string& scene) {
    return job.generatedPath("scenes/" + scene + ".png");
}

// Used both for the package's entries and for the `source` attributes of the scene element, so the
// two agree.
std::string assetName(const Scene& scene, const SceneItem& item) {
    return "images/scenes/" + scene.name + "/" + item.fileName();
}

ModuleFile packageOf(const Scene& scene) {
    ModuleFile package;
    pugi::xml_node description = package.description();
    description.append_attribute("width") = stageSize.width();
    description.append_attribute("height") = stageSize.height();
    description.append_attribute("frameRate") = frameRate;
    description.append_attribute("root") = ("AssetEmbed" + scene.name).c_str();
    for (const SceneItem& item : scene.items) {
        const std::string name = assetName(scene, item);
        package.addEntry(name, encode(item.picture, name));
        package.addAsset(name, "picture", name);
    }
    return package;
}

pugi::xml_document elementOf(const Scene& scene) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("scene");
    root.append_attribute("name") = scene.name.c_str();
    for (const SceneItem& item : scene.items) {
        pugi::xml_node element = root.append_child("item");
        element.append_attribute("name") = item.name.c_str();
        element.append_attribute("source") = assetName(scene, item).c_str();
        element.append_attribute("x") = item.position.x();
        element.append_attribute("y") = item.position.y();
        element.append_attribute("type") = item.type.c_str();
    }
    return document;
}

// The attribute reads "x y side". If it is missing, the side stays 0 and the rectangle is empty,
// which `packLevels` reports.
QRect cropOf(pugi::xml_node level) {
    int x = 0, y = 0, side = 0;
    std::istringstream(level.attribute("crop").value()) >> x >> y >> side;
    return {x, y, side, side};
}

// Needs a crop already checked against the scene's area, since `copy` would fill whatever lies
// outside the picture with transparent pixels.
void writeThumbnail(Job& job, int id, const std::string& scene, const QRect& crop) {
    const QImage whole = QImage::fromData(QByteArray::fromStdString(readFile(job.dependOn(pictureFile(job, scene)))));
    writePicture(job.generatedPath("thumbs/" + std::to_string(id) + ".jpg"),
                 whole.copy(crop).scaled(thumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

void packScene(Studio& studio, const Path& source, const Path& package) {
    const Scene scene = ScenePainter::paint(studio, source);
    if (scene.name != package.stem())
        studio.job.fault(source, "t:scene must be \"" + package.stem().string() + "\", as the file is numbered");
    // Looks at the faults of the whole job, so the painter's own findings stop the writing as well
    // as the name check above.
    if (!studio.job.faults().empty())
        return;
    packageOf(scene).write(package);
    writeFile(elementFile(studio.job, scene.name), toText(elementOf(scene), pugi::format_raw));
    writePicture(pictureFile(studio.job, scene.name), scene.compose());
}

void packLevels(Job& job, const Path& source, const Path& sceneDocument) {
    const pugi::xml_document levels = readXml(job.dependOn(source));
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("scenes");
    pugi::xml_node order = root.append_child("levelOrder");
    std::set<std::string> scenes;
    // Levels are numbered from 0 in the order of the list. The number also names the thumbnail, so
    // moving a level changes both.
    int id = 0;
    for (const pugi::xml_node level : levels.document_element().children("level")) {
        const std::string scene = level.attribute("scene").value();
        const std::string subject = "level " + std::to_string(id) + ": ";
        // The first bad level ends the work. Thumbnails of the levels before it are already
        // written by then, but the scene document is not.
        if (!std::filesystem::exists(elementFile(job, scene)))
            return job.fault(source, subject + "there is no scene \"" + scene + '"');
        // The area is 600 wide, so "500 0 100" just fits, its last column being 599, while "501 0
        // 100" reaches column 600 and is refused.
        if (cropOf(level).isEmpty() || !Scene::area.contains(cropOf(level)))
            return job.fault(source, subject + "the crop is not a square within the scene");

        // Several levels may share a scene, but its element goes in once, ahead of the level
        // order. It is copied because the document it is read from lasts only for this statement.
        if (scenes.insert(scene).second)
            root.insert_copy_before(readXml(job.dependOn(elementFile(job, scene))).document_element(), order);
        writeThumbnail(job, id, scene, cropOf(level));
        pugi::xml_node element = order.append_child("level");
        element.append_attribute("id") = id++;
        element.append_attribute("name") = scene.c_str();
        copyAttributes(level, element, {"scene", "crop"});
    }
    writeFile(sceneDocument, toText(document));
}

} // namespace packer
