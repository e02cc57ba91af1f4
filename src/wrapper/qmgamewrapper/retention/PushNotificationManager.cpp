/*
 * Starts the push service if it is supported and allowed, then listens to its events. Registration
 * results and notifications that arrive in the foreground are only logged. Resuming from a
 * notification or dismissing its alert also passes the link in its custom payload to the store's
 * URL handler.
 */
#include "wrapper/qmgamewrapper/retention/PushNotificationManager.h"

#include "runtime/system/Descriptor.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"

namespace wrapper {

using namespace runtime;

namespace {

// Heading "H" with raw payload R, badge 1 and title T gives "H, payload=R,1,T".
void logPayload(const std::string& heading, const StatusEvent& notification) {
    const Value& fields = notification.data;
    QMGameWrapper::textDebug(heading + ", payload=" + fields["rawPayload"].toText() + "," +
                             fields["badgeValue"].toText() + "," + fields["title"].toText());
}

} // namespace

PushNotificationManager& PushNotificationManager::INSTANCE() {
    return single<PushNotificationManager>();
}

PushNotificationManager::PushNotificationManager() {
    // Leaving here keeps active() false and the URL handler empty. No listener exists then, so
    // followLink() is not reached without a handler.
    if (!service_.isSupported() || !service_.areNotificationsAvailable()) {
        QMGameWrapper::textDebug("Push is not supported or is turned off...");
        return;
    }
    QMGameWrapper::textDebug("Starting the push system");
    service_.start(buildSetting("pushAppId"), buildSetting("pushSenderNumber"));
    active_ = true;
    listen();
    // Reads the wrapper's context, which must exist before the first use of this manager.
    urlHandler_ = QMGameWrapper::instance().ctx->urlHandler;
}

void PushNotificationManager::listen() {
    listeners_ += service_.on(GameThrive::TOKEN_REGISTERED,
                              [](const StatusEvent&) { QMGameWrapper::textDebug("A push token was registered."); });
    listeners_ += service_.on(GameThrive::REGISTRATION_FAILED, [](const StatusEvent& event) {
        QMGameWrapper::textDebug("reg failed: " + event.data["errorId"].toText() + "=" +
                                 event.data["errorMessage"].toText());
    });
    listeners_ += service_.on(GameThrive::FOREGROUND_NOTIFICATION, [](const StatusEvent& event) {
        QMGameWrapper::textDebug("raw:" + event.toString());
        logPayload("onForegroundNotificationm", event);
    });
    listeners_ += service_.on(GameThrive::RESUMED_FROM_NOTIFICATION, [this](const StatusEvent& event) {
        logPayload("onResumeNotification", event);
        // The whole custom payload is logged pair by pair before its link is followed.
        for (const auto& [key, value] : event.data["customPayload"].map())
            QMGameWrapper::textDebug(key + ": " + value.toText());
        followLink(event);
    });
    listeners_ += service_.on(GameThrive::ALERT_DISMISSED, [this](const StatusEvent& event) {
        logPayload("Alert dismissed", event);
        followLink(event);
    });
}

// Only "link" inside "customPayload" counts. A notification without it opens nothing, which is why
// both listeners can call this unconditionally.
void PushNotificationManager::followLink(const StatusEvent& notification) const {
    if (const auto link = notification.data["customPayload"]["link"].toOptionalText())
        urlHandler_->handleURL(SimpleURL::parseString(*link));
}

} // namespace wrapper
