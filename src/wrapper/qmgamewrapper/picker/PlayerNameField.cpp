#include "wrapper/qmgamewrapper/picker/PlayerNameField.h"

#include "runtime/core/Text.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/system/Descriptor.h"
#include "wrapper/natives/duid/DUID.h"

namespace wrapper {

using namespace runtime;

namespace {

constexpr char STORE[] = "sel_name";
constexpr char KEY[] = "name";
constexpr char DEFAULT_NAME[] = "Player";

} // namespace

void PlayerNameField::bind(const TextFieldPtr& field) {
    field_ = field;
    if (const auto stored = LocalStore::open(STORE)->get(KEY).toOptionalText())
        name_ = *stored;
    else
        setName(DEFAULT_NAME);
    greet();

    listeners_.clear();
    listeners_ += field->addEventListener(TextField::FOCUS_IN, [this] { field_->setText(name_); });
    listeners_ += field->addEventListener(Event::CHANGE, [this] { revealDeviceIdTo(field_->text()); });
    listeners_ += field->addEventListener(TextField::FOCUS_OUT, [this] {
        setName(field_->text().empty() ? DEFAULT_NAME : field_->text());
        greet();
        revealDeviceIdTo(name_);
    });
}

void PlayerNameField::bindDeviceId(const TextFieldPtr& field) {
    deviceIdField_ = field;
    field->setVisible(false);
    field->setText(DUID::getDUID());
}

void PlayerNameField::setName(std::string name) {
    name_ = std::move(name);
    const auto store = LocalStore::open(STORE);
    store->set(KEY, name_);
    store->flush();
}

void PlayerNameField::greet() {
    field_->setText("Welcome " + name_);
}

void PlayerNameField::revealDeviceIdTo(std::string_view name) {
    if (deviceIdField_)
        deviceIdField_->setVisible(!name.empty() && toLower(name) == toLower(buildSetting("developerName")));
}

} // namespace wrapper
