/*
 * Decodes downloaded bytes into a picture or a module's display tree, going by the data and not by
 * the file's name.
 */
#pragma once

#include "gamemodule/engine/assets/AssetDownload.h"
#include "gamemodule/engine/assets/DataModule.h"

namespace gamemodule {

/// Registers a picture, or a module's display tree.
class AssetDownloadImageOrModule : public AssetDownload {
public:
    using AssetDownload::AssetDownload;

private:
    AssetLibrary::Asset decode(const runtime::Bytes& bytes) const override {
        constexpr char ZIP_SIGNATURE[] = "PK";
        // Zip archives begin with these two letters, so such data is opened as a module.
        if (bytes.starts_with(ZIP_SIGNATURE))
            return openDataModule(bytes)->makeDisplayTree();
        return runtime::Picture::decode(bytes);
    }
};

} // namespace gamemodule
