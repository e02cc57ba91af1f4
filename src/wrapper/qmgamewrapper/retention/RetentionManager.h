#pragma once

#include "runtime/core/Handle.h"

#include <memory>
#include <string>
#include <string_view>

namespace runtime {
class DisplayObject;
class Loader;
} // namespace runtime

namespace wrapper {

class CornerButton;

/// Offers the newsletter under setting "eml": by a button on the main menu, and by an opt-in movie in place of one
/// interstitial. Both open the mail app with a prepared message.
class RetentionManager {
public:
    /// Null until getInstance() has made it.
    static RetentionManager* INSTANCE();
    static RetentionManager& getInstance();

    static void receiveGameState(std::string_view state);
    /// True when the opt-in is now showing, so that no ad should.
    static bool showEmailSignUpAd();
    /// `source` is "fromMenu" or "fromAd".
    void sendEmail(std::string_view source) const;

    RetentionManager();
    ~RetentionManager();

    const bool useEmail;

private:
    void loadOptIn();
    void onOptInLoaded();
    bool bindButton(runtime::DisplayObject& child);
    void sizeOptIn();
    bool showOptIn();
    void closeOptIn();
    void showEmailButton();

    std::string signUpSource_;
    std::string listAddress_;
    std::shared_ptr<CornerButton> emailButton_;
    std::shared_ptr<runtime::Loader> optIn_;
    /// The movie has loaded, and has both of its buttons.
    bool optInReady_ = false;
    runtime::HandleSet listeners_;
};

} // namespace wrapper
