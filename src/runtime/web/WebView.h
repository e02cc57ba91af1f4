#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/events/ErrorEvent.h"
#include "runtime/core/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace runtime {

class Browser;
class Stage;

class LinkEvent : public Event {
public:
    /// The page wanted to go to another address, by a link or a script. The view has stayed where it is.
    static constexpr EventType<LinkEvent> FOLLOWED{"linkFollowed"};

    explicit LinkEvent(std::string target) : Event(FOLLOWED), target(std::move(target)) {}

    std::string target;
};

/// One web page in a browser that lies over everything on a stage and is scaled with it. The page reaches neither
/// local files nor the app, keeps nothing on disk, and never sees the back key.
///
/// Each load of the page, also one that it starts itself, ends in Event::COMPLETE or ErrorEvent::FAILED. All events
/// come as later events, and a listener may destroy the view.
class WebView : public EventDispatcher {
public:
    /// Made hidden. `viewport` is in stage units.
    WebView(Stage& stage, const Rect& viewport);
    ~WebView() override;

    /// The first load of a web address in the process brings the browser plug-in in. Any other text, such as an unset
    /// site with a path appended, fails without it and without touching the network.
    void load(const std::string& url);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    /// Both are empty until a page has loaded.
    std::string title() const;
    std::string location() const;

private:
    void followStage();

    template <class E>
    void report(E event);

    Stage& stage_;
    Rect viewport_;
    bool visible_ = false;
    std::unique_ptr<Browser> browser_;
    Handle following_;
    HandleSet reports_;
};

} // namespace runtime
