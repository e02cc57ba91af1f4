/*
 * Builds a tappable picture from one feed element. The constructor hooks up its listeners and then
 * starts the load; a finished load leads to smoothing, and a tap is logged before the link goes to
 * the URL handler.
 */
#include "wrapper/qmgamewrapper/promotion/Advert.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/input/PointerEvent.h"
#include "runtime/net/Url.h"
#include "wrapper/apis/QMGameDataAPI.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"
#include "wrapper/qmgamewrapper/urlHandlers/IURLHandler.h"

namespace wrapper {

using namespace runtime;

Advert::Advert(const XmlElement& advert, std::shared_ptr<IURLHandler> urlHandler, std::string gameId)
    : id(advert.attribute("id")), imageUrl(advert.attribute("imageUrl")), link(advert.attribute("link")),
      gameId(std::move(gameId)), urlHandler_(std::move(urlHandler)), loader_(std::make_shared<Loader>()) {
    setButtonMode(true);
    addChild(loader_);
    listeners_ += addEventListener(PointerEvent::CLICK, [this] { followLink(); });
    // Registered before loadImage() runs, so the end of the load cannot be missed.
    listeners_ += loader_->addEventListener(Event::COMPLETE, [this] { smoothImage(); });
    loadImage();
}

void Advert::loadImage() {
    // Setting "ads" is a scale factor; without it the picture keeps scale 1.
    loader_->setScale(toNumber(ALSettings::getSetting("ads").value_or("1")));
    QMGameWrapper::textDebug("loading ad");
    if (isWebUrl(imageUrl) || isPackageUrl(imageUrl))
        loader_->load(imageUrl, {.allowPrograms = false});
    else
        QMGameWrapper::textDebug("Advert: refused the picture address " + imageUrl);
}

void Advert::smoothImage() {
    // Smoothing applies to bitmap content alone; other content stays as loaded, with a debug line.
    if (const auto bitmap = std::dynamic_pointer_cast<Bitmap>(loader_->content()))
        bitmap->setSmoothing(true);
    else
        QMGameWrapper::textDebug("can't smooth ad");
}

void Advert::followLink() {
    QMGameDataAPI::logStat(QMGameDataAPI::STAT_ADVERT_FOLLOW, id);
    urlHandler_->handleURL(SimpleURL::parseString(link));
}

} // namespace wrapper
