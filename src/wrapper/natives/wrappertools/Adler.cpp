#include "wrapper/natives/wrappertools/Adler.h"

#include <algorithm>

namespace wrapper {

std::uint32_t Adler::checkSum(std::string_view bytes, std::size_t index, std::size_t length) {
    const auto range = bytes.substr(std::min(index, bytes.size()), length == 0 ? bytes.size() : length);
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::size_t block = 0; block < range.size(); block += NMAX) {
        for (const unsigned char byte : range.substr(block, NMAX)) {
            a += byte;
            b += a;
        }
        a %= BASE;
        b %= BASE;
    }
    return b << 16 | a;
}

} // namespace wrapper
