/*
 * Covers the stage with a coloured background and a loader, then reports through onComplete_ once
 * the animation has had its time or has failed to load. The listeners and the delayed call are
 * kept in handles_, and the destructor takes both display objects off the stage.
 */
#include "wrapper/qmgamewrapper/hosting/Splash.h"

#include "runtime/core/Text.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/Loader.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

Splash::Splash(Stage& stage, Callback<> onComplete)
    : onComplete_(std::move(onComplete)), background_(stage.addChild(std::make_shared<Sprite>())),
      loader_(stage.addChild(std::make_shared<Loader>())) {
    // The mask keeps the low 24 bits: 0xFF336699 becomes 0x336699.
    const Rgb color = toUnsigned(toNumber(ALSettings::getSetting("bgc").value_or(""))) & 0xFFFFFF;
    background_->graphics().fillRect({0, 0, stage.stageWidth(), stage.stageHeight()}, SolidFill{color});

    handles_ += loader_->addEventListener(Event::COMPLETE, [this] { onSplashLoaded(); });
    handles_ += loader_->addEventListener(ErrorEvent::FAILED, [this](const ErrorEvent& event) {
        QMGameWrapper::textDebug("could not load the splash:" + event.error.message());
        // Must stay the last step, as the callback may destroy this splash.
        onComplete_();
    });
    loader_->load(SPLASH_URL);
}

Splash::~Splash() {
    loader_->unloadAndStop();
    loader_->removeFromParent();
    background_->removeFromParent();
}

void Splash::onSplashLoaded() {
    handles_ += delayedCall(SPLASH_DURATION, onComplete_);
    const Stage& stage = *loader_->stage();
    // A module is centred by its authored size, other content by its measured size. On a stage 800
    // wide, a module authored 600 wide lands at x = 100.
    const Size size = loader_->module() ? loader_->module()->authoredSize() : Size{loader_->width(), loader_->height()};
    loader_->setPosition((stage.stageWidth() - size.width) / 2, (stage.stageHeight() - size.height) / 2);
}

} // namespace wrapper
