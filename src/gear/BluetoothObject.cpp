/*
 * Keeps the connected flag of one piece of gear and announces its changes in the group
 * "DeviceInfo". The flag is set before the events fire, so listeners read the new value.
 */
#include "gear/BluetoothObject.h"

#include "framework/EventManager.h"
#include "framework/Logger.h"

namespace skirmish {

void BluetoothObject::OnConnect() {
    // exchange sets the flag and returns the old one, so a repeated report ends here.
    if (std::exchange(isConnected, true)) return;
    Logger::Log("OnConnect status");
    EventManager::Instance().Fire(DeviceInfoEvents::status, Group::DeviceInfo, true, address);
    EventManager::Instance().Fire(DeviceInfoEvents::name, Group::DeviceInfo, true, name);
}

void BluetoothObject::Disconnect() {
    isConnected = false;
    Logger::Log("Disconnect status");
    EventManager::Instance().Fire(DeviceInfoEvents::status, Group::DeviceInfo, false, address);
}

}  // namespace skirmish
