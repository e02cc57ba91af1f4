#pragma once

#include "wrapper/ShellTest.h"
#include "wrapper/qmgamewrapper/adservices/AdNetworkBase.h"
#include "wrapper/qmgamewrapper/adservices/IInterstitialAdManager.h"
#include "wrapper/qmgamewrapper/adservices/IRewardAdManager.h"

namespace wrapper {

/// The whole wrapper with its real ad managers.
class AdsTest : public ShellTest {
public:
    using Lines = std::vector<std::string>;
    using Settings = std::map<std::string, std::string>;

    static constexpr char COMPLETE[] = "rewardVideoComplete";
    static constexpr char FAIL[] = "rewardVideoFail";

    /// Boots with one scripted SDK, which is supported; its calls so far are kept, the messages forgotten.
    support::ScriptedExtension& playWith(const std::string& sdkId, support::AppSetup setup) {
        install(std::move(setup));
        support::ScriptedExtension& sdk = installExtension(sdkId);
        sdk.answer("isSupported", true);
        boot();
        game.messages.clear();
        return sdk;
    }

    void send(support::ScriptedExtension& sdk, const std::string& code, const std::string& level = {},
              runtime::Value::Map data = {}) {
        sdk.sendStatus(code, level, std::move(data));
        settle();
    }

    static IInterstitialAdManager& interstitials() { return *root().interstitialAdManager; }
    static IRewardAdManager& rewards() { return *root().rewardAdManager; }

    /// The one that start-up has made.
    template <class Adapter>
    static Adapter& adapter() {
        Adapter* const found = runtime::ClassDomain::current().findSingle<Adapter>();
        if (!found)
            throw std::logic_error("Start-up has not made the adapter");
        return *found;
    }
};

} // namespace wrapper
