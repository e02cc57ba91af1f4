#pragma once

#include <string>

namespace app {

/// 32 random hexadecimal digits, made at the first call and kept between runs. It tells nothing about the machine.
std::string installId();

/// "DE" under the locale "de_DE.UTF-8"; empty when the locale names no country.
std::string localeCountry();

} // namespace app
