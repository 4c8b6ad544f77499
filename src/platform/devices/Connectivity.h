#pragma once

#include <QNetworkInterface>
#include <algorithm>

namespace skirmish {

/// Whether Wi-Fi or a cable is up, so that a download costs no mobile data.
inline bool IsOnLocalNetwork() {
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& interface) {
        const bool local =
            interface.type() == QNetworkInterface::Wifi || interface.type() == QNetworkInterface::Ethernet;
        return local && interface.flags().testFlag(QNetworkInterface::IsRunning) &&
               !interface.addressEntries().isEmpty();
    });
}

}  // namespace skirmish
