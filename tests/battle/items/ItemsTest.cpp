// Items on the ground and in the bag: seeing, reaching, equipping, picking and using them.

#include "FieldTest.h"
#include "battle/items/SupplyEffects.h"
#include "battle/worn/PlayerArmor.h"
#include "battle/worn/PlayerClip.h"
#include "battle/worn/PlayerHelmet.h"
#include "gear/BluetoothManager.h"
#include "net/NetEvents.h"

namespace skirmish {
namespace {

using ItemsTest = FieldTest;

TEST_F(ItemsTest, EveryKindIsBuiltWithItsPictureAndABrokenRecordLeavesNothing) {
    Play(GAME_TYPE::TuanDui);
    const SceneObject root = GameMapManager::Instance().curMap->mapRoot;
    for (const char* key : {"helmet_1", "armor_1", "bag_1", "clip_common", "signalBattery", "mine", "c4", "signalGun",
                            "bullets", "bandage", "aidPacket", "medicalKit", "realive_card"}) {
        EXPECT_TRUE(Sees(Spawn(key, {8, 0}))) << key;
    }
    // A later record repeats this id. The bandage has to be on the map before the children are
    // counted, so that a refused duplicate leaves the number unchanged.
    const auto taken = Spawn("bandage", {8, 0});

    const auto before = root.Children().size();
    // Only the keys given here replace those of the catalogue's record, so a failure points at
    // them. The two entries with an empty object go in just as the catalogue has them.
    const std::pair<const char*, Json> broken[] = {
        {"bandage", {{"type", 14}}},
        {"bandage", {{"position", "here"}}},
        {"bandage", {{"id", taken}}},
        {"bag_1", {{"level", "a few"}}},
        {"plane", Json::object()},
        {"startPoint", Json::object()},
        {"capturePoint", {{"itemState", "?"}}},
    };
    for (const auto& [key, changes] : broken) {
        // The distance matters for the last check: the good items lie 8 away, out of reach, while
        // a broken one that got through at 1 could turn up in opItems.
        Spawn(key, {1, 0}, changes);
        EXPECT_EQ(root.Children().size(), before) << key << changes;
    }
    EXPECT_THAT(Avatar().inventory->opItems.All(), testing::IsEmpty());
}

TEST_F(ItemsTest, AnItemShowsInViewRangeAndOnlyTheOwnersStaysShown) {
    Play(GAME_TYPE::TuanDui);
    const auto helmet = Spawn("helmet_1", {0, 15});
    const auto own = Spawn("bandage", {0, 15}, {{"ownerId", Me().Id()}});
    // A team mate standing on the very spot must not reveal the items, which are still 15 from the
    // avatar.
    match->Move(match->room.Get("b1"), {0, 15});
    Advance(2);
    EXPECT_FALSE(Sees(helmet) || Sees(own));

    // The notice comes once for each approach. Standing 9 away for a second adds one and returning
    // adds the next, so the count equals the visit.
    for (int visit = 1; visit <= 2; ++visit) {
        PlacePlayer({0, 6});
        Advance(1);
        EXPECT_TRUE(Sees(helmet) && Sees(own));
        EXPECT_EQ(Told(" 已发现 一级头盔 走近才可操作"), visit);
        PlacePlayer({0, 0});
        EXPECT_FALSE(Sees(helmet));
        EXPECT_TRUE(Sees(own));
    }
}

TEST_F(ItemsTest, APieceAsGoodAsTheWornOneIsEquippedAndAWeakerOneIsPicked) {
    Play(GAME_TYPE::TuanDui);
    Json equipped;
    // Each piece lies 2 away and is put on without a touch. The half second gives it time before
    // the next appears, and the ids are kept in that order because JSON arrays compare by
    // position.
    for (const char* key : {"helmet_1", "helmet_2", "armor_1", "bag_1", "clip_common"}) {
        equipped.push_back(Spawn(key, {2, 0}));
        Advance(0.5);
    }
    EXPECT_EQ(Sent(Routes::equipItemInstant), equipped);
    EXPECT_EQ(Avatar().playerHelmet->level, 2);
    EXPECT_EQ(Told("装备 二级头盔 成功"), 1);
    EXPECT_FALSE(IsShown("ItemListPanel"));

    // Level 1 against the worn level 2: it waits in the list until it is tapped and then goes into
    // the bag. The equip requests must still be the five from before.
    const auto weaker = Spawn("helmet_1", {2, 0});
    TouchDown(PointOf(FindAllShown("ItemCell3").at(0)));
    Advance(0.3);
    TouchUp();
    EXPECT_EQ(Sent(Routes::equipItemInstant), equipped);
    EXPECT_EQ(Sent(Routes::pickItem), Json::array({weaker}));
    EXPECT_TRUE(Avatar().inventory->hasItem(ITEM_TYPE::Helmet));
    EXPECT_FALSE(Item(weaker) || IsShown("ItemListPanel"));
}

TEST_F(ItemsTest, ANewPieceIsToldToTheGearButWearAndTheServersCountAreNot) {
    Play(GAME_TYPE::TuanDui);
    // Counts the writes of three kinds that one push causes. Acknowledgements still pending are
    // waited for first, so that traffic from earlier steps is over before the record is cleared.
    const auto writtenAfter = [&](const char* push, const Json& body) {
        AdvanceUntil([] { return !BluetoothManager::Instance().HasPendingAcks(); });
        gear.written.clear();
        Push(push, body);
        Advance(1.3);
        return gear.Written("29").size() + gear.Written("20").size() + gear.Written("27").size();
    };
    EXPECT_EQ(writtenAfter("OnEquipChange", {{"userId", "u1"}, {"data", Make("clip_fast", {})}}), 2U);
    // New endurance values cause none of the counted writes, so the two checks that follow are
    // what prove that the push arrived.
    EXPECT_EQ(writtenAfter("OnEquipState", {{"helmet", {{"endurance", 7}}}, {"armor", {{"endurance", 9}}}}), 0U);
    EXPECT_EQ(Avatar().playerHelmet->endurance, 7);
    EXPECT_EQ(Avatar().playerArmor->endurance, 9);
    Push("OnClipState", {{"clip", {{"bulletNum", 12}}}});
    EXPECT_EQ(Avatar().playerClip->bulletNum, 12);
}

TEST_F(ItemsTest, ThePickListFollowsReachAndLosesAnItemThatIsClearedAway) {
    Play(GAME_TYPE::TuanDui);
    // A distance of 3 is in reach; from {0, -1} it is 4, which is not.
    const auto bandage = Spawn("bandage", {0, 3});
    EXPECT_TRUE(IsShown("ItemListPanel"));
    PlacePlayer({0, -1});
    EXPECT_FALSE(IsShown("ItemListPanel"));
    PlacePlayer({0, 0});
    EXPECT_TRUE(IsShown("ItemListPanel"));
    // The avatar stands still here, so the removal alone has to close the list.
    match->field.ClearMines(Me(), Json::array({bandage}));
    Advance(0.1);
    EXPECT_FALSE(IsShown("ItemListPanel"));
}

TEST_F(ItemsTest, ARejoinLeavesNothingListedOrShownFromWhereThePlayerStood) {
    Play(GAME_TYPE::TuanDui);
    PlacePlayer({0, 20});
    const auto bandage = Spawn("bandage", {0, 21});
    // Asserted, because the checks at the end would pass by themselves if the bandage had never
    // been seen or listed.
    ASSERT_TRUE(Sees(bandage) && IsShown("ItemListPanel"));
    PlayerManager::Instance().LocalPlayerReady2();
    Advance(0.1);
    PlacePlayer({});
    EXPECT_FALSE(Sees(bandage));
    EXPECT_FALSE(IsShown("ItemListPanel"));
}

TEST_F(ItemsTest, APileIsAskedForOnceAndNeverByTheDead) {
    Play(GAME_TYPE::TuanDui);
    venue.game.Override(Routes::pickItem, nullptr);
    // No tap follows: a pile 1 away is asked for by itself. Going 20 off and coming back must not
    // repeat the request, and the pile that appears after death must not cause one.
    const auto pile = Spawn("bullets", {1, 0});
    PlacePlayer({0, 20});
    PlacePlayer({0, 0});
    SetState(ROLE_STATE::DEAD);
    Spawn("bullets", {1, 0});
    EXPECT_EQ(Sent(Routes::pickItem), Json::array({pile}));
}

TEST_F(ItemsTest, TheBagRefusesWhatItCannotHoldAndEndsAnItemThatLeaves) {
    Play(GAME_TYPE::TuanDui);
    const auto& bag = Avatar().inventory->items;
    const auto id = Give("bandage");
    // It has the id of the bandage already held, so it is dropped and the first item stays, as the
    // type check below shows.
    Give("mine", {{"id", id}});
    Give("bullets");
    Give("bandage", {{"type", 14}});
    Give("bag_1", {{"position", 3}});
    // Of five gifts one remains. Asserted because bag[0] is read next.
    ASSERT_EQ(bag.size(), 1U);
    EXPECT_EQ(bag[0]->info->type, ITEM_TYPE::Bandage);
    EXPECT_EQ(log.Lines("PickItem unknown item: BulletArray").size(), 1U);
    EXPECT_EQ(log.Lines("PickItem unknown item: 14").size(), 1U);

    // A weak reference shows whether the item itself has ended, not just left the list. An unknown
    // id must leave it alive.
    const Weak<GameItemBase> held = bag[0].get();
    Push(NetEvents::OnBagRemove, {{"id", "no such item"}});
    EXPECT_TRUE(held);
    Push(NetEvents::OnBagRemove, {{"id", id}});
    EXPECT_FALSE(held);
}

TEST_F(ItemsTest, SuppliesGiveWholeSharesEverySecondAndThenStop) {
    struct Case {
        const char* key;
        Json changes;
        // The values sent, in order, counting up from 30. A share below one point gives an empty
        // list: 5 over 10 s is 0.5 a second, and 3 over 10 s is 0.3.
        std::vector<int> reports;
    };
    // A bandage of 10 over 3 s gives 3 whole points a second, so 33, 36, 39, and the odd point is
    // lost. A battery of 7.5 over 2 s also gives 3 at a time, but goes on to a total of 7, hence
    // the smaller third step to 37. The aidPacket and the medicalKit both climb by 14, yet the
    // first is cut off at 80 where the second reaches 86. Without a duration the battery gives its
    // 20 at once and the aidPacket gives nothing.
    const Case cases[] = {
        {"aidPacket", {{"value", 0.8}, {"duration", 5}}, {44, 58, 72, 80}},
        {"medicalKit", {{"value", 0.8}, {"duration", 5}}, {44, 58, 72, 86}},
        {"aidPacket", {{"value", 1}, {"duration", 0}}, {}},
        {"bandage", {{"value", 10}, {"duration", 3}}, {33, 36, 39}},
        {"bandage", {{"value", 5}, {"duration", 10}}, {}},
        {"signalBattery", {{"signal", 20}, {"time", 4}}, {35, 40, 45, 50}},
        {"signalBattery", {{"signal", 7.5}, {"time", 2}}, {33, 36, 37}},
        {"signalBattery", {{"signal", 3}, {"time", 10}}, {}},
        {"signalBattery", {{"signal", 20}, {"time", 0}}, {50}},
    };
    Play(GAME_TYPE::MaiBao);  // no blood comes back by itself here, and no signal drains
    for (const auto& [key, changes, reports] : cases) {
        SCOPED_TRACE(key + changes.dump());
        // Back to 30, or a case would go on from where the last one ended. Listen comes half a
        // second later, so that anything sent because of this reset is not counted.
        Avatar().blood = Avatar().signal = 30;
        Advance(0.5);
        Listen();
        match->field.Use(Me(), Give(key, changes), {});
        // Longer than the longest duration, 10 s, so that a report too many would show up too.
        Advance(11);
        const bool heals = !changes.contains("signal");
        EXPECT_EQ(heals ? Sent(Routes::updateBlood, "blood") : Sent(Routes::updateSignal, "signal"), Json(reports));
        EXPECT_FALSE(Avatar().Object().GetComponent<SupplyEffect>());
    }
}

TEST_F(ItemsTest, APlaneFliesInDropsItsCargoAndHidesTheLandingPointForGood) {
    Play(GAME_TYPE::HuangYe);
    const auto& ground = match->field.ground;
    // Counts the venue's ground entries that the client's map holds as well, so one that the
    // client does not have yet is left out.
    const auto onMap = [&] {
        return std::ranges::count_if(ground, [](const auto& entry) { return Item(entry.first); });
    };
    match->field.CallAirDrop({0, 6});
    // The flight takes about 8 s: at 7.9 the plane is less than 1 from its target with nothing
    // dropped, and at 8.1 three items are on the map.
    Advance(7.9);
    EXPECT_EQ(onMap(), 0);
    EXPECT_TRUE(IsShown("AirPlane/icon") && IsShown("AirDropPoint/icon"));
    EXPECT_LT(Distance(Find("AirPlane").Position(), {0, 6}), 1);

    Advance(0.2);
    EXPECT_EQ(onMap(), 3);
    EXPECT_EQ(Told("空投已到位"), 0);
    // The landing, 6 from the avatar, gave no notice. Going away and coming back gives it once,
    // and the landing point goes.
    PlacePlayer({0, -20});
    PlacePlayer({0, 0});
    Advance(1);
    EXPECT_FALSE(IsShown("AirPlane/icon") || IsShown("AirDropPoint/icon"));
    EXPECT_EQ(Told("空投已到位"), 1);

    // One that is still in the air when the map goes drops nothing on the next.
    match->field.CallAirDrop({0, 6});
    // About half of the flight. The 6 s on the new map bring the total to 10, well past the moment
    // of the drop.
    Advance(4);
    GameMapManager::Instance().CreateMap({});
    Await(GameMapManager::Instance().LoadMap());
    Advance(6);
    EXPECT_EQ(onMap(), 0);
    EXPECT_EQ(Told("空投已到位"), 1);
}

TEST_F(ItemsTest, RestingItemsAddNothingToTheClock) {
    Play(GAME_TYPE::TuanDui);
    const auto jobs = Clock::Instance().PendingJobs();
    // These are 40 or more from the avatar and go straight into the map. One timer for each would
    // raise the number of jobs by 100.
    for (int i = 0; i < 100; ++i) GameMapManager::Instance().AddGameMapItem(Make("mine", {float(i), 40}), 2);
    EXPECT_EQ(Clock::Instance().PendingJobs(), jobs);
}

}  // namespace
}  // namespace skirmish
