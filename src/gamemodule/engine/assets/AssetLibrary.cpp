/*
 * Keeps the game's assets in one map from name to variant and hands them out by kind. Registration
 * goes through registerAsset(), which leaves a taken name alone, and the typed getters go through
 * find(), which turns a missing name or another kind into null. Package and download requests are
 * only queued here, and a finished download comes back through registerAsset().
 */
#include "gamemodule/engine/assets/AssetLibrary.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/assets/AssetDownloadImageOrModule.h"
#include "gamemodule/engine/assets/AssetDownloadSound.h"
#include "gamemodule/engine/assets/DownloadQueue.h"
#include "gamemodule/engine/assets/PackageQueue.h"
#include "runtime/core/ClassDomain.h"
#include "runtime/display/Bitmap.h"
#include "runtime/storage/ZipArchive.h"
#include "runtime/system/Log.h"
#include "runtime/text/FontLibrary.h"

namespace gamemodule {

using namespace runtime;

namespace {

struct Registry {
    AssetLibrary::Assets assets;
};

// Counts the unset alternative and null pointers as nothing. The shared_ptr overload is more
// specialised than the last one and so wins for pictures, display objects and sounds. An empty
// text or list still counts as an asset and takes its name.
struct IsNothing {
    bool operator()(std::monostate) const { return true; }
    template <class T>
    bool operator()(const std::shared_ptr<T>& pointer) const {
        return !pointer;
    }
    bool operator()(const auto&) const { return false; }
};

// A name can have an entry and still be free, because registering a null pointer stores it.
bool isFree(std::string_view name) {
    const auto found = AssetLibrary::data().find(name);
    return found == AssetLibrary::data().end() || std::visit(IsNothing(), found->second);
}

// Null stands for a missing name and for an asset of another kind alike. The pointer leads into
// the map, where adding other names does not move it, but replacing this entry changes what it
// shows.
template <class T>
const T* find(std::string_view name) {
    const auto found = AssetLibrary::data().find(name);
    return found == AssetLibrary::data().end() ? nullptr : std::get_if<T>(&found->second);
}

// Clips, bitmaps and game elements share one alternative of the variant, so only the cast can tell
// them apart. A plain clip asked for as a game element gives null.
template <class T>
std::shared_ptr<T> findDisplayObject(std::string_view name) {
    const auto* object = find<DisplayObjectPtr>(name);
    return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
}

// Case matters: "ui/star.png" counts as a picture, "ui/star.PNG" does not.
bool isPictureName(std::string_view name) {
    return name.ends_with(".gif") || name.ends_with(".jpg") || name.ends_with(".png");
}

} // namespace

AssetLibrary::Assets& AssetLibrary::data() {
    return single<Registry>().assets;
}

void AssetLibrary::registerAsset(const std::string& name, Asset asset) {
    // A free name may already have an entry that holds nothing. A plain insert would leave that
    // entry in place, so it is assigned over.
    if (isFree(name))
        data().insert_or_assign(name, std::move(asset));
}

void AssetLibrary::registerBitmap(const std::string& name, PicturePtr picture) {
    registerAsset(name, std::move(picture));
}

void AssetLibrary::registerClip(const std::string& name, ClipPtr clip) {
    registerAsset(name, std::move(clip));
}

void AssetLibrary::registerSoundAsset(const std::string& name, SoundPtr sound) {
    registerSound(name, std::move(sound));
}

void AssetLibrary::registerSound(const std::string& name, SoundPtr sound) {
    registerAsset(name, std::move(sound));
}

void AssetLibrary::registerGameElement(const std::string& name, GameElementPtr element) {
    // Stored as the clip it also is; getGameElement() casts it back.
    registerClip(name, std::move(element));
}

void AssetLibrary::registerDataArray(const std::string& name, DataArray list) {
    registerAsset(name, std::move(list));
}

void AssetLibrary::registerString(const std::string& name, std::string text) {
    registerAsset(name, std::move(text));
}

void AssetLibrary::registerFont(const std::string& name, const AssetClass& font) {
    // Tested here as well, because registerAsset() would refuse a taken name only after the font
    // library had received the font.
    if (!isFree(name))
        return;
    FontLibrary::instance().registerFont(font.bytes());
    registerAsset(name, font);
}

void AssetLibrary::registerZip(const AssetClass& archive) {
    const ZipArchive zip(archive.bytes());
    for (const auto& entry : zip.entryNames()) {
        if (!isPictureName(entry))
            continue;
        // Caught for each entry, so one damaged picture costs only itself. An error from opening
        // the archive happens outside this block and reaches the caller.
        try {
            registerBitmap(entry, Picture::decode(zip.read(entry)));
        } catch (const std::exception& error) {
            trace("AssetLibrary: skipped " + entry + ": " + error.what());
        }
    }
}

AssetLibrary::Asset AssetLibrary::instantiate(const AssetClass& type) {
    switch (type.kind()) {
    case AssetClass::Kind::Picture:
        return type.makePicture();
    case AssetClass::Kind::Clip:
        return type.makeClip();
    case AssetClass::Kind::Sound:
        return type.makeSound();
    // Fonts and other kinds give an asset that holds nothing, which would leave a name free if it
    // were registered.
    default:
        return {};
    }
}

PicturePtr AssetLibrary::getBitmap(std::string_view name) {
    if (const auto* picture = find<PicturePtr>(name))
        return *picture;
    const auto bitmap = findDisplayObject<Bitmap>(name);
    return bitmap ? bitmap->picture() : nullptr;
}

ClipPtr AssetLibrary::getClip(std::string_view name) {
    return findDisplayObject<Clip>(name);
}

SoundPtr AssetLibrary::getSoundAsset(std::string_view name) {
    const auto* sound = find<SoundPtr>(name);
    return sound ? *sound : nullptr;
}

GameElementPtr AssetLibrary::getGameElement(std::string_view name) {
    return findDisplayObject<GameElement>(name);
}

const AssetLibrary::DataArray* AssetLibrary::getDataArray(std::string_view name) {
    return find<DataArray>(name);
}

std::optional<std::string> AssetLibrary::getString(std::string_view name) {
    const auto* text = find<std::string>(name);
    // Returns a copy, and the optional keeps a missing text apart from a registered empty one.
    return text ? std::optional(*text) : std::nullopt;
}

void AssetLibrary::loadAssetPackage(const std::string& fileName, std::function<void()> onLoaded,
                                    std::function<void()> onFailed) {
    single<PackageQueue>().add({fileName, std::move(onLoaded), std::move(onFailed)});
}

void AssetLibrary::downloadImage(const std::string& name, const std::string& url) {
    single<DownloadQueue>().add(std::make_unique<AssetDownloadImageOrModule>(name, url));
}

// The image download recognises a module by its content, so both kinds of request can share it.
void AssetLibrary::downloadModule(const std::string& name, const std::string& url) {
    downloadImage(name, url);
}

void AssetLibrary::downloadSound(const std::string& name, const std::string& url) {
    single<DownloadQueue>().add(std::make_unique<AssetDownloadSound>(name, url));
}

double AssetLibrary::externalAssetDownloadPercent() {
    return single<DownloadQueue>().progress();
}

void AssetLibrary::updateDownloadedPercent() {
    // The variable is a snapshot in text form. It changes only when something calls this, as
    // AssetDownload does while data arrives.
    GameState::vars().externalAssetDownloadPercent = toText(externalAssetDownloadPercent());
}

} // namespace gamemodule
