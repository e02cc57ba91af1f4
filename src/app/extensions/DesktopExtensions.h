#pragma once

#include "runtime/system/Application.h"

namespace app {

using ExtensionMap = decltype(runtime::Application::Options::extensions);

/// What a desktop can do of the maker's extensions: the device id, the package name, the device log, the locale and
/// the view intent. Their other functions fail, and every other extension is absent.
ExtensionMap desktopExtensions();

} // namespace app
