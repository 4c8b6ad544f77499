/*
 * Feeds raw notifications to the Bluetooth manager and checks the events, GPS fixes and log lines
 * that come out. Events are noted through Listen as name and payload, while fixes arrive by a
 * separate callback and collect in their own list. The last test has the simulator produce the
 * frames instead, and they end in the same events.
 */
#include "GearTest.h"
#include "gear/DeviceSimulateManager.h"
#include "map/gps/GPSData.h"

namespace skirmish {
namespace {

using Text = std::string;

class ReceiveTest : public GearTest {
protected:
    void SetUp() override {
        GearTest::SetUp();
        // Gun reports are ignored outside the game scene, so most cases below depend on this flag.
        PlayerManager::Instance().isInGameScene = true;
        for (const auto* event : {"cmd_ok", "cmd_error"}) Listen<>(event);
        for (const auto* event : {"CmdOnFire", "CmdOnReload"}) Listen<int>(event);
        for (const auto* event : {"01", "CmdOnShot", "CmdOnBullet"}) Listen<int, int>(event);
        for (const auto* event : {"03", "06", "55aa02090bfe", "CmdOnConnect"}) Listen<Text>(event);
        for (const auto* event : {"55aa010c0dfe", "CmdOnState"}) Listen<Text, Text>(event);
        Listen<int, int, int>("CmdOnBattery");
        Listen<int, int, int, int>("48");
        Listen<Text, Text, Text, Text>("55aa010b0cfe");
        // The fixture's own listener is private to the base class, so otherGear serves as the
        // owner here.
        Link().OnGpsData.Add(&otherGear, [this](const GPSData& fix) { fixes.push_back(fix); });
    }

    static void Receive(const Text& hex) { Link().OnDataReceive("gear", GearFrame::FromHex(hex).value()); }

    // The length 22 is hex for 34: the code 30 and 33 characters of fields. The checksum is left
    // at 00, as reception does not depend on it.
    static Text GpsFrame(std::string_view fields) {
        return "55aa2230" + GearFrame::ToHex(GearFrame::Bytes(fields.begin(), fields.end())) + "00fe";
    }

