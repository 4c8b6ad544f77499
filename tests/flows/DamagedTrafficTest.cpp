// Short episodes are played once to record what the venue sends, and then again for each way to damage one message.

#include <QRandomGenerator>
#include <QRegularExpression>
#include <set>

#include "Damage.h"
#include "Playthrough.h"
#include "Thoroughness.h"
#include "battle/Inventory.h"
#include "battle/PlayerManager.h"
#include "battle/items/FindOnMap.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "map/DownloadManager.h"
#include "net/GameClient.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/Routes.h"
#include "net/web/GameDataManager.h"
#include "net/web/GameWebService.h"
#include "platform/scene/Stage.h"
#include "support/FakeHostActivity.h"
#include "venue/Grounds.h"
#include "venue/game/CaptureMatch.h"

namespace skirmish {
namespace {

using Step = std::function<void()>;

/// Names the first shown item whose place, size, fill or text is no number.
std::string FindNonNumber(const QQuickItem& item) {
    // The word boundaries keep "finance" from counting as nan, and "info" as inf.
    static const QRegularExpression printed(R"(\b(nan|inf)\b)");
    // A hidden item ends the search below it too, so a panel has to be open to be checked.
    if (!item.isVisible()) return {};
    // One NaN or infinite term makes the whole sum non-finite, so a single check covers them. An
    // item without a "fill" adds 0.
    const double sum = item.x() + item.y() + item.width() + item.height() + item.scale() + item.rotation() +
                       item.property("fill").toDouble();
    if (!std::isfinite(sum) || item.property("text").toString().contains(printed))
        return item.objectName().toStdString() + " (" + item.metaObject()->className() + ")";
    for (const auto* child : item.childItems()) {
        // The path is put together on the way back up, as in "Panel/Row/Label (QQuickText)".
        if (auto found = FindNonNumber(*child); !found.empty()) return item.objectName().toStdString() + "/" + found;
    }
    return {};
}

// Record plays an episode with a tamper that only lists damages, and Play repeats it with one that
// applies a single damage. After each case the screen is checked and `recover` has to bring the
// app back, so one app and one venue serve a whole test.
class DamagedTraffic : public Playthrough {
protected:
    /// `recover` leads back to where the episode begins, and throws when the app does not go on.
    /// The short run takes `sample` of the cases.
    void Try(int sample, const Step& episode, const Step& recover) {
        // Recording plays the undamaged episode, so the app has to be led back before the first
        // case as well.
        auto cases = Record(episode);
        recover();
        // The same seed and the same cases give the same order, which makes a failing sample
        // repeatable.
        std::shuffle(cases.begin(), cases.end(), QRandomGenerator(FaultSeed()));
        // The minimum keeps resize() from adding empty cases: with 3 cases and a sample of 60, 3
        // are left.
        if (!IsThorough()) cases.resize(std::min<std::size_t>(sample, cases.size()));
        // `tried` adds up over several calls in one test: samples of 20, 20 and 20 leave the
        // property at 60.
        RecordProperty("cases", tried += static_cast<int>(cases.size()));

        for (const auto& damaged : cases) {
            SCOPED_TRACE(damaged.name + " " + damaged.damage.Text());
            // Emptied for each case, so that the lines checked below belong to this one.
            log.Clear();
            Play(damaged, episode);
            ExpectASoundScreen();
            // The assertion returns from Try(), so after a failed recovery the remaining cases are
            // not played on a broken app.
            ASSERT_NO_THROW(recover());
            ASSERT_THAT(log.Lines("qrc:/assets/"), testing::IsEmpty());
        }
        // The undamaged episode has to work once more. It runs outside the try block of Play(), so
        // a step that throws here fails the test.
        episode();
        recover();
    }

    void TryInMatch(int sample, const Step& episode) {
        Try(sample, episode, [this] { ExpectTheMatchToGoOn(); });
    }

    void TryFromLobby(int sample, const Step& episode) {
        Try(sample, episode, [this] { BackToLobby(); });
    }

