#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "framework/MonoSingleton.h"
#include "gear/AckList.h"
#include "gear/BleConst.h"
#include "gear/BluetoothObject.h"
#include "gear/WriteQueue.h"
#include "platform/core/Multicast.h"

namespace skirmish {

struct GPSData;

enum class BluetoothState { None, Disconnect, Scan, ScanRSSI, Connect, RequestMTU, Subscribe, Unsubscribe };

/// The one link to the player's gear. Its life:
///
/// 1. StartGame readies the Bluetooth central, and Scan fills the registry with the gear nearby.
/// 2. Connect makes one of them the current device and subscribes to its characteristic.
/// 3. Commands go out through the write queue; those that the gear must confirm wait in the acknowledgement list.
///    Notifications come in through OnDataReceive and become events of the group "Bluetooth" (see BleConst).
/// 4. When the link goes down, asked for or not, the player is offered to reconnect.
class BluetoothManager : public MonoSingleton<BluetoothManager> {
public:
    using Device = std::shared_ptr<BluetoothObject>;

    void StartGame();

    // The registry

    void Scan();
    /// Null for an address that no scan has found.
    Device GetBluetoothObject(const std::string& address) const;
    /// Forgets every device that is not connected.
    void RemoveAll();
    bool hasConnect() const;

    // The link

    /// Whether there is a current device and it is connected.
    bool IsLinked() const { return curConnectedObject && curConnectedObject->isConnected; }

    void Connect(const std::string& deviceAddress);
    void Disconnect(const std::string& deviceAddress);
    /// Disconnects the first connected device, if there is one.
    void DisconnectOthers();
    void DisconnectCurrent();
    void ReconnectCurrent();

    // Sending. Codes, data and frames are lower-case hex text.

    /// A whole frame. Data that cannot be framed is logged and gives the empty text.
    static std::string EncodeCmd(const std::string& cmdType, const std::string& content);

    /// One plain write to the current device.
    void SendCmd(const std::string& cmdType, const std::string& content);
    /// A ready frame to the current device; nothing without one.
    void SendContent(const std::string& content);
    /// A ready frame to the device of that address.
    void SendDataNoSpace(const std::string& address, const std::string& value);
    /// A command that is resent until the gear echoes its code.
    void AddAckResponse(const std::string& cmd, const std::string& content);
    bool HasPendingAcks() const { return !acks.IsEmpty(); }
    void DropPendingAcks() { acks.Clear(); }

    /// Asks the gear for its game parameters at once and then every 1.6 s. The answer is the event "48".
    void BeginParamsCheck();
    void CancelParamsCheck() { paramsCheck.Stop(); }
    void QueryDeviceState() { SendContent(BleConst::CmdDeviceState); }
    void QueryConnectState() { SendContent(BleConst::CmdDeviceConnect); }

    // Receiving

    /// Decodes one notification completely; nothing is kept for the next.
    void OnDataReceive(const std::string& address, std::span<const std::uint8_t> bytes);

    BluetoothState state = BluetoothState::None;
    std::map<std::string, Device> devices;
    Device curConnectedObject;

    /// Hears of each device that is new to the registry.
    Multicast<const Device&> OnDeviceAdd;
    /// Hears of the gear's fixes while the match uses them.
    Multicast<const GPSData&> OnGpsData;

    /// Set when the gear reports that it has been reset.
    bool isHareWareReset = false;
    /// Appears in one log line of the heads-up display; nothing counts it up.
    static constexpr int gpsTotalCount = 0;

private:
    using Frame = std::span<const std::uint8_t>;

    void StartProcess(std::function<void()> ready);
    void ErrorAction(const std::string& text);
    void StartScan();
    void OnScaned(const std::string& address, const std::string& name);
    void AddBluetoothObject(const std::string& address, const std::string& name);
    void OnConnectAction(const std::string& address);
    void OnCharacteristicAction(const std::string& address, const std::string& service,
                                const std::string& characteristic);
    void Subscribe(const std::string& address);
    void Unsubscribe(const std::string& address);
    void CloseLink(const std::string& address, std::function<void()> done);
    void MarkDisconnected(const Device& device);
    void OnDisconnect(const std::string& address);

    void OfferReconnect(const std::string& address);
    void ConnectCheck(const std::string& deviceAddress);
    void CheckDelayConnect();
    void CancelConfirm();
    void ChangeDevice();

    void QueryParams() { SendContent(BleConst::CmdParams); }
    void PrepareData(Frame frames);
    void ParseData(Frame frame);
    void ParseGpsData(Frame frame);
    void OnAckResponse(const std::string& cmd);
    void OnResetAck();

    WriteQueue writes;
    AckList acks{[this](const std::string& cmd, const std::string& content) { SendCmd(cmd, content); }};
    std::string toConnectAddress;
    Timer reconnectWatch{this};
    Timer paramsCheck{this};
};

}  // namespace skirmish
