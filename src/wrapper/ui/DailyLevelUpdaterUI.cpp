/*
 * Builds the daily update screen from two loaded pictures and a drawn bar, and turns a tap on skip
 * into an event for its owner.
 */
#include "wrapper/ui/DailyLevelUpdaterUI.h"

#include "runtime/display/input/PointerEvent.h"
#include "runtime/modules/Loader.h"

namespace wrapper {

using namespace runtime;

DailyLevelUpdaterUI::DailyLevelUpdaterUI() {
    addChild(std::make_shared<Loader>())->load("daily/background.jpg");

    const auto skip = addChild(std::make_shared<Loader>());
    skip->load("daily/skip.png");
    skip->setPosition(BUTTON_X, BUTTON_Y);
    skip->setButtonMode(true);
    skipTap_ = skip->addEventListener(PointerEvent::CLICK, [this] { dispatchEvent(Event(EVENT_SKIP)); });

    addChild(bar_)->setPosition(PROGRESSBAR_X, PROGRESSBAR_Y);
    setProgress(0);
}

// Redraws the whole bar, track first and fill on top: 0.5 fills 144 of 288. The value is not
// clamped.
void DailyLevelUpdaterUI::setProgress(double progress) {
    Graphics& bar = bar_->graphics();
    bar.clear();
    bar.fillRect({0, 0, PROGRESSBAR_W, PROGRESSBAR_H}, SolidFill{0x000000, 0.8});
    bar.fillRect({0, 0, PROGRESSBAR_W * progress, PROGRESSBAR_H}, SolidFill{0xFFFFFF});
}

void DailyLevelUpdaterUI::destroy() {
    skipTap_.cancel();
    removeChildren();
    removeFromParent();
}

} // namespace wrapper
