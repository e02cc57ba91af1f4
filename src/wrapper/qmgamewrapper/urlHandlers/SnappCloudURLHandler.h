#pragma once

#include "wrapper/qmgamewrapper/urlHandlers/IURLHandler.h"

namespace wrapper {

/// Opens "appplace://" links through a view intent, and reports no link.
class SnappCloudURLHandler : public IURLHandler {
public:
    void handleURL(const SimpleURL& url) override;
};

} // namespace wrapper
