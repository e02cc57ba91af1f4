#pragma once

#include "runtime/modules/AssetClass.h"
#include "runtime/xml/XmlElement.h"

namespace runtime {

/// Builds the clip that a `display` or `clip` element describes (docs/modules.md). Throws an Error for an unknown
/// element, a missing picture and a tree that is absurdly large.
ClipPtr buildDisplayTree(const XmlElement& root, const AssetLookup& assets, Decoding decoding);

} // namespace runtime
