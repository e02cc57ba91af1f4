#pragma once

#include "wrapper/qmgamewrapper/urlHandlers/StandardURLHandler.h"

namespace wrapper {

/// Opens "nookdetails://" and a product number in the Nook store.
class NookURLHandler : public StandardURLHandler {
private:
    void open(const SimpleURL& url) override;
};

} // namespace wrapper