    void TryFromLogin(int sample, const Step& episode) {
        Try(sample, episode, [this] {
            // Goes by way of the lobby, because BackToLobby() also leaves the room and resets the
            // venue.
            BackToLobby();
            Await(GameSceneManager::Instance().LoadScene(SceneNames::login, SceneType::Login));
        });
    }

    void Begin(GAME_TYPE type, int team = 1) {
        LogIn();
        LinkGear();
        // The room's record is changed before the room is entered. Begin() ends at kSpot, where
        // episodes place items and ExpectTheMatchToGoOn() puts the players back.
        venue.records.Room(type)["gameConfig"]["gameTime"] = 600;
        ChooseRoom(type);
        PickTeam(team);
        PressStart();
        GetIntoPlay();
        WalkTo(kSpot);
    }

    // Compared with an empty string rather than asked for emptiness, so that a failure prints the
    // path of the item.
    void ExpectASoundScreen() { EXPECT_EQ(FindNonNumber(*Stage::Instance().Window().contentItem()), ""); }

    // Looks at the screen within an episode, since a bad number may be gone again by its end.
    void Glance() {
        Advance(0.06);
        ExpectASoundScreen();
    }

    void BackToLobby() {
        // A damaged episode can stop in the middle of a download or between two scenes, so both
        // are waited out before anything is left or loaded.
        WaitUntil([this] { return !DownloadManager::Instance().IsBusy() && !Scene().empty(); });
        // An episode may have stopped before it entered a room, and then there is none to leave.
        if (NetManager::Instance().isInRoom) Await(GameClient::Instance().Leave(RoomExit::GameOver));
        venue.game.Reset();
        Await(GameSceneManager::Instance().LoadScene(SceneNames::lobby, SceneType::Lobby));
        Uncover();
    }

    // Unlike ChooseRoom() and PressStart(), this does not wait for a certain scene or for the game
    // to be joined, as a damaged message may prevent either. WaitForAScene() accepts any scene.
    void EnterAndStart(GAME_TYPE type) {
        TapRoom(type);
        WaitUntil([] { return !DownloadManager::Instance().IsBusy(); });
        PickTeam(1);
        Click("MenuPanel/StartBtn");
        WaitForAScene();
        Glance();
    }

    /// Leaves only the messages whose name contains one of these to be damaged.
    std::vector<std::string> only;

    static constexpr Vec2 kSpot{0, 0};

private:
    struct Case {
        std::string name;
        // Counted from 0 among the messages of the same name: the third one has 2.
        int occurrence = 0;
        Damage damage;
    };

    // Both sides of the venue get the same function; an empty one ends the tampering.
    void Tamper(const venue::Switchboard::Tamper& tamper) { venue.web.tamper = venue.game.tamper = tamper; }

    std::vector<Case> Record(const Step& episode) {
        std::vector<Case> cases;
        std::map<std::string, int> occurrences;
        std::set<std::string> seen;
        Tamper([&](const std::string& name, Json& message) {
            // Counted for each message of that name, also when it adds no new case, so that the
            // number fits the count in Play().
            const int occurrence = occurrences[name]++;
            if (!only.empty() && std::ranges::none_of(only, [&](auto& part) { return name.find(part) != name.npos; }))
                return;
            for (auto& damage : Damage::AllOf(message)) {
                // The same damage to a later message of that name is left out. A key that first
                // appears in the second message still becomes a case, with occurrence 1.
                if (seen.insert(name + damage.Text()).second) cases.push_back({name, occurrence, std::move(damage)});
            }
        });
        // The tamper refers to the local variables above. Declared after them, the guard removes
        // it before they are gone, even when the episode throws.
        const auto untap = qScopeGuard([this] { Tamper({}); });
        episode();
        // The tamper is still in place here, so messages that arrive after the last step are
        // recorded too.
        Settle();
        // Catches a filter in `only` that fits no message, with which the test would pass without
        // trying anything.
        EXPECT_FALSE(cases.empty());
        return cases;
    }

