#pragma once

#include "runtime/core/Handle.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace wrapper {

/// Fetches one file of the daily set into the private storage, with a marker beside it that says which version it is.
class DailyLevelFileLoader {
public:
    /// What the marker of a stored file holds; empty without one. Throws an Error when it cannot be read.
    static std::string storedMarker(const std::string& localFile);

    /// An `md5` of 32 hexadecimal digits is checked against the bytes; any other is only a marker. `size` is in bytes,
    /// 0 when unknown, and serves the progress when the server announces no length.
    DailyLevelFileLoader(std::string name, std::string md5, int size);
    DailyLevelFileLoader(const DailyLevelFileLoader&) = delete;
    DailyLevelFileLoader& operator=(const DailyLevelFileLoader&) = delete;

    /// `localFile` is a name in the private storage. Its old copy stays until the new one is whole.
    void startDownload(const std::string& remotePath, std::string localFile);
    void cancel() { request_.cancel(); }

    bool downloading() const { return request_.active(); }
    bool complete() const { return complete_; }
    /// 0 to 1; a file that has failed counts as 1.
    double progress() const { return progress_; }

private:
    void onProgress(std::int64_t received, std::int64_t total);
    void store(std::string_view bytes);
    void fail(const std::string& reason);

    std::string name_;
    std::string md5_;
    int size_;
    std::string localFile_;
    bool complete_ = false;
    double progress_ = 0;
    runtime::Handle request_;
};

} // namespace wrapper
