#pragma once

#include "runtime/extensions/Sdk.h"

namespace wrapper {

class MobileCore : public runtime::Sdk {
public:
    static constexpr char ID[] = "sdk.mobileCore";

    /// The level, under whatever code, of the status that says that the offer wall could not be shown.
    static constexpr char OFFER_WALL_SHOW_ERROR[] = "offerWallShowError";

    MobileCore() : Sdk(ID) {}

    void init(std::string_view developerHash, std::string_view logLevel, std::string_view adUnits) const {
        call("init", {developerHash, logLevel, adUnits});
    }
    void showOfferWall() const { call("showOfferWall"); }
    void showSticker() const { call("showSticker"); }
    bool isStickerShowing() const { return call("isStickerShowing").toFlag(); }
    void hideSticker() const { call("hideSticker"); }
};

} // namespace wrapper
