/*
 * Chooses between moving the content at its own scale and having the stage stretch it. A match
 * with either design size moves the content and records the offset in the app context; otherwise
 * only the scale mode changes, and position and `yOffset` keep their former values.
 */
#include "wrapper/qmgamewrapper/screens/Centring.h"

#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/context/AppContext.h"

namespace wrapper {

using namespace runtime;

namespace {

constexpr double SYSTEM_BAR_HEIGHT = 20;

// The width must match exactly, but the height may fall short by up to 20: for 1024 by 600,
// heights from 580 to 600 pass and 579 does not.
bool nearly(Size stage, Size design) {
    return stage.width == design.width && stage.height <= design.height &&
           stage.height >= design.height - SYSTEM_BAR_HEIGHT;
}

} // namespace

bool centreOrStretch(DisplayObject& content, Stage& stage, bool alignTop) {
    const Size size{stage.stageWidth(), stage.stageHeight()};
    if (!nearly(size, {1024, 600}) && !nearly(size, {600, 1024})) {
        stage.setScaleMode(ScaleMode::ExactFit);
        return false;
    }
    const QMGameWrapper& app = QMGameWrapper::instance();
    // Negative when the game is taller than the stage: 580 less 600 gives -20, so the content goes
    // to y -10, or to -20 with `alignTop`.
    const double spareHeight = size.height - app.originalScreenRect.height;
    content.setPosition((size.width - app.originalScreenRect.width) / 2, alignTop ? spareHeight : spareHeight / 2);
    app.ctx->yOffset = toInt(content.y());
    QMGameWrapper::textDebug("Y offset to center content:" + toText(content.y()));
    return true;
}

} // namespace wrapper
