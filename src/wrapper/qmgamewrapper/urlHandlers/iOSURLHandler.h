#pragma once

#include "wrapper/qmgamewrapper/urlHandlers/IURLHandler.h"

namespace wrapper {

/// Opens links without reporting them.
class iOSURLHandler : public IURLHandler {
public:
    void handleURL(const SimpleURL& url) override;
};

} // namespace wrapper
