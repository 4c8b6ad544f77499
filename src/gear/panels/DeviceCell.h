#pragma once

#include "framework/BehaviorBase.h"
#include "gear/BluetoothObject.h"

namespace skirmish {

/// One device in the search list. It does not connect while another device is connected.
class DeviceCell : public BehaviorBase {
public:
    void SetData(std::shared_ptr<BluetoothObject> device);

protected:
    virtual void TryConnect(const std::string& address);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { UnsubscribeAll(); }

    void OnClick();
    void OnStatus(bool isConnected, const std::string& targetAddress);
    void ShowLink(bool isConnected) const;

    std::shared_ptr<BluetoothObject> data;
    Button btn;
    Button statusBtn;
};

/// The row of the QR pairing screen, which replaces a connected device without asking.
class DeviceCell2 : public DeviceCell {
private:
    void TryConnect(const std::string& address) override;
};

}  // namespace skirmish
