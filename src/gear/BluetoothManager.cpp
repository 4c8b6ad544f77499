// The registry, the link and the reconnect dialog. The traffic is in BluetoothManagerTraffic.cpp.

#include "gear/BluetoothManager.h"

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "gear/codec/GearFrame.h"
#include "platform/core/Devices.h"
#include "platform/devices/bluetooth/BleCentral.h"

namespace skirmish {
namespace {

// Seconds between the player's consent to reconnect and the check that offers the dialog again if
// the link is still down.
constexpr double kReconnectPatience = 4.5;

BleCentral& Central() { return Devices::Get<BleCentral>(); }

// The enumerator's value is the index, so the names must keep the order of BluetoothState: Scan is
// 2 and gives "Scan". For an enumerator appended without a name here, at() throws
// std::out_of_range.
const char* NameOf(BluetoothState state) {
    constexpr std::array kNames = {"None",    "Disconnect", "Scan",      "ScanRSSI",
                                   "Connect", "RequestMTU", "Subscribe", "Unsubscribe"};
    return kNames.at(static_cast<std::size_t>(state));
}

void ActionAdvertisingInfo(const std::string& address, const std::string& name, int rssi, BleCentral::Bytes data) {
    Logger::Log("ActionAdvertisingInfo: {0}, {1}, {2},{3}", address, name, rssi, GearFrame::ToHex(data, "-"));
}

}  // namespace

void BluetoothManager::StartGame() {
    Logger::Log("Initialize .... ");
    state = BluetoothState::None;
    StartProcess([] { Logger::Log("blue tooth init success first"); });
}

void BluetoothManager::StartProcess(std::function<void()> ready) {
    // A connected device stays, or the loss of its link would go unnoticed.
    RemoveAll();
    const auto onReady = [this, ready = std::move(ready)] {
        // From here on Scan goes straight to StartScan. The state says that the central is ready,
        // not that a scan is running: StartGame gets this far without starting one.
        state = BluetoothState::Scan;
        ready();
    };
    Central().Initialize(Bind(this, onReady), Bind(this, &BluetoothManager::ErrorAction));
}

// Serves failed initialization and failed scans alike. Falling back to None makes the next Scan
// initialize the central again.
void BluetoothManager::ErrorAction(const std::string& text) {
    state = BluetoothState::None;
    Logger::Log("blue tooth  error: " + text);
}

void BluetoothManager::Scan() {
    Logger::Log("begin scan {}", NameOf(state));
    // Relies on the order of the enumerators: from Scan upwards the central counts as ready. None
    // and Disconnect, 0 and 1, take the longer way, so the first scan after a lost link
    // initializes again and, through RemoveAll, forgets the devices that are not connected.
    if (state > BluetoothState::Disconnect) {
        StartScan();
    } else {
        StartProcess([this] { StartScan(); });
    }
}

void BluetoothManager::StartScan() {
    Central().Scan(BleConst::serviceUUID, {.found = Bind(this, &BluetoothManager::OnScaned),
                                           .advertised = ActionAdvertisingInfo,
                                           .failed = Bind(this, &BluetoothManager::ErrorAction)});
}

void BluetoothManager::OnScaned(const std::string& address, const std::string& name) {
    Logger::Log("find device: {0},{1}", address, name);
    // Nameless devices are logged but stay out of the registry, and so cannot become the current
    // device.
    if (name != BleCentral::kNoName) AddBluetoothObject(address, name);
}

void BluetoothManager::AddBluetoothObject(const std::string& address, const std::string& name) {
    // A scan may report an address again. The first object must stay, since it carries isConnected
    // and may be the current device; a second one would split that state.
    if (devices.contains(address)) return;
    Logger::Log("add blue tooth device :" + address);
    const auto device = std::make_shared<BluetoothObject>(address, name);
    devices[address] = device;
    // Fired after the insertion, so a listener can already look the device up by its address.
    OnDeviceAdd(device);
}

BluetoothManager::Device BluetoothManager::GetBluetoothObject(const std::string& address) const {
    const auto found = devices.find(address);
    return found != devices.end() ? found->second : nullptr;
}

void BluetoothManager::RemoveAll() {
    std::erase_if(devices, [](const auto& entry) { return !entry.second->isConnected; });
}

bool BluetoothManager::hasConnect() const {
    // The loop goes on after the first hit, so that the log names each connected device.
    bool any = false;
    for (const auto& [address, device] : devices) {
        if (!device->isConnected) continue;
        Logger::Log("has connect: " + address);
        any = true;
    }
    return any;
}

// Starts a chain of callbacks: OnConnectAction makes the device current, OnCharacteristicAction
// finds the receiving characteristic, and Subscribe opens the way for OnDataReceive. Returning
// from here says nothing about success.
void BluetoothManager::Connect(const std::string& deviceAddress) {
    // Resends go to whichever device is current, so commands still waiting for the old link would
    // otherwise reach the new one.
    acks.Clear();
    Logger::Log("begin connect : " + deviceAddress);
    UIManager::Instance().ShowLoading(3, "连接中");
    // Each callback holds its own copy of the address. A late one therefore still names the device
    // it was made for, even if another has become current since.
    Central().Connect(
        deviceAddress,
        {.connected = std::bind_front(Bind(this, &BluetoothManager::OnConnectAction), deviceAddress),
         .serviceFound =
             [deviceAddress](const std::string& service) {
                 Logger::Log("OnServiceAction {0} , {1}", deviceAddress, service);
             },
         .characteristicFound = std::bind_front(Bind(this, &BluetoothManager::OnCharacteristicAction), deviceAddress),
         .disconnected = std::bind_front(Bind(this, &BluetoothManager::OnDisconnect), deviceAddress)});
}

void BluetoothManager::OnConnectAction(const std::string& address) {
    Central().StopScan();
    UIManager::Instance().HideLoading();
    state = BluetoothState::Connect;
    Logger::Log("on connect : {0}", address);
    // Tells CheckDelayConnect that the attempt succeeded. Otherwise a link that comes up and drops
    // again within the 4.5 s would get a second dialog besides the one from OnDisconnect.
    toConnectAddress.clear();
    writes.KeepOnly(address);

    // The result is stored even when null: with an unregistered address there is no current
    // device, and IsLinked is false although the state says Connect.
    curConnectedObject = GetBluetoothObject(address);
    if (!curConnectedObject) return Logger::LogError("on connect error,not exist:{0}", address);
    // Comes after the assignment because it fires events; their listeners then find IsLinked true.
    curConnectedObject->OnConnect();
    Logger::Log("{0} connect success", address);
}

void BluetoothManager::OnCharacteristicAction(const std::string& address, const std::string& service,
                                              const std::string& characteristic) {
    Logger::Log("OnCharacteristicAction {0},{1},{2}", address, service, characteristic);
    // Called for each characteristic that is found. The service must match as well as the
    // characteristic before the subscription is made.
    if (BleConst::IsServiceUUID(service) && BleConst::IsRecvUUID(characteristic)) Subscribe(address);
}

void BluetoothManager::Subscribe(const std::string& address) {
    Logger::Log(" try to subscribe: {0}, {1}, {2}", address, BleConst::serviceUUID, BleConst::recvUUID);
    // Runs when the central confirms, possibly long after this method has returned, hence the copy
    // of the address.
    const auto done = [this, address] {
        Logger::Log("address : {0} ,notification: {1} ", address, BleConst::recvUUID);
        state = BluetoothState::Subscribe;
    };
    Central().Subscribe({address, BleConst::serviceUUID, BleConst::recvUUID}, Bind(this, done),
                        std::bind_front(Bind(this, &BluetoothManager::OnDataReceive), address));
}

void BluetoothManager::Unsubscribe(const std::string& address) {
    Logger::Log(" try to Unsubscribe: {0}, {1}, {2}", address, BleConst::serviceUUID, BleConst::recvUUID);
    const auto done = [this, address] {
        Logger::Log("unsubscribe success : {0}, {1}, {2}", address, BleConst::serviceUUID, BleConst::recvUUID);
        state = BluetoothState::Unsubscribe;
    };
    Central().Unsubscribe({address, BleConst::serviceUUID, BleConst::recvUUID}, Bind(this, done));
}

void BluetoothManager::Disconnect(const std::string& deviceAddress) {
    Logger::Log("try Disconnect: " + deviceAddress);
    CloseLink(deviceAddress, [] {});
}

void BluetoothManager::DisconnectOthers() {
    // First in the order of addresses, since the registry is a std::map. The current device is not
    // exempt.
    const auto found = std::ranges::find_if(devices, [](const auto& entry) { return entry.second->isConnected; });
    if (found == devices.end()) return;
    // Shown only once there is something to close, because the closing callback is what hides it.
    UIManager::Instance().ShowLoading(5, "");
    CloseLink(found->first, [] { UIManager::Instance().HideLoading(); });
}

void BluetoothManager::DisconnectCurrent() {
    // The local copy keeps the device, and the address passed by reference, alive should the
    // current device be reset during the call.
    if (const auto device = curConnectedObject) Disconnect(device->address);
}

// Does nothing after a lost link, since MarkDisconnected has cleared the current device; the
// reconnect dialog carries the address itself for that case.
void BluetoothManager::ReconnectCurrent() {
    if (const auto device = curConnectedObject) Connect(device->address);
}

// The registry and the state change when the central reports the link closed, and done runs after
// that. If the device has left the registry by then, MarkDisconnected gets null, which it accepts.
void BluetoothManager::CloseLink(const std::string& address, std::function<void()> done) {
    Unsubscribe(address);
    const auto onClosed = [this, address, done = std::move(done)] {
        MarkDisconnected(GetBluetoothObject(address));
        Logger::Log("{0} disconnect success .", address);
        done();
    };
    Central().Disconnect(address, Bind(this, onClosed));
}

// Pass a separate copy, not curConnectedObject itself: the reset would empty the reference, and
// the device would never be told.
void BluetoothManager::MarkDisconnected(const Device& device) {
    // The old gear's link may go down after the new one has come up.
    if (curConnectedObject == device) curConnectedObject.reset();
    state = BluetoothState::Disconnect;
    // Last, because it fires an event: listeners then no longer find this device as the current
    // one.
    if (device) device->Disconnect();
}

void BluetoothManager::OnDisconnect(const std::string& address) {
    const auto device = GetBluetoothObject(address);
    if (!device) return;
    Logger::Log("OnDisconnect " + address);
    MarkDisconnected(device);
    OfferReconnect(address);
}

// The callbacks follow the order of the labels: confirm, cancel, change device.
void BluetoothManager::OfferReconnect(const std::string& address) {
    UINoticeTip::Instance().ShowThreeButtonTip("注意", "蓝牙已断开，是否重新连接?", "确定", "取消", "更换设备",
                                               std::bind_front(Bind(this, &BluetoothManager::ConnectCheck), address),
                                               Bind(this, &BluetoothManager::CancelConfirm),
                                               Bind(this, &BluetoothManager::ChangeDevice));
}

void BluetoothManager::ConnectCheck(const std::string& deviceAddress) {
    // The address and the watch are set before Connect, so that a connection reported during the
    // call clears the address instead of being overwritten by it.
    toConnectAddress = deviceAddress;
    reconnectWatch.Once(kReconnectPatience, [this] { CheckDelayConnect(); });
    Connect(deviceAddress);
}

// An empty address means that a link has come up since the consent. While the gear stays out of
// reach, the dialog returns after each consent.
void BluetoothManager::CheckDelayConnect() {
    if (!toConnectAddress.empty() && !IsLinked()) OfferReconnect(toConnectAddress);
}

// What was queued for the lost link is dropped, so that it does not go out on a later one.
void BluetoothManager::CancelConfirm() {
    writes.Clear();
    acks.Clear();
}

void BluetoothManager::ChangeDevice() {
    // Outside a running match the third button has no effect. The write queue stays as it is,
    // unlike after a cancel.
    if (PlayerManager::Instance().curGameState == GameState::START)
        Fire(UIEvents::OnChangeDevicePanel, Group::UI, true);
}

}  // namespace skirmish
