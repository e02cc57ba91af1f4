#pragma once

#include "wrapper/qmgamewrapper/urlHandlers/SimpleURL.h"

namespace wrapper {

/// Opens outbound links the way of one store.
class IURLHandler {
public:
    virtual ~IURLHandler() = default;

    /// Throws an Error when the system refuses the link.
    virtual void handleURL(const SimpleURL& url) = 0;
};

} // namespace wrapper