    std::vector<GPSData> fixes;
};

TEST_F(ReceiveTest, NotificationsBecomeEvents) {
    // A frame is 55aa, length of code and data, code, data, checksum, fe. The checksum is the low
    // byte of the sum from the length on: 03+01+02+01 gives 07. Data bytes become decimal numbers
    // or bit text, so 44 50 1e reads 68 80 30 and 05 reads 00000101.
    const std::pair<Text, std::vector<Text>> cases[] = {
        {"55aa0301020107fe", {"01 2 1"}},
        {"55aa030301040bfe", {"03 svh:1,svl:4"}},
        {"55aa0706180c11091e0069fe", {"06 year:24-month:12-day17-hour9-minute30-second0"}},
        {"55aa0509010aff0018fe", {"55aa02090bfe 1102550"}},
        {"55aa2c0b" + Text(24, '0') + "0a" + Text(22, '0') + Text(22, '0') + "0b" + "01020304050607" + "00fe",
         {"55aa010b0cfe 000000000000 1000000000000 0000000000011 1234567"}},
        {"55aa030c05a8bcfe", {"55aa010c0dfe 10101000 00000101"}},
        {"55aa033f05a8effe", {"CmdOnState 00000101 10101000"}},
        {"55aa033200053afe", {"CmdOnShot 2 5"}},
        {"55aa013435fe", {"CmdOnReload 1"}},
        {"55aa093744501e052c01330259fe", {"CmdOnBattery 68 80 30", "CmdOnConnect 00000101"}},
        {"55aa054807960203effe", {"48 7 150 2 3"}},
        {"55aa01a5a6fe", {"cmd_ok"}},
        {"55aa015a5bfe", {"cmd_error"}},
        // Glued frames, stray bytes around them, and a wrong length and checksum.
        {"55aa02310134fe55aa0333011e55fe", {"CmdOnFire 1", "CmdOnBullet 1 30"}},
        {"55aa01a5a6fe55aa02310134fe", {"CmdOnFire 1"}},
        {"fe0055aa02310134fe1234", {"CmdOnFire 1"}},
        {"55aa7f310100fe", {"CmdOnFire 1"}},
        // 55 AA in the data starts a frame.
        {"55aa073355aa02310134fe", {"CmdOnFire 1"}},
        // Too short, or split over two notifications.
        {"", {}},
        {"55aafe", {}},
        {"55aa0132fe", {}},
        {"55aa043744501efe", {}},
        {"55aa033201", {}},
        {"053bfe", {}},
    };
    for (const auto& [hex, events] : cases) {
        Receive(hex);
        // Heard() empties the list, so each case sees its own events only.
        EXPECT_EQ(Heard(), events) << hex;
    }
    // Two cases contain an a5 frame, yet just one such frame is logged as unhandled.
    EXPECT_THAT(log.Lines("未设定处理的命令"), ElementsAre(HasSubstr("a5 ,返回 : 55-aa-01-a5-a6-fe")));
}

TEST_F(ReceiveTest, GunReportsCountOnlyInTheGameScene) {
    PlayerManager::Instance().isInGameScene = false;
    // Fire, shot, bullet and reload are dropped. The 01 report glued behind them still gets
    // through.
    Receive("55aa02310134fe55aa033201053bfe55aa0333011e55fe55aa013435fe55aa0301020107fe");
    EXPECT_THAT(Heard(), ElementsAre("01 2 1"));
}

TEST_F(ReceiveTest, GpsReportGivesAFixWhateverItsHemisphereAndLeadingBytes) {
    Receive("0102" + GpsFrame("11623.4567W4000.0600S010224093000"));
    ASSERT_EQ(fixes.size(), 1U);
    // Degrees and minutes become degrees: 116 + 23.4567 / 60 = 116.390945. W and S do not make the
    // value negative.
    EXPECT_NEAR(fixes[0].longitude, 116.390945, 1e-7);
    EXPECT_NEAR(fixes[0].latitude, 40.001, 1e-7);
    EXPECT_TRUE(fixes[0].isDevice);
    EXPECT_EQ(fixes[0].longitudeValue + fixes[0].latitudeValue + fixes[0].dateValue + "," + fixes[0].timeValue,
              "WS010224,093000");
}

TEST_F(ReceiveTest, UnusableGpsReportsGiveNoFix) {
    const Text sound = GpsFrame("11623.4567E4000.0600N010224093000");
    Receive(GpsFrame("11623.4567E4000.0600N"));
    // Common number parsers accept nan as a value, so it has to be refused explicitly.
    Receive(GpsFrame("nan23.4567E4000.0600N010224093000"));
    Receive(GpsFrame("11623.4567E40       N010224093000"));
    // Stray bytes may precede a GPS report, but behind another frame it gives no fix.
    Receive("55aa013435fe" + sound);
    PlayerManager::Instance().isDeviceGps = false;
    Receive(sound);
    EXPECT_THAT(fixes, IsEmpty());
}

TEST_F(ReceiveTest, SimulatedFramesTravelTheSameRoad) {
    auto& simulator = DeviceSimulateManager::Instance();
    simulator.OnSimShot({{"pos", 2}, {"index", 5}});
    simulator.OnSimShot({{"pos", 0x100}, {"index", 0x105}});
    simulator.SendMultiCmd();
    EXPECT_THAT(Heard(), ElementsAre("CmdOnShot 2 5", "CmdOnShot 1 1", "CmdOnShot 1 1", "CmdOnShot 1 1"));

    simulator.SendBattery();
    simulator.changeCmd();
    simulator.SendBattery();
    // A battery frame can raise further events, so only the two expected ones are required.
    EXPECT_THAT(Heard(), testing::IsSupersetOf({"CmdOnBattery 68 80 5", "CmdOnBattery 68 80 48"}));

    simulator.SendGps();
    EXPECT_EQ(fixes.size(), 1U);

    simulator.SubscribeEvents();
    // Fired in the Net group, which the fixture does not hear. What it hears is the simulator's
    // answer, with figures of its own instead of the zeros.
    EventManager::Instance().Fire("48", Group::Net, 0, 0, 0, 0);
    EXPECT_THAT(Heard(), ElementsAre("48 7 135 2 1"));
    simulator.SendTest();
    simulator.SendConnect();
    EXPECT_TRUE(log.Has("未设定处理的命令 58"));
    EXPECT_TRUE(log.Has("connect: 00000111"));

    // The simulator loses the first three of these and lets the fourth through.
    for (int i = 0; i < 4; ++i) simulator.DeviceReceive("21", "03");
    EXPECT_EQ(log.Count("模拟丢失 21"), 3);
    EXPECT_EQ(log.Count("recv cmd: 21"), 1);
}

}  // namespace
}  // namespace skirmish