    void Play(const Case& damaged, const Step& episode) {
        // The counter starts at 0 for each case. It goes up only for messages of the right name,
        // because && stops at the first false.
        Tamper([&, occurrence = 0](const std::string& name, Json& message) mutable {
            if (name == damaged.name && occurrence++ == damaged.occurrence) damaged.damage.ApplyTo(message);
        });
        try {
            episode();
        } catch (const std::exception& stop) {
            // What the damaged message should have brought is not there to be tapped.
            EngineLog::Write(LogLevel::Info, std::string("the episode ends early: ") + stop.what());
        }
        // The damage may be in a message that is still to come, so the tamper goes only after
        // this. Recovery then sees undamaged traffic.
        Settle();
        Tamper({});
    }

    // Tips can follow one another, so they are closed one by one with the last button shown, and
    // then the loading overlay gets up to 21 seconds to go.
    void Uncover() {
        while (!TipText().empty()) Click(FindAllShown("Button").back());
        AdvanceUntil([this] { return !IsSpinning(); }, 21);
    }

    /// Once the venue has said again who is who, a hit travels from the gear to the venue and back to the screen.
    void ExpectTheMatchToGoOn() {
        Uncover();
        if (IsShown("BagPanel")) Click("LeftMenuPanel/Bag");
        Json ids = Json::array();
        // Takes the ids from the app's own map and not from the venue, so that items left over on
        // the screen by a damaged message are cleared as well. The bag below is emptied by the
        // same rule.
        for (const auto* item : FindOnMap<MapItemBase>()) ids.push_back(item->id);
        venue.game.Push(NetEvents::OnItemClear, {{"type", 0}, {"items", ids}});
        for (const auto& item : Me().inventory->items) venue.game.Push(NetEvents::OnBagRemove, {{"id", item->GetId()}});

        // Sets the venue's side back first; the broadcasts below then carry these values to the
        // app.
        for (auto& player : Room().players) {
            player.state = ROLE_STATE::ALIVE;
            player.blood = 100;
            Match().field.Dress(player);
        }
        for (const char* id : {"u1", "b3"}) {
            Served(id).position = kSpot;
            Room().Broadcast(NetEvents::OnEnterRoom, Served(id).Record());
            Room().Broadcast(NetEvents::OnEnterGame, Served(id).Record());
        }
        // The app has to take in the new records before the hit; otherwise the comparison below
        // could see the old blood.
        Settle();
        gear.BeHit(venue::Match::kVest, Served("b3").number);
        Settle();
        // Blood still at 100 means that the hit did not arrive, and different values mean that app
        // and venue disagree. The exception fails the ASSERT_NO_THROW in Try().
        if (Me().blood == 100 || Me().blood != Served().blood) throw std::runtime_error("a hit no longer counts");
    }

