/*
 * Converts between numbers and text and does the basic splitting, replacing and counting on UTF-8
 * strings. Number parsing strips white space and sign first, then leaves the digits to one strict
 * reader that accepts all of its input or yields NaN. Searches work on bytes, while the character
 * functions count only bytes that begin a code point.
 */
#include "runtime/core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace runtime {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

// Continuation bytes have the form 10xxxxxx, so the two bytes C3 A9 of "é" count once.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// Reads the whole of an unsigned number.
double readDigits(std::string_view digits, std::chars_format format, std::string_view alphabet) {
    // from_chars would take a minus itself, so "--5" must be refused here, the first sign being
    // already gone. The alphabet also keeps out the "inf" and "nan" that from_chars understands.
    if (digits.empty() || digits.front() == '-' || digits.find_first_not_of(alphabet) != std::string_view::npos)
        return NOT_A_NUMBER;

    double number = 0;
    const char* const last = digits.data() + digits.size();
    const auto [end, problem] = std::from_chars(digits.data(), last, number, format);
    // Trailing text, as in "1.5.2", stops the parser early. A failed parse stops at the start,
    // which also differs from the end.
    if (end != last)
        return NOT_A_NUMBER;
    // from_chars leaves `number` untouched when out of range. A minus here can only belong to an
    // exponent, so "1e-999" gives 0 and "1e999" infinity.
    if (problem == std::errc::result_out_of_range)
        return contains(digits, "-") ? 0 : INFINITE;
    return number;
}

} // namespace

double toNumber(std::string_view text) {
    const std::string trimmed = trim(text);
    std::string_view rest = trimmed;
    if (rest.empty())
        return 0;

    // Taken off by hand because from_chars accepts no plus, and so that "-0x10" reads as -16.
    const double sign = rest.front() == '-' ? -1 : 1;
    if (rest.front() == '-' || rest.front() == '+')
        rest.remove_prefix(1);

    if (rest == "Infinity")
        return sign * INFINITE;
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        return sign * readDigits(rest.substr(2), std::chars_format::hex, "0123456789abcdefABCDEF");
    return sign * readDigits(rest, std::chars_format::general, "0123456789.eE+-");
}

std::string toText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, which would otherwise print with its sign.
    if (number == 0)
        return "0";

    // Outside this range plain notation gives way to an exponent; within it, the digits fit the
    // buffer easily.
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                       plain ? std::chars_format::fixed : std::chars_format::scientific);
    // to_chars pads exponents to two digits, so "1e-07" becomes "1e-7". "1e-10" has no such zero
    // and stays.
    return replaceFirst({buffer.data(), written.ptr}, "e-0", "e-");
}

std::uint32_t toUnsigned(double number) {
    if (!std::isfinite(number))
        return 0;
    // fmod keeps the sign and brings the value below 2^32 in size, so the signed cast cannot
    // overflow. The unsigned cast then wraps: -1 gives 4294967295 and 4294967301 gives 5.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

std::int32_t toInt(double number) {
    // The upper half turns negative: 4294967295 becomes -1.
    return static_cast<std::int32_t>(toUnsigned(number));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // An empty separator would match forever without consuming anything, so the text then stays
    // one field.
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos)
            break;
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The remainder is added even when empty: "a," gives "a" and "".
    fields.emplace_back(text);
    return fields;
}

std::string join(const std::vector<std::string>& fields, std::string_view separator) {
    std::string text;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (index > 0)
            text += separator;
        text += fields[index];
    }
    return text;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceFirst(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result(text);
    if (const auto start = text.find(part); start != std::string_view::npos)
        result.replace(start, part.size(), replacement);
    return result;
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    // Inserted text is not searched again, so replacing "a" by "aa" ends. An empty `part` leaves
    // the text unchanged.
    return join(split(text, part), replacement);
}

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1));
}

std::string removeWhiteSpace(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char byte) { return WHITE_SPACE.find(byte) != std::string_view::npos; });
    return result;
}

std::string toLower(std::string_view text) {
    std::string result(text);
    for (char& byte : result) {
        if (byte >= 'A' && byte <= 'Z')
            byte = static_cast<char>(byte - 'A' + 'a');
    }
    return result;
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string dropCharacters(std::string_view text, std::size_t count) {
    for (std::size_t index = 0; index < text.size(); ++index) {
        // `count` drops only at the start of a code point: with 2, "aéb" skips "a" and both bytes
        // of "é" and returns "b". Too large a count falls through to the empty text.
        if (startsCharacter(text[index]) && count-- == 0)
            return std::string(text.substr(index));
    }
    return {};
}

} // namespace runtime
