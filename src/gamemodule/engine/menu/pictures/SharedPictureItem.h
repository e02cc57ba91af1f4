#pragma once

#include "gamemodule/engine/menu/items/CustomButton.h"

namespace gamemodule {

/// A button that shows the picture `source` in its box, framed as `sharedPictureCropStyle` (0 to 5) says at creation.
class SharedPictureItem : public CustomButton {
public:
    using CustomButton::CustomButton;

protected:
    void create() override;
};

} // namespace gamemodule
