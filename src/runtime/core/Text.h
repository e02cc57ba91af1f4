#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 throughout.
namespace runtime {

/// Raw data, as files, requests and codecs pass it.
using Bytes = std::string;

/// White space around the number is ignored and a blank text is 0. Reads decimals with sign, fraction and exponent,
/// "0x" hexadecimals and "Infinity"; anything else is NaN.
double toNumber(std::string_view text);

/// The shortest decimal that reads back as the same number: "5", "0.1", "1e+21", "NaN", "-Infinity".
std::string toText(double number);

/// Cut toward zero and wrapped to 32 bits; NaN and the infinities give 0. The safe way from outside numbers to int.
std::int32_t toInt(double number);
std::uint32_t toUnsigned(double number);

/// Keeps empty fields, so the empty text gives one field.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& fields, std::string_view separator);

bool contains(std::string_view text, std::string_view part);
std::string replaceFirst(std::string_view text, std::string_view part, std::string_view replacement);
std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);
std::string trim(std::string_view text);
std::string removeWhiteSpace(std::string_view text);
/// Changes ASCII letters only.
std::string toLower(std::string_view text);

/// The number of code points.
std::size_t characterCount(std::string_view text);
/// What is left after the first `count` code points.
std::string dropCharacters(std::string_view text, std::size_t count);

} // namespace runtime
