#pragma once

#include <cstdint>
#include <string_view>

namespace wrapper {

/// The CRC-32 of IEEE 802.3, over all the bytes fed since the last reset.
class CRC32 {
public:
    void reset() { crc_ = 0; }
    void update(std::string_view bytes);
    void writeString(std::string_view text) { update(text); }
    std::uint32_t getValue() const { return crc_; }

private:
    std::uint32_t crc_ = 0;
};

} // namespace wrapper
