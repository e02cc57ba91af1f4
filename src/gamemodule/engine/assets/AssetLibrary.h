#pragma once

#include "gamemodule/engine/GameElement.h"
#include "runtime/modules/AssetClass.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gamemodule {

/// The game's assets by name. The first registration of a name wins, a null one leaves the name free, and nothing is
/// ever removed. A getter gives nothing for a name that is free or holds another kind.
class AssetLibrary {
public:
    using DataArray = std::vector<runtime::DisplayObjectPtr>;
    /// The AssetClass is a font's.
    using Asset = std::variant<std::monostate, runtime::PicturePtr, runtime::DisplayObjectPtr, runtime::SoundPtr,
                               DataArray, std::string, runtime::AssetClass>;
    using Assets = std::map<std::string, Asset, std::less<>>;

    /// The registry itself, for those who must replace an entry.
    static Assets& data();

    static void registerAsset(const std::string& name, Asset asset);
    static void registerBitmap(const std::string& name, runtime::PicturePtr picture);
    static void registerClip(const std::string& name, runtime::ClipPtr clip);
    static void registerSoundAsset(const std::string& name, runtime::SoundPtr sound);
    static void registerSound(const std::string& name, runtime::SoundPtr sound);
    static void registerGameElement(const std::string& name, GameElementPtr element);
    static void registerDataArray(const std::string& name, DataArray list);
    static void registerString(const std::string& name, std::string text);
    /// Also makes the font usable by text fields, unless the name is taken.
    static void registerFont(const std::string& name, const runtime::AssetClass& font);
    /// The pictures of a zip archive, each under its path there.
    static void registerZip(const runtime::AssetClass& archive);
    /// A new picture, clip or sound; nothing for the other kinds. Throws an Error for a damaged asset.
    static Asset instantiate(const runtime::AssetClass& type);

    /// Also the picture of a registered Bitmap.
    static runtime::PicturePtr getBitmap(std::string_view name);
    /// The one shared instance.
    static runtime::ClipPtr getClip(std::string_view name);
    static runtime::SoundPtr getSoundAsset(std::string_view name);
    static GameElementPtr getGameElement(std::string_view name);
    static const DataArray* getDataArray(std::string_view name);
    static std::optional<std::string> getString(std::string_view name);

    /// Registers a content package's assets; requests wait their turn. One of the callbacks follows as a later event.
    /// They cannot be withdrawn, so they may refer only to what lives as long as the module.
    static void loadAssetPackage(const std::string& fileName, std::function<void()> onLoaded,
                                 std::function<void()> onFailed = {});

    /// Downloads run one at a time, in the order asked. One that fails leaves its name free.
    static void downloadImage(const std::string& name, const std::string& url);
    static void downloadModule(const std::string& name, const std::string& url);
    static void downloadSound(const std::string& name, const std::string& url);
    /// The share done, 0 to 1, of the downloads asked for since none was waiting.
    static double externalAssetDownloadPercent();
    /// Writes that share into the game variable of the same name.
    static void updateDownloadedPercent();
};

} // namespace gamemodule
