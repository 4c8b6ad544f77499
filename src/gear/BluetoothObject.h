#pragma once

#include <string>

#include "framework/ObjectBase.h"

namespace skirmish {

/// Event names of the group "DeviceInfo".
namespace DeviceInfoEvents {
inline constexpr auto status = "status";  // bool connected, text address
inline constexpr auto name = "name";      // bool true, text name
}  // namespace DeviceInfoEvents

/// A piece of gear that a scan has found.
class BluetoothObject : public ObjectBase {
public:
    BluetoothObject(std::string address, std::string name) : address(std::move(address)), name(std::move(name)) {}

    /// Announces the connection, unless it is known already.
    void OnConnect();
    /// Announces the disconnection, every time.
    void Disconnect();

    const std::string address;
    const std::string name;
    bool isConnected = false;
};

}  // namespace skirmish
