/*
 * Shows Huale ads through the shared SDK service and hands the back key to that SDK's quit().
 */
#include "wrapper/qmgamewrapper/adservices/interstitial/HualeAd.h"

#include "runtime/display/input/KeyEvent.h"
#include "runtime/system/Application.h"
#include "wrapper/qmgamewrapper/adservices/interstitial/sdk/Huale.h"

namespace wrapper {

using namespace runtime;

HualeAd::HualeAd() : AdNetworkBase("huale", Serves::Interstitials) {
    listeners_ += Application::current().addEventListener(KeyEvent::DOWN, [](KeyEvent& key) {
        if (key.keyCode != Key::BACK)
            return;
        // Both calls are needed: the first holds off the system's own response to the key, the
        // second keeps it from listeners added later.
        key.preventDefault();
        key.stopImmediatePropagation();
        Huale::service().quit();
    });
    registerWithManagers();
}

void HualeAd::showAd(const std::string& location) {
    AdNetworkBase::showAd(location);
    Huale::service().showAd(2, 102);
}

} // namespace wrapper
