/*
 * Registers the embedded preloader pictures at once and, if the config says so, fetches a document
 * that lists further images and sounds. receiveList() parses the answer and queueDownloads()
 * starts one download for each entry. A failed request and an unusable list both end in
 * goOnWithoutDownloads(), which logs the reason and updates the percentage.
 */
#include "gamemodule/engine/playerUnique/InitPreloaderAssets.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetLibrary.h"
#include "gamemodule/engine/core/Utility.h"
#include "gamemodule/engine/playerUnique/DataXML.h"
#include "runtime/display/Bitmap.h"
#include "runtime/modules/Module.h"
#include "runtime/net/Fetch.h"
#include "runtime/system/Log.h"

namespace gamemodule {

using namespace runtime;

namespace {

constexpr const char* PICTURES[] = {"preloader.jpg", "images/menu/loadingBar.png"};

void goOnWithoutDownloads(const Error& error) {
    deviceLog("AssetLibrary", "no external assets: " + error.message());
    AssetLibrary::updateDownloadedPercent();
}

void queueDownloads(const XmlElement& list) {
    // Comes first because the list itself may set `imageListLocation`, which is read below. The
    // variables stay applied even if the list is then rejected.
    GameState::applyGameVars(list);
    // An empty list is treated like a failed one, so that the percentage is still updated although
    // no download will do it.
    if (!list.child("image") && !list.child("sound"))
        throw Error("the document lists none");

    const std::string base = Utility::getFolderOfModule(GameState::get("imageListLocation").toText());
    for (const auto& image : list.children("image"))
        AssetLibrary::downloadImage(image.attribute("name"), base + image.attribute("source"));
    for (const auto& sound : list.children("sound"))
        AssetLibrary::downloadSound(sound.attribute("name"), base + sound.attribute("source"));
}

void receiveList(const Bytes& text) {
    try {
        queueDownloads(XmlElement::parse(text));
    } catch (const std::exception&) {
        goOnWithoutDownloads(Error::caught());
    }
}

} // namespace

InitPreloaderAssets::InitPreloaderAssets() {
    for (const char* name : PICTURES) {
        // A picture that the module lacks is skipped, and one already registered under the name is
        // replaced.
        if (const auto asset = Module::current().findAsset(name))
            AssetLibrary::data().insert_or_assign(name, std::make_shared<Bitmap>(asset->makePicture()));
    }

    const XmlElement external = DataXML::getConfig("useExternalAssets");
    if (external.attribute("value") != "true")
        return;
    // Set before the request starts, so that its callbacks find the progress already at zero.
    GameState::vars().externalAssetDownloadPercent = "0";
    GameState::set("gameUsesExternalAssets", true);
    listRequest_ = fetch({.url = external.attribute("xmlPath")}, {receiveList, goOnWithoutDownloads});
}

} // namespace gamemodule
