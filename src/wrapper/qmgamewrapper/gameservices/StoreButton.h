#pragma once

#include "runtime/text/TextField.h"
#include "wrapper/qmgamewrapper/screens/CornerButton.h"

namespace wrapper {

/// A rewards service's button at the stage's top-left corner, with a count on its badge.
class StoreButton : public CornerButton {
public:
    StoreButton(const std::string& name, runtime::Callback<> onTap);

    void setBadge(int count) { badge_->setText(std::to_string(count)); }

private:
    runtime::TextFieldPtr badge_;
};

} // namespace wrapper
