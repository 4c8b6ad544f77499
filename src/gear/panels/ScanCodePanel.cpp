/*
 * Reads camera frames until one holds a QR code, then connects to the device whose address is the
 * code's text. Opening the camera starts the repeated decoding, a read code stops it, and the
 * rescan button or the tip after a failed lookup starts it again. The device found is shown in a
 * row that connects without regard to an existing link.
 */
#include "gear/panels/ScanCodePanel.h"

#include "framework/Logger.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "gear/BluetoothManager.h"
#include "gear/panels/DeviceCell.h"
#include "gear/panels/DevicePanelEvents.h"
#include "gear/panels/GameDevicePanel.h"
#include "platform/devices/camera/CameraView.h"
#include "platform/devices/camera/QrCodec.h"

namespace skirmish {
namespace {
constexpr QSize kCaptureSize(1536, 864);
constexpr double kDecodePeriod = 3;
}  // namespace

void ScanCodePanel::OnCreate() {
    const auto status = Find("GameDevicePanel");
    status.SetActive(false);
    status.AddComponent<GameDevicePanel>();
    // The search panel's own block lies hidden under this screen.
    EventManager::Instance().Subscribe(DevicePanelEvents::ShowDeviceInfo, DevicePanelEvents::group, this,
                                       [status] { status.SetActive(!status.IsShown()); });

    Find<Button>("backBtn").OnClick(this, [this] { Object().Destroy(); });
    Find<Button>("reScanBtn").OnClick(this, &ScanCodePanel::Reset);
    deviceCell = &Find("DeviceCell").AddComponent<DeviceCell2>();
    deviceCell->SetActive(false);
    camera = &Find("ScanScreen").AddComponent<CameraView>();
    OnScanStart();
}

Task<> ScanCodePanel::OnScanStart() {
    // Decoding waits for the camera to open and does not start by itself when that fails.
    if (co_await camera->Open(kCaptureSize)) Reset();
}

void ScanCodePanel::Reset() {
    decoding.Repeat(0, kDecodePeriod, [this] { CheckQRCode(); });
}

void ScanCodePanel::CheckQRCode() {
    const auto text = QrCodec::Read(camera->Frame());
    if (!text || text->empty()) return;
    Logger::Log(*text);
    // Stopped before connecting, or the same code could be read again three seconds later and
    // start a second attempt.
    decoding.Stop();
    TryToConnect(*text);
}

void ScanCodePanel::TryToConnect(const std::string& address) {
    auto& link = BluetoothManager::Instance();
    UIManager::Instance().ShowLoading(3, "连接中");
    link.DisconnectOthers();
    if (const auto device = link.GetBluetoothObject(address)) {
        // This also shows the row that OnCreate hid, and it comes first so that the row knows its
        // address when a status event arrives.
        deviceCell->SetData(device);
        link.Connect(address);
    } else {
        UINoticeTip::Instance().ShowOneButtonTip("提示", "无法连接的目标设备，请确认目标设备已开机\n 并重新扫描设备",
                                                 "确定", Bind(this, &ScanCodePanel::Reset));
    }
}

}  // namespace skirmish
