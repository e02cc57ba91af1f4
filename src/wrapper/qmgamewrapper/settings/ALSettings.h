#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {
class XmlElement;
}

namespace wrapper {

/// The descriptor's settings, which docs/settings.md lists. A feature whose key is absent is off.
class ALSettings {
public:
    /// Replaces every setting. Of a key that is given twice the later value holds.
    static void loadXML(const runtime::XmlElement& descriptor);
    /// A copy in which namespace declarations are plain attributes and no name has the prefix "aaa".
    static runtime::XmlElement stripXMLNamespaces(const runtime::XmlElement& descriptor);

    /// An empty value is still present.
    static std::optional<std::string> getSetting(std::string_view key);
    /// Reads a value of the form "sub,value;sub,value". The first pair of that name decides.
    static std::optional<std::string> getSubSetting(std::string_view key, std::string_view sub);

    static const std::string& applicationId();
    static const std::string& renderMode();
    static const std::string& orientation();
    static const std::string& version();
};

} // namespace wrapper
