#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

class CameraView;
class DeviceCell;

/// Pairs by the QR code on the gear, whose text is its Bluetooth address. A scan must have found that address.
class ScanCodePanel : public BehaviorBase {
private:
    void OnCreate() override;

    Task<> OnScanStart();
    /// Decodes at once and then every three seconds, until a code is read.
    void Reset();
    void CheckQRCode();
    void TryToConnect(const std::string& address);

    CameraView* camera = nullptr;
    DeviceCell* deviceCell = nullptr;
    Timer decoding{this};
};

}  // namespace skirmish
