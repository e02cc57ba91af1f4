/*
 * Prepares the item's text field for typing and links it to a game variable: checkStates() pushes
 * the text out, and a registered action pulls the variable in.
 */
#include "gamemodule/engine/menu/items/CustomTextInput.h"

#include "gamemodule/engine/GameState.h"
#include "gamemodule/engine/core/ActionManager.h"
#include "runtime/text/TextField.h"

namespace gamemodule {

void CustomTextInput::finishConstruction() {
    // Without a field there is nothing to refill, so the action is not registered either.
    if (!textField_)
        return;
    textField_->setEditable(true);
    textField_->setMultiline(false);
    textField_->setWordWrap(false);
    if (textField_->text().empty()) {
        // An empty text has no height, so the field is centred for the line that will be typed.
        textField_->setText(" ");
        centreText();
        textField_->setText("");
    } else {
        fitText();
    }
    handles_ += ActionManager::registerAction("updateToVariable", [this] { updateToVariable(); });
}

void CustomTextInput::checkStates() {
    MenuItemBase::checkStates();
    if (bound())
        GameState::set(myData.attribute("editVar"), textField_->text());
}

// Guards both directions, since textField_ may be null.
bool CustomTextInput::bound() const {
    return textField_ && myData.has("editVar");
}

void CustomTextInput::updateToVariable() {
    // An unset variable empties the field, and the next checkStates() stores that empty text.
    if (bound())
        textField_->setText(GameState::get(myData.attribute("editVar")).toOptionalText().value_or(""));
}

} // namespace gamemodule
