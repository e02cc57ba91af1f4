#pragma once

#include "runtime/net/Fetch.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace runtime {

class TransferDriver;

/// One web request. What the network library reports reaches the listener as events of the scheduler.
///
/// The request is sent once: when a connection closes before any answer, the library would send it again on a new
/// one, which a server may count twice. It fails instead. Redirects are followed here, so that none leads from https
/// to http or away from the web.
class HttpTransfer : public Registration, public std::enable_shared_from_this<HttpTransfer> {
public:
    HttpTransfer(const Request& request, FetchListener listener);
    ~HttpTransfer() override;

    /// From the driver: the library has ended the transfer with this result.
    void ended(CURLcode result);
    /// From the driver that goes away first: nothing more is heard.
    void abandon();

private:
    struct HeaderList {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };

    void send(const std::string& url);
    void follow(const std::string& target, long status);
    static int onRequest(void* transfer, char*, char*, int, int);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* transfer);
    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* transfer);
    std::size_t take(const char* data, std::size_t size);
    bool redirects() const;

    void setDeadline(double time);
    /// Moves the deadline for the time spent behind other requests that the server was answering, if there was any.
    bool allowForQueue();
    void reportProgress();
    /// Releases the connection now and reports the outcome, the body or `failure`, as the next event.
    void end(std::optional<std::string> failure);
    void releaseHandle();
    void onCancel() override;

    FetchListener listener_;
    double timeoutLength_;
    Request::Method method_;
    std::vector<std::pair<std::string, std::string>> headers_;
    Bytes requestBody_;
    std::string contentType_;
    /// The host and port.
    std::string server_;
    TransferDriver* driver_ = nullptr;
    CURL* easy_ = nullptr;
    std::unique_ptr<curl_slist, HeaderList> headerList_;
    /// The address asked now, after any redirects.
    std::string url_;
    int redirectCount_ = 0;
    /// Whether the request to this address has gone out.
    bool sent_ = false;
    /// Whether the answer that is arriving names another address.
    bool hasLocation_ = false;
    /// A failure seen inside the library's calls, which ends the transfer when the library has stopped it.
    std::optional<std::string> failure_;
    /// The network library opens only a few connections to one server; further requests wait for one.
    bool queued_ = true;
    double deadline_ = 0;
    Bytes body_;
    std::int64_t total_ = 0;
    Handle timeout_;
    Handle progress_;
    Handle outcome_;
};

} // namespace runtime
