/*
 * Adds the screens that deal with the gear, from the search to the console and a change of device
 * in a match. The helpers build on each other: OpenConsole calls Connect, which calls OpenDevices,
 * which signs in. A screen calls just one of them, and sets up the fake gear before that call if
 * the search or the connection is to see it.
 */
#include "framework/Utils.h"
#include "gallery/Gallery.h"
#include "gear/BluetoothManager.h"
#include "gear/tools/console/DeviceInfoPanel.h"
#include "platform/devices/camera/QrCodec.h"
#include "platform/scene/Stage.h"
#include "support/RealCentral.h"

namespace skirmish {
namespace {

void OpenDevices(Harness& app) {
    app.SignIn();
    app.Click("DeviceBtn");
}

void Connect(Harness& app) {
    OpenDevices(app);
    // The cell is there only once the search has found the gear, so a click before that would have
    // nothing to press.
    app.WaitUntil([&] { return app.IsShown("DeviceCell"); });
    app.Click("DeviceCell/Connect");
    // The connection goes on after the click. This line in the log marks the point from which the
    // screens go on.
    app.WaitUntil([&] { return app.log.Has("battery all"); });
}

void OpenConsole(Harness& app) {
    Connect(app);
    app.Click("TestBtn");
}

const Gallery gear = {
    {"gear-search",
     [](Harness& app) {
         app.gear.batteries = {68, 80, 30};
         app.gear.moduleLinks = 0b0111;
         Connect(app);
         app.Click("DeviceCell/Status");
     }},
    {"gear-search-empty",
     [](Harness& app) {
         // A silent gear yields no cell, so this screen stops at OpenDevices; Connect would wait
         // for one.
         app.gear.silent = true;
         OpenDevices(app);
     }},
    // Through Qt Bluetooth and a fake BlueZ.
    {"gear-real-central",
     [](Harness& app) {
         // The central is exchanged before the sign-in and the search, which then run on the new
         // one.
         UseRealCentral(app.gear);
         Connect(app);
         app.Click("DeviceCell/Status");
     }},
    {"gear-console-status",
     [](Harness& app) {
         OpenConsole(app);
         app.gear.SendGps(116.390945, 40.001);
         app.gear.Notify("55aa033f0500fffe");
     }},
    {"gear-console-set",
     [](Harness& app) {
         OpenConsole(app);
         app.Click("SetStatus");
         app.Click("Hardware/GetValue");
         app.Click("DeviceState/GetValue");
         app.Advance(0.2);
     }},
    {"gear-terminal",
     [](Harness& app) {
         app.ConnectGear();
         const auto page = Utils::LoadAsset("UI/Prefabs/Gear/DeviceInfoPanel.prefab", Stage::Instance().Canvas());
         page.AddComponent<DeviceInfoPanel>().Show(true, BluetoothManager::Instance().curConnectedObject);
         // The event is fired by hand, so the panel must be shown before it to take part.
         EventManager::Instance().Fire("DataRecv", Group::Bluetooth, "55aa093744501e052c01330259fe");
     }},
    {"gear-qr-pairing",
     [](Harness& app) {
         OpenDevices(app);
         // The code carries the fake gear's own address, and the camera shows it before the scan
         // is opened.
         app.camera->Show(QrCodec::Write(app.gear.address, {640, 360}));
         app.Find("ScanCodeBtn").SetActive(true);
         app.Click("ScanCodeBtn");
     }},
    {"gear-change-device",
     [](Harness& app) {
         app.StartMatch(GAME_TYPE::TuanDui);
         app.central->Drop(app.gear.address);
         app.AnswerTip("更换设备");
         app.Click("SearchBtn");
         // The second device is advertised after the search has been started from the tip, and the
         // time that follows lets the search go on with it.
         app.central->Advertise("C0:DE:00:00:00:02", "G2");
         app.Advance(6.5);
     }},
    {"gear-debug-panel",
     [](Harness& app) {
         app.StartMatch(GAME_TYPE::TuanDui);
         app.Click("DebugBtn");
     }},
};

}  // namespace
}  // namespace skirmish
