/*
 * Keeps listeners sorted by priority and carries an event down from the outermost ancestor to the
 * target and, if it bubbles, back up. The list holds weak references, so a listener lives by its
 * handle. Each stop on the path takes a snapshot of matching listeners before calling any.
 */
#include "runtime/core/events/EventDispatcher.h"

#include <algorithm>

namespace runtime {

struct EventDispatcher::Listener : Registration {
    std::string type;
    ListenerOptions options;
    Callback<Event&> callback;
};

// Marks the listeners ended, so that handles outliving this object report themselves inactive.
EventDispatcher::~EventDispatcher() {
    for (const auto& entry : listeners_) {
        if (const auto listener = entry.lock())
            listener->finish();
    }
}

Handle EventDispatcher::listen(std::string_view type, Callback<Event&> callback, ListenerOptions options) {
    const auto listener = std::make_shared<Listener>();
    listener->type = type;
    listener->options = options;
    listener->callback = std::move(callback);

    // Must come before the search, which dereferences each locked entry unchecked.
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    // Finds the first lower priority: a new 5 among 5, 5, 0 goes just before the 0.
    const auto place = std::ranges::find_if(
        listeners_, [&](const auto& entry) { return entry.lock()->options.priority < options.priority; });
    listeners_.insert(place, listener);
    return Handle(listener);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(listeners_, [&](const auto& entry) {
        const auto listener = entry.lock();
        return listener && listener->active() && listener->type == type;
    });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // The path is fixed before the first listener runs, so later changes of parent do not affect
    // it. An object without a shared_ptr owner adds a harmless null.
    std::vector<std::shared_ptr<EventDispatcher>> keepAlive{weak_from_this().lock()};
    std::vector<EventDispatcher*> ancestors;
    for (EventDispatcher* ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent()) {
        keepAlive.push_back(ancestor->weak_from_this().lock());
        ancestors.push_back(ancestor);
    }

    event.target_ = this;
    // Reset so that an event stopped earlier can be dispatched again.
    event.stopped_ = event.stoppedImmediately_ = false;
    // Ancestors were collected from the nearest outward, so capturing walks them in reverse.
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend() && !event.stopped_; ++ancestor)
        (*ancestor)->notify(event, Event::Phase::Capturing);
    if (!event.stopped_)
        notify(event, Event::Phase::AtTarget);
    for (auto ancestor = ancestors.begin(); event.bubbles() && ancestor != ancestors.end() && !event.stopped_;
         ++ancestor)
        (*ancestor)->notify(event, Event::Phase::Bubbling);
    return !event.defaultPrevented();
}

void EventDispatcher::notify(Event& event, Event::Phase phase) {
    // Callbacks may change listeners_ while this runs; the strong references also keep a callback
    // alive if it cancels its own handle.
    std::vector<std::shared_ptr<Listener>> hearing;
    for (const auto& entry : listeners_) {
        auto listener = entry.lock();
        if (listener && listener->type == event.type() &&
            listener->options.useCapture == (phase == Event::Phase::Capturing))
            hearing.push_back(std::move(listener));
    }

    event.phase_ = phase;
    event.currentTarget_ = this;
    for (const auto& listener : hearing) {
        // Activity is checked just before each call, since an earlier listener may have cancelled
        // this one. A false result stops the whole remaining path.
        if (listener->active() && !listener->callback(event))
            event.stopImmediatePropagation();
        if (event.stoppedImmediately_)
            break;
    }
}

} // namespace runtime
