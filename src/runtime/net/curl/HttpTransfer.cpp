#include "runtime/net/curl/HttpTransfer.h"

#include "runtime/core/Text.h"
#include "runtime/core/time/Clock.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/net/Url.h"
#include "runtime/net/curl/TransferDriver.h"
#include "runtime/storage/Directory.h"
#include "runtime/system/Application.h"

#include <QLocale>
#include <QUrl>
#include <algorithm>
#include <array>
#include <map>

namespace runtime {
namespace {

constexpr int FIRST_FAILURE_STATUS = 400;
constexpr int MOST_REDIRECTS = 50;
constexpr std::array REDIRECT_STATUSES{301L, 302L, 303L, 305L, 307L, 308L};
constexpr char NO_ANSWER[] = "The connection closed before an answer came";

/// When data last came from each server.
std::map<std::string, double>& lastArrivals() {
    struct Arrivals {
        std::map<std::string, double> byServer;
    };
    return Application::current().facility<Arrivals>().byServer;
}

bool breaksLine(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

/// Read leniently: blanks and other bytes that an address may not hold are percent-encoded, and escapes stay.
QUrl parsed(const std::string& url) {
    return QUrl(QString::fromStdString(url));
}

std::string encoded(const QUrl& url) {
    return url.toEncoded().toStdString();
}

/// The system's language, then English, then any, as servers have always been told.
std::string acceptedLanguages() {
    const QString locale = QLocale::system().name().replace('_', '-');
    if (locale == "C")
        return "en,*";
    return (locale.startsWith("en-") ? locale + ",*" : locale + ",en,*").toStdString();
}

bool isSecure(std::string_view url) {
    return toLower(url.substr(0, 6)) == "https:";
}

} // namespace

HttpTransfer::HttpTransfer(const Request& request, FetchListener listener)
    : listener_(std::move(listener)), timeoutLength_(request.timeout), method_(request.method),
      headers_(request.headers), requestBody_(request.body), contentType_(request.contentType) {
    if (std::ranges::any_of(request.headers, breaksLine)) {
        end("A header holds a line break");
        return;
    }
    const QUrl url = parsed(request.url);
    server_ = url.authority().toStdString();
    easy_ = curl_easy_init();
    if (!easy_) {
        end("The network library has no memory left");
        return;
    }
    driver_ = &Application::current().facility<TransferDriver>();

    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // The system's certificates must vouch for the server, under the name that the address gives.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Mozilla/5.0");
    // Every encoding that the library can decode; the listener gets the decoded body.
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    // Cookies are kept in memory for as long as the application runs.
    curl_easy_setopt(easy_, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, onRequest);
    curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    send(encoded(url));
    setDeadline(elapsedTime() + timeoutLength_);
}

HttpTransfer::~HttpTransfer() {
    releaseHandle();
}

void HttpTransfer::send(const std::string& url) {
    url_ = url;
    sent_ = false;
    hasLocation_ = false;
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());

    curl_slist* list = nullptr;
    const auto add = [&list](const std::string& line) { list = curl_slist_append(list, line.c_str()); };
    const auto given = [this](std::string_view name) {
        return std::ranges::any_of(headers_, [&](const auto& header) { return toLower(header.first) == name; });
    };
    for (const auto& [name, value] : headers_) {
        if (method_ == Request::Method::Post && toLower(name) == "content-type")
            continue;
        // "Name:" alone would take the header away.
        add(value.empty() ? name + ";" : name + ": " + value);
    }
    if (!given("accept-language"))
        add("Accept-Language: " + acceptedLanguages());
    // The library would add "Accept: */*", which servers have not been sent.
    if (!given("accept"))
        add("Accept:");
    if (method_ == Request::Method::Post) {
        add("Content-Type: " + contentType_);
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody_.size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, requestBody_.data());
    } else {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    }
    // Without it a large body would wait for the server to agree to take it.
    add("Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, list);
    headerList_.reset(list);

    driver_->add(easy_, *this);
}

void HttpTransfer::ended(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    const char* target = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &target);

