/*
 * Sends a request down one of two paths by its address: a web address goes to an HttpTransfer, any
 * other to a LocalTransfer that reads the package or the disk. The local read is posted, so the
 * listener is not called from inside fetch(). Readers report failure by throwing, and run() turns
 * that into onError.
 */
#include "runtime/net/Fetch.h"

#include "runtime/core/time/Scheduler.h"
#include "runtime/net/Url.h"
#include "runtime/net/curl/HttpTransfer.h"
#include "runtime/storage/Directory.h"

namespace runtime {
namespace {

Bytes readLocal(const std::string& url) {
    if (const auto path = packagePath(url))
        return readPackaged(*path);
    // localPath() yields only paths that begin with "/", so cutting one character makes them
    // relative to the root: "/tmp/a" is read as "tmp/a".
    if (const auto path = localPath(url))
        return Directory("/").read(path->substr(1));
    if (url.empty() || url.starts_with('/') || url.starts_with('?'))
        throw Error("No server is set for this request", ErrorId::InputOutput);
    throw Error("The address names neither a web page nor a file of the app", ErrorId::Security);
}

/// Reads a file, or fails for an address that names none, in one later event.
class LocalTransfer : public Registration, public std::enable_shared_from_this<LocalTransfer> {
public:
    LocalTransfer(std::string url, FetchListener listener)
        : url_(std::move(url)), listener_(std::move(listener)), start_(post([this] { run(); })) {}

private:
    void run() {
        // The listener may drop the last handle to this transfer, which must outlive the calls
        // below.
        const auto keepAlive = shared_from_this();
        Bytes bytes;
        try {
            bytes = readLocal(url_);
        } catch (const Error& error) {
            finish();
            listener_.onError(error);
            return;
        }
        listener_.onProgress(std::ssize(bytes), std::ssize(bytes));
        // The progress listener may have cancelled the request, and then onComplete must not
        // follow.
        if (active()) {
            finish();
            listener_.onComplete(bytes);
        }
    }

    void onCancel() override { start_.cancel(); }

    std::string url_;
    FetchListener listener_;
    Handle start_;
};

} // namespace

Bytes readPackaged(const std::string& path) {
    if (const auto package = Directory::packageHolding(path))
        return package->read(path);
    throw Error("Cannot read " + path + ": No such packaged file", ErrorId::NotFound);
}

Handle fetch(Request request, FetchListener listener) {
    if (isWebUrl(request.url))
        return Handle(std::make_shared<HttpTransfer>(request, std::move(listener)));
    return Handle(std::make_shared<LocalTransfer>(std::move(request.url), std::move(listener)));
}

} // namespace runtime
