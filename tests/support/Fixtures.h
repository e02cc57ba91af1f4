#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace support {

/// A PNG of one colour.
runtime::Bytes pngBytes(int width, int height, runtime::Argb color);
/// A WAV of a quiet tone.
runtime::Bytes wavBytes(double milliseconds);
runtime::Bytes zipBytes(const std::vector<std::pair<std::string, runtime::Bytes>>& entries);

/// Puts a module file together: ModuleBuilder().picture("a.png", 4, 4, 0xFFFF0000).bytes().
class ModuleBuilder {
public:
    /// An attribute of the header: "width", "height", "frameRate", "root" or "program".
    ModuleBuilder& set(const std::string& attribute, const std::string& value);
    /// `kind` is "picture", "clip", "sound", "font" or "data".
    ModuleBuilder& asset(const std::string& name, const std::string& kind, runtime::Bytes bytes);
    ModuleBuilder& picture(const std::string& name, int width, int height, runtime::Argb color);
    ModuleBuilder& sound(const std::string& name, double milliseconds);
    ModuleBuilder& data(const std::string& name, runtime::Bytes bytes);
    /// The whole `<display>` element.
    ModuleBuilder& display(std::string xml);

    runtime::Bytes bytes() const;

private:
    struct Asset {
        std::string name;
        std::string kind;
        runtime::Bytes bytes;
    };

    std::vector<std::pair<std::string, std::string>> header_;
    std::vector<Asset> assets_;
    std::string display_;
};

} // namespace support
