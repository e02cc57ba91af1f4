/*
 * Brings the wrapper up in two stages. The constructor makes the tracking, retention and sharing
 * managers, shows a loading text, and runs the first stage, which picks the context and starts the
 * ad services. A delayed call then runs the second stage, which reads the remaining settings,
 * prepares the stage and creates the other services one after another. The stages share state
 * through the QMGameWrapper singleton: the context set in the first is dereferenced throughout the
 * second, and the controller made in the second must exist before the game services are attached
 * to it. Most steps depend on short setting keys.
 */
#include "wrapper/qmgamewrapper/startup/Startup.h"

#include "runtime/core/Text.h"
#include "runtime/core/time/Clock.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/system/Application.h"
#include "runtime/text/TextField.h"
#include "runtime/xml/Json.h"
#include "wrapper/apis/QMGameDataAPI.h"
#include "wrapper/natives/duid/DUID.h"
#include "wrapper/natives/extensions/ReferralExtension.h"
#include "wrapper/natives/qmnotifyservice/QMNotifyExtension.h"
#include "wrapper/natives/wrappertools/WrapperTools.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"
#include "wrapper/qmgamewrapper/controllers/SingleAppController.h"
#include "wrapper/qmgamewrapper/device/AudioEnhancement.h"
#include "wrapper/qmgamewrapper/device/LocalNotifications.h"
#include "wrapper/qmgamewrapper/device/RateBox.h"
#include "wrapper/qmgamewrapper/gameservices/GameServicesManager.h"
#include "wrapper/qmgamewrapper/gameservices/Providers.h"
#include "wrapper/qmgamewrapper/overlays/OverlayManager.h"
#include "wrapper/qmgamewrapper/picker/MultiAppController.h"
#include "wrapper/qmgamewrapper/retention/PushNotificationManager.h"
#include "wrapper/qmgamewrapper/retention/QuickLaunchManager.h"
#include "wrapper/qmgamewrapper/retention/RetentionManager.h"
#include "wrapper/qmgamewrapper/retention/SharingManager.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"
#include "wrapper/qmgamewrapper/settings/GameConfig.h"
#include "wrapper/qmgamewrapper/startup/AdStartup.h"
#include "wrapper/qmgamewrapper/tracking/TrackingManager.h"

