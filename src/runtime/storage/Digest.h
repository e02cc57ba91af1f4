#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// 32 lower-case hexadecimal digits.
std::string md5(std::string_view bytes);

} // namespace runtime
