#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Error.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Text.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace runtime {

struct Request {
    enum class Method { Get, Post };

    /// One of:
    /// - "http://" or "https://" and the rest of a web address; certificates are verified;
    /// - "file://" and a local path, as fileUrl() makes it;
    /// - a relative path, with or without "app:/" before it: a packaged file. It cannot lead out of the package;
    /// - a text that is empty or begins with "/" or "?", as an unset server's address with a path appended does:
    ///   the request fails without touching the network or the disk.
    std::string url;
    Method method = Method::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    Bytes body;
    std::string contentType = "application/x-www-form-urlencoded";
    /// Milliseconds of the application's clock without any progress after which the request fails. While it waits for a
    /// connection, the progress of other requests to the same server counts.
    double timeout = 30000;
};

struct FetchListener {
    Callback<const Bytes&> onComplete;
    /// Any failure: no such file, no connection, a cut or oversized answer, a status of 400 or more, the time-out.
    Callback<const Error&> onError;
    /// Bytes so far and bytes in all; the total is 0 while it is unknown.
    Callback<std::int64_t, std::int64_t> onProgress;
};

/// Calls exactly one of onComplete and onError, always as a later event, unless the handle is cancelled first.
Handle fetch(Request request, FetchListener listener);

/// Reads a packaged file at once, for the small ones that code needs as it is made. Throws an Error when it fails.
Bytes readPackaged(const std::string& path);

} // namespace runtime
