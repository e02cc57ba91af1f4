/*
 * Loads asset packages one after another through a single Loader and keeps their assets by name
 * for getInstance(). The front of the queue is the running load. When the loader reports its end,
 * the assets are registered or the error is traced, the caller's callback runs, and only then does
 * the next load start. Fonts marked in a package are also handed to the FontLibrary.
 */
#include "wrapper/assets/AssetLibrary.h"

#include "runtime/display/Bitmap.h"
#include "runtime/modules/Loader.h"
#include "runtime/system/Log.h"
#include "runtime/text/FontLibrary.h"
#include "wrapper/assets/AssetQue.h"
#include "wrapper/qmgamewrapper/FileStorage.h"

#include <deque>
#include <map>

namespace wrapper {

using namespace runtime;

namespace {

/// An asset "title.fontdef" says that the asset "title.qmm" is a font.
constexpr std::string_view FONT_MARKER = "fontdef";
// The extension's leading dot is cut off because the marker it replaces has none either.
constexpr std::string_view FONT_ENDING = std::string_view(MODULE_EXTENSION).substr(1);

class Library {
public:
    Library() {
        listeners_ += loader_->addEventListener(Event::COMPLETE, [this] {
            registerPackage(loader_->module().get());
            finishLoad(queue_.front().successFunction);
        });
        listeners_ += loader_->addEventListener(ErrorEvent::FAILED, [this](const ErrorEvent& failure) {
            trace(queue_.front().filePath + ": " + failure.error.message());
            finishLoad(queue_.front().failFunction);
        });
    }

    void enqueue(AssetQue load) {
        queue_.push_back(std::move(load));
        // A size of one means that nothing was running. A load requested inside a callback finds
        // the finished record still in front, so it only queues up, and finishLoad() starts it.
        if (queue_.size() == 1)
            startLoad();
    }

    // The pointer aims into the map. Later insertions do not move the entry, but a package that
    // brings the same name overwrites it in place.
    const AssetClass* find(std::string_view name) const {
        const auto found = classes_.find(name);
        return found == classes_.end() ? nullptr : &found->second;
    }

    const std::vector<std::string>& names() const { return names_; }

private:
    void startLoad() { loader_->load(FileStorage::getFileSource(queue_.front().filePath)); }

    void finishLoad(const Callback<>& report) {
        // The callback belongs to the front record, so popping first would destroy it before it
        // runs. Records added during the call leave the reference valid, as a deque does not move
        // its elements on push_back.
        report();
        queue_.pop_front();
        if (!queue_.empty())
            startLoad();
    }

    void registerPackage(const Module* package) {
        // This return only leaves a trace; the completion listener goes on to report success.
        if (!package || !package->hasAssets())
            return trace(queue_.front().filePath + " is not a valid asset package");

        // Fonts wait until the loop is done, since a marker may be listed before the font it
        // names.
        std::vector<std::string> fonts;
        for (std::size_t index = 0; index < package->assetNameArray().size(); ++index) {
            const std::string& name = package->assetNameArray()[index];
            if (name.empty())
                continue;
            trace("Registering " + name);
            if (name.ends_with(FONT_MARKER))
                fonts.push_back(replaceFirst(name, FONT_MARKER, FONT_ENDING));
            names_.push_back(name);
            // A repeated name replaces the older asset here but is listed a second time in names_.
            classes_.insert_or_assign(name, package->assetDataArray()[index]);
        }
        for (const std::string& font : fonts)
            registerFont(font);
    }

    void registerFont(const std::string& name) const {
        try {
            // A marker without its font is passed over. An exception from a damaged font is traced
            // and stops neither the other fonts nor the load.
            if (const AssetClass* font = find(name))
                FontLibrary::instance().registerFont(font->bytes());
        } catch (const std::exception& error) {
            trace("Damaged font " + name + ": " + error.what());
        }
    }

    std::map<std::string, AssetClass, std::less<>> classes_;
    std::vector<std::string> names_;
    /// The first record is the running load, until its callback has returned.
    std::deque<AssetQue> queue_;
    LoaderPtr loader_ = std::make_shared<Loader>();
    // Declared after the loader and so destroyed before it, which ends the listeners that capture
    // this object.
    HandleSet listeners_;
};

AssetInstance instantiate(const AssetClass& asset) {
    switch (asset.kind()) {
    case AssetClass::Kind::Picture:
        return std::make_shared<Bitmap>(asset.makePicture());
    case AssetClass::Kind::Clip:
        return asset.makeClip();
    default:
        return asset.text();
    }
}

} // namespace

void AssetLibrary::loadAssetPackage(std::string filePath, Callback<> successFunction, Callback<> failFunction) {
    single<Library>().enqueue({std::move(filePath), std::move(successFunction), std::move(failFunction)});
}

AssetInstance AssetLibrary::getInstance(std::string_view name) {
    try {
        // Making the instance is inside the try as well, because damaged data may show only when
        // it is turned into a picture, clip or text.
        if (const AssetClass* asset = single<Library>().find(name))
            return instantiate(*asset);
    } catch (const std::exception& error) {
        trace("Damaged asset " + std::string(name) + ": " + error.what());
    }
    return {};
}

const std::vector<std::string>& AssetLibrary::names() {
    return single<Library>().names();
}

} // namespace wrapper
