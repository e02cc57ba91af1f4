#include "runtime/system/qt/ScreenSaverBlock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

namespace runtime {
namespace {

/// The service lifts a block when the connection that asked for it closes, so the block gets one of its own.
constexpr char CONNECTION[] = "screenSaverBlock";
constexpr char SERVICE[] = "org.freedesktop.ScreenSaver";

/// Without an address, connecting would start a bus.
bool hasDesktopBus() {
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") && QGuiApplication::platformName() != "offscreen";
}

} // namespace

ScreenSaverBlock::ScreenSaverBlock(const QString& applicationName) : connected_(hasDesktopBus()) {
    if (!connected_)
        return;
    QDBusMessage request = QDBusMessage::createMethodCall(SERVICE, "/org/freedesktop/ScreenSaver", SERVICE, "Inhibit");
    request << applicationName << QString("Playing");
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, CONNECTION).send(request);
}

ScreenSaverBlock::~ScreenSaverBlock() {
    if (connected_)
        QDBusConnection::disconnectFromBus(CONNECTION);
}

} // namespace runtime
