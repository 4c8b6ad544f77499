/*
 * Checks the two ways commands reach linked gear. AddAckResponse queues a command that is resent
 * until the gear echoes it, and SendCmd and SendContent write without waiting for an echo. The
 * tests make the gear silent, lose echoes, withhold write confirmations or cut the link, then
 * compare the exact list of frames written.
 */
#include "GearTest.h"

namespace skirmish {
namespace {

// The next-to-last byte sums those from the length on: 02+0a+07 gives 13. Lock and unlock share
// the code 2b and differ only in data.
constexpr auto kMode = "55aa020a0713fe";
constexpr auto kLock = "55aa022b002dfe";
constexpr auto kUnlock = "55aa022b012efe";
constexpr auto kStart = "55aa012e2ffe";

class SendTest : public GearTest {
protected:
    void SetUp() override {
        GearTest::SetUp();
        ConnectGear();
        Listen<int, std::string>(UIEvents::OnMsgList, Group::UI);
    }

    void AwaitEchoes() {
        AdvanceUntil([] { return !Link().HasPendingAcks(); });
    }
};

TEST_F(SendTest, CommandsGoOutInOrderAndALostEchoCostsOneResend) {
    gear.echoesToLose = 1;
    Link().AddAckResponse("0a", "07");
    Link().AddAckResponse("20", "0996");
    Link().AddAckResponse("2e", "");
    AwaitEchoes();
    // The lost echo repeats the first frame, and the later ones wait behind it.
    EXPECT_THAT(gear.written, ElementsAre(kMode, kMode, "55aa03200996c2fe", kStart));
}

TEST_F(SendTest, SilentGearGetsTheHeadFiveTimesAndNothingBehindIt) {
    PlayerManager::Instance().isInGameScene = true;
    gear.silent = true;
    Link().AddAckResponse("0a", "07");
    Link().AddAckResponse("2e", "");
    // Shifts the samples between the writes: none by 0.3 seconds, one by 0.9, two by 1.5, and so
    // on every 0.6.
    Advance(0.3);
    for (std::size_t sent = 0; sent < 5; ++sent) {
        EXPECT_EQ(gear.written.size(), sent);
        Advance(0.6);
    }
    EXPECT_THAT(Heard(), IsEmpty());

    Advance(1.2);
    EXPECT_EQ(gear.written, std::vector<std::string>(5, kMode));
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("硬件初始化出错:0a"), HasSubstr("硬件初始化出错:0a")));

    gear.silent = false;
    // A late echo still releases the head, so the command behind it can go out.
    gear.Notify(kMode);
    AwaitEchoes();
    EXPECT_EQ(gear.written.back(), kStart);
}

TEST_F(SendTest, TheEchoOfALockDoesNotSwallowTheUnlockBehindIt) {
    Link().AddAckResponse("2b", "00");
    Link().AddAckResponse("2b", "00");
    Link().AddAckResponse("2b", "01");
    AdvanceUntil([&] { return gear.state.locked; });
    gear.Notify(kLock);  // a second echo, as after a resend
    AwaitEchoes();

    EXPECT_THAT(gear.written, ElementsAre(kLock, kUnlock));
    // Three requests give three lines but two writes, as the repeated lock is sent once. The three
    // completion lines match two echoes from the gear and the extra one above.
    EXPECT_THAT(Heard(), ElementsAre("OnMsgList 5 锁枪", "OnMsgList 5 锁枪", "OnMsgList 5 解枪",
                                     "OnMsgList 5 解或锁完成", "OnMsgList 5 解或锁完成", "OnMsgList 5 解或锁完成"));
}

TEST_F(SendTest, AnEchoOfACodeNeverSentReleasesAllItsEntries) {
    Link().AddAckResponse("2e", "");
    Link().AddAckResponse("0a", "07");
    Link().AddAckResponse("0a", "08");
    // Echoes the 0a with data 07, which also releases the entry with 08. Neither is ever written.
    gear.Notify(kMode);
    AwaitEchoes();
    EXPECT_THAT(gear.written, ElementsAre(kStart));
}

TEST_F(SendTest, TheResetAnswerReleasesTheReset) {
    Link().AddAckResponse("1f", "");
    AwaitEchoes();
    EXPECT_THAT(gear.written, ElementsAre(BleConst::CmdReset));
    EXPECT_TRUE(Link().isHareWareReset);
}

TEST_F(SendTest, WhatCannotBeSentIsRefusedAndBlocksNothing) {
    Link().SendCmd("2b", "1");
    Link().SendCmd("2b", "zz");
    // 510 digits are 255 bytes. With the code that makes 256, more than the length byte can hold.
    Link().SendCmd("2b", std::string(510, '0'));
    Link().SendContent("55aa 0101");
    Link().AddAckResponse("22", "c8");
    // Five digits do not make whole bytes. A refused entry must leave the queue, or the start
    // command would never go out.
    Link().AddAckResponse("20", "0912c");
    Link().AddAckResponse("2e", "");
    AwaitEchoes();
    EXPECT_THAT(gear.written, ElementsAre(kStart));
    EXPECT_TRUE(log.Has("not hex text: [55aa 0101]"));
}

TEST_F(SendTest, AnUnconfirmedWriteGoesToTheBackOfTheQueue) {
    central->confirmsWrites = false;
    Link().SendContent(kLock);
    Link().SendContent(kStart);
    // While the first write is unconfirmed, the second is held back.
    Advance(1.4);
    EXPECT_THAT(gear.written, ElementsAre(kLock));

    central->confirmsWrites = true;
    Advance(5);
    EXPECT_THAT(gear.written, ElementsAre(kLock, kStart, kLock));
}

TEST_F(SendTest, ALockCaughtByALinkLossDoesNotUndoTheUnlockAfterTheReconnect) {
    central->confirmsWrites = false;
    // The lock is written but unconfirmed when the link drops. Repeated after the reconnect, it
    // would lock the gun again behind the unlock.
    Link().SendCmd("2b", "00");
    Advance(0.1);
    central->Drop(gear.address);
    central->confirmsWrites = true;
    AnswerTip();
    Advance(0.1);
    Link().AddAckResponse("2b", "01");
    Advance(5);
    EXPECT_FALSE(Link().HasPendingAcks());
    EXPECT_FALSE(gear.state.locked);
}

TEST_F(SendTest, WritesForLostGearDoNotDelayTheNewGear) {
    central->Add(otherGear);
    Link().SendContent(kLock);
    Link().SendContent(kLock);
    central->Drop(gear.address);
    Advance(0.1);

    Link().Scan();
    Settle();
    Link().Connect(otherGear.address);
    Settle();
    Link().SendContent(kStart);
    Advance(0.1);
    EXPECT_THAT(otherGear.written, ElementsAre(kStart));
    log.Clear();
    Advance(5);
    // No attempt to send may remain from the two writes meant for the lost gear.
    EXPECT_FALSE(log.Has("SendDataNoSpace"));
}

TEST_F(SendTest, TheParameterPollDoesNotStackAndStops) {
    Link().BeginParamsCheck();
    Link().BeginParamsCheck();
    Advance(3.3);
    Link().CancelParamsCheck();
    Advance(5);
    // Two stacked polls would have written twice as often. The five seconds after the cancel add
    // nothing.
    EXPECT_EQ(gear.written, std::vector<std::string>(3, BleConst::CmdParams));
}

}  // namespace
}  // namespace skirmish
