#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/modules/AssetClass.h"
#include "runtime/xml/XmlElement.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

inline constexpr char MODULE_EXTENSION[] = ".qmm";

/// The content of a module file; docs/modules.md gives the format.
class Module {
public:
    /// Reads the header and the asset list; decodes nothing. Throws an Error for data that is no whole module.
    static std::shared_ptr<Module> open(Bytes bytes, std::string url = {});
    /// The module whose program is running. Throws an Error in a class domain that has none.
    static const Module& current();
    /// Makes this the module of the current class domain.
    static void makeCurrent(std::shared_ptr<const Module> module);

    /// The address from which it was loaded; "app:/" and the path for a packaged file.
    const std::string& url() const { return url_; }
    Size authoredSize() const { return authoredSize_; }
    double frameRate() const { return frameRate_; }
    const std::string& rootName() const { return rootName_; }
    /// Empty for a module that is only data.
    const std::string& programName() const { return programName_; }

    /// False for a module without an asset list, which is no content package.
    bool hasAssets() const { return hasAssets_; }
    /// Two lists of equal length, in the module's order.
    const std::vector<std::string>& assetNameArray() const { return assetNames_; }
    const std::vector<AssetClass>& assetDataArray() const { return assets_; }
    void registerClass(std::string name, AssetClass asset);
    /// The first asset of that name.
    std::optional<AssetClass> findAsset(std::string_view name) const;

    /// A new instance of the display tree, named after the root; an empty clip when the module has none.
    ClipPtr makeDisplayTree(Decoding decoding = Decoding::AtOnce) const;

private:
    std::string url_;
    Size authoredSize_;
    double frameRate_ = 0;
    std::string rootName_;
    std::string programName_;
    bool hasAssets_ = false;
    std::vector<std::string> assetNames_;
    std::vector<AssetClass> assets_;
    XmlElement display_;
};

} // namespace runtime
