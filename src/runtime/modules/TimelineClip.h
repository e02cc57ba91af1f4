#pragma once

#include "runtime/display/Clip.h"
#include "runtime/xml/XmlElement.h"

#include <vector>

namespace runtime {

/// A clip whose frames are described by data: which children show, where they stand, and which buttons jump where.
class TimelineClip : public Clip {
public:
    explicit TimelineClip(XmlElement description);

    /// Adds a child that follows the `frames` and the `key` children of its description.
    void addTimelineChild(const DisplayObjectPtr& child, const XmlElement& description);

private:
    struct Track {
        DisplayObjectPtr child;
        XmlElement description;
    };

    void enterFrame();
    void runFrameRule(const XmlElement& rule);
    void setChildrenVisible(const std::string& names, bool visible);

    XmlElement description_;
    std::vector<Track> tracks_;
    Handle frameListener_;
    HandleSet buttons_;
};

} // namespace runtime
