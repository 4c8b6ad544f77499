#pragma once

#include <string>

#include "framework/MonoSingleton.h"
#include "platform/core/Json.h"

namespace skirmish {

/// Plays the gear's part on the phone. Its frames enter the link's receive path and travel the road of real ones.
class DeviceSimulateManager : public MonoSingleton<DeviceSimulateManager> {
public:
    /// Injects one frame, from its code and data as hex text.
    void SendToDevice(const std::string& cmd, const std::string& content);

    /// A hit in the zone "pos" by the player numbered "index".
    void OnSimShot(const Json& body);
    /// Reports 50 bullets fewer than the clip holds.
    void UpdateBullet();
    void Reload();

    // Canned frames, for trying out the decoder and the acknowledged commands.

    /// Answers the events "OnSimShot" and "48" of the group "Net".
    void SubscribeEvents();
    void OnRecvGameParams(int mode, int bulletNum, int magTime, int id);
    /// A code that the decoder does not know.
    void SendTest();
    void SendGps();
    /// Switches SendBattery between a low and a sound third battery.
    void changeCmd() { testState = !testState; }
    void SendBattery();
    void SendConnect();
    /// Three hits in one notification.
    void SendMultiCmd();
    /// Echoes a command, but loses the first three that set the player number.
    void DeviceReceive(const std::string& cmd, const std::string& content);

private:
    int failedTimes = 0;
    bool testState = false;
};

}  // namespace skirmish
