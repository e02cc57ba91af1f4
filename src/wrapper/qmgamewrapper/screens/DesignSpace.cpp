/*
 * Works out how the wrapper's fixed layout maps to the real stage. Orientation, setting and stage
 * size are read again on each call and nothing is cached, so a scale taken before the stage
 * changes size no longer fits afterwards.
 */
#include "wrapper/qmgamewrapper/screens/DesignSpace.h"

#include "runtime/display/Stage.h"
#include "runtime/system/Application.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"

namespace wrapper {

using namespace runtime;

bool DesignSpace::landscape() {
    return QMGameWrapper::instance().ORIENTATION == "landscape";
}

Size DesignSpace::size() {
    return landscape() ? Size{1024, 600} : Size{600, 1024};
}

bool DesignSpace::stretched() {
    return ALSettings::getSetting("stg") == "noScaleForced";
}

Point DesignSpace::scale() {
    if (!stretched())
        return {1, 1};
    const Stage& stage = Application::current().stage();
    // A landscape stage of 1280 by 720 gives 1280 / 1024 = 1.25 across and 720 / 600 = 1.2 down,
    // so proportions are not kept.
    return {stage.stageWidth() / size().width, stage.stageHeight() / size().height};
}

bool DesignSpace::stretch(DisplayObject& screen) {
    if (!stretched())
        return false;
    const auto [x, y] = scale();
    screen.setScale(x, y);
    return true;
}

} // namespace wrapper
