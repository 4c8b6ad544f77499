#pragma once

#include "framework/BehaviorBase.h"
#include "gear/BluetoothObject.h"

namespace skirmish {

/// The console's terminal page. It shows the texts of the event "DataRecv" and logs what is done on it; it writes
/// nothing to the gear. No screen leads to it. Template: Gear/DeviceInfoPanel.
class DeviceInfoPanel : public BehaviorBase {
public:
    void Show(bool isShow, std::shared_ptr<BluetoothObject> device);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { UnsubscribeAll(); }

    template <class Input>
    void LogChanges(std::string_view path, const char* prefix);
    void OnStatus(bool isConnected, const std::string& address);
    void OnDataRecv(const std::string& text);
    void OnSend();

    Label recvContent;
    std::shared_ptr<BluetoothObject> curObject;
};

}  // namespace skirmish
