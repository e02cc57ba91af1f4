#pragma once

#include <string>

namespace wrapper {

/// The store page of one of the maker's other apps.
struct AppPurchasePageLinks {
    std::string packageName;
    std::string url;
};

} // namespace wrapper