    int tried = 0;
};

// In a match

TEST_F(DamagedTraffic, OfAFight) {
    Begin(GAME_TYPE::TuanDui);
    TryInMatch(60, [this] {
        // All repetitions share one match, so the score of the one before is dropped.
        Match().score.clear();
        Match().Move(Served("b3"), {3, 4});
        gear.BeHit(venue::Match::kHelmet, Served("b3").number);
        gear.Reload();
        Glance();
        Match().Wound(Served("b3"), Served(), 100, 1);
        Glance();
        Match().Revive(Served());
        Glance();
    });
}

TEST_F(DamagedTraffic, OfPlayersWhoComeAndGo) {
    Begin(GAME_TYPE::SuZhan);
    TryInMatch(40, [this] {
        auto& guest = Room().Enter(venue.records.ScriptedPlayer(8));
        Room().JoinTeam(guest, 2);
        Match().Join(guest, false);
        Room().SetOwner(guest);
        Glance();
        Room().Leave(guest);
        // A tap only when the panel is closed, and it is hidden again below, so that each
        // repetition starts alike. The check between the two needs it open, as hidden items are
        // skipped.
        if (!IsShown("TeammateStatePanel")) Click("GroupBtn");
        ExpectASoundScreen();
        Find("TeammateStatePanel").SetActive(false);
        // The venue has no rule that sends these.
        for (const char* name : {NetEvents::OnShutDownRoom, NetEvents::OnBagUpdate, NetEvents::OnlineNum})
            venue.game.Push(name, {{"data", 1}});
    });
}

class DamagedItem : public DamagedTraffic, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedItem, FromTheGroundToItsUse) {
    // The other messages are read alike for every kind.
    if (GetParam() != std::string_view("bandage"))
        only = {NetEvents::OnSpawnItems, NetEvents::OnBagAdd, NetEvents::OnEquipChange, NetEvents::OnAirDrop};
    Begin(GAME_TYPE::HuangYe);
    TryInMatch(15, [this] {
        Match().field.Spawn(GetParam(), kSpot);
        Glance();
        TapRow("ItemListPanel");
        // A damaged message can leave no row to tap, and then there is nothing to use.
        if (Served().bag.empty()) return;
        // Runs also when a tap below throws. An item left in the bag would make the check above
        // pass in the next repetition without a pick-up.
        const auto forget = qScopeGuard([this] { Served().bag.clear(); });
        UIManager::Instance().HideLoading();
        Click("LeftMenuPanel/Bag");
        TapRow("BagPanel");
        Click("Operate/Use");
        Glance();
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedItem, testing::ValuesIn(Playthrough::kLoot),
                         [](const auto& kind) { return kind.param; });

TEST_F(DamagedTraffic, OfMinesRescuesAndTheCircle) {
    Begin(GAME_TYPE::HuangYe);
    TryInMatch(20, [this] {
        auto& field = Match().field;
        field.Arm(Served("b3"), field.Make("mine"), kSpot);
        Glance();
        field.ClearMines(Served(), {field.Arm(Served("b3"), field.Make("mine"), {6, 0})});
    });
    TryInMatch(20, [this] {
        // The second pass swaps the roles, so the local player is first the one who is helped and
        // then the helper.
        for (const auto& [helper, downed] : {std::pair("b1", "u1"), {"u1", "b1"}}) {
            Served(downed).position = kSpot;
            Match().Wound(Served("b3"), Served(downed), 100, 1);
            Hold("RealiveCard", 0.06);
            ExpectASoundScreen();
            Match().Rescue(Served(helper), Served(downed));
        }
    });
    // Set only now, so the two calls above run without a filter.
    only = {"OnCircle"};
    TryInMatch(20, [this] {
        Match().Join(Served(), false);
        Glance();
        venue.game.Push(NetEvents::OnCircleState, {{"state", 1}});
        Glance();
    });
}

TEST_F(DamagedTraffic, OfABomb) {
    Begin(GAME_TYPE::MaiBao);
    TryInMatch(40, [this] {
        auto& field = Match().field;
        const auto bomb = field.Give(Served(), field.Make("c4"));
        Glance();
        field.Arm(Served(), field.Take(Served(), bomb), kSpot);
        Glance();
    });
}

TEST_F(DamagedTraffic, OfTheBagsAndToolsReplies) {
    only = {Routes::dropItem, Routes::equipItem, Routes::useItem};
    Begin(GAME_TYPE::MaiBao);
    venue.game.Override(Routes::useItem, {{"code", 1}});  // a planted bomb would end the round
    Match().field.Take(Served(), Served().bag.begin()->first);
    TryInMatch(6, [this] {
        // An item whose dropping or use did not go through can still be in the bag, so each
        // repetition starts with an empty one.
        Served().bag.clear();
        PlacePlayer(venue::Grounds::kBombSites[0]);
        auto& field = Match().field;
        for (const char* operation : {"Operate/Drop", "Operate/Use"}) {
            field.Give(Served(), field.Make("helmet_2"));
            Settle();
            UIManager::Instance().HideLoading();
            // The same button opens and closes the bag, so a tap while it is open would hide the
            // rows.
            if (!IsShown("BagPanel")) Click("LeftMenuPanel/Bag");
            TapRow("BagPanel");
            Click(operation);
        }
        UIManager::Instance().HideLoading();
        if (IsShown("BagPanel")) Click("LeftMenuPanel/Bag");
        Json bomb = field.Make("c4");
        // Shorter than the 0.2 seconds for which "C4Point" is held below.
        bomb["useTime"] = 0.1;
        field.Give(Served(), bomb);
        Settle();
        Hold("C4Point", 0.2);
    });
}

TEST_F(DamagedTraffic, OfACapturePoint) {
    Begin(GAME_TYPE::ZhanDian);
    const auto& ground = Match().field.ground;
    // The first ground item with an "itemState" serves as the point. The result is used unchecked,
    // so the ground must have one.
    const auto point =
        std::ranges::find_if(ground, [](auto& item) { return item.second.contains("itemState"); })->first;
    // The cast is unchecked and relies on the room type chosen in Begin().
    static_cast<venue::CaptureMatch&>(Match()).Open();
    TryInMatch(40, [&] {
        venue.game.Push(NetEvents::OnStayPointState, {{"id", point}, {"itemState", 1}, {"index", -1}});
        Glance();
        for (const bool inside : {true, false}) {
            Match().SetInPoint(Served("b3"), inside);
            Glance();
        }
        venue.game.Push(NetEvents::OnStayPointMembers,
                        {{"data", {{{"userId", "b1"}, {"group", Served("b1").Group()}}}}});
        venue.game.Push(NetEvents::OnStayPointState, {{"id", point}, {"itemState", 2}, {"index", 1}});
    });
}

TEST_F(DamagedTraffic, OfARejoin) {
    Begin(GAME_TYPE::SuZhan);
    only = {Routes::enterRoom, Routes::reJoinGame};
    TryInMatch(15, [this] {
        venue.game.DropLinks();
        // The tip is waited for because its answer is the next step; the requests in `only` have
        // to follow within the episode, or Record() finds no case.
        WaitUntil([this] { return !TipText().empty(); });
        AnswerTip();
        Advance(2.1);
    });
}

// On the way in and out

TEST_F(DamagedTraffic, OfTheLastBombRoundAfterADeath) {
    only = {"getBattleRecord", NetEvents::OnGameGroupResult};
    LogIn();
    LinkGear();
    TryFromLobby(2, [this] {
        EnterAndStart(GAME_TYPE::MaiBao);
        // Jumps to the last round, so that a single Finish() can end the game without playing the
        // earlier ones.
        Room().round = venue::Room::kRounds;
        Match().SetState(Served(), ROLE_STATE::DEAD);
        Advance(2.1);
        ExpectASoundScreen();
        Match().Finish();
    });
}

TEST_F(DamagedTraffic, OfTheLobbysPanels) {
    using Taps = std::vector<const char*>;
    // A copy, because the "Del" tap takes a mail away; it is put back before each repetition.
    const Json mails = venue.records.FindById("u1")->mails;
    LogIn();
    for (const Taps& taps : {Taps{"HeadIcon"}, {"rankBtn"}, {"BattInfoBtn"}, {"mailBtn", "MailCell", "Del"}}) {
        TryFromLobby(3, [&] {
            venue.records.FindById("u1")->mails = mails;
            PlayerManager::Instance().ranks.clear();
            Await(GameSceneManager::Instance().LoadScene(SceneNames::lobby, SceneType::Lobby));
            for (const char* tap : taps) Click(tap);
        });
        // The first entry, "HeadIcon", runs without a filter and so covers the messages of loading
        // the lobby. The later ones damage only these.
        only = {"battle/queryPage", "userMail/read", "userMail/delete"};
    }
}

TEST_F(DamagedTraffic, OfTheMapList) {
    only = {"groupUser/", "map/"};
    venue.records.maps = Json::parse(R"([{"_id": "m1", "group": "g1", "name": "A", "background": "ground.png",
        "rules": [1], "elements": [{"type": 2, "range": 50, "pos": {"x": 1, "y": 1, "z": 0},
        "rot": {"x": 0, "y": 0, "z": 0, "w": 1}, "scale": {"x": 1, "y": 1, "z": 1}}]}])");
    LogIn();
    TryFromLobby(5, [this] {
        // Forgets the staff login of the repetition before, as the steps below need the login
        // panel to come up again.
        GameDataManager::Instance().groupUser.reset();
        Click("mapBtn");
        Type("StaffLoginPanel/Name", venue::kStaffName);
        Type("StaffLoginPanel/Password", venue::kPassword);
        Click("StaffLoginPanel/LoginBtn");
        Click("Right/EditBtn");
        WaitForAScene();
    });
}

TEST_F(DamagedTraffic, OfSavingAndDeletingAMap) {
    only = {"map/create", "map/delete"};
    LogIn();
    // Logs in once outside the episode, so "mapBtn" leads on without the login panel.
    Await(GameWebService::Instance().GroupUserLogin({{"name", venue::kStaffName}, {"password", venue::kPassword}}));
    TryFromLobby(4, [this] {
        // With no older maps left, the delete button at the end meets the map made in this
        // repetition.
        venue.records.maps.clear();
        for (const char* tap : {"mapBtn", "TopMenu/CreateBtn", "MapEditTopMenu/ExitBtn"}) Click(tap);
        AnswerTip();
        Click("Right/DeleteBtn");
        AnswerTip("确认");
    });
}

TEST_F(DamagedTraffic, OfSearches) {
    only = {"shop/queryByName", "room/query2"};
    LogIn();
    TryFromLobby(4, [this] {
        // One panel serves both searches: first for a shop by its name, then, inside that shop,
        // for a room by its number.
        Click("AreaBtn");
        Type("SearchPanel/InputField", "松林");
        Click("SearchPanel/SearchBtn");
        Click("ShopCell/EnterBtn");
        Type("SearchPanel/InputField", "102");
        Click("SearchPanel/SearchBtn");
    });
}

TEST_F(DamagedTraffic, OfSigningIn) {
    TryFromLogin(20, [this] { SubmitLogin(); });
    only = {"user/createWechat"};
    TryFromLogin(4, [this] {
        host->Send("AndroidBridge", "OnAuthorizeWechat",
                   R"({"openid": "oX9", "unionid": "uY", "nickname": "n", "icon": ""})");
        Settle();
    });
}

TEST_F(DamagedTraffic, OfANewAccount) {
    only = {"sms/", "user/register", "gameRole/create"};
    Click("agreeBtn");
    // The count lives as long as the episode object, so each repetition registers a new number:
    // 138 followed by 00000001, then by 00000002. The player's name below is cut from it and is
    // new as well.
    TryFromLogin(4, [this, count = 0]() mutable {
        const auto phone = fmt::format("138{:08}", ++count);
        Click("LoginForm/Register");
        Type("RegForm/UserName", phone);
        Click("GetCode");
        // Throws if no code was stored for this number, which ends the episode early.
        Type("RegForm/Code", venue.web.smsCodes.at(phone));
        for (const char* field : {"RegForm/Password", "RegForm/Password2"}) Type(field, "secret");
        Click("Privace/Toggle");
        Click("Reg");
        AnswerTip();
        Type("NamePanel/InputField", phone.substr(5));
        Click("YesBtn");
    });
}

class DamagedStay : public DamagedTraffic, public testing::WithParamInterface<int> {};

TEST_P(DamagedStay, FromTheListsToTheResult) {
    const auto type = static_cast<GAME_TYPE>(GetParam());
    // The lists and the entry are the same for every type, and the other pushes have their own episodes.
    if (type != GAME_TYPE::HuangYe) only = {"Game", "OnSpawnItems"};
    LogIn();
    LinkGear();
    TryFromLobby(6, [&] {
        EnterAndStart(type);
        // A damaged entry may have kept the match from starting, and Match() dereferences the
        // pointer.
        if (Room().match) Match().Finish();
        Glance();
    });
}

INSTANTIATE_TEST_SUITE_P(Types, DamagedStay, testing::Values(1, 3, 4, 5));

}  // namespace
}  // namespace skirmish
