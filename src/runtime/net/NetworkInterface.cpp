/*
 * Copies what Qt reports about the network interfaces into plain structs, so that callers need no
 * Qt types.
 */
#include "runtime/net/NetworkInterface.h"

#include <QNetworkInterface>

namespace runtime {

std::vector<NetworkInterface> systemNetworkInterfaces() {
    std::vector<NetworkInterface> interfaces;
    for (const QNetworkInterface& found : QNetworkInterface::allInterfaces()) {
        if (found.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        // A ":" or "." in the name marks a child: "eth0:1" and "eth0.100" have a parent, "eth0"
        // has none.
        interfaces.push_back({.name = found.name().toStdString(),
                              .hardwareAddress = found.hardwareAddress().toStdString(),
                              .active = found.flags().testFlag(QNetworkInterface::IsRunning),
                              .hasParent = found.name().contains(':') || found.name().contains('.')});
    }
    return interfaces;
}

} // namespace runtime
