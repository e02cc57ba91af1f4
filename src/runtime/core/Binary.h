#pragma once

#include "runtime/core/Text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Unsigned numbers of up to four bytes, as file formats write them.
namespace runtime {

inline std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes)
        number = number << 8 | byte;
    return number;
}

inline std::uint32_t littleEndian(std::string_view bytes) {
    return bigEndian(Bytes(bytes.rbegin(), bytes.rend()));
}

inline Bytes littleEndianBytes(std::size_t number, std::size_t size) {
    Bytes bytes;
    for (; bytes.size() < size; number >>= 8)
        bytes += static_cast<char>(number & 0xFF);
    return bytes;
}

} // namespace runtime
