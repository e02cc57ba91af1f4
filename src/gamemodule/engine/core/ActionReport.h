#pragma once

#include <string>

namespace gamemodule {

/// The JSON text from which the developer-tools server makes the actions' documentation page.
std::string actionReport(const std::string& registrationLog);

} // namespace gamemodule
