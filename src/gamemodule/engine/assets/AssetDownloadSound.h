#pragma once

#include "gamemodule/engine/assets/AssetDownload.h"
#include "runtime/core/Random.h"

namespace gamemodule {

class AssetDownloadSound : public AssetDownload {
public:
    using AssetDownload::AssetDownload;

private:
    /// The random query gets the request past caches.
    std::string requestAddress() const override { return url + "?" + runtime::toText(runtime::randomFraction()); }
    AssetLibrary::Asset decode(const runtime::Bytes& bytes) const override { return runtime::Sound::decode(bytes); }
};

} // namespace gamemodule
