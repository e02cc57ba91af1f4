/*
 * Builds a tappable sprite around a packaged picture and puts it on the stage on request. The
 * click listener is added before the picture is loaded, and its handle is kept in the button. A
 * picture that cannot be read or decoded is logged, and construction still succeeds.
 */
#include "wrapper/qmgamewrapper/screens/CornerButton.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/input/PointerEvent.h"
#include "runtime/net/Fetch.h"
#include "runtime/system/Application.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"

namespace wrapper {

using namespace runtime;

CornerButton::CornerButton(const std::string& name, Callback<> onTap)
    : tap_(addEventListener(PointerEvent::CLICK, [onTap = std::move(onTap)] { onTap(); })) {
    setName(name);
    setButtonMode(true);
    // Keeps the bitmap inside from being a pointer target of its own, so the button takes the
    // click as a whole.
    setMouseChildren(false);
    try {
        addChild(std::make_shared<Bitmap>(Picture::decode(readPackaged("buttons/" + name + ".png"))));
    } catch (const std::exception& error) {
        QMGameWrapper::textDebug(std::string("CornerButton: ") + error.what());
    }
}

void CornerButton::show() {
    Application::current().stage().addChild(shared());
}

} // namespace wrapper
