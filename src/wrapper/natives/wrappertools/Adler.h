#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wrapper {

/// Adler-32, the checksum of RFC 1950.
class Adler {
public:
    static constexpr std::uint32_t BASE = 65521;
    /// The most bytes that the sums can take without overflowing.
    static constexpr std::size_t NMAX = 5552;

    static std::uint32_t stringChecksum(std::string_view text) { return checkSum(text); }
    /// A `length` of 0 means up to the end. The range is cut at the end of the bytes.
    static std::uint32_t checkSum(std::string_view bytes, std::size_t index = 0, std::size_t length = 0);
};

} // namespace wrapper
