#pragma once

#include "framework/BehaviorBase.h"
#include "gear/BluetoothObject.h"

namespace skirmish {

struct GPSData;

/// One line of the gear console: a field that shows what the gear says, and optional buttons that send a frame.
/// Typing in the field changes the frame that is sent; a reply shown in it does not.
class CmdStatusBase : public BehaviorBase {
public:
    void SetData(std::shared_ptr<BluetoothObject> device) { data = std::move(device); }

protected:
    void OnCreate() override;
    void ShowValue(const std::string& text);

    std::string cmd;

private:
    void Send() const;

    InputField inputValue;
    std::shared_ptr<BluetoothObject> data;
};

/// Sends whatever is typed.
using CmdDataSend = CmdStatusBase;

class CmdHardware : public CmdStatusBase {
    void OnCreate() override;
    void OnReply(int high, int low);
};

class CmdDeviceState : public CmdStatusBase {
    void OnCreate() override;
    void OnReply(const std::string& highBits, const std::string& lowBits);
};

class CmdOnShot : public CmdStatusBase {
    void OnCreate() override;
    void OnReport(int location, int shooter);
};

class CmdOnBullet : public CmdStatusBase {
    void OnCreate() override;
    void OnReport(int location, int count);
};

class CmdOnState : public CmdStatusBase {
    void OnCreate() override;
    void OnReport(const std::string& lowBits, const std::string& highBits);
};

/// Has six labels in place of the field.
class CmdOnGPS : public CmdStatusBase {
    void OnCreate() override;
    void OnFix(const GPSData& fix);
};

}  // namespace skirmish
