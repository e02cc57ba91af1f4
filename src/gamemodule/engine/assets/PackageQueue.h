#pragma once

#include "runtime/core/Handle.h"
#include "runtime/core/Text.h"
#include "runtime/storage/FileSource.h"

#include <deque>
#include <functional>
#include <string>

namespace gamemodule {

/// Loads content packages into the AssetLibrary, one at a time. A package is registered whole or not at all; one that
/// fails is named in the device log. A downloaded copy that fails gives way to the packaged file.
class PackageQueue {
public:
    struct Request {
        std::string fileName;
        std::function<void()> onLoaded;
        std::function<void()> onFailed;
    };

    void add(Request request);

private:
    void startFirst();
    void fetchFirst();
    void receive(const runtime::Bytes& bytes);
    void fail(const std::string& reason);
    /// Moves on to the next request before the callback runs, which may throw or add another.
    void finishFirst(std::function<void()> callback);

    /// The first is the one being loaded.
    std::deque<Request> requests_;
    /// Of the first request.
    runtime::FileSource source_{""};
    runtime::Handle load_;
};

} // namespace gamemodule
