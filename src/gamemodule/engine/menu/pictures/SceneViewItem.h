#pragma once

#include "gamemodule/engine/menu/MenuItemBase.h"

namespace gamemodule {

/// Shows the entry of the list "images" that the expression `id` gives, and follows that expression from frame to
/// frame. An index without a picture shows nothing.
class SceneViewItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void create() override;
    void checkStates() override;

private:
    /// Nothing for a value that can be no index.
    std::optional<std::size_t> evaluateID() const;
    void showImage();
    void constrain();

    std::optional<std::size_t> currentID_;
    std::shared_ptr<runtime::Bitmap> holder_;
};

} // namespace gamemodule
