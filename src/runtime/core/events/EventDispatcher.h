#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Handle.h"
#include "runtime/core/events/Event.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace runtime {

struct ListenerOptions {
    /// Higher priorities run first, equal ones in the order in which they were added.
    int priority = 0;
    /// Hears the events of descendants on their way down, in place of its own and the bubbling ones.
    bool useCapture = false;
};

/// A listener added during a dispatch does not hear that event on the same object; one cancelled during it is not
/// called. An exception in a listener ends the dispatch (see Callback) but does not reach the code that dispatched.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    /// `listener` takes an `E&` or no parameter.
    template <class E, class F>
    Handle addEventListener(EventType<E> type, F listener, ListenerOptions options = {}) {
        auto adapted = [listener = std::move(listener)]([[maybe_unused]] Event& event) mutable {
            if constexpr (std::is_invocable_v<F&>)
                listener();
            else
                listener(dynamic_cast<E&>(event));
        };
        return listen(type.name, std::move(adapted), options);
    }

    template <class F>
    Handle addEventListener(std::string_view type, F listener, ListenerOptions options = {}) {
        return addEventListener(EventType<Event>{type}, std::move(listener), options);
    }

    bool hasEventListener(std::string_view type) const;

    /// Gives false when a listener has prevented the default. Every object on the event's path that is owned by a
    /// shared_ptr stays alive until the dispatch has ended.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    /// The next object on the path of a captured or bubbling event.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Listener;

    Handle listen(std::string_view type, Callback<Event&> callback, ListenerOptions options);
    void notify(Event& event, Event::Phase phase);

    std::vector<std::weak_ptr<Listener>> listeners_;
};

} // namespace runtime
