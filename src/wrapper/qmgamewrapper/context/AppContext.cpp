/*
 * Builds the settings object for one app store and loads that store's links to other apps.
 * `fromSettings` looks up a factory in a table; each factory fills a `Store` and passes it to
 * `make`, which moves it into a new context and calls `remainingSetup`. That builds the advert
 * addresses from the platform's name and starts fetching the packaged link list, which
 * `readDirectLinks` adds to `directLinks` when it arrives. Until then `findDirectLink` finds
 * nothing.
 */
#include "wrapper/qmgamewrapper/context/AppContext.h"

#include "runtime/net/Fetch.h"
#include "runtime/system/Descriptor.h"
#include "runtime/xml/XmlElement.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"
#include "wrapper/qmgamewrapper/urlHandlers/NabiURLHandler.h"
#include "wrapper/qmgamewrapper/urlHandlers/NookURLHandler.h"
#include "wrapper/qmgamewrapper/urlHandlers/SnappCloudURLHandler.h"
#include "wrapper/qmgamewrapper/urlHandlers/StandardURLHandler.h"
#include "wrapper/qmgamewrapper/urlHandlers/iOSURLHandler.h"

#include <algorithm>

namespace wrapper {

using namespace runtime;

namespace {

struct Choice {
    std::string_view setting;
    AppContextPtr (*factory)();
    std::string_view debugLine;
};

// Searched from the top for an exact, case-sensitive match. Values may share a factory: "nook" and
// "nookhub" both get the Nook context, and "appebee" gets Google Play's, so its platform name is
// "googleplay" and not "appebee".
constexpr Choice CHOICES[] = {
    {"nook", AppContext::nookContext, "Nook Context"},
    {"nookhub", AppContext::nookContext, "NookHub Context"},
    {"amazon", AppContext::amazonContext, "Amazon Context"},
    {"appworld", AppContext::appWorldContext, "AppWorld Context"},
    {"nabi", AppContext::nabiContext, "Nabi Context"},
    {"googleplay", AppContext::googlePlayContext, "Google Context"},
    {"tstore", AppContext::tstoreContext, "tStore Context"},
    {"appebee", AppContext::googlePlayContext, "appebee Context"},
    {"ark", AppContext::arkContext, "Ark Context"},
    {"meep", AppContext::meepContext, "Meep Context"},
    {"mobil8", AppContext::mobil8Context, "Mobil8 Context"},
    {"opera", AppContext::operaContext, "Opera Context"},
    {"synapsy", AppContext::synapsyContext, "Synapsy"},
    {"mobiroo", AppContext::mobirooContext, "Ark Context"},
    {"samsung", AppContext::samsungContext, "Samsung Context"},
    {"desktop", AppContext::desktopContext, "Desktop Context"},
    {"snappcloud", AppContext::snappCloudContext, "SnappCloud Context Created"},
    {"ios", AppContext::iOSContext, "iOS Context Created"},
};
// Kept out of the table, since its setting is not compared; only its factory and log line are
// used.
constexpr Choice UNKNOWN_CHOICE{{}, AppContext::desktopContext, "Unkown Context"};

/// Without the site the path alone would be opened as a local file, so the context then has no link.
std::string webLink(std::string_view siteSetting, const char* path) {
    const std::string site = buildSetting(siteSetting);
    return site.empty() ? AppContext::NO_LINK : site + path;
}

std::string amazonLink() {
    return webLink("amazonStoreSite", "/gp/mas/dl/android?p=");
}

} // namespace

// What a factory may set. The defaults suit a store without its own handler or link, so a factory
// names just what differs. One that left out `platform` would get 0, which is NOOK.
struct AppContext::Store {
    int platform;
    std::shared_ptr<IURLHandler> ownHandler;
    std::string link = NO_LINK;
    bool referrer = false;
    bool moreGames = true;
    bool testing = false;
};

AppContextPtr AppContext::fromSettings() {
    const auto found = std::ranges::find(CHOICES, ALSettings::getSetting("ctx").value_or(""), &Choice::setting);
    const Choice& choice = found == std::end(CHOICES) ? UNKNOWN_CHOICE : *found;
    QMGameWrapper::textDebug(choice.debugLine);
    return choice.factory();
}

AppContextPtr AppContext::nookContext() {
    return make({.platform = PlatformType::NOOK, .ownHandler = std::make_shared<NookURLHandler>()});
}

AppContextPtr AppContext::amazonContext() {
    return make({.platform = PlatformType::AMAZON, .link = amazonLink()});
}

AppContextPtr AppContext::desktopContext() {
    // `testing` makes `AppController` create the test console.
    return make({.platform = PlatformType::DESKTOP, .link = amazonLink(), .testing = true});
}

AppContextPtr AppContext::samsungContext() {
    return make({.platform = PlatformType::SAMSUNG, .link = "samsungapps://ProductDetail/"});
}

AppContextPtr AppContext::appWorldContext() {
    return make({.platform = PlatformType::APPWORLD});
}

AppContextPtr AppContext::nabiContext() {
    return make({.platform = PlatformType::NABI, .ownHandler = std::make_shared<NabiURLHandler>()});
}

AppContextPtr AppContext::googlePlayContext() {
    // `referrer` is read later, when the link list arrives, and adds `referrerSuffix` to each
    // address in it; `link` itself stays without the suffix.
    return make({.platform = PlatformType::GOOGLEPLAY,
                 .link = webLink("googlePlayStoreSite", "/store/apps/details?id="),
                 .referrer = true});
}

AppContextPtr AppContext::arkContext() {
    return make({.platform = PlatformType::ARK, .moreGames = false});
}

AppContextPtr AppContext::snappCloudContext() {
    return make({.platform = PlatformType::SNAPPCLOUD, .ownHandler = std::make_shared<SnappCloudURLHandler>()});
}

AppContextPtr AppContext::iOSContext() {
    return make({.platform = PlatformType::IOS, .ownHandler = std::make_shared<iOSURLHandler>()});
}

AppContextPtr AppContext::meepContext() {
    return make({.platform = PlatformType::MEEP, .link = "meepstore://details?id="});
}

AppContextPtr AppContext::mobirooContext() {
    // The servers and the packaged files know this store as "ark".
    return make({.platform = PlatformType::ARK});
}

AppContextPtr AppContext::tstoreContext() {
    return make({.platform = PlatformType::TSTORE});
}

AppContextPtr AppContext::synapsyContext() {
    return make({.platform = PlatformType::SYNAPSY, .link = webLink("synapsyStoreSite", "/kvrmobile/apk/")});
}

AppContextPtr AppContext::mobil8Context() {
    return make({.platform = PlatformType::MOBILE8, .moreGames = false});
}

AppContextPtr AppContext::operaContext() {
    return make({.platform = PlatformType::OPERA, .link = webLink("operaStoreSite", "/en_ua/?package=")});
}

std::string AppContext::referrerSuffix() {
    // "%3D" is an encoded "=", so for the id "abc" the value of `referrer` is "utm_source=abc".
    // The leading "&" needs an address that already has a query.
    return "&referrer=utm_source%3D" + ALSettings::applicationId();
}

// Public because `make_shared` calls it. A context built by this alone has the standard handler
// but no advert addresses, and loads no links.
AppContext::AppContext()
    : urlHandler(std::make_shared<StandardURLHandler>()), moreGamesBaseURL(buildSetting("moreGamesSite")) {}

std::optional<std::string> AppContext::findDirectLink(std::string_view packageName) const {
    const auto found = std::ranges::find(directLinks, packageName, &AppPurchasePageLinks::packageName);
    return found == directLinks.end() ? std::nullopt : std::optional(found->url);
}

void AppContext::openLink(std::string_view link) const {
    urlHandler->handleURL(SimpleURL::parseString(link));
}

// The platform and the referrer switch are set before `remainingSetup`, as the advert addresses
// and the link loader's callback read them.
AppContextPtr AppContext::make(Store store) {
    auto context = std::make_shared<AppContext>();
    context->platform = store.platform;
    // Without a handler of the store's own, the constructor's `StandardURLHandler` stays in place.
    if (store.ownHandler)
        context->urlHandler = std::move(store.ownHandler);
    context->defaultDirectLink = std::move(store.link);
    context->useReferrerInDirectLinks_ = store.referrer;
    context->useMoreGames = store.moreGames;
    context->testing = store.testing;
    context->remainingSetup();
    return context;
}

void AppContext::remainingSetup() {
    // For AMAZON the name is "amazon", giving "/selector/ads/?d=amazon" after the web root and
    // "ads/adverts-amazon.xml" for the packaged feed. Changing `platform` afterwards changes
    // neither.
    inGameAdURL = buildSetting("webRoot") + "/selector/ads/?d=" + getPlatformName();
    localAdURL = "ads/adverts-" + getPlatformName() + ".xml";
    // The completion callback uses a bare `this`, so the request must not outlive the context,
    // which holds its handle.
    directLinksLoader_ =
        fetch({.url = "app:/directLinks.xml"},
              {.onComplete = [this](const Bytes& document) { readDirectLinks(document); },
               .onError = [](const Error&) { QMGameWrapper::textDebug("Error loading direct link XML."); }});
}

void AppContext::readDirectLinks(std::string_view document) {
    QMGameWrapper::textDebug("links loaded");
    const std::string suffix = useReferrerInDirectLinks_ ? referrerSuffix() : "";
    // Links are looked up under the platform's name, so the document needs an element such as
    // "googleplay" with "link" children. An exception ends the loop but keeps the links already
    // added.
    try {
        for (const XmlElement& link : XmlElement::parse(document).child(getPlatformName()).children("link"))
            directLinks.push_back({link.attribute("name"), link.attribute("uri") + suffix});
    } catch (const std::exception&) {
        QMGameWrapper::textDebug("Could not parse direct link xml data.");
    }
}

} // namespace wrapper
