/*
 * Plays a named transition between two stage-size pictures, on a layer scaled so that they cover
 * its logical size. doTransition() drops a running transition, stores both pictures, then starts
 * the chosen one and updates it on each frame. complete() stops it, empties and hides the layer,
 * and then tells the handlers.
 */
#include "gamemodule/engine/TransitionManager.h"

#include "gamemodule/engine/transitions/core/ITransition.h"
#include "runtime/core/Error.h"
#include "runtime/core/time/Scheduler.h"
#include "runtime/display/Stage.h"
#include "runtime/system/Application.h"

#include <algorithm>
#include <utility>

namespace gamemodule {

using namespace runtime;

TransitionManager::TransitionManager(int x, int y, int width, int height) : width_(width), height_(height) {
    setPosition(x, y);
    transitions.registerManager(*this);
}

Size TransitionManager::stageSize() const {
    const Stage& shownOn = stage() ? *stage() : Application::current().stage();
    return {shownOn.stageWidth(), shownOn.stageHeight()};
}

void TransitionManager::addCompleteHandler(Function handler) {
    completeHandlers_.push_back(std::move(handler));
}

void TransitionManager::removeCompleteHandler(const Function& handler) {
    if (const auto found = std::ranges::find(completeHandlers_, handler); found != completeHandlers_.end())
        completeHandlers_.erase(found);
}

PicturePtr TransitionManager::drawBitmapClean(const DisplayObject& source) const {
    const Size size = stageSize();
    const PicturePtr picture = Picture::create(toInt(size.width), toInt(size.height));
    // A logical size of zero would divide by zero, so the picture then stays blank. For a stage of
    // 1600 by 1200 and a logical size of 800 by 600 the source is drawn at twice its size, and
    // doTransition() scales the layer by 0.5 to match.
    if (width_ > 0 && height_ > 0)
        picture->draw(source, {.matrix = Matrix::scaling(size.width / width_, size.height / height_), .smooth = false});
    return picture;
}

void TransitionManager::doTransition(PicturePtr outgoing, PicturePtr incoming) {
    // Checked before anything changes, so a refused call leaves a running transition alone.
    if (!outgoing || !incoming)
        throw Error("A transition needs two pictures", ErrorId::InvalidArgument);
    stopTransition();
    setVisible(true);
    const Size size = stageSize();
    setScale(width_ / size.width, height_ / size.height);
    bitmap1 = std::move(outgoing);
    bitmap2 = std::move(incoming);

    const auto chosen = transitions.find(currentTransition);
    running_ = chosen ? chosen : transitions.find("crossFade");
    // Before run(), so that per-frame work which that starts sees each frame's drawing.
    frames_ = onFrame([this, transition = running_] {
        // Should the update lead to complete(), a handler may release this manager. The lambda
        // holds the transition itself, because `running_` is emptied by then.
        const auto keepAlive = shared();
        transition->update();
    });
    running_->run();
}

void TransitionManager::complete(const Value& event) {
    // The cleanup comes before the handlers, so that one of them can start the next transition
    // without having it stopped or hidden here.
    stopTransition();
    graphics().clear();
    setVisible(false);
    // Goes through a copy, since a handler may add or remove handlers. One added now is first
    // called at the next completion.
    for (const Function& handler : std::vector(completeHandlers_))
        handler({event});
}

void TransitionManager::stopTransition() {
    frames_.cancel();
    // Emptied before stop() runs, so a nested call finds nothing left to stop.
    if (const auto transition = std::exchange(running_, nullptr))
        transition->stop();
}

} // namespace gamemodule