namespace wrapper {

using namespace runtime;

namespace {

// Upper bound for a window side taken from the settings, applied in windowSide().
constexpr double MAX_WINDOW_SIDE = 16384;

struct StageMode {
    std::string_view setting;
    ScaleMode scaleMode;
    // Empty for the exact-fit rows: setUpStage() then leaves the alignment alone and adds no
    // resize listener.
    std::optional<StageAlign> align;
};

// A "stg" value that matches no row leaves the scale mode, the alignment and useExactScale as they
// were.
constexpr StageMode STAGE_MODES[] = {
    {"noScale", ScaleMode::NoScale, StageAlign::TopLeft},
    {"noScaleForced", ScaleMode::NoScale, StageAlign::TopLeft},
    {"noScaleBottomAlign", ScaleMode::NoBorder, StageAlign::Bottom},
    {"exact", ScaleMode::ExactFit},
    {"exactFit", ScaleMode::ExactFit},
};

// Has no row for low quality, because setUpStage() sets that before it searches here.
constexpr std::pair<std::string_view, StageQuality> QUALITIES[] = {
    {"best", StageQuality::Best},
    {"high", StageQuality::High},
    {"medium", StageQuality::Medium},
};

QMGameWrapper& app() {
    return QMGameWrapper::instance();
}

void debug(std::string_view text) {
    QMGameWrapper::textDebug(text);
}

/// Whatever setting "dbg" says.
void logAlways(std::string_view text) {
    WrapperTools::logDebug(QMGameWrapper::LOG_TAG, text);
}

// Only the exact text "true" counts as on. A missing setting, "TRUE" and "1" are all off.
bool isOn(std::string_view key) {
    return ALSettings::getSetting(key) == "true";
}

bool multiGame() {
    return ALSettings::getSetting("mod") == "multi";
}

/// On Google Play the ad connector brings overlays and notifications of its own.
bool connectorTakesOver() {
    // "kvr" only has to be present, since its value is not looked at, while "ctx" must match
    // exactly.
    return ALSettings::getSetting("kvr") && ALSettings::getSetting("ctx") == "googleplay";
}

// Keeps the current side unless the setting gives a number of at least 1. "800" gives 800, "20000"
// is cut to 16384, and "0.5" keeps the current side. A NaN also fails the comparison and keeps it.
double windowSide(std::string_view key, double current) {
    const double side = toNumber(ALSettings::getSetting(key).value_or(""));
    return side >= 1 ? std::min(side, MAX_WINDOW_SIDE) : current;
}

// Has to run before delayedStartup(), whose steps dereference app().ctx. Only the desktop context
// resizes the view.
void chooseContext(Stage& stage) {
    app().ctx = AppContext::fromSettings();
    if (ALSettings::getSetting("ctx") == "desktop")
        stage.setViewSize({windowSide("wid", stage.viewSize().width), windowSide("hei", stage.viewSize().height)});
}

void createRatePrompt() {
    // The setting is both the switch and the threshold: "5" turns the prompt on with minEvents 5.
    const auto events = ALSettings::getSetting("rat");
    if (!events || !RateBox::service().isSupported())
        return;
    debug("creating rate box");
    RateBox::service().create({.title = "Rate This Game",
                               .message = "If you like this app, please take a moment to rate it.  Thanks!",
                               .rateLabel = "Rate Now",
                               .laterLabel = "Not Now",
                               .neverLabel = "Don't ask again",
                               .minEvents = toNumber(*events),
                               .daysBetweenPrompts = 1});
    app().useRatePrompt = true;
}

// Listener for both notification events. It only logs, so neither event changes any state here.
void logNotification(const StatusEvent& event) {
    debug("OnNotification");
    debug(event.code + ": " + event.data["title"].toText() + "/ " + event.data["message"].toText() + " /" +
          toJson(event.data["extraData"]));
}

// Due 30 seconds after the call. A failure is logged and dropped, so startup goes on.
void scheduleTestNotification() {
    try {
        LocalNotifications::service().schedule(
            {.secondsFromNow = 30,
             .title = "Come back!",
             .message = "Hey, you should come play some more.",
             .action = "Play now",
             .extraData = Value::Map{{"coins", 50}, {"name", "Tester"}, {"type", "ONE_DAY"}}});
    } catch (const std::exception&) {
        debug("Error testing local notification");
    }
}

void readContextFlags() {
    AppContext& ctx = *app().ctx;
    // Passed on as the setting itself, not reduced to a flag by isOn().
    ctx.developer = ALSettings::getSetting("dev");
    ctx.wrapperTapToResume = isOn("tap");
    debug("Tap to resume: " + Value(ctx.wrapperTapToResume).toText());
    // Works the other way round from isOn(): only an explicit "false" skips the splash, and a
    // missing setting keeps it.
    ctx.skipSplash = ALSettings::getSetting("spl") == "false";
}

// init() comes before the first statistic, and it needs the context for the platform name.
void startGameData() {
    QMGameDataAPI::init(ALSettings::applicationId(), ReferralExtension::getDeviceID(), app().ctx->getPlatformName(),
                        multiGame());
    QMGameDataAPI::logStat(QMGameDataAPI::STAT_DEVICE_ID, DUID::getDUID());
}

void registerOverlays() {
    if (connectorTakesOver()) {
        debug("Skipping overlays, using mirrim");
    } else if (const auto overlays = ALSettings::getSetting("ovr")) {
        // The list is separated by semicolons and registered in its order, so "a;b" registers "a"
        // and then "b".
        debug("Setting up game overlays");
        for (const std::string& entry : split(*overlays, ";"))
            OverlayManager::registerOverlay(entry);
    }
}

void startQuickLaunch() {
    debug("Creating QuickLaunchManager");
    QuickLaunchManager::getInstance();
}

// Both kinds of controller get the same stage, screen rectangle and context, so the caller need
// not know which one it holds.
std::shared_ptr<AppController> makeController(Stage& stage) {
    if (multiGame())
        return std::make_shared<MultiAppController>(stage, app().originalScreenRect, app().ctx);
    debug("Single.");
    return std::make_shared<SingleAppController>(stage, app().originalScreenRect, app().ctx);
}

// An unsupported device or an exception ends only this step. Startup carries on without the
// enhancement.
void startAudioEnhancement() {
    try {
        if (!AudioEnhancement::service().isSupported()) {
            debug("Audio enhancement is not activated.");
            return;
        }
        debug("Audio enhancement is supported.");
        debug("Creating audio enhancement.");
        AudioEnhancement::service().create();
    } catch (const std::exception& error) {
        debug(std::string("Error starting audio enhancement:") + error.what());
    }
}

// Dereferences appController and its game wrapper, so it must come after makeController() has been
// stored.
void startGameServices() {
    app().appController->gameWrapper->gameServicesAPI = GameServicesManager::getInstance();
    addProvidersFromSettings();
}

void startPollChannels() {
    const auto channels = ALSettings::getSetting("not");
    if (!channels)
        return;
    debug("Notifications enabled:");
    for (const std::string& channel : split(*channels, ";")) {
        debug("Creating poll service for:" + channel);
        // With the connector in charge, each channel is still logged but gets no poll service.
        if (connectorTakesOver()) {
            debug("Using Mirrim to notify channel:" + channel);
            continue;
        }
        // The try block sits inside the loop, so one failing channel does not keep the next ones
        // from starting.
        try {
            QMNotifyExtension().checkPollService(channel, ALSettings::getSetting("ctx"));
        } catch (const std::exception& error) {
            debug(std::string("Error creating poll service:") + error.what());
        }
    }
}

} // namespace

// The wrapper is initialized first because the constructor already adds a child to it and writes
// its session id.
void Startup::run(Stage& stage) {
    app().initialize(stage);
    ClassDomain::current().makeSingle<Startup>(stage);
}

// The managers are fetched only for the effect of creating them. For tracking, this first use
// starts the analytics services.
Startup::Startup(Stage& stage) : stage_(stage) {
    TrackingManager::getInstance();
    RetentionManager::getInstance();
    SharingManager::INSTANCE();
    showLoadingText();
    immediateStartup();
}

void Startup::showLoadingText() {
    loadingText_ = std::make_shared<TextField>(TextFormat{.font = "Cooper Black", .size = 16, .color = 0xFFFFFF});
    loadingText_->setEmbedFonts(true);
    loadingText_->setSelectable(false);
    loadingText_->setText("Loading...");
    app().addChild(loadingText_);
}

void Startup::immediateStartup() {
    logAlways("immediateStartup()");
    app().sessionId = wallTime();
    deviceStore_.start();
    chooseContext(stage_);
    startAdServices();
    // The callback captures this, so its handle is kept with the object in handles_.
    handles_ += delayedCall(DELAY, [this] { delayedStartup(); });
}

// Must run only once: the exchange leaves loadingText_ null, and a second run would dereference
// it.
void Startup::delayedStartup() {
    std::exchange(loadingText_, nullptr)->removeFromParent();
    logAlways("delayedStartup");
    app().renderMode = ALSettings::renderMode();
    createRatePrompt();
    GameConfig::loadFromSettings();
    app().showGameStartAd = isOn("gsa");
    app().show3rdPartyWithInternal = isOn("gas");
    if (stage_.supportsOrientationChange())
        app().initialOrientation = stage_.orientation();
    startLocalNotifications();
    ReferralExtension::run(app().ctx->getPlatformName());
    // Fills in the flags before makeController() hands the context to the controller.
    readContextFlags();
    setUpStage();
    startGameData();
    registerOverlays();
    // Told only after registerOverlays() has gone through the setting.
    deviceStore_.onOverlaysRegistered();
    startQuickLaunch();
    app().appController = makeController(stage_);
    startAudioEnhancement();
    startGameServices();
    PushNotificationManager::INSTANCE();
    QMGameDataAPI::logStat(QMGameDataAPI::STAT_APP_STARTED);
    startPollChannels();
    debug("Fully Initialized.");
    logAlways("Fully Initialized.");
    // Comes last, so the controller starts with the services and stage settings above already in
    // place.
    app().appController->start();
}

void Startup::startLocalNotifications() {
    const LocalNotifications& notifications = LocalNotifications::service();
    if (notifications.isSupported()) {
        debug("Creating local notifications.");
        notifications.create();
        handles_ += notifications.on(LocalNotifications::RECEIVED_WHILE_RUNNING, logNotification);
        handles_ += notifications.on(LocalNotifications::RESUMED_FROM_NOTIFICATION, logNotification);
    } else {
        debug("Local notifications are not supported.");
    }
    // Stands outside the support check, so "loc" tries the test notification on every device.
    // scheduleTestNotification() catches a failure.
    if (isOn("loc"))
        scheduleTestNotification();
}

void Startup::setUpStage() {
    for (const auto& [setting, scaleMode, align] : STAGE_MODES) {
        if (ALSettings::getSetting("stg") != setting)
            continue;
        stage_.setScaleMode(scaleMode);
        // Written only when a row matches. "noScaleBottomAlign", for example, sets NoBorder, makes
        // this false, aligns to the bottom and logs each resize.
        app().useExactScale = scaleMode == ScaleMode::ExactFit;
        if (align) {
            stage_.setAlign(*align);
            handles_ += stage_.addEventListener(
                Stage::RESIZE, [this] { debug(toText(stage_.stageWidth()) + " x " + toText(stage_.stageHeight())); });
        }
    }
    Application::current().setIdleMode(IdleMode::KeepAwake);

    // Low is the default that a matching row replaces: "high" ends as High, while a missing or
    // unlisted value stays Low.
    stage_.setQuality(StageQuality::Low);
    for (const auto& [setting, quality] : QUALITIES) {
        if (ALSettings::getSetting("qua") == setting)
            stage_.setQuality(quality);
    }
}

} // namespace wrapper
