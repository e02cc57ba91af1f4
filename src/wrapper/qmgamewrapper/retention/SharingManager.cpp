/*
 * Hands a text or a picture to the system's share call through the ShareService held by the single
 * SharingManager. A picture travels as a file: it is encoded as JPEG and written to the documents
 * directory, and then its path goes to the service. The write has to come first, because only the
 * path is passed on.
 */
#include "wrapper/qmgamewrapper/retention/SharingManager.h"

#include "runtime/imaging/Picture.h"
#include "runtime/storage/Directory.h"
#include "runtime/system/Descriptor.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"
#include "wrapper/qmgamewrapper/tracking/TrackingManager.h"

namespace wrapper {

using namespace runtime;

namespace {

// Each share writes to this same name, so two shared pictures are not kept side by side.
constexpr char FILE_NAME[] = "image_for_share.jpg";
constexpr int JPEG_QUALITY = 70;

/// The Google Play page, in every store context.
std::string storePage() {
    // The referrer value is already percent-encoded: "%3D" stands for "=", which keeps
    // "utm_source=shareImage" together as the value of one query parameter.
    return buildSetting("googlePlayStoreSite") + "/store/apps/details?id=air." + ALSettings::applicationId() +
           "&referrer=utm_source%3DshareImage";
}

} // namespace

SharingManager& SharingManager::INSTANCE() {
    return single<SharingManager>();
}

void SharingManager::shareText(std::string_view title, std::string_view message) {
    INSTANCE().service_.shareText(title, message);
}

void SharingManager::shareImage(const Picture& picture, std::string_view title, std::string_view message) {
    QMGameWrapper::textDebug("SharingManager: shareImage title: " + std::string(title));
    // Tracked before the file is written, so the event counts attempts, including those that end
    // in the catch below.
    TrackingManager::trackCustomEvent("shareImage");

    const Directory documents = Directory::documents();
    try {
        documents.write(FILE_NAME, picture.encodeJpeg(JPEG_QUALITY));
    } catch (const std::exception& error) {
        return QMGameWrapper::textDebug(std::string("SharingManager: the picture is not shared. ") + error.what());
    }
    QMGameWrapper::textDebug("SharingManager: file save complete.  Getting ready to share.");
    INSTANCE().service_.shareImage(*documents.resolve(FILE_NAME), title,
                                   std::string(message) + " Play for free - " + storePage());
    QMGameWrapper::textDebug("Share Complete.");
}

} // namespace wrapper
