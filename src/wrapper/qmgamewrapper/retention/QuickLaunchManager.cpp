/*
 * Ties a lock-screen service to the game's main menu. Game states come in through a static method
 * that creates the manager on first use. The main menu brings up the service's opt-in and a corner
 * button, and other states remove the button. The button and a registered action both open the
 * service's settings.
 */
#include "wrapper/qmgamewrapper/retention/QuickLaunchManager.h"

#include "runtime/display/Stage.h"
#include "runtime/system/Application.h"
#include "wrapper/assets/ActionManager.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/overlays/OverlayManager.h"
#include "wrapper/qmgamewrapper/retention/LockScreenService.h"
#include "wrapper/qmgamewrapper/screens/CornerButton.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

QuickLaunchManager& QuickLaunchManager::getInstance() {
    return single<QuickLaunchManager>();
}

QuickLaunchManager::QuickLaunchManager() {
    // Without the setting, the service and the button stay null; active() reports this and must be
    // checked before either is used.
    if (ALSettings::getSetting("qui") != "true")
        return;
    QMGameWrapper::textDebug("QuickLaunch Creating");
    service_ = std::make_unique<LockScreenService>();
    service_->initialize();
    QMGameWrapper::textDebug("QuickLaunch Finished");

    const auto onTap = [this] { showSettings(); };
    button_ = std::make_shared<CornerButton>("lockScreenButton", onTap);
    settingsAction_ = ActionManager::registerAction("showQuickLaunchSettings", onTap, 0);
}

// Defined here, where LockScreenService is a complete type, as the unique_ptr needs in order to
// delete it.
QuickLaunchManager::~QuickLaunchManager() = default;

void QuickLaunchManager::checkOverlaysWithGameLocation(std::string_view state) {
    QuickLaunchManager& self = getInstance();
    if (!self.active())
        return;
    QMGameWrapper::textDebug("QuickLaunch: received game state: " + std::string(state));
    if (state == "main_menu")
        self.showOptIn();
    else
        self.button_->removeFromParent();
}

void QuickLaunchManager::showOptIn() {
    QMGameWrapper::textDebug("QuickLaunch Showing Opt-In");
    service_->showOptIn();
    // Puts the button against the right edge: a stage 800 wide and a button 60 wide give x 740.
    button_->setX(Application::current().stage().stageWidth() - button_->width());
    button_->show();
    OverlayManager::checkOverlaysWithGameLocation("showQuickLaunchSettingsOverlay");
}

void QuickLaunchManager::showSettings() const {
    QMGameWrapper::textDebug("QuickLaunch onShowSettings");
    service_->showSettings();
}

} // namespace wrapper
