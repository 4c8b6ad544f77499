/*
 * Plays through matches with linked gear and checks what the screen, the gear and the venue's
 * server each end up with. Every test calls StartMatch first, since Me() needs the local player it
 * leaves behind. Input goes in as clicks and touches. Results are read from the request bodies the
 * server recorded, from the gear's state and from the player's clip.
 */
#include "GearTest.h"
#include "battle/PlayerComponent.h"
#include "battle/worn/PlayerClip.h"
#include "net/Routes.h"
#include "venue/game/Match.h"

namespace skirmish {
namespace {

class InMatchTest : public GearTest {
protected:
    void Press(const std::string& button) {
        // The button is clicked only while the panel is hidden, so several presses in a row work
        // on one open panel.
        if (!IsShown("DebugPanel")) Click("DebugBtn");
        Click("ButtonList/" + button);
    }

    // Gives the newest body on the route, or empty text if none came.
    std::string LastSent(const char* route) const {
        const auto bodies = venue.game.Received(route);
        return bodies.empty() ? "" : JsonText(bodies.back());
    }

    static PlayerComponent& Me() { return *PlayerManager::Instance().localPlayerComponent.Get(); }
};

TEST_F(InMatchTest, NewGearIsSetUpWhenTheChangeIsConfirmed) {
    StartMatch(GAME_TYPE::SuZhan);
    EXPECT_FALSE(IsShown("Menu2/Device3"));
    // With the old gear silent and then dropped, nothing is linked when the change is confirmed,
    // so the first confirmation yields only a tip.
    gear.silent = true;
    central->Add(otherGear);
    central->Drop(gear.address);
    AnswerTip("更换设备");
    Click("yesBtn");
    EXPECT_EQ(TipText(), "请先连接蓝牙设备");
    AnswerTip();

    Click("SearchBtn");
    Advance(6.1);
    Click("DeviceCell/Connect");
    Click("yesBtn");
    EXPECT_FALSE(IsShown("ChangeDevicePanel"));
    // The setup travels as commands that await echoes, so the gear's state is complete only once
    // none is pending.
    AdvanceUntil([] { return !Link().HasPendingAcks(); });
    EXPECT_TRUE(otherGear.state.started);
    EXPECT_FALSE(otherGear.state.locked);
    EXPECT_EQ(otherGear.state.playerNo, Me().playerNo);
}

TEST_F(InMatchTest, DeveloperButtonsTellTheServer) {
    StartMatch(GAME_TYPE::TuanDui);
    PlacePlayer({12.3456F, -4.5F});
    const auto* enemy = PlayerManager::Instance().GetRandomEnemy();
    const auto* mate = PlayerManager::Instance().GetRandomFriend();
    // Sets pos to 1 for the shots below. The next test leaves it alone and gets pos 2.
    Press("toggleShotPos");
    EXPECT_EQ(TextOf("ButtonList/toggleShotPos"), "击中头盔");

    // Items appear ten metres to the player's left, rounded to two decimals: 12.3456 - 10 = 2.3456
    // is sent as 2.35.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"spawnClip2", Routes::spawnItem, R"({"roomId":"r2","pos":{"x":2.35,"y":-4.5,"z":0},"key":"clip_fast"})"},
        {"spawnMine", Routes::spawnMine, R"({"roomId":"r2","x":2.35,"y":-4.5,"z":0})"},
        {"shotEnemy", Routes::shot, JsonText({{"pos", 1}, {"index", 1}, {"fid", "u1"}, {"sid", enemy->userId}})},
        {"enemyShotFriend", Routes::shot,
         JsonText({{"pos", 1}, {"index", enemy->playerNo}, {"fid", enemy->userId}, {"sid", mate->userId}})},
        {"gameTimeSub", Routes::subGameTime, R"({"roomId":"r2"})"},
        {"reAlive", Routes::reAlive, "{}"},
    };
    for (const auto& [button, route, body] : cases) {
        Press(button);
        EXPECT_EQ(Json::parse(LastSent(route)), Json::parse(body)) << button;
    }

    Press("moveto2");
    EXPECT_EQ(Me().GetPosition(), (Vec2{0, 31}));
    EXPECT_EQ(venue.game.Received(Routes::move).back().at("y"), 31);

    Press("disconnect");
    EXPECT_NE(TipText(), "");
}

TEST_F(InMatchTest, DeveloperButtonsPlayTheGear) {
    StartMatch(GAME_TYPE::SuZhan);
    Press("enemyShot");
    const auto* enemy = PlayerManager::Instance().GetRandomEnemy();
    EXPECT_EQ(LastSent(Routes::beShot), JsonText({{"pos", 2}, {"index", enemy->playerNo}, {"fid", enemy->userId}}));

    Me().playerClip->bulletNum = 80;
    // Each press takes 50 rounds but stops at zero: 80 gives 30, and 30 gives 0.
    for (const int left : {30, 0}) {
        Press("costbullet");
        EXPECT_EQ(Me().playerClip->bulletNum, left);
    }
    // A count that needs two bytes is not reported at all.
    Me().playerClip->bulletNum = 4146;
    // 4146 - 50 is 4096, hex 1000, whose low byte alone would read as an empty clip.
    Press("costbullet");
    EXPECT_EQ(Me().playerClip->bulletNum, 4146);

    Press("lockGun");
    Advance(0.1);
    EXPECT_TRUE(gear.state.locked);
    Press("disblue");
    EXPECT_EQ(TipText(), kLinkLostTip);
}

TEST_F(InMatchTest, APressOnTheHeadShootsOnceAtTheNearestEnemy) {
    StartMatch(GAME_TYPE::TuanDui);
    auto& match = PlayerManager::Instance();
    const PlayerComponent* lastEnemy = nullptr;
    for (const auto* avatar : match.players) {
        if (!match.IsLocalGroup(avatar->groupIndex)) lastEnemy = avatar;
    }
    // If both were the same enemy, the test could not tell the nearest from the one GetRandomEnemy
    // gives.
    ASSERT_NE(lastEnemy, match.GetRandomEnemy());
    lastEnemy->Object().SetPosition(Me().GetPosition() + Vec2{1, 0});
    // The teammate stands nearer than the enemy, at no distance at all, and still must not be hit.
    match.GetRandomFriend()->Object().SetPosition(Me().GetPosition());
    const int bullets = Me().playerClip->bulletNum;

    const auto head = Find("PlayerInfo/Head/Icon");
    TouchDown(PointOf(head));
    Advance(1);
    EXPECT_GT(head.Item()->scale(), 1);
    TouchUp();
    EXPECT_EQ(head.Item()->scale(), 1);
    // Exactly one element: holding the icon for a second adds no further shots.
    EXPECT_THAT(venue.game.Received(Routes::simShot),
                ElementsAre(Json{{"pos", 2}, {"fid", "u1"}, {"sid", lastEnemy->userId}}));
    EXPECT_EQ(Me().playerClip->bulletNum, bullets - 50);
}

}  // namespace
}  // namespace skirmish
