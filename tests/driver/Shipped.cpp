/*
 * Works out from the shipped package what the screens look like and where to tap, so that the
 * driver follows the game's own files. Landmarks pair a picture from a module with the patch of
 * the stage where it shows. Levels are looked up in the game's scene document, and buttons in its
 * configuration. Nothing is cached: a call reads and parses its files anew.
 */
#include "driver/Shipped.h"

#include "runtime/modules/Module.h"
#include "runtime/storage/ZipArchive.h"
#include "runtime/xml/XmlElement.h"
#include "support/Paths.h"

#include <stdexcept>

namespace e2e::shipped {

using namespace runtime;

namespace {

// Scenes begin 52 pixels below the top of the stage, so item positions need this added.
constexpr Point SCENE_ORIGIN{0, 52};

Bytes readPackaged(const std::string& file) {
    return support::readFile(support::shippedPackageDirectory() + "/" + file);
}

PicturePtr pictureIn(const Module& module, const std::string& name) {
    return module.findAsset(name).value().makePicture();
}

XmlElement gameDocument(const std::string& name) {
    return XmlElement::parse(ZipArchive(readPackaged("game.qmm")).read(name));
}

Landmark landmark(const std::string& module, const std::string& picture, Rect patch, Point origin = {}) {
    // The picture's path serves as the landmark's name, which a wait reports when it fails.
    return {picture, pictureIn(*Module::open(readPackaged(module)), picture), patch, origin};
}

Landmark menuPicture(const std::string& name, Rect patch) {
    return landmark("tessaroon/menuEmbed.qmm", "images/menu/" + name, patch);
}

// Goes from the id to a name in the level order, and from that name to the scene, as the scenes
// themselves are found by name.
XmlElement sceneOf(int levelId) {
    const XmlElement scenes = gameDocument("scenes.xml");
    const XmlElement level = scenes.child("levelOrder").findChild("level", "id", std::to_string(levelId));
    return scenes.findChild("scene", "name", level.attribute("name"));
}

std::string moduleOf(const XmlElement& scene) {
    return "tessaroon/" + scene.attribute("name") + ".qmm";
}

} // namespace

Landmark splash() {
    // The patch at 170, 380 less the origin at 70, 190 is compared with the picture from 100, 190
    // on.
    return landmark("qmSplashAnim.dat", "mere.png", {170, 380, 60, 60}, {70, 190});
}

Landmark title() {
    // The urn, which the preloader's picture lacks.
    return menuPicture("intro.jpg", {550, 930, 36, 40});
}

Landmark modeChoice() {
    return menuPicture("selectMode.jpg", {100, 470, 70, 70});
}

Landmark clueChoice() {
    return menuPicture("selectFindStyle.jpg", {100, 700, 70, 70});
}

Landmark levelChoice() {
    // Compared with a plain colour, not with a shipped picture. The origin equals the patch's
    // corner, so the comparison starts at pixel 0, 0 of the small picture.
    constexpr Rect CORNER{36, 148, 8, 8};
    return {"the level grid's sheet", Picture::create(8, 8, false, 0x1C6570), CORNER, {CORNER.x, CORNER.y}};
}

Landmark pausePanel() {
    return menuPicture("win.jpg", {240, 200, 120, 120});
}

Landmark picker() {
    return landmark("combopicker.qmm", "home.jpg", {380, 586, 100, 36});
}

Landmark level(int id) {
    const XmlElement scene = sceneOf(id);
    // A strip along the top edge of the scene, compared with rows 0 to 29 of the picture.
    return landmark(moduleOf(scene), scene.child("item").attribute("source"), {0, 52, 600, 30}, SCENE_ORIGIN);
}

std::vector<ScenePicture> picturesOf(int levelId) {
    const XmlElement scene = sceneOf(levelId);
    const auto module = Module::open(readPackaged(moduleOf(scene)));
    std::vector<ScenePicture> pictures;
    for (const XmlElement& item : scene.children("item")) {
        const PicturePtr picture = pictureIn(*module, item.attribute("source"));
        // An item at 100, 50 in the scene lies at 100, 102 on the stage. Its size comes from the
        // picture itself.
        const Matrix toStage =
            Matrix::translation(SCENE_ORIGIN.x + item.number("x"), SCENE_ORIGIN.y + item.number("y"));
        pictures.push_back({picture, toStage.map(picture->rect()), item.attribute("type") != "background"});
    }
    return pictures;
}

std::vector<Point> objectsOf(int levelId) {
    std::vector<Point> middles;
    for (const ScenePicture& each : picturesOf(levelId)) {
        if (each.isObject)
            middles.push_back(each.area.centre());
    }
    // Reversed, so the item listed last in the scene comes first. The order matters where the
    // areas of two objects overlap.
    return {middles.rbegin(), middles.rend()};
}

// Takes the first item that has the words as its text or somewhere within its action. Items
// without an action are passed over, so a mere label with the same text is not taken for the
// button. One at 100, 200 that measures 80 by 40 gives 140, 220.
Point button(const std::string& menu, const std::string& words) {
    for (const XmlElement& item : gameDocument("config.xml").findChild("menu", "id", menu).children("item")) {
        const std::string action = item.attribute("action");
        if (!action.empty() && (item.attribute("text") == words || action.find(words) != std::string::npos))
            return Rect{item.number("x"), item.number("y"), item.number("width"), item.number("height")}.centre();
    }
    throw std::runtime_error("The menu " + menu + " has no button " + words);
}

Point pickerButton(const std::string& name) {
    const ZipArchive module(readPackaged("combopicker.qmm"));
    const XmlElement home = XmlElement::parse(module.read("module.xml")).child("display").child("clip");
    const XmlElement button = home.findChild("clip", "name", name);
    // Clips are given a position but no size here, so the middle comes from the decoded picture: a
    // clip at 380, 586 with a picture of 100 by 36 gives 430, 604.
    const Point middle = Picture::decode(module.read(button.child("picture").attribute("asset")))->rect().centre();
    return {button.number("x") + middle.x, button.number("y") + middle.y};
}

} // namespace e2e::shipped
