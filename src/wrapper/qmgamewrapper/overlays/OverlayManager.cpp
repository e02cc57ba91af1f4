#include "wrapper/qmgamewrapper/overlays/OverlayManager.h"

#include "runtime/core/Text.h"
#include "wrapper/assets/ActionManager.h"
#include "wrapper/natives/net/DeviceSharedObject.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/adservices/IRewardAdManager.h"
#include "wrapper/qmgamewrapper/hosting/GameWrapper.h"
#include "wrapper/qmgamewrapper/overlays/XMLOverlay.h"

namespace wrapper {

using namespace runtime;

namespace {

void setVar(const Arguments& arguments) {
    if (DeviceSharedObject* store = DeviceSharedObject::instance()) {
        store->data()[arguments.text(0)] = arguments[1];
        store->flush();
    }
}

void openApp(const Arguments& arguments) {
    QMGameWrapper::textDebug("Opening app:" + arguments.text(0));
    if (GameWrapper* host = GameWrapper::current())
        host->onOpenAppPurchasePage(arguments.text(0));
}

void reportVideoSuccess() {
    if (const auto& manager = QMGameWrapper::instance().rewardAdManager)
        manager->videoSuccess();
}

void reportVideoFail() {
    if (const auto& manager = QMGameWrapper::instance().rewardAdManager)
        manager->videoFail();
}

} // namespace

OverlayManager::OverlayManager() {
    const auto close = [this](const Arguments& arguments) { closeOverlay(arguments.text(0)); };
    actions_ += ActionManager::registerAction("setVar", setVar, 2);
    actions_ += ActionManager::registerAction("openApp", openApp, 1);
    actions_ += ActionManager::registerAction("closeOverlay", close, 1);
    actions_ += ActionManager::registerAction("close", close, 1);
    actions_ += ActionManager::registerAction("rewardedVideoSuccess", reportVideoSuccess, 0);
    actions_ += ActionManager::registerAction("rewardedVideoFail", reportVideoFail, 0);
}

OverlayManager::~OverlayManager() = default;

void OverlayManager::registerOverlay(std::string_view entry) {
    QMGameWrapper::textDebug("registering overlay:" + std::string(entry));
    const std::vector<std::string> parts = split(entry, ",");
    XMLOverlay& overlay = *single<OverlayManager>().overlays_.emplace_back(std::make_unique<XMLOverlay>(parts[0]));
    if (parts.size() > 1)
        overlay.setAlign(parts.size() > 2 ? parts[2] : "left", parts[1]);
}

void OverlayManager::checkOverlaysWithGameLocation(std::string_view location) {
    QMGameWrapper::textDebug("Check overlay with location of:" + std::string(location));
    for (const auto& overlay : single<OverlayManager>().overlays_)
        overlay->checkOverlay(location);
}

void OverlayManager::onActivate() {}

void OverlayManager::closeOverlay(const std::string& name) {
    for (const auto& overlay : overlays_) {
        if (overlay->overlayName == name) {
            overlay->closedByUser = true;
            overlay->close();
        }
    }
}

} // namespace wrapper
