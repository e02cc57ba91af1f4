/*
 * Brings up advertising in two steps: it puts an interstitial and a reward manager into the app
 * object, then walks a table of networks and makes an adapter for each one that is switched on.
 * Settings decide both the kind of managers and the choice of networks, so they must be loaded
 * beforehand. Exceptions are caught separately for the managers and for each network, which lets
 * the remaining steps go on.
 */
#include "wrapper/qmgamewrapper/startup/AdStartup.h"

#include "runtime/core/ClassDomain.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/adservices/AdServices.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/AdBudizAd.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/AdMobAd.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/AppNextAd.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/AppSponsorAd.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/ChartBoostAd.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/FuseBoxAd.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/GameHouseAd.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/HeyzapAd.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/HualeAd.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/LoopMeAd.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/MoPubPostitialAd.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/MobileCoreAd.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/XplodeAd.h"
#include "wrapper/qmgamewrapper/adservices/managers/InterstitialAdManager.h"
#include "wrapper/qmgamewrapper/adservices/managers/InterstitialAdManagerMirrim.h"
#include "wrapper/qmgamewrapper/adservices/managers/RewardAdManager.h"
#include "wrapper/qmgamewrapper/adservices/managers/RewardAdManagerMirrim.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/AdColonyAd.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/ApplovinAd.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/HyprMX.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/MediaBrixAd.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/SupersonicAd.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/TestRewardVideoAd.h"
#include "wrapper/qmgamewrapper/adservices/rewarded/VungleAd.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

namespace {

// Gives each adapter type a function of one common shape, so that the table can hold it as a plain
// pointer. The returned reference is dropped, since making the single object is all that is wanted
// here.
template <class Adapter>
void create() {
    single<Adapter>();
}

// One row of the table. Adding a network takes a row and the include of its adapter; the loop in
// startAdServices() needs no change.
struct Network {
    // The setting that switches the network on. Its presence alone counts here, so even an empty
    // value creates the adapter.
    std::string_view key;
    // A lambda without captures converts to this type, which is how the "mbr" row can call init()
    // as well. A lambda with captures would not compile here.
    void (*create)();
    // Logged in place of the exception's own text when creation fails.
    std::string_view failureLine;
};

/// In the order of creation. The first interstitial adapter becomes the default provider.
constexpr Network NETWORKS[] = {
    {"pmp", create<MoPubPostitialAd>, "Error setting up MoPub Poststitial"},
    {"adm", create<AdMobAd>, "Error setting up admob newtork"},
    {"mbr", [] { single<MediaBrixAd>().init(); }, "Error setting up mediaBrix newtork"},
    {"adc", create<AdColonyAd>, "Error setting up AdColony Network"},
    {"hyp", create<HyprMX>, "Error setting up HyprMX Network"},
    {"ssa", create<SupersonicAd>, "Error setting up Supersonic Network"},
    {"aps", create<AppSponsorAd>, "Error setting up AppSponsor Network"},
    {"apn", create<AppNextAd>, "Error setting up appnext ad"},
    {"loo", create<LoopMeAd>, "Error setting up LoopMe newtork"},
    {"trv", create<TestRewardVideoAd>, "Error setting up testRewardVideoManager"},
    {"hua", create<HualeAd>, "Error setting up HualeAd newtork"},
    {"xpl", create<XplodeAd>, "Error setting up Xplode newtork"},
    {"adb", create<AdBudizAd>, "Error setting up adbuddiz newtork"},
    {"fus", create<FuseBoxAd>, "Error setting up fuseboxAd"},
    {"gho", create<GameHouseAd>, "Error setting up gamehouse newtork"},
    {"vun", create<VungleAd>, "Error setting up vungle newtork"},
    {"lov", create<ApplovinAd>, "Error setting up applovin newtork"},
    {"cbi", create<ChartBoostAd>, "Error setting up chartboost ad newtork"},
    {"zap", create<HeyzapAd>, "Error setting up heyzapad newtork"},
    {"mco", create<MobileCoreAd>, "Error setting up mobilecore newtork"},
};

// Fills both manager fields with a matching pair. Each interstitial manager is assigned before its
// reward manager is made, so it stays in the app object if the second constructor throws. If the
// first one throws, the reward manager is not tried and neither field is changed.
void createManagers() {
    QMGameWrapper& app = QMGameWrapper::instance();
    // Only the presence of "kvr" is tested, so a value such as "false" would select the Mirrim
    // pair as well.
    if (ALSettings::getSetting("kvr")) {
        // Held under its concrete type because the reward manager below is constructed from this
        // same object, while the app object shares its ownership.
        const auto interstitials = std::make_shared<InterstitialAdManagerMirrim>();
        app.interstitialAdManager = interstitials;
        app.rewardAdManager = std::make_shared<RewardAdManagerMirrim>(*interstitials);
    } else {
        app.interstitialAdManager = std::make_shared<InterstitialAdManager>();
        app.rewardAdManager = std::make_shared<RewardAdManager>();
    }
}

} // namespace

// Without settings this still makes the default pair of managers, but no adapters. Only exceptions
// derived from std::exception are held back; anything else thrown would leave the function and
// skip the remaining networks.
void startAdServices() {
    try {
        createManagers();
    } catch (const std::exception& error) {
        ads::log("Error initializing ad managers!!");
        ads::log(error.what());
    }
    for (const Network& network : NETWORKS) {
        // The try block stands inside the loop so that a failure costs one network only. With
        // "adm" and "vun" present and the first adapter throwing, the "adm" failure line is logged
        // and the "vun" adapter is still attempted.
        try {
            if (ALSettings::getSetting(network.key))
                network.create();
        } catch (const std::exception&) {
            ads::log(network.failureLine);
        }
    }
}

} // namespace wrapper
