#pragma once

#include "runtime/modules/Loader.h"

#include <memory>
#include <string>

namespace wrapper {

class IURLHandler;

/// One picture of the house-advert feed, which opens its link when tapped.
class Advert : public runtime::Sprite {
public:
    /// Starts loading the picture.
    Advert(const runtime::XmlElement& advert, std::shared_ptr<IURLHandler> urlHandler, std::string gameId);

    /// An address that is neither on the web nor inside the package leaves the advert blank.
    void loadImage();

    const std::string id;
    const std::string imageUrl;
    const std::string link;
    const std::string gameId;

private:
    void smoothImage();
    void followLink();

    std::shared_ptr<IURLHandler> urlHandler_;
    runtime::LoaderPtr loader_;
    runtime::HandleSet listeners_;
};

} // namespace wrapper
