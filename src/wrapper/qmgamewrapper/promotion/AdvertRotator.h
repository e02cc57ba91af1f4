#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/xml/XmlElement.h"

#include <memory>
#include <string>
#include <vector>

namespace wrapper {

class Advert;
class IURLHandler;

/// Shows the adverts of a feed one at a time, beginning with the first.
class AdvertRotator : public runtime::Sprite {
public:
    /// Every advert loads its picture at once, so those of a longer feed are left out.
    static constexpr std::size_t MAX_ADVERTS = 100;

    AdvertRotator(const std::vector<runtime::XmlElement>& elements, const std::shared_ptr<IURLHandler>& urlHandler,
                  const std::string& gameId);

    /// An index before the first means the last, and one past the last means the first.
    void showAdvert(int index);
    void nextAdvert() { showAdvert(current_ + 1); }
    void previousAdvert() { showAdvert(current_ - 1); }
    void dispose();

    const std::vector<std::shared_ptr<Advert>>& adverts() const { return adverts_; }

private:
    std::vector<std::shared_ptr<Advert>> adverts_;
    int current_ = 0;
};

} // namespace wrapper
