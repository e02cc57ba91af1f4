#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but the letters, the digits and "-._~" (RFC 3986).
std::string encodeUriComponent(std::string_view text);
/// A "%" without two hexadecimal digits stays as it is, and so does a "+".
std::string decodeUriComponent(std::string_view text);

/// "a=1&b=x%20y", in the order given.
std::string encodeForm(const FormFields& fields);
/// Reads "+" as a blank.
FormFields decodeForm(std::string_view text);

/// The address under which fetch() and Loader read a local file.
std::string fileUrl(std::string_view absolutePath);
/// The scheme that the address begins with, as written: a letter, then letters, digits, "+", "-" or ".", before the
/// first ":". Nothing when it begins otherwise.
std::optional<std::string_view> urlScheme(std::string_view url);
/// Begins with "http://" or "https://", in any case.
bool isWebUrl(std::string_view url);
/// Names a packaged file: it has no scheme but "app:/" and stays inside the package.
bool isPackageUrl(std::string_view url);

/// The file that an address names inside the package, or by a "file://" path; a query is dropped.
std::optional<std::string> packagePath(std::string_view url);
std::optional<std::string> localPath(std::string_view url);
/// Puts "app:/" before the path of a packaged file; any other address is unchanged.
std::string absoluteUrl(std::string_view url);

} // namespace runtime
