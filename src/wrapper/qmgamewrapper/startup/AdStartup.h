#pragma once

namespace wrapper {

/// Makes the two ad managers and then an adapter for each network whose setting is present. Each fails alone, so a
/// manager can still be missing afterwards. The adapters are single objects of the current class domain.
void startAdServices();

} // namespace wrapper
