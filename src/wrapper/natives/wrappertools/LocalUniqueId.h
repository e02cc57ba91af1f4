#pragma once

#include <string>

namespace wrapper {

/// What tells this device apart when its system gives no id: the hardware address of the first active top-level
/// network interface, else a random id that is kept in the private storage. Throws an Error when that cannot be kept.
std::string localUniqueId();

} // namespace wrapper
