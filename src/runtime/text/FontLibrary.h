#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

/// The embedded fonts: those that the package lists in "fonts/fonts.xml" and those registered later.
class FontLibrary {
public:
    static FontLibrary& instance();

    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// Makes a font file usable under its own family name, which is returned. Throws an Error for data that is no font.
    std::string registerFont(std::string_view bytes);
    bool hasFont(std::string_view name) const;
    /// The family that draws a font name: an embedded one if wanted, else the system's, else the device font.
    std::string familyFor(std::string_view name, bool embedded) const;

private:
    /// One that is missing or damaged is logged, and its name is then drawn with the device font.
    void loadPackagedFont(const std::string& name, const std::string& path);
    std::string install(std::string_view bytes);

    std::map<std::string, std::string, std::less<>> families_;
    /// The family in each font file installed so far, by the file's hash.
    std::map<std::size_t, std::string> installed_;
    std::vector<int> fontIds_;
};

} // namespace runtime
