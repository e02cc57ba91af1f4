#pragma once

#include "runtime/core/Handle.h"
#include "wrapper/qmgamewrapper/context/AppPurchasePageLinks.h"
#include "wrapper/qmgamewrapper/context/PlatformType.h"
#include "wrapper/qmgamewrapper/urlHandlers/IURLHandler.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wrapper {

class AppContext;
using AppContextPtr = std::shared_ptr<AppContext>;

/// What differs between the builds for the various app stores. Each factory starts loading the direct links.
class AppContext {
public:
    /// The `defaultDirectLink` of a context that has none.
    static constexpr char NO_LINK[] = "NA";

    /// Runs the factory that setting "ctx" names, the desktop's for any other value, and logs the choice.
    static AppContextPtr fromSettings();

    static AppContextPtr nookContext();
    static AppContextPtr amazonContext();
    static AppContextPtr desktopContext();
    static AppContextPtr samsungContext();
    static AppContextPtr appWorldContext();
    static AppContextPtr nabiContext();
    static AppContextPtr googlePlayContext();
    static AppContextPtr arkContext();
    static AppContextPtr snappCloudContext();
    static AppContextPtr iOSContext();
    static AppContextPtr meepContext();
    static AppContextPtr mobirooContext();
    static AppContextPtr tstoreContext();
    static AppContextPtr synapsyContext();
    static AppContextPtr mobil8Context();
    static AppContextPtr operaContext();

    /// What a store link ends in to name this app as the referrer.
    static std::string referrerSuffix();

    AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    std::string getPlatformName() const { return PlatformType::platformToString(platform); }
    /// The address of the first direct link of exactly this package.
    std::optional<std::string> findDirectLink(std::string_view packageName) const;
    /// Splits the link and hands it to `urlHandler`.
    void openLink(std::string_view link) const;

    int platform = PlatformType::DESKTOP;
    std::shared_ptr<IURLHandler> urlHandler;
    /// How far down the stage the centred game or picker lies.
    int yOffset = 0;
    bool wrapperTapToResume = false;
    bool skipSplash = false;
    bool testing = false;
    bool useMoreGames = true;
    std::optional<std::string> developer;
    std::string moreGamesBaseURL;
    /// Empty until "directLinks.xml" has loaded.
    std::vector<AppPurchasePageLinks> directLinks;
    /// The house-advert feed on the maker's site, and the packaged one that stands in for it.
    std::string inGameAdURL;
    std::string localAdURL;
    /// A store link that lacks only the package name.
    std::string defaultDirectLink = NO_LINK;

private:
    struct Store;

    static AppContextPtr make(Store store);
    void remainingSetup();
    void readDirectLinks(std::string_view document);

    bool useReferrerInDirectLinks_ = false;
    runtime::Handle directLinksLoader_;
};

} // namespace wrapper
