/*
 * Fetches one file, decodes it and registers the result under its name. While data arrives, the
 * share done goes into a game variable. Success and failure both end in `onFinished`, with `error`
 * telling them apart.
 */
#include "gamemodule/engine/assets/AssetDownload.h"

#include "gamemodule/engine/GameState.h"
#include "runtime/net/Fetch.h"

namespace gamemodule {

using namespace runtime;

namespace {

void reportProgress(std::int64_t loaded, std::int64_t total) {
    // Skips an unknown total, which cannot be divided by, and leaves the final 1 to receive().
    if (total <= 0 || loaded >= total)
        return;
    GameState::set("assetDownloadPercent", static_cast<double>(loaded) / static_cast<double>(total));
    AssetLibrary::updateDownloadedPercent();
}

} // namespace

void AssetDownload::download(std::function<void()> onFinished) {
    const auto onComplete = [this, onFinished](const Bytes& bytes) {
        receive(bytes);
        // Stays last, because the callback may destroy this object.
        onFinished();
    };
    const auto onError = [this, onFinished](const Error&) {
        error = true;
        onFinished();
    };
    request_ = fetch({.url = requestAddress()}, {onComplete, onError, reportProgress});
}

void AssetDownload::receive(const Bytes& bytes) {
    GameState::set("assetDownloadPercent", 1);
    // Data that cannot be decoded counts as a failed download. Catching the error here lets
    // `onFinished` still follow, and the name stays free.
    try {
        AssetLibrary::registerAsset(name, decode(bytes));
    } catch (const std::exception&) {
        error = true;
    }
}

} // namespace gamemodule
