#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Random.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class Picture;
class Shape;
} // namespace runtime

namespace gamemodule {

class Utility {
public:
    static constexpr unsigned AlphaThreshold = 128;
    /// In pixels.
    static constexpr int GrainSize = 3;

    /// Puts each game variable's text in the place of its "{name}", also within the values. Stops at a "}" that comes
    /// before the first "{", and when a variable keeps leading back to itself.
    static std::string replaceText(std::string_view text);
    /// replaceText(), then resolveMathString().
    static double calculateValue(std::string_view text);
    /// Not school arithmetic: "/" binds loosest, then "*", "+" and "-", and each groups to the right. So "2*3+4" is 14
    /// and "8-2-1" is 7.
    static double resolveMathString(std::string_view text);

    /// No element keeps its place.
    template <class T>
    static void shuffleKnuth(std::vector<T>& list) {
        runtime::shuffleIntoCycle(list);
    }

    /// Covers each whole grain of the picture, below the top row, that holds a pixel of valid alpha.
    static std::shared_ptr<runtime::Shape> CreateHitArea(const runtime::Picture& bitmap);
    static bool isValidAlpha(runtime::Argb pixel) { return (pixel >> 24) >= AlphaThreshold; }

    /// Up to and including the last "/".
    static std::string getFolderOfModule(std::string_view path);
};

} // namespace gamemodule
