/*
 * Connects curl's multi interface to the Qt event loop. Through onSocket() and onTimer() curl says
 * what it waits for; the notifiers and the timer then call act(), which lets curl work and passes
 * finished transfers to tellEnded(). The map from handle to transfer decides who hears of an end,
 * so a transfer must be removed before it or its handle is destroyed. One share object gives the
 * handles common cookies.
 */
#include "runtime/net/curl/TransferDriver.h"

#include "runtime/core/Error.h"
#include "runtime/net/curl/HttpTransfer.h"

#include <QSocketNotifier>
#include <algorithm>
#include <limits>
#include <utility>

namespace runtime {
namespace {

/// Further requests to a server wait for one of these connections.
constexpr long CONNECTIONS_PER_SERVER = 6;

void startLibrary() {
    // Once for the process: the state it makes serves every application that follows.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The result is kept, so after a failed start each later driver throws as well.
    if (started != CURLE_OK)
        throw Error(std::string("The network library did not start: ") + curl_easy_strerror(started),
                    ErrorId::InputOutput);
}

} // namespace

TransferDriver::TransferDriver() {
    startLibrary();
    multi_ = curl_multi_init();
    cookies_ = curl_share_init();
    curl_share_setopt(cookies_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, onSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, onTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, CONNECTIONS_PER_SERVER);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

TransferDriver::~TransferDriver() {
    // The map is emptied first, so a remove() for one of these handles would find nothing to do.
    for (const auto& [easy, transfer] : std::exchange(transfers_, {})) {
        curl_multi_remove_handle(multi_, easy);
        // The easy handles belong to the transfers and may outlive this driver. curl refuses to
        // clean up a share that a handle still uses.
        curl_easy_setopt(easy, CURLOPT_SHARE, nullptr);
        transfer->abandon();
    }
    // Closing the remaining connections may still call onSocket(), which needs watches_, so this
    // happens before the members are destroyed.
    curl_multi_cleanup(multi_);
    curl_share_cleanup(cookies_);
}

void TransferDriver::add(CURL* easy, HttpTransfer& transfer) {
    curl_easy_setopt(easy, CURLOPT_SHARE, cookies_);
    transfers_[easy] = &transfer;
    // The library asks for its timer, which calls back from the event loop.
    curl_multi_add_handle(multi_, easy);
}

void TransferDriver::remove(CURL* easy) {
    // Makes a second call harmless, as when a transfer is released after it was already removed.
    if (transfers_.erase(easy) == 0)
        return;
    curl_multi_remove_handle(multi_, easy);
    curl_easy_setopt(easy, CURLOPT_SHARE, nullptr);
}

int TransferDriver::onSocket(CURL*, curl_socket_t socket, int what, void* driver, void*) {
    // A notifier is only switched off, never deleted, as this may run inside its own signal.
    const Watch& watch = static_cast<TransferDriver*>(driver)->watch(socket);
    // CURL_POLL_REMOVE matches neither line, so it switches both notifiers off.
    watch.read->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    watch.write->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    return 0;
}

int TransferDriver::onTimer(CURLM*, long milliseconds, void* driver) {
    QTimer& timer = static_cast<TransferDriver*>(driver)->timer_;
    // curl passes -1 to drop its timer, and 0 to be called as soon as possible. Longer waits than
    // an int can hold are shortened; curl then simply asks again.
    if (milliseconds < 0)
        timer.stop();
    else
        timer.start(static_cast<int>(std::min<long>(milliseconds, std::numeric_limits<int>::max())));
    return 0;
}

TransferDriver::Watch& TransferDriver::watch(curl_socket_t socket) {
    // The entry stays when a socket closes, and its notifiers serve again when the system reuses
    // the number. References into a map stay valid as others are added.
    Watch& watch = watches_[socket];
    if (!watch.read) {
        watch.read = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        watch.write = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Write);
        QObject::connect(watch.read.get(), &QSocketNotifier::activated,
                         [this, socket] { act(socket, CURL_CSELECT_IN); });
        QObject::connect(watch.write.get(), &QSocketNotifier::activated,
                         [this, socket] { act(socket, CURL_CSELECT_OUT); });
    }
    return watch;
}

void TransferDriver::act(curl_socket_t socket, int events) {
    int running = 0;
    curl_multi_socket_action(multi_, socket, events, &running);
    tellEnded();
}

// ended() may remove the handle, clean it up or add it again for a redirect. The loop therefore
// holds no iterator or message across that call and asks curl afresh each time.
void TransferDriver::tellEnded() {
    int left = 0;
    while (const CURLMsg* const message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // The message is gone once its handle is removed, which the transfer may do.
        const CURLcode result = message->data.result;
        const auto found = transfers_.find(message->easy_handle);
        if (found != transfers_.end())
            found->second->ended(result);
    }
}

} // namespace runtime
