#include "runtime/web/webengine/ConfinedPage.h"

#include <QHostAddress>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <algorithm>
#include <array>

namespace runtime {
namespace {

/// The error code of a load that a cancelled navigation has cut off.
constexpr int ABORTED = -3;

constexpr std::array WEB_SCHEMES{"http", "https"};
/// Content that the page has made itself.
constexpr std::array INLINE_SCHEMES{"about", "blob", "data", "javascript"};
constexpr std::array LOCAL_SCHEMES{"file", "filesystem", "qrc", "chrome", "devtools", "view-source"};

bool hasScheme(const QUrl& url, const auto& schemes) {
    return std::ranges::any_of(schemes, [&](const char* scheme) { return url.scheme() == scheme; });
}

/// QUrl takes a store link's product number, as in "nookdetails://2940043", for an IP address. This puts it back.
std::string linkText(const QUrl& link) {
    QString text = link.toString(QUrl::FullyEncoded);
    const QHostAddress address(link.host());
    if (!hasScheme(link, WEB_SCHEMES) && address.protocol() == QAbstractSocket::IPv4Protocol)
        text.replace(text.indexOf(link.host()), link.host().size(), QString::number(address.toIPv4Address()));
    return text.toStdString();
}

} // namespace

ConfinedPage::ConfinedPage(QWebEngineProfile& profile, QUrl home, Browser::Listener listener)
    : QWebEnginePage(&profile), home_(std::move(home)), listener_(std::move(listener)) {
    // The engine gives an address without a path the path "/".
    if (home_.path().isEmpty())
        home_.setPath("/");
    confine();
    connect(this, &QWebEnginePage::loadingChanged, this, &ConfinedPage::onLoadingChanged);
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](const QWebEngineNewWindowRequest& request) { reportLink(request.requestedUrl()); });
    connect(this, &QWebEnginePage::renderProcessTerminated, this,
            [this] { listener_.onFailed("The page's process has ended"); });

    if (home_.isValid())
        load(home_);
    else
        listener_.onFailed(home_.errorString().toStdString());
}

void ConfinedPage::confine() {
    using Settings = QWebEngineSettings;
    for (const auto ability : {Settings::LocalContentCanAccessFileUrls, Settings::NavigateOnDropEnabled,
                               Settings::JavascriptCanAccessClipboard, Settings::PluginsEnabled,
                               Settings::PdfViewerEnabled, Settings::ErrorPageEnabled})
        settings()->setAttribute(ability, false);
    // Without this, a store's link would never reach acceptNavigationRequest(), which refuses it.
    settings()->setUnknownUrlSchemePolicy(Settings::AllowAllUnknownUrlSchemes);
}

bool ConfinedPage::arrived() const {
    return hasScheme(history()->currentItem().url(), WEB_SCHEMES);
}

bool ConfinedPage::acceptNavigationRequest(const QUrl& target, NavigationType, bool isMainFrame) {
    const bool web = hasScheme(target, WEB_SCHEMES);
    if (!isMainFrame)
        return web || hasScheme(target, INLINE_SCHEMES);

    // Until a document has arrived, only the server can send the page elsewhere.
    if (web && (target == home_ || !arrived())) {
        loading_ = true;
        return true;
    }
    reportLink(target);
    return false;
}

void ConfinedPage::onLoadingChanged(const QWebEngineLoadingInfo& load) {
    if (load.status() == QWebEngineLoadingInfo::LoadStartedStatus || !std::exchange(loading_, false))
        return;
    const bool cutOffByLink = load.errorCode() == ABORTED && arrived();
    if (load.status() == QWebEngineLoadingInfo::LoadSucceededStatus || cutOffByLink)
        listener_.onLoaded();
    else
        listener_.onFailed(load.errorString().toStdString());
}

void ConfinedPage::reportLink(const QUrl& target) const {
    if (target.isValid() && !hasScheme(target, INLINE_SCHEMES) && !hasScheme(target, LOCAL_SCHEMES))
        listener_.onLink(linkText(target));
}

} // namespace runtime
