#pragma once

#include "runtime/web/Browser.h"

namespace runtime {

/// Loads the plug-in from "../lib/tessaroon", seen from the executable, unless it is loaded already. Throws an Error
/// when that fails.
std::unique_ptr<Browser> openBrowser(const std::string& url, Browser::Listener listener);

} // namespace runtime
