#pragma once

#include <curl/curl.h>

#include <QTimer>
#include <map>
#include <memory>

class QSocketNotifier;

namespace runtime {

class HttpTransfer;

/// Runs the library's transfers of one application on the event thread. It watches their sockets and the library's
/// timer through the event loop, so a transfer hears that it has ended only from there, never inside the call that
/// started it.
class TransferDriver {
public:
    TransferDriver();
    TransferDriver(const TransferDriver&) = delete;
    TransferDriver& operator=(const TransferDriver&) = delete;
    /// Stops the transfers that are left, which hear nothing more.
    ~TransferDriver();

    /// Starts a handle of the library, which shares cookies with the others. The transfer hears when it ends.
    void add(CURL* easy, HttpTransfer& transfer);
    /// Stops it, if it runs, and forgets it. After this the handle can be changed and added again, or cleaned up.
    void remove(CURL* easy);

private:
    struct Watch {
        std::unique_ptr<QSocketNotifier> read;
        std::unique_ptr<QSocketNotifier> write;
    };

    static int onSocket(CURL* easy, curl_socket_t socket, int what, void* driver, void* socketData);
    static int onTimer(CURLM* multi, long milliseconds, void* driver);
    Watch& watch(curl_socket_t socket);
    void act(curl_socket_t socket, int events);
    void tellEnded();

    CURLM* multi_;
    CURLSH* cookies_;
    QTimer timer_;
    std::map<curl_socket_t, Watch> watches_;
    std::map<CURL*, HttpTransfer*> transfers_;
};

} // namespace runtime
