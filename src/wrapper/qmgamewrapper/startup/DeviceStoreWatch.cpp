/*
 * Connects the device store to the start-up of the app. Starting fetches the store and subscribes
 * to its two outcomes: the first sync fills in defaults, picks up a waiting message and tells the
 * host, while going offline reports a failure to the host. The message needs both the sync and the
 * registration of the overlays, which may come in either order. Both paths therefore end in
 * deliverMessage(), which acts only when the two conditions are met.
 */
#include "wrapper/qmgamewrapper/startup/DeviceStoreWatch.h"

#include "runtime/core/Text.h"
#include "wrapper/natives/duid/DUID.h"
#include "wrapper/natives/net/DeviceSharedObject.h"
#include "wrapper/natives/wrappertools/WrapperTools.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"
#include "wrapper/qmgamewrapper/overlays/OverlayManager.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

namespace {

/// `defaults` has the form "name,value;name,value".
void storeDefaults(DeviceSharedObject& store, const std::string& defaults) {
    QMGameWrapper::textDebug("Found dso default values");
    for (const std::string& entry : split(defaults, ";")) {
        const auto fields = split(entry, ",");
        const std::string& name = fields[0];
        // A stored value wins over its default. With "lives,3;coins,10" and a stored lives of 5,
        // lives stays 5 and only coins is written.
        if (const Value stored = store.get(name); !stored.isNothing()) {
            QMGameWrapper::textDebug("Variable:" + name + " already exists. With a value of:" + stored.toText());
            continue;
        }
        const Value value = fields.size() > 1 ? fields[1] : Value();
        QMGameWrapper::textDebug("Variable:" + name +
                                 " does not exist yet.  Setting default value of :" + value.toText());
        store.data()[name] = value;
    }
}

void onOffline(const DeviceSharedObject& store) {
    QMGameWrapper::textDebug("DSO is offline.  Dumping values.");
    store.dump();
    // There may be no host at this moment, and then the outcome is only logged.
    if (GameWrapper* host = GameWrapper::current())
        host->onDSOFailed();
}

} // namespace

void DeviceStoreWatch::start() {
    const auto context = ALSettings::getSetting("ctx");
    QMGameWrapper::textDebug("Starting DSO with context:" + Value(context).toText());
    // Returning here leaves both subscriptions unset, so the host hears neither onDSOReady() nor
    // onDSOFailed() from this class.
    if (ALSettings::getSetting("dso") == "skip")
        return;

    const std::string duid = DUID::getDUID();
    QMGameWrapper::textDebug("duid:" + duid);
    WrapperTools::logDebug(QMGameWrapper::LOG_TAG, "duid:" + duid);
    DeviceSharedObject& store = DeviceSharedObject::prefetch(duid, DUID::getPackageName(), context.value_or(""));
    // The listener captures `this` and a reference to the store, so both must stay at their
    // addresses while the subscription is live.
    synced_ = store.addEventListener(DeviceSharedObject::EVENT_SYNCED, [this, &store] { onReady(store); });
    offline_ = store.addEventListener(DeviceSharedObject::EVENT_OFFLINE, [&store] { onOffline(store); });
}

void DeviceStoreWatch::onReady(DeviceSharedObject& store) {
    // Only the first sync is acted on; a later one would go through the defaults and the message
    // again. The offline subscription is left in place.
    synced_.cancel();
    QMGameWrapper::textDebug("DSO is ready.  Check for any default variables.");
    // The message is looked for only when "dso" is present, whereas the host is told in either
    // case.
    if (const auto defaults = ALSettings::getSetting("dso")) {
        storeDefaults(store, *defaults);
        store.dump();
        takePendingMessage(store);
        // Comes last so that the defaults and the changed message entry are both in the store when
        // it is flushed.
        store.flush();
    }
    if (GameWrapper* host = GameWrapper::current())
        host->onDSOReady();
}

/// The server leaves a message for this app as the location of an overlay.
void DeviceStoreWatch::takePendingMessage(DeviceSharedObject& store) {
    const std::string key = "air." + ALSettings::applicationId() + "_message";
    QMGameWrapper::textDebug("Checking for:" + key);
    if (const auto message = store.get(key).toOptionalText()) {
        QMGameWrapper::textDebug("Message of:" + *message);
        message_ = message;
        deliverMessage();
        // The entry is overwritten as soon as the message has been taken, even if it still waits
        // in `message_` for the overlays.
        store.data()[key] = "complete";
    } else {
        QMGameWrapper::textDebug("No Message Found");
    }
    // Runs after the check above, so the text written here replaces "complete" and is not read in
    // this pass.
    if (ALSettings::getSetting("clr") == "true")
        store.data()[key] = "appgratis.xml";
}

void DeviceStoreWatch::onOverlaysRegistered() {
    overlaysRegistered_ = true;
    deliverMessage();
}

void DeviceStoreWatch::deliverMessage() {
    // The exchange empties `message_` before the overlays are called, so a taken message is passed
    // on once, and a nested call finds nothing to deliver.
    if (overlaysRegistered_ && message_)
        OverlayManager::checkOverlaysWithGameLocation(*std::exchange(message_, std::nullopt));
}

} // namespace wrapper
