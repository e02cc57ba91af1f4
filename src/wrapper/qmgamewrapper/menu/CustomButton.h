#pragma once

#include "wrapper/qmgamewrapper/menu/MenuItemBase.h"

namespace wrapper {

/// An item that fires its action text when the pointer is released over it, wherever the press began.
class CustomButton : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    void create() override;

protected:
    void applyFilters() override;

private:
    void setOver(bool over);
    void fireActions() const;

    bool over_ = false;
    runtime::HandleSet listeners_;
};

} // namespace wrapper
