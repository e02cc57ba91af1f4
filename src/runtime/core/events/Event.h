#pragma once

#include <string>
#include <string_view>

namespace runtime {

class EventDispatcher;

/// The name of an event together with the class that its listeners receive.
template <class E>
struct EventType {
    std::string_view name;

    constexpr operator std::string_view() const { return name; }
};

class Event {
public:
    enum class Phase { Capturing = 1, AtTarget = 2, Bubbling = 3 };

    static constexpr EventType<Event> COMPLETE{"complete"};
    static constexpr EventType<Event> CHANGE{"change"};

    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    Phase phase() const { return phase_; }
    /// Both are valid only during the dispatch.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// Has no effect on an event that is not cancelable.
    void preventDefault() { defaultPrevented_ = cancelable_; }
    bool defaultPrevented() const { return defaultPrevented_; }
    bool propagationStopped() const { return stopped_; }
    /// The remaining listeners of the current object still run.
    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedImmediately_ = true; }

    /// [Event type="complete" bubbles=false cancelable=false eventPhase=2]
    virtual std::string toString() const;

protected:
    /// The form of toString() under another class name; `fields` follow the common ones.
    std::string describe(std::string_view className, std::string_view fields = {}) const;

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    bool cancelable_;
    Phase phase_ = Phase::AtTarget;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool defaultPrevented_ = false;
    bool stopped_ = false;
    bool stoppedImmediately_ = false;
};

} // namespace runtime
