/*
 * Encodes and decodes address text and sorts addresses into web, packaged and local ones. Form
 * coding is built on the component functions, and the package checks all rest on packagePath(),
 * which decides alone what counts as a packaged file. Queries are cut off before a path is checked
 * or decoded, so their content cannot change which file is named.
 */
#include "runtime/net/Url.h"

#include "runtime/core/Text.h"
#include "runtime/storage/Directory.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>

namespace runtime {
namespace {

constexpr std::string_view PACKAGE_SCHEME = "app:/";
constexpr std::string_view FILE_SCHEME = "file://";

std::string percentEncode(std::string_view text, const char* alsoKept) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding(alsoKept).toStdString();
}

std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}

} // namespace

std::string encodeUriComponent(std::string_view text) {
    return percentEncode(text, "");
}

std::string decodeUriComponent(std::string_view text) {
    std::string decoded;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // At the last character index + 1 equals the size, for which substr() gives an empty view
        // instead of throwing.
        const std::string_view digits = text.substr(index + 1, 2);
        auto byte = static_cast<unsigned char>(text[index]);
        unsigned char escaped = 0;
        // Both characters must be read as digits: "%20" becomes one blank and skips two
        // characters, while "%4g" stops after the "4" and stays as written.
        if (byte == '%' && digits.size() == 2 &&
            std::from_chars(digits.data(), digits.data() + 2, escaped, 16).ptr == digits.data() + 2) {
            byte = escaped;
            index += 2;
        }
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

std::string encodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(encodeUriComponent(name) + "=" + encodeUriComponent(value));
    return join(pairs, "&");
}

FormFields decodeForm(std::string_view text) {
    FormFields fields;
    // The "+" is replaced before the escapes are decoded, so an escaped plus survives: "1%2B1+2"
    // becomes "1+1 2".
    for (const std::string& pair : split(replaceAll(text, "+", " "), "&")) {
        // A pair without "=" is a name with an empty value: for "flag" both positions are clamped
        // to 4, its size.
        const auto nameEnd = std::min(pair.find('='), pair.size());
        if (!pair.empty())
            fields.emplace_back(decodeUriComponent(pair.substr(0, nameEnd)),
                                decodeUriComponent(pair.substr(std::min(nameEnd + 1, pair.size()))));
    }
    return fields;
}

std::string fileUrl(std::string_view absolutePath) {
    return std::string(FILE_SCHEME) + percentEncode(absolutePath, "/");
}

std::optional<std::string_view> urlScheme(std::string_view url) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isSchemeCharacter = [&](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    };
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !isLetter(url.front()) ||
        !std::ranges::all_of(url.substr(0, colon), isSchemeCharacter))
        return std::nullopt;
    return url.substr(0, colon);
}

bool isWebUrl(std::string_view url) {
    const std::string start = toLower(url.substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

bool isPackageUrl(std::string_view url) {
    return packagePath(url).has_value();
}

std::optional<std::string> packagePath(std::string_view url) {
    std::string_view path = withoutQuery(url);
    if (path.starts_with(PACKAGE_SCHEME))
        path.remove_prefix(PACKAGE_SCHEME.size());
    const bool hasScheme = path.find(':') < path.find('/');
    if (hasScheme || !staysInside(path))
        return std::nullopt;
    return std::string(path);
}

std::optional<std::string> localPath(std::string_view url) {
    if (!url.starts_with(FILE_SCHEME) || !url.substr(FILE_SCHEME.size()).starts_with('/'))
        return std::nullopt;
    // Cutting before decoding keeps an escaped "?" in the file name: "/a%3Fb?x=1" gives "/a?b".
    // fileUrl() writes it in that form.
    return decodeUriComponent(withoutQuery(url.substr(FILE_SCHEME.size())));
}

std::string absoluteUrl(std::string_view url) {
    const auto path = packagePath(url);
    return path ? std::string(PACKAGE_SCHEME) + *path : std::string(url);
}

} // namespace runtime
