/*
 * Builds the adverts from feed elements and keeps one of them at a time as its child.
 */
#include "wrapper/qmgamewrapper/promotion/AdvertRotator.h"

#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/promotion/Advert.h"

#include <ranges>

namespace wrapper {

using namespace runtime;

AdvertRotator::AdvertRotator(const std::vector<XmlElement>& elements, const std::shared_ptr<IURLHandler>& urlHandler,
                             const std::string& gameId) {
    for (const XmlElement& element : elements | std::views::take(MAX_ADVERTS))
        adverts_.push_back(std::make_shared<Advert>(element, urlHandler, gameId));
    showAdvert(0);
}

void AdvertRotator::showAdvert(int index) {
    const int count = static_cast<int>(adverts_.size());
    // With no adverts, index 0 would lie outside the vector.
    if (count == 0)
        return;
    // With 3 adverts, index 3 gives 0 and index -1 gives 2, so next and previous go round without
    // end.
    current_ = index < 0 ? count - 1 : index >= count ? 0 : index;
    removeChildren();
    addChild(adverts_[current_]);
}

void AdvertRotator::dispose() {
    QMGameWrapper::textDebug("disposing ad rotator");
    removeChildren();
    adverts_.clear();
    current_ = 0;
    removeFromParent();
}

} // namespace wrapper
