/*
 * Works the device screen as a player would, against simulated gear, a simulated Bluetooth central
 * and a simulated camera. The fixture signs in and opens the screen, and the tests then click
 * buttons, send frames from the gear and compare what the panels show. They cover the device list,
 * the status block, the command console and connecting by QR code.
 */
#include "GearTest.h"
#include "platform/devices/camera/QrCodec.h"

namespace skirmish {
namespace {

class DeviceScreenTest : public GearTest {
protected:
    // The order matters: the base prepares the app, and the device button can be clicked only
    // after signing in.
    void SetUp() override {
        GearTest::SetUp();
        SignIn();
        Click("DeviceBtn");
    }

    std::vector<std::string> RowButtons() const {
        std::vector<std::string> captions;
        for (const auto& button : FindAllShown("DeviceCell/Connect")) captions.push_back(Button(button).Text());
        return captions;
    }

    void OpenQrScreen() {
        // The button is hidden by default, as the first test checks, so it has to be shown before
        // it can be clicked.
        Find("ScanCodeBtn").SetActive(true);
        Click("ScanCodeBtn");
    }

    void ShowCode(const std::string& text) { camera->Show(QrCodec::Write(text, {1536, 864})); }
};

TEST_F(DeviceScreenTest, ListsEachNamedDeviceOnceAndConnectsOneAtATime) {
    // The same address under another name must not add a second row, and a device called "No Name"
    // gets none.
    central->Advertise(gear.address, "G1");
    central->Advertise("C0:DE:00:00:00:09", "No Name");
    Settle();
    EXPECT_THAT(RowButtons(), ElementsAre("连接"));
    EXPECT_FALSE(IsShown("ScanCodeBtn"));

    central->Add(otherGear);
    Click("DeviceCell/Connect");
    EXPECT_TRUE(gear.HasListener());
    EXPECT_THAT(RowButtons(), ElementsAre("断开", "连接"));

    // The second row belongs to the other gear. It is refused until the first one is disconnected.
    Click(FindAllShown("DeviceCell/Connect").at(1));
    EXPECT_EQ(TipText(), "请先断开已连接设备,再操作");
    AnswerTip();

    // The other gear falls silent, so reopening the screen lists only the connected one.
    otherGear.silent = true;
    Click("SearchBluetoothPanel/CloseBtn");
    Click("DeviceBtn");
    EXPECT_THAT(RowButtons(), ElementsAre("断开"));

    Click("DeviceCell/Connect");
    EXPECT_THAT(RowButtons(), ElementsAre("连接"));
    EXPECT_EQ(TipText(), kLinkLostTip);
}

TEST_F(DeviceScreenTest, TheStatusBlockShowsBatteriesAndModules) {
    Click("DeviceCell/Connect");
    // The bytes 44, 50 and 1e are the charges in hexadecimal: 68, 80 and 30 percent. The lowest is
    // shown in red.
    gear.Notify("55aa093744501e052c01330259fe");
    Click("DeviceCell/Status");
    ASSERT_TRUE(IsShown("GameDevicePanel"));
    EXPECT_EQ(TextOf("Device0/State"), "68%");
    EXPECT_EQ(TextOf("Device1/State"), "80%");
    EXPECT_EQ(TextOf("Device2/State"), "<color=#ff0000ff>30%</color>");
    for (int i = 0; i < 4; ++i) {
        // In this report the modules alternate, with even ones green and odd ones red.
        EXPECT_EQ(Find(fmt::format("Device{}/Icon", i)).Get("color").value<QColor>(),
                  QColor(i % 2 ? Qt::red : Qt::green));
    }

    Click("SearchBtn");
    EXPECT_FALSE(IsShown("GameDevicePanel"));
    EXPECT_FALSE(central->IsScanning());
}

TEST_F(DeviceScreenTest, TheConsoleQueriesTheGearAndShowsItsReports) {
    Click("DeviceCell/Connect");
    Click("TestBtn");
    EXPECT_EQ(TextOf("CmdMenuPanel/Status"), gear.address + " 已连接");
    PlayerManager::Instance().isInGameScene = true;
    // One notification carries three frames, each running from 55aa to fe, and all of them must be
    // read. In the second, 01 and 1e become clip 1 with 30 bullets.
    gear.Notify("55aa033202053cfe55aa0333011e55fe55aa030ca800b7fe");
    Click("SetStatus");
    EXPECT_EQ(TextOf("Shot/Value"), "马甲2 id: 5");
    EXPECT_EQ(TextOf("Bullet/Value"), "弹夹:1子弹:30");
    EXPECT_EQ(TextOf("DeviceState/Value"), "头盔：1背心：0锁枪器：1\ngps:0集控器电量:1");

    for (int i = 0; i < 2; ++i) {
        Click("Hardware/GetValue");
        Advance(0.1);
        EXPECT_EQ(TextOf("Hardware/Value"), "hvh: 2 hvl: 1");
    }
    // Text that is not hexadecimal must not reach the gear. The valid command typed in upper case
    // is the only one of the two found among the written ones.
    for (const char* typed : {"not hex", "55AA022B002DFE"}) {
        Type("DataSend/Value", typed);
        Click("DataSend/SetValue");
    }
    Advance(0.1);
    EXPECT_THAT(gear.written, ElementsAre(BleConst::CmdHardware, BleConst::CmdHardware, "55aa022b002dfe"));

    Click("CmdMenuPanel/Back");
    EXPECT_FALSE(IsShown("DeviceCmdPanel"));
}

TEST_F(DeviceScreenTest, AQrCodeConnectsItsDeviceAndLeavingStopsTheCamera) {
    OpenQrScreen();
    ShowCode("不是地址");
    Advance(3);
    EXPECT_TRUE(log.Has("不是地址"));
    EXPECT_THAT(TipText(), HasSubstr("无法连接的目标设备"));
    EXPECT_FALSE(IsShown("ScanCodePanel/DeviceCell"));

    // The valid code comes into view while the tip about the wrong one is still open. Nothing may
    // connect until that tip is answered, even after 7 s.
    ShowCode(gear.address);
    Advance(7);
    EXPECT_FALSE(Link().IsLinked());
    AnswerTip();
    EXPECT_EQ(TextOf("ScanCodePanel/DeviceCell/Connect"), "断开");
    Advance(7);
    // The camera still sees the same code, but a linked device must not be connected again.
    EXPECT_EQ(log.Count("begin connect"), 1);

    Click("backBtn");
    EXPECT_FALSE(camera->IsRunning());
    // Leaving stops the camera but keeps the link.
    EXPECT_THAT(RowButtons(), ElementsAre("断开"));
}

TEST_F(DeviceScreenTest, WithoutACameraTheQrScreenStillCloses) {
    ShowCode(gear.address);
    // The first round has a camera that may not be used, the second has permission but no camera.
    // A valid code is set in both, so a link would show that a picture was read after all.
    for (const bool permitted : {false, true}) {
        camera->permitted = permitted;
        if (permitted) camera->names.clear();
        OpenQrScreen();
        Advance(7);
        Click("reScanBtn");
        Click("backBtn");
        EXPECT_FALSE(IsShown("ScanCodePanel"));
        EXPECT_FALSE(Link().IsLinked());
    }
}

}  // namespace
}  // namespace skirmish
