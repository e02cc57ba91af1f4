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
    void onData();
    void onFinished();
    void restartTimeout();
    void reportProgress();
    /// Releases the connection now and reports the outcome, the body or `failure`, as the next event.
    void end(std::optional<std::string> failure);
    void releaseReply();
    void onCancel() override;

    FetchListener listener_;
    double timeoutLength_;
    /// Owned by the application's network manager.
    QPointer<QNetworkReply> reply_;
    Bytes body_;
    std::int64_t total_ = 0;
    Handle timeout_;
    Handle progress_;
    Handle outcome_;
};

} // namespace runtime
