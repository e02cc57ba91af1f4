#pragma once

#include "runtime/net/Fetch.h"

#include <QNetworkReply>
#include <QPointer>
#include <memory>
#include <optional>

namespace runtime {

/// One web request. What the network library signals reaches the listener as events of the scheduler.
class HttpTransfer : public Registration, public std::enable_shared_from_this<HttpTransfer> {
public:
    HttpTransfer(const Request& request, FetchListener listener);

private:
    void onSent();
    void onData();
    void onFinished();
    void setDeadline(double time);
    /// Moves the deadline for the time spent behind other requests that the server was answering, if there was any.
    bool allowForQueue();
    void reportProgress();
    /// Releases the connection now and reports the outcome, the body or `failure`, as the next event.
    void end(std::optional<std::string> failure);
    void releaseReply();
    void onCancel() override;

    FetchListener listener_;
    double timeoutLength_;
    /// The host and port.
    std::string server_;
    /// The network library opens only a few connections to one server; further requests wait for one.
    bool queued_ = true;
    double deadline_ = 0;
    /// Owned by the application's network manager.
    QPointer<QNetworkReply> reply_;
    Bytes body_;
    std::int64_t total_ = 0;
    Handle timeout_;
    Handle progress_;
    Handle outcome_;
};

} // namespace runtime
