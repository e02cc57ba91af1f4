/*
 * Downloads one file into storage together with a marker that holds its listed MD5 text.
 * `startDownload` fetches it, and the callbacks end in `store`, which checks and writes the bytes,
 * or in `fail`. Both outcomes set `progress_` to 1, so only `complete_` tells success from
 * failure.
 */
#include "wrapper/qmgamewrapper/daily/DailyLevelFileLoader.h"

#include "runtime/core/Random.h"
#include "runtime/net/Fetch.h"
#include "runtime/storage/Digest.h"
#include "wrapper/qmgamewrapper/FileStorage.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"

#include <algorithm>

namespace wrapper {

using namespace runtime;

namespace {

constexpr char MARKER_SUFFIX[] = ".md5";

bool isDigest(std::string_view marker) {
    return marker.size() == 32 && marker.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

} // namespace

std::string DailyLevelFileLoader::storedMarker(const std::string& localFile) {
    const Directory storage = FileStorage::getStorageDirectory();
    const std::string marker = localFile + MARKER_SUFFIX;
    return storage.exists(marker) ? storage.read(marker) : "";
}

DailyLevelFileLoader::DailyLevelFileLoader(std::string name, std::string md5, int size)
    : name_(std::move(name)), md5_(std::move(md5)), size_(size) {}

void DailyLevelFileLoader::startDownload(const std::string& remotePath, std::string localFile) {
    if (downloading())
        return;
    localFile_ = std::move(localFile);
    request_ =
        fetch({.url = remotePath + "?" + toText(randomFraction())},
              {.onComplete = [this](const Bytes& bytes) { store(bytes); },
               .onError = [this](const Error& error) { fail(error.message()); },
               .onProgress = [this](std::int64_t received, std::int64_t total) { onProgress(received, total); }});
}

void DailyLevelFileLoader::onProgress(std::int64_t received, std::int64_t total) {
    // Falls back on the listed size when the total is unknown: 500 of 2000 bytes is 0.25. With
    // neither, progress stays as it was.
    if (const std::int64_t expected = total > 0 ? total : size_; expected > 0)
        progress_ = std::min(1.0, static_cast<double>(received) / static_cast<double>(expected));
}

void DailyLevelFileLoader::store(std::string_view bytes) {
    // `isDigest` accepts capitals, hence `toLower`. Text that is no digest is not compared, yet
    // still becomes the marker.
    if (isDigest(md5_) && md5(bytes) != toLower(md5_)) {
        fail("Its bytes do not have the listed MD5");
        return;
    }
    try {
        const Directory storage = FileStorage::getStorageDirectory();
        storage.write(localFile_, bytes);
        // Written last, so a file whose write threw gets no new marker.
        storage.write(localFile_ + MARKER_SUFFIX, md5_);
    } catch (const Error& error) {
        fail(error.message());
        return;
    }
    progress_ = 1;
    complete_ = true;
}

void DailyLevelFileLoader::fail(const std::string& reason) {
    QMGameWrapper::textDebug("DailyLevelFileLoader: " + name_ + " failed: " + reason);
    progress_ = 1;
    complete_ = false;
}

} // namespace wrapper
