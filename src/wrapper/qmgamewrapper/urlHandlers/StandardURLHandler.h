#pragma once

#include "wrapper/qmgamewrapper/urlHandlers/IURLHandler.h"

namespace wrapper {

/// Reports each link to the game-data server and then opens it.
class StandardURLHandler : public IURLHandler {
public:
    void handleURL(const SimpleURL& url) final;

protected:
    /// Hands the link to the system. A store with a scheme of its own takes those links here.
    virtual void open(const SimpleURL& url);
};

} // namespace wrapper
