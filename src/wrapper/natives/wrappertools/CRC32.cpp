#include "wrapper/natives/wrappertools/CRC32.h"

#include <array>

namespace wrapper {

namespace {

constexpr std::uint32_t REFLECTED_POLYNOMIAL = 0xEDB88320;

constexpr auto TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t entry = byte;
        for (int bit = 0; bit < 8; ++bit)
            entry = entry & 1 ? REFLECTED_POLYNOMIAL ^ (entry >> 1) : entry >> 1;
        table[byte] = entry;
    }
    return table;
}();

} // namespace

void CRC32::update(std::string_view bytes) {
    std::uint32_t value = ~crc_;
    for (const unsigned char byte : bytes)
        value = TABLE[(value ^ byte) & 0xFF] ^ (value >> 8);
    crc_ = ~value;
}

} // namespace wrapper
