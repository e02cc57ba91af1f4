/*
 * Animates the children of a clip from their XML. Each entered frame first sets the visibility and
 * keyed properties of the tracked children, then drops the button listeners of the frame before
 * and applies the rule for the new one. Rules come last, so their show and hide lists win over a
 * child's `frames`.
 */
#include "runtime/modules/TimelineClip.h"

#include "runtime/core/Text.h"
#include "runtime/display/input/PointerEvent.h"
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace runtime {
namespace {

struct KeyedProperty {
    std::string_view attribute;
    void (DisplayObject::*set)(double);
};

constexpr std::array<KeyedProperty, 5> KEYED_PROPERTIES{{
    {"x", &DisplayObject::setX},
    {"y", &DisplayObject::setY},
    {"scale", &DisplayObject::setScale},
    {"rotation", &DisplayObject::setRotation},
    {"alpha", &DisplayObject::setAlpha},
}};

constexpr std::array<std::pair<std::string_view, Easing>, 4> EASINGS{{
    {"in", Easing::CubicIn},
    {"out", Easing::CubicOut},
    {"inOut", Easing::QuadInOut},
    {"back", Easing::BackOut},
}};

Easing easingOf(const XmlElement& key) {
    const auto found = std::ranges::find(EASINGS, key.attribute("ease"), [](const auto& row) { return row.first; });
    // A missing or unknown name means linear easing, not an error.
    return found == EASINGS.end() ? Easing::Linear : found->second;
}

/// `ranges` is a list such as "1,3-5".
bool includesFrame(const std::string& ranges, int frame) {
    return std::ranges::any_of(split(ranges, ","), [frame](const std::string& range) {
        // A lone number gives one part that is both front and back, so "7" covers frame 7 only,
        // while "3-5" covers 3, 4 and 5.
        const auto ends = split(range, "-");
        return frame >= toNumber(ends.front()) && frame <= toNumber(ends.back());
    });
}

/// Between the two nearest keys that give the attribute; outside them, the value of the nearest one.
std::optional<double> keyedValue(const std::vector<XmlElement>& keys, std::string_view attribute, int frame) {
    // Keys must be listed by rising frame, as the search ends at the first one past `frame`. Keys
    // without the attribute are skipped, so a key for `x` does not interrupt a movement of
    // `alpha`.
    XmlElement before;
    for (const XmlElement& key : keys) {
        if (!key.has(attribute))
            continue;
        if (key.number("frame") <= frame) {
            before = key;
            continue;
        }
        if (!before)
            return key.number(attribute);
        // With x 10 at frame 1 and x 50 at frame 5, frame 2 gives progress 0.25 and, when linear,
        // x 20. The later key chooses the easing. The divisor is above zero, since `before` is at
        // or before the frame and `key` after it.
        const double progress = (frame - before.number("frame")) / (key.number("frame") - before.number("frame"));
        return std::lerp(before.number(attribute), key.number(attribute), ease(easingOf(key), progress));
    }
    return before ? std::optional(before.number(attribute)) : std::nullopt;
}

} // namespace

// The base is initialised before the members, so the length is read before the description is
// moved away.
TimelineClip::TimelineClip(XmlElement description)
    : Clip(std::max(1, toInt(description.number("length", 1)))), description_(std::move(description)),
      frameListener_(addEventListener(FRAME_ENTERED, [this] { enterFrame(); })) {}

void TimelineClip::addTimelineChild(const DisplayObjectPtr& child, const XmlElement& description) {
    addChild(child);
    // Other children keep their starting values and cost nothing per frame.
    if (description.has("frames") || description.child("key"))
        tracks_.push_back({child, description});
}

void TimelineClip::enterFrame() {
    const int frame = currentFrame();
    for (const auto& [child, description] : tracks_) {
        if (const auto ranges = description.findAttribute("frames"))
            child->setVisible(includesFrame(*ranges, frame));
        const auto keys = description.children("key");
        for (const auto& [attribute, set] : KEYED_PROPERTIES) {
            if (const auto value = keyedValue(keys, attribute, frame))
                std::invoke(set, child, *value);
        }
    }

    // Jumps belong to the frame that set them; otherwise a button would gather listeners from
    // frame to frame.
    buttons_.clear();
    if (const XmlElement rule = description_.findChild("frame", "number", std::to_string(frame)))
        runFrameRule(rule);
}

void TimelineClip::runFrameRule(const XmlElement& rule) {
    if (rule.attribute("stop") == "true")
        stop();
    // A child named in both lists ends up hidden. The effect outlasts the frame, until another
    // rule or the child's `frames` changes it.
    setChildrenVisible(rule.attribute("show"), true);
    setChildrenVisible(rule.attribute("hide"), false);
    for (const XmlElement& jump : rule.children("goto")) {
        if (const auto button = childByName(jump.attribute("on")))
            buttons_ += button->addEventListener(PointerEvent::CLICK,
                                                 [this, frame = toInt(jump.number("frame"))] { gotoAndStop(frame); });
    }
}

void TimelineClip::setChildrenVisible(const std::string& names, bool visible) {
    for (const std::string& name : split(names, ",")) {
        // Empty names are not looked up, and names without a child are passed over.
        if (const auto child = name.empty() ? nullptr : childByName(name))
            child->setVisible(visible);
    }
}

} // namespace runtime
