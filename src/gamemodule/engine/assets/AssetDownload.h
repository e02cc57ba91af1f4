#pragma once

#include "gamemodule/engine/assets/AssetLibrary.h"
#include "runtime/core/Handle.h"

#include <functional>
#include <string>

namespace gamemodule {

/// One remote file on its way into the AssetLibrary.
class AssetDownload {
public:
    AssetDownload(std::string name, std::string url) : name(std::move(name)), url(std::move(url)) {}
    virtual ~AssetDownload() = default;

    /// `onFinished` follows success and failure alike, and may destroy this record.
    void download(std::function<void()> onFinished);

    std::string name;
    std::string url;
    bool error = false;

private:
    virtual std::string requestAddress() const { return url; }
    /// Throws an Error for data of another kind.
    virtual AssetLibrary::Asset decode(const runtime::Bytes& bytes) const = 0;

    void receive(const runtime::Bytes& bytes);

    runtime::Handle request_;
};

} // namespace gamemodule
