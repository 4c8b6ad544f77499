/*
 * Checks how the Bluetooth manager makes, loses and restores its link, first over a simulated
 * central and then over the real one. A lost link raises a tip. Answering it starts a reconnect,
 * and cancelling it throws pending work away. The simulated tests just advance the clock, while
 * the real central also needs WaitUntil for its replies.
 */
#include "GearTest.h"
#include "support/RealCentral.h"

namespace skirmish {
namespace {

using LinkTest = GearTest;

TEST_F(LinkTest, AFailedReconnectIsOfferedAgainUntilItWorks) {
    ConnectGear();
    gear.silent = true;
    central->Drop(gear.address);
    EXPECT_EQ(TipText(), kLinkLostTip);
    EXPECT_FALSE(Link().curConnectedObject);

    AnswerTip();
    Advance(4.4);
    EXPECT_EQ(TipText(), "");
    // The attempt gives up between 4.4 and 4.6 seconds after the answer, and the tip returns.
    Advance(0.2);
    EXPECT_EQ(TipText(), kLinkLostTip);

    gear.silent = false;
    AnswerTip();
    Advance(6);
    EXPECT_EQ(TipText(), "");
    EXPECT_TRUE(Link().IsLinked());
    EXPECT_TRUE(gear.HasListener());
}

TEST_F(LinkTest, CancellingDropsWhatWasPending) {
    ConnectGear();
    Link().AddAckResponse("2e", "");
    Link().QueryDeviceState();
    central->Drop(gear.address);
    AnswerTip("取消");
    EXPECT_FALSE(Link().HasPendingAcks());
    ConnectGear();
    // Leaves time for a surviving entry to be written to the gear again.
    Advance(3);
    EXPECT_THAT(gear.written, IsEmpty());
}

TEST_F(LinkTest, ARequestedDisconnectIsAnnouncedTwiceAndOffersToReconnect) {
    Listen<bool, std::string>("status", Group::DeviceInfo);
    Listen<bool, std::string>("name", Group::DeviceInfo);
    ConnectGear();
    Link().ReconnectCurrent();
    Settle();
    // Connecting and then asking for a reconnect adds up to one status and one name.
    EXPECT_THAT(Heard(), ElementsAre("status true " + gear.address, "name true G1"));

    Link().DisconnectCurrent();
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("status false " + gear.address, "status false " + gear.address));
    EXPECT_EQ(TipText(), kLinkLostTip);
}

TEST_F(LinkTest, ALateLinkDownOfTheOldGearLeavesTheNewOneCurrentAndKnown) {
    central->Add(otherGear);
    ConnectGear();
    // The old gear's link-down now arrives a second late, after the new gear was asked to connect.
    central->disconnectDelay = 1;
    Link().Disconnect(gear.address);
    Link().Connect(otherGear.address);
    Advance(2);
    ASSERT_TRUE(Link().IsLinked());
    EXPECT_EQ(Link().curConnectedObject->name, "G2");

    Link().Scan();  // starts the interface afresh
    // The manager must still recognise this drop as its current gear's after the interface
    // restarted.
    central->Drop(otherGear.address);
    EXPECT_FALSE(Link().IsLinked());
}

TEST_F(LinkTest, AScanTriesTheInterfaceAgainAfterItFailed) {
    central->failure = "turned off";
    Link().StartGame();
    Link().Scan();
    // One error comes from StartGame and one from Scan, so a failure does not stop later attempts.
    EXPECT_EQ(log.Count("blue tooth  error: turned off"), 2);
    EXPECT_FALSE(central->IsScanning());

    central->failure.clear();
    ConnectGear();
    EXPECT_FALSE(central->IsScanning());
}

using RealCentralTest = GearTest;

TEST_F(RealCentralTest, WithoutAnAdapterItReportsAnError) {
    UseRealCentral();
    Link().StartGame();
    Link().Scan();
    EXPECT_EQ(log.Count("blue tooth  error: "), 2);
    EXPECT_EQ(Link().state, BluetoothState::None);
}

TEST_F(RealCentralTest, ScansConnectsTalksDropsAndReconnects) {
    auto& bluez = UseRealCentral(gear);
    const auto ask = [&](const char* query, const char* answer) {
        // Old lines are cleared so that only this query's answer and write confirmation can end
        // the wait.
        log.Clear();
        Link().SendContent(query);
        Advance(0.02);
        WaitUntil([&] { return log.Has(answer) && log.Has("WriteCallback"); });
    };
    const auto awaitTip = [&] { WaitUntil([&] { return TipText() == kLinkLostTip; }); };
    const auto awaitLink = [&] { WaitUntil([] { return Link().state == BluetoothState::Subscribe; }); };

    Link().StartGame();
    ConnectGear();
    EXPECT_EQ(Link().curConnectedObject->name, "G1");
    ask(BleConst::CmdDeviceInfo, "id3:37383940414243");  // the longest notification arrives whole

    bluez.Drop();
    awaitTip();
    gear.silent = true;
    AnswerTip();
    // The attempt has to be under way before the clock passes its time limit.
    WaitUntil([&] { return log.Has("bluetooth link: "); });
    Advance(4.6);
    awaitTip();

    gear.silent = false;
    AnswerTip();
    awaitLink();
    ask(BleConst::CmdHardware, "hardware : 2,1");

    log.Clear();
    Link().DisconnectCurrent();
    WaitUntil([&] { return log.Has("disconnect success") && !gear.HasListener(); });
    EXPECT_THAT(log.Lines(gear.address).back(), HasSubstr("disconnect success"));
    // A requested disconnect must be handled once, although its status is announced twice.
    EXPECT_EQ(log.Count("OnDisconnect "), 1);

    AnswerTip();
    awaitLink();
    ask(BleConst::CmdSoftware, "software : 1,4");
}

}  // namespace
}  // namespace skirmish