    // The library's texts quote no address, whose query may hold what must not reach a log.
    if (failure_)
        end(std::exchange(failure_, std::nullopt));
    else if (status >= FIRST_FAILURE_STATUS)
        end("HTTP status " + std::to_string(status));
    else if (result == CURLE_GOT_NOTHING)
        end(NO_ANSWER);
    else if (result != CURLE_OK)
        end(curl_easy_strerror(result));
    else if (!redirects())
        end(std::nullopt);
    else if (!target)
        end("The server redirected to an address that cannot be read");
    else
        follow(target, status);
}

void HttpTransfer::follow(const std::string& target, long status) {
    if (++redirectCount_ > MOST_REDIRECTS) {
        end("The server redirected too many times");
        return;
    }
    if (!isWebUrl(target)) {
        end("The server redirected away from the web");
        return;
    }
    if (isSecure(url_) && !isSecure(target)) {
        end("The server redirected from https to http");
        return;
    }
    // As browsers do: only these two repeat the request as it was; the others fetch the new address.
    if (status != 307 && status != 308)
        method_ = Request::Method::Get;
    driver_->remove(easy_);
    send(encoded(parsed(target)));
}

void HttpTransfer::abandon() {
    driver_ = nullptr;
}

int HttpTransfer::onRequest(void* pointer, char*, char*, int, int) {
    auto& transfer = *static_cast<HttpTransfer*>(pointer);
    // The library sends a request again, on a new connection, only when the one it used closed without an answer.
    if (std::exchange(transfer.sent_, true)) {
        transfer.failure_ = NO_ANSWER;
        return CURL_PREREQFUNC_ABORT;
    }
    transfer.allowForQueue();
    transfer.queued_ = false;
    return CURL_PREREQFUNC_OK;
}

std::size_t HttpTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* pointer) {
    auto& transfer = *static_cast<HttpTransfer*>(pointer);
    const std::string line = toLower(std::string_view(data, size * count));
    // Each answer, an interim one too, begins with its status line.
    if (line.starts_with("http/"))
        transfer.hasLocation_ = false;
    else if (line.starts_with("location:"))
        transfer.hasLocation_ = true;
    return size * count;
}

std::size_t HttpTransfer::onData(char* data, std::size_t size, std::size_t count, void* pointer) {
    return static_cast<HttpTransfer*>(pointer)->take(data, size * count);
}

std::size_t HttpTransfer::take(const char* data, std::size_t size) {
    // The body of a redirect is not the answer.
    if (redirects())
        return size;
    body_.append(data, size);
    curl_off_t length = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    total_ = std::max<std::int64_t>(0, length);
    if (std::max<std::int64_t>(total_, std::ssize(body_)) > Directory::MAX_FILE_SIZE) {
        failure_ = "The answer is too large";
        return CURL_WRITEFUNC_ERROR;
    }
    lastArrivals()[server_] = elapsedTime();
    setDeadline(elapsedTime() + timeoutLength_);
    if (!progress_.active())
        progress_ = post([this] { reportProgress(); });
    return size;
}

bool HttpTransfer::redirects() const {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return hasLocation_ && std::ranges::find(REDIRECT_STATUSES, status) != REDIRECT_STATUSES.end();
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
    if (!queued_ || arrival == lastArrivals().end() || arrival->second + timeoutLength_ <= deadline_)
        return false;
    setDeadline(arrival->second + timeoutLength_);
    return true;
}

void HttpTransfer::reportProgress() {
    listener_.onProgress(std::ssize(body_), total_);
}

void HttpTransfer::end(std::optional<std::string> failure) {
    releaseHandle();
    outcome_ = post([this, failure = std::move(failure)] {
        const auto keepAlive = shared_from_this();
        finish();
        if (failure)
            listener_.onError(Error(*failure, ErrorId::InputOutput));
        else
            listener_.onComplete(std::exchange(body_, {}));
    });
}

void HttpTransfer::releaseHandle() {
    timeout_.cancel();
    if (CURL* const easy = std::exchange(easy_, nullptr)) {
        if (driver_)
            driver_->remove(easy);
        curl_easy_cleanup(easy);
    }
    headerList_.reset();
}

void HttpTransfer::onCancel() {
    releaseHandle();
    progress_.cancel();
    outcome_.cancel();
}

} // namespace runtime
