/*
 * Keeps one shared object per transition name and gives it the manager. Registering may come
 * before or after the manager: registerManager() reaches those already listed, and
 * registerTransition() serves the later ones at once. The built-in ones are made before there is a
 * manager, so they must not run until registerManager() has been called.
 */
#include "gamemodule/engine/transitions/core/Transitions.h"

#include "gamemodule/engine/transitions/CrossFadeTransition.h"
#include "gamemodule/engine/transitions/FadeToBlackTransition.h"
#include "gamemodule/engine/transitions/FlipPlane3dTransition.h"
#include "gamemodule/engine/transitions/RippleTransition.h"
#include "gamemodule/engine/transitions/SlideLeftSplitTransition.h"
#include "gamemodule/engine/transitions/pageTurn/PageTurnHTransition.h"
#include "gamemodule/engine/transitions/pageTurn/PageTurnVTransition.h"

namespace gamemodule {

Transitions::Transitions() {
    registerTransition("crossFade", std::make_shared<CrossFadeTransition>());
    registerTransition("fadeToBlack", std::make_shared<FadeToBlackTransition>());
    registerTransition("slideLeftSplit", std::make_shared<SlideLeftSplitTransition>());
    registerTransition("flipPlane", std::make_shared<FlipPlane3dTransition>());
    registerTransition("pageTurn", std::make_shared<PageTurnHTransition>());
    registerTransition("pageTurnV", std::make_shared<PageTurnVTransition>());
    registerTransition("ripple", std::make_shared<RippleTransition>());
}

void Transitions::registerTransition(const std::string& name, std::shared_ptr<ITransition> transition) {
    if (manager_)
        transition->setTransitionManager(*manager_);
    // Replacing an entry ends only this map's hold on the old object; whoever got that one from
    // find() keeps it alive.
    transitions_[name] = std::move(transition);
    names_.push_back(name);
}

void Transitions::registerManager(TransitionManager& manager) {
    manager_ = &manager;
    // at() finds each name, because registerTransition() fills the map before the list and nothing
    // is ever taken out. A name listed twice is just given the same manager again.
    for (const std::string& name : names_)
        transitions_.at(name)->setTransitionManager(manager);
}

std::shared_ptr<ITransition> Transitions::find(const std::string& name) const {
    const auto found = transitions_.find(name);
    return found != transitions_.end() ? found->second : nullptr;
}

} // namespace gamemodule
