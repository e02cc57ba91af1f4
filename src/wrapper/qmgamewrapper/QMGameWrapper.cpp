/*
 * Holds the one app object and routes debug text to the device log and the on-screen panel. Until
 * initialize() has read the "dbg" setting both flags are false, so earlier calls of textDebug()
 * drop their text.
 */
#include "wrapper/qmgamewrapper/QMGameWrapper.h"

#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/system/Application.h"
#include "runtime/system/Log.h"
#include "runtime/xml/XmlElement.h"
#include "wrapper/natives/wrappertools/WrapperTools.h"
#include "wrapper/qmgamewrapper/settings/ALSettings.h"
#include "wrapper/ui/DebugPanel.h"

namespace wrapper {

using namespace runtime;

namespace {

struct Root {
    std::shared_ptr<QMGameWrapper> object = std::make_shared<QMGameWrapper>();
};

} // namespace

QMGameWrapper& QMGameWrapper::instance() {
    return *single<Root>().object;
}

void QMGameWrapper::textDebug(std::string_view text) {
    QMGameWrapper& self = instance();
    if (self.logsToDevice_)
        WrapperTools::logDebug(LOG_TAG, text);
    if (!self.logsToPanel_)
        return;
    // The panel is made with the first line that needs it, so a run without panel logging never
    // has one.
    if (!self.panel_)
        self.panel_ = self.addChild(std::make_shared<DebugPanel>());
    trace("[DEBUG] " + std::string(text));
    self.panel_->addLine(text);
}

void QMGameWrapper::initialize(Stage& stage) {
    stage.addChild(shared());
    // The settings must be loaded before "dbg" is read, and both flags set before the first
    // textDebug() below.
    ALSettings::loadXML(XmlElement::parse(Application::current().descriptor().text));

    const auto debug = ALSettings::getSetting("dbg");
    logsToPanel_ = debug == "true";
    logsToDevice_ = logsToPanel_ || debug == "logcat";

    originalScreenRect = {0, 0, stage.stageWidth(), stage.stageHeight()};
    textDebug(toText(originalScreenRect.width) + " x " + toText(originalScreenRect.height));
    // A square stage counts as portrait, as the comparison is strict.
    ORIENTATION = originalScreenRect.width > originalScreenRect.height ? "landscape" : "portrait";
    textDebug("Orientation:" + ORIENTATION);
}

} // namespace wrapper
