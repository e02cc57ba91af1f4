#pragma once

namespace wrapper {

/// Makes the providers whose settings are present, and adds them to the GameServicesManager.
void addProvidersFromSettings();

} // namespace wrapper
