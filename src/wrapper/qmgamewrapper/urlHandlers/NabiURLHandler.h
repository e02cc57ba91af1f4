#pragma once

#include "wrapper/qmgamewrapper/urlHandlers/StandardURLHandler.h"

namespace wrapper {

/// Opens "nabidetails://" and a package name in the Nabi store.
class NabiURLHandler : public StandardURLHandler {
private:
    void open(const SimpleURL& url) override;
};

} // namespace wrapper
