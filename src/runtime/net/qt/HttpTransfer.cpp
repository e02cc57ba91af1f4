/*
 * Runs one web request on Qt's network manager and turns the reply's signals into listener events.
 * The constructor sends the request; data extends the deadline and fills the body, and a finish, a
 * time-out or an oversized answer leads to end(). That releases the reply at once and posts the
 * outcome. Arrival times are shared by server across the application, so a request that waits
 * behind others is not timed out while they make progress.
 */
#include "runtime/net/qt/HttpTransfer.h"

#include "runtime/core/time/Clock.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/storage/Directory.h"
#include "runtime/system/Application.h"

#include <QNetworkAccessManager>
#include <algorithm>
#include <map>

namespace runtime {
namespace {

constexpr int FIRST_FAILURE_STATUS = 400;

/// When data last came from each server.
std::map<std::string, double>& lastArrivals() {
    struct Arrivals {
        std::map<std::string, double> byServer;
    };
    return Application::current().facility<Arrivals>().byServer;
}

bool breaksLine(const std::pair<std::string, std::string>& header) {
    // A line break would let one header turn into two, so name and value are searched together.
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

QNetworkReply* send(const Request& request) {
    QNetworkRequest outgoing(QUrl(QString::fromStdString(request.url)));
    // An empty value must not be a null array, which would remove the header.
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray(value.c_str()));

    auto& network = Application::current().facility<QNetworkAccessManager>();
    if (request.method == Request::Method::Get)
        return network.get(outgoing);
    // Set after the request's own headers, so for a POST contentType replaces a Content-Type given
    // among them.
    outgoing.setRawHeader("Content-Type", QByteArray::fromStdString(request.contentType));
    return network.post(outgoing, QByteArray::fromStdString(request.body));
}

} // namespace

HttpTransfer::HttpTransfer(const Request& request, FetchListener listener)
    : listener_(std::move(listener)), timeoutLength_(request.timeout) {
    // Checked before anything is sent. The failure still reaches the listener as an event, after
    // the constructor has returned.
    if (std::ranges::any_of(request.headers, breaksLine)) {
        end("A header holds a line break");
        return;
    }
    reply_ = send(request);
    // Host and port, as in "example.com:8080", form the key of lastArrivals(), so progress on
    // another port does not count.
    server_ = reply_->url().authority().toStdString();
    QObject::connect(reply_, &QNetworkReply::requestSent, reply_, [this] { onSent(); });
    QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] { onData(); });
    QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { onFinished(); });
    setDeadline(elapsedTime() + timeoutLength_);
}

void HttpTransfer::onSent() {
    // Must come before queued_ is cleared, since afterwards it grants no more time.
    allowForQueue();
    queued_ = false;
}

void HttpTransfer::onData() {
    const QByteArray data = reply_->readAll();
    body_.append(data.constData(), static_cast<std::size_t>(data.size()));
    total_ = std::max<std::int64_t>(0, reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    // Tests the announced length as well as the bytes held, so an oversized answer can end with
    // its first piece.
    if (std::max<std::int64_t>(total_, std::ssize(body_)) > Directory::MAX_FILE_SIZE) {
        end("The answer is too large");
        return;
    }
    lastArrivals()[server_] = elapsedTime();
    setDeadline(elapsedTime() + timeoutLength_);
    // One report is pending at a time. Pieces that arrive before it runs are covered by it, as it
    // reads the sizes only then.
    if (!progress_.active())
        progress_ = post([this] { reportProgress(); });
}

void HttpTransfer::onFinished() {
    // The library's text for a bad status quotes the address, whose query may hold what must not reach a log.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an HTTP answer the attribute is missing and status is 0, so the connection's own
    // error is reported below.
    if (status >= FIRST_FAILURE_STATUS)
        end("HTTP status " + std::to_string(status));
    else if (reply_->error() != QNetworkReply::NoError)
        end(reply_->errorString().toStdString());
    else
        end(std::nullopt);
}

void HttpTransfer::setDeadline(double time) {
    deadline_ = time;
    timeout_ = Application::current().scheduler().callAt(time, [this] {
        if (!allowForQueue())
            end("The server did not answer in time");
    });
}

bool HttpTransfer::allowForQueue() {
    const auto arrival = lastArrivals().find(server_);
    // With a timeout of 30000 and a start at 0, the deadline is 30000. If another request got data
    // at 12000, it moves to 42000. When nothing more has come by then, 12000 + 30000 is no later
    // than the deadline, and the request fails.
    if (!queued_ || arrival == lastArrivals().end() || arrival->second + timeoutLength_ <= deadline_)
        return false;
    setDeadline(arrival->second + timeoutLength_);
    return true;
}

void HttpTransfer::reportProgress() {
    listener_.onProgress(std::ssize(body_), total_);
}

void HttpTransfer::end(std::optional<std::string> failure) {
    // Comes first, so that neither the time-out nor a signal of the reply can report a second
    // outcome.
    releaseReply();
    outcome_ = post([this, failure = std::move(failure)] {
        // Taken inside the event, not in end(), which may run in the constructor, where no shared
        // owner exists yet. It keeps the transfer alive if the listener drops its handle.
        const auto keepAlive = shared_from_this();
        finish();
        if (failure)
            listener_.onError(Error(*failure, ErrorId::InputOutput));
        else
            listener_.onComplete(std::exchange(body_, {}));
    });
}

void HttpTransfer::releaseReply() {
    timeout_.cancel();
    if (QNetworkReply* const reply = std::exchange(reply_, nullptr)) {
        // Disconnected before abort(), which emits finished at once and would lead into
        // onFinished() with reply_ already null.
        QObject::disconnect(reply, &QNetworkReply::requestSent, reply, nullptr);
        QObject::disconnect(reply, &QNetworkReply::readyRead, reply, nullptr);
        QObject::disconnect(reply, &QNetworkReply::finished, reply, nullptr);
        reply->abort();
        // This may run inside one of the reply's own signals, where deleting it directly would be
        // an error.
        reply->deleteLater();
    }
}

void HttpTransfer::onCancel() {
    releaseReply();
    progress_.cancel();
    // Covers a cancel between end() and its event: the listener then hears of no outcome.
    outcome_.cancel();
}

} // namespace runtime
