#pragma once

#include "runtime/extensions/Sdk.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace wrapper {

/// The ad connector, a native component that does its own mediation. Each operation is the native call of its name.
class Mirrim : public runtime::Sdk {
    struct Permit {};

public:
    static constexpr char EXTENSION_ID[] = "com.kvr.airconnector";

    using Text = std::optional<std::string>;

    /// Its first use initialises the connector.
    static Mirrim& getInstance();

    /// Throws an Error: there is only the one of getInstance().
    Mirrim();
    explicit Mirrim(Permit);

    /// Every later status is raised on it as a MirrimEvent. Those before the first call are dropped.
    void setEventDispatcher(std::shared_ptr<runtime::EventDispatcher> source) { mEventDispatcher_ = std::move(source); }

    void showInterstitialAd() const { call("showInterstitialAd"); }

    void loadSuccessAd(const Text& achievement, const Text& reward, bool useGameGUI) const {
        call("loadSuccessAd", {achievement, reward, useGameGUI});
    }
    void showSuccessAd(std::string_view tag, const Text& filterName) const { call("showSuccessAd", {tag, filterName}); }
    void loadHelperAd(const Text& caption, const Text& enticementText, const Text& reward, const Text& buttonLabel,
                      bool useGameGUI) const {
        call("loadHelperAd", {caption, enticementText, reward, buttonLabel, useGameGUI});
    }
    void showHelperAd(std::string_view tag, const Text& filterName) const { call("showHelperAd", {tag, filterName}); }
    void loadNeutralAd(const Text& caption, const Text& body, bool useGameGUI) const {
        call("loadNeutralAd", {caption, body, useGameGUI});
    }
    void showNeutralAd(std::string_view tag, const Text& filterName) const { call("showNeutralAd", {tag, filterName}); }

    // These give a name to the ads of a kind that match the keywords.
    void filterSuccessAds(const Text& filterName, std::string_view filterKeywords) const {
        call("filterSuccessAds", {filterName, filterKeywords});
    }
    void filterHelperAds(const Text& filterName, std::string_view filterKeywords) const {
        call("filterHelperAds", {filterName, filterKeywords});
    }
    void filterNeutralAds(const Text& filterName, std::string_view filterKeywords) const {
        call("filterNeutralAds", {filterName, filterKeywords});
    }

    // These are about the kind's next ad under the filter. An ad that provides a GUI brings its own opt-in.
    Text getSuccessAdNetworkName(const Text& filterName) const {
        return call("getSuccessAdNetworkName", {filterName}).toOptionalText();
    }
    Text getSuccessAdNetworkType(const Text& filterName) const {
        return call("getSuccessAdNetworkType", {filterName}).toOptionalText();
    }
    Text getSuccessAdNetworkTags(const Text& filterName) const {
        return call("getSuccessAdNetworkTags", {filterName}).toOptionalText();
    }
    bool doesSuccessAdProvideGUI(const Text& filterName) const {
        return call("doesSuccessAdProvideGUI", {filterName}).toFlag();
    }
    Text getHelperAdNetworkName(const Text& filterName) const {
        return call("getHelperAdNetworkName", {filterName}).toOptionalText();
    }
    Text getHelperAdNetworkType(const Text& filterName) const {
        return call("getHelperAdNetworkType", {filterName}).toOptionalText();
    }
    Text getHelperAdNetworkTags(const Text& filterName) const {
        return call("getHelperAdNetworkTags", {filterName}).toOptionalText();
    }
    bool doesHelperAdProvideGUI(const Text& filterName) const {
        return call("doesHelperAdProvideGUI", {filterName}).toFlag();
    }
    Text getNeutralAdNetworkName(const Text& filterName) const {
        return call("getNeutralAdNetworkName", {filterName}).toOptionalText();
    }
    Text getNeutralAdNetworkType(const Text& filterName) const {
        return call("getNeutralAdNetworkType", {filterName}).toOptionalText();
    }
    Text getNeutralAdNetworkTags(const Text& filterName) const {
        return call("getNeutralAdNetworkTags", {filterName}).toOptionalText();
    }
    bool doesNeutralAdProvideGUI(const Text& filterName) const {
        return call("doesNeutralAdProvideGUI", {filterName}).toFlag();
    }

    void reportAchievement(std::string_view achievementName) const { call("reportAchievement", {achievementName}); }
    void reportPurchase(std::string_view productName, double productPrice) const {
        call("reportPurchase", {productName, productPrice});
    }
    void showMoreGames() const { call("showMoreGames"); }
    void showNewsletter() const { call("showNewsletter"); }
    void showGameCatalogue() const { call("showGameCatalogue"); }
    void suspendAdsForHours(std::int32_t hours) const { call("suspendAdsForHours", {hours}); }

    void enableLocalNotification(std::string_view message) const { call("enableLocalNotification", {message}); }
    void disableLocalNotification() const { call("disableLocalNotification"); }
    bool arePushNotificationsAvailable() const { return call("arePushNotificationsAvailable").toFlag(); }
    void setPushNotificationsChannel(std::string_view channel) const { call("setPushNotificationsChannel", {channel}); }
    void enablePushNotifications() const { call("enablePushNotifications"); }
    void disablePushNotifications() const { call("disablePushNotifications"); }

    void enterGameScreen(std::string_view name, bool allowOverlays) const {
        call("enterGameScreen", {name, allowOverlays});
    }
    void leaveGameScreen() const { call("leaveGameScreen"); }

    void setSuccessAdsAutoMode(const Text& achievement, const Text& reward, bool useGameGUI) const {
        call("setSuccessAdsAutoMode", {achievement, reward, useGameGUI});
    }
    void setHelperAdsAutoMode(const Text& caption, const Text& enticementText, const Text& reward,
                              const Text& buttonLabel, bool useGameGUI) const {
        call("setHelperAdsAutoMode", {caption, enticementText, reward, buttonLabel, useGameGUI});
    }
    void setNeutralAdsAutoMode(const Text& caption, const Text& body, bool useGameGUI) const {
        call("setNeutralAdsAutoMode", {caption, body, useGameGUI});
    }
    /// From here on the connector loads ads, and reports which are ready.
    void rewardedAdSetupComplete() const { call("rewardedAdSetupComplete"); }

private:
    std::shared_ptr<runtime::EventDispatcher> mEventDispatcher_;
    runtime::Handle statusListener_;
};

} // namespace wrapper
