#pragma once

#include "runtime/xml/XmlElement.h"

namespace gamemodule {

/// The attributes with which the selectors lay out their thumbnails.
struct GridLayout {
    explicit GridLayout(const runtime::XmlElement& item)
        : width(item.number("width", 1000)), height(item.number("height", 650)), hCount(item.number("hCount", 7)),
          vCount(item.number("vCount", 4)), hMargin(item.number("hMargin", 10)), vMargin(item.number("vMargin", 10)) {}

    double width;
    double height;
    double hCount;
    double vCount;
    double hMargin;
    double vMargin;
};

} // namespace gamemodule
