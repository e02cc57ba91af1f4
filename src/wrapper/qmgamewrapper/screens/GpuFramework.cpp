/*
 * Detects the framework class in a loaded game and switches that game's touch input through it.
 * The probe has to run first, because stopping and resuming input rely on the two app fields it
 * sets. Both then end in one helper that writes a flag on the framework's root object by name.
 */
#include "wrapper/qmgamewrapper/screens/GpuFramework.h"

#include "runtime/core/values/Object.h"
#include "wrapper/qmgamewrapper/QMGameWrapper.h"

namespace wrapper {

using namespace runtime;

namespace {

void setTouchable(bool touchable) {
    const QMGameWrapper& app = QMGameWrapper::instance();
    if (!app.usesGpuFramework || !app.gpuFrameworkReference) {
        QMGameWrapper::textDebug("GPU framework not found.");
        return;
    }
    const std::string step = touchable ? "Starting GPU framework input" : "Stopping GPU framework input";
    QMGameWrapper::textDebug(step);
    // The root is looked up on each call and not kept. If it is no object nothing is set, and the
    // closing line is logged either way.
    if (const auto root = app.gpuFrameworkReference->get("currentRoot").object())
        root->set("touchable", touchable);
    QMGameWrapper::textDebug(step + " complete");
}

} // namespace

void GpuFramework::probe(const ClassDomain& gameDomain) {
    QMGameWrapper& app = QMGameWrapper::instance();
    // Both fields are overwritten on each probe, so a game without the class clears what an
    // earlier game left.
    app.gpuFrameworkReference = gameDomain.findClass(CORE_CLASS);
    app.usesGpuFramework = app.gpuFrameworkReference != nullptr;
    if (!app.usesGpuFramework)
        QMGameWrapper::textDebug("The GPU framework is not used.");
}

void GpuFramework::stopInput() {
    setTouchable(false);
}

void GpuFramework::resumeInput() {
    setTouchable(true);
}

} // namespace wrapper
