#pragma once

#include "wrapper/qmgamewrapper/retention/ShareService.h"

#include <string_view>

namespace runtime {
class Picture;
}

namespace wrapper {

class SharingManager {
public:
    static SharingManager& INSTANCE();

    static void shareText(std::string_view title, std::string_view message);
    /// Goes by way of one file in the user's documents, and adds the app's store page to the message. A picture that
    /// cannot be written is logged and not shared.
    static void shareImage(const runtime::Picture& picture, std::string_view title, std::string_view message);

private:
    ShareService service_;
};

} // namespace wrapper
