#include "runtime/storage/FileSource.h"

#include "runtime/net/Url.h"
#include "runtime/storage/Directory.h"
#include "runtime/system/Log.h"

namespace runtime {

FileSource::FileSource(std::string packaged) : packaged_(packaged), address_(std::move(packaged)) {}

FileSource::FileSource(std::string packaged, std::string address)
    : packaged_(std::move(packaged)), address_(std::move(address)) {}

bool FileSource::giveWay(std::string_view reason) {
    const auto path = packagePath(packaged_);
    if (address_ == packaged_ || !path || !Directory::packageHolding(*path))
        return false;
    // A damaged download stays in the storage until the next update, and would otherwise fail at every start.
    deviceLog("Downloads",
              address_ + " does not load, and the packaged " + packaged_ + " takes its place: " + std::string(reason));
    address_ = packaged_;
    return true;
}

} // namespace runtime
