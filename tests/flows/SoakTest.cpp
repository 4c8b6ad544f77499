// Match after match in one run of the app, by a player who does what the screen offers while things go wrong.

#include <QRandomGenerator>
#include <set>

#include "Playthrough.h"
#include "Thoroughness.h"
#include "battle/Inventory.h"
#include "battle/PlayerManager.h"
#include "battle/items/FindOnMap.h"
#include "battle/items/MapItemBase.h"
#include "gear/BluetoothManager.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/Routes.h"
#include "platform/scene/Stage.h"
#include "venue/Grounds.h"

namespace skirmish {
namespace {

// Plays match after match with random choices and faults, checking that nothing sticks, leaks or
// carries over. Visit enters a room, then takes turns in which a fault may strike, Attend clears
// whatever covers the screen, and otherwise Play, GetReady or Leave acts; Pass moves the clock and
// checks spinner and gun lock. ComeToRest then brings the app back to one fixed state, without
// which two Census texts could not be compared. The baseline is taken after a first match without
// faults, and all choices draw on one seeded generator.
std::size_t CountBelow(const QQuickItem& item) {
    std::size_t count = 0;
    for (const auto* child : item.childItems()) count += 1 + CountBelow(*child);
    return count;
}

/// What must not grow from match to match.
std::string Census() {
    // Made as text so that a mismatch shows at once which of the four numbers has changed.
    return fmt::format("{} objects, {} components, {} timers, {} subscriptions",
                       CountBelow(*Stage::Instance().Window().contentItem()), Component::Count(),
                       Clock::Instance().PendingJobs(), EventManager::Instance().SubscriptionCount());
}

/// Hears the role states that reach the app, and knows the last one that the linked gear must have obeyed.
class RoleStateWitness : public Owner {
public:
    RoleStateWitness() {
        // A state that arrives while the gear is unlinked is not kept, because the gear can't have
        // been told of it.
        EventManager::Instance().Subscribe(NetEvents::OnRoleState, Group::Net, this, [this](const Json& push) {
            if (push.at("userId") == "u1" && BluetoothManager::Instance().IsLinked()) last = push.at("state");
        });
        // A change of game state can alter the lock by itself, so the last role state no longer
        // tells what to expect.
        EventManager::Instance().Subscribe(NetEvents::OnGameState, Group::Net, this,
                                           [this](const Json&) { last.reset(); });
    }

    // Empty when nothing can be said about the lock; the check is then skipped.
    std::optional<ROLE_STATE> last;
};

class Soak : public Playthrough, public testing::WithParamInterface<unsigned> {
protected:
    /// One stay in a room, from the venue list back to it. False when it never got as far as the match.
    bool Visit(GAME_TYPE type) {
        venue.game.options.lively = OneIn(2);
        // The upper bound is exclusive, so this gives 3 to 8. AnyOther relies on there being at
        // least one.
        venue.game.options.scriptedPlayers = random.bounded(3, 9);
        played = false;
        // Cleared for each visit, so a failure prints the events of the visit it happened in.
        story.clear();
        Note(fmt::format("visit to type {}", static_cast<int>(type)));
        if (withFaults && OneIn(3)) FailToEnter();
        ChooseRoom(type);
        ExpectOnlyThisRoomsPlayers();

        // 10 to 49 turns. A covered screen uses up the turn, as a player can't reach what lies
        // under it.
        for (int turns = random.bounded(10, 50); turns > 0 && IsInRoom(); --turns) {
            MayGoWrong(5);
            if (!Attend()) Scene() == "game" ? Play() : GetReady();
            Pass();
        }
        for (int turns = 0; IsInRoom(); ++turns) {
            if (turns == 100) throw std::runtime_error("there is no way out");
            // Faults stop after three turns of leaving, so that the way out can't be blocked for
            // ever; a hundred turns without getting out count as a failure.
            if (turns < 3) MayGoWrong(3);
            if (!Attend()) Leave();
            Pass();
        }
        ComeToRest();
        // Set by ExpectAFreshMatch, so a visit that ended in the lobby isn't counted as a match.
        return played;
    }

    void Note(std::string event) { story.push_back(fmt::format("{:.2f} {}", Clock::Instance().Now(), event)); }

    void TearDown() override {
        Playthrough::TearDown();
        if (!HasFailure()) return;
        for (const auto& event : story) fmt::print(stderr, "story: {}\n", event);
    }

    // Parameter 1 with SKIRMISH_SEED=3 gives seed 301, and parameter 0 gives 300, so runs don't
    // share a sequence. An added or removed draw changes every later choice for the same seed.
    QRandomGenerator random{GetParam() + 100 * FaultSeed()};
    std::optional<RoleStateWitness> witness;
    bool withFaults = false;
    // Counts the lock checks really made, since the many conditions for skipping one could
    // otherwise hide that none took place.
    int lockChecks = 0;

private:
    using Deeds = std::vector<std::pair<const char*, std::function<void()>>>;

    bool OneIn(int chances) { return random.bounded(chances) == 0; }

    template <class Range>
    auto AnyOf(const Range& range) {
        // Returns a copy of the element. The range must not be empty, or this would read past its
        // end.
        return *std::next(std::begin(range), random.bounded(static_cast<int>(std::size(range))));
    }

    void DoAny(const Deeds& deeds) {
        const auto [name, deed] = AnyOf(deeds);
        // Noted before the deed runs, so that the story names it even if it throws.
        Note(name);
        deed();
        WaitForAScene();
    }

    void TapIfShown(std::string_view path) {
        if (IsShown(path)) Click(path);
    }

    bool IsInRoom() const { return Scene() == "gamelobby" || Scene() == "game"; }
    // The server's view, whereas IsInRoom is the app's; the two can differ while a link is cut.
    // The open room is checked first because Room() is of use only then.
    bool IsServed() { return IsRoomOpen() && Room().Find("u1"); }
    bool IsMatchOn() { return IsServed() && Room().IsPlaying(); }

    // Needs a scripted player in the room. The reference points into Room().players, so it must
    // not be kept across a change to that list.
    venue::Player& AnyOther() {
        std::vector<venue::Player*> others;
        for (auto& player : Room().players) {
            if (player.scripted) others.push_back(&player);
        }
        return *AnyOf(others);
    }

    // What goes wrong

    void MayGoWrong(int chances) {
        if (!withFaults || !OneIn(chances)) return;
        // A fault is noted even when the moment doesn't suit it and it does nothing, such as
        // cutting short a match that isn't on.
        DoAny({
            {"the socket is cut", [this] { CutSocket(); }},
            {"the gear drops", [this] { DropGear(); }},
            {"the gear restarts", [this] { gear.Restart(); }},
            {"echoes are lost", [this] { gear.echoesToLose = random.bounded(1, 4); }},
            {"a reply is late", [this] { DelayAReply(); }},
            {"a player leaves", [this] { LoseAPlayer(); }},
            {"the match is cut short", [this] { IsMatchOn() ? Match().Finish() : void(); }},
            {"someone else starts a game", [this] { IsServed() ? void(Room().Start()) : void(); }},
        });
    }

    /// Any room's server stops answering on the way in, and the player tries again once the spinner has gone.
    void FailToEnter() {
        // The held route decides how far the entry gets before it hangs. The spinner has to give
        // up within 11 seconds, with or without a cut link.
        const char* route = AnyOf(std::array{Routes::Entry, Routes::enter, Routes::enterRoom});
        Note(fmt::format("no reply to {}", route));
        venue.game.Hold(route);
        TapRoom(static_cast<GAME_TYPE>(random.bounded(1, 7)));
        if (OneIn(2)) CutSocket();
        AdvanceUntil([this] { return !IsSpinning(); }, 11);
        // Cut before the release, so that the held reply finds no link and can't reach the next
        // attempt.
        CutSocket();
        venue.game.Release(route);
    }

    void CutSocket() {
        venue.game.DropLinks();
        WaitUntil([] { return !NetManager::Instance().Client(); });
    }

    void DropGear() {
        central->Drop(gear.address);
        // Gear that links again may be in another state, so the old role state no longer predicts
        // its lock.
        witness->last.reset();
    }

    void DelayAReply() {
        // Lets the previous route go first, so this fault holds back one route at a time.
        venue.game.Release(lateRoute);
        lateRoute = AnyOf(std::array{Routes::enter, Routes::enterRoom, Routes::startGame, Routes::joinGame,
                                     Routes::reJoinGame, Routes::leaveRoom, Routes::pickItem});
        Note(lateRoute);
        venue.game.Hold(lateRoute);
    }

    void LoseAPlayer() {
        // From three players down to two still leaves somebody for AnyOther to pick.
        if (IsServed() && Room().players.size() > 2) Room().Leave(AnyOther());
    }

    // What the player does

    /// Deals with whatever covers the screen. False when nothing does.
    bool Attend() {
        // A tip comes first, as it lies over the rest. A spinner alone also returns true: there is
        // nothing to tap, and the turn passes by letting time run.
        if (!TipText().empty()) {
            AnswerAnyTip();
        } else if (IsShown("ChangeDevicePanel") && !IsSpinning()) {
            Note("changes the gear");
            if (!BluetoothManager::Instance().IsLinked()) TapIfShown("Connect");
            Click(OneIn(4) ? "SearchBluetoothPanel/noBtn" : "SearchBluetoothPanel/yesBtn");
        } else {
            return IsSpinning();
        }
        return true;
    }

    void AnswerAnyTip() {
        Note("answers " + TipText());
        // With the gear unlinked, trying the reset again can't succeed and would bring the same
        // tip back, so it is declined.
        const bool isHopeless = TipText().starts_with("硬件重置失败") && !BluetoothManager::Instance().IsLinked();
        if (isHopeless) return AnswerTip("否");
        const auto buttons = FindAllShown("Button");
        // Mostly the first button: with two buttons it is picked 3/4 + 1/4 x 1/2, or 7 times in 8.
        Click(OneIn(4) ? AnyOf(buttons) : buttons.at(0));
    }

    void GetReady() {
        Note("gets ready");
        // A team comes before the start buttons. The second one is chosen only if its cell is
        // shown; otherwise the pick is team 1.
        if (Me().groupIndex < 1) return PickTeam(IsShown("GroupListCell2") ? random.bounded(1, 3) : 1);
        for (const char* button : {"MenuPanel/StartBtn2", "MenuPanel/StartBtn", "MenuPanel/RoomOwner"}) {
            if (!IsShown(button)) continue;
            Click(button);
            break;
        }
        WaitForAScene();
        // Checked as soon as the scene changes, before play can alter the bag, signal or state.
        if (Scene() == "game") ExpectAFreshMatch();
    }

    void Play() {
        if (IsShown("RoleStatePanel/EndBtn") && OneIn(2)) return Click("RoleStatePanel/EndBtn");
        if (!IsMatchOn()) return;
        // A player who is down usually heads for the start point, but one time in three goes on to
        // the deeds below, so these are tried in that state too.
        if (Me().state != ROLE_STATE::ALIVE && Match().HasPositions() && !OneIn(3)) {
            Note("makes for the start point");
            // Teams count from 1 and the points from 0.
            return Steer(venue::Grounds::kStartPoints.at(Served().team - 1));
        }
        // "is shot" is listed twice to double its odds: 2 in 8 against 1 in 8 for the others.
        DoAny({
            {"roams", [this] { Steer(AnyOf(venue::Grounds::kCapturePoints)); }},
            {"waits", [this] { Advance(3); }},
            {"is shot", [this] { BeShot(); }},
            {"is shot", [this] { BeShot(); }},
            {"shoots", [this] { Shoot(); }},
            {"reloads", [this] { gear.Reload(); }},
            {"finds an item", [this] { FindAndUseAnItem(); }},
            {"holds a tool", [this] { HoldATool(); }},
        });
    }

    void Steer(Vec2 goal) {
        const Vec2 way = goal - Me().GetPosition();
        if (way.Length() < 1 || !IsShown("Joystick")) return;
        TiltJoystick(way);
        // 20 units take 2 seconds, and from 30 on the walk is cut off at 3, so a far goal needs
        // several turns.
        Advance(std::min(way.Length() / 10, 3.0F));
        // Strikes while the stick is still tilted, so faults also hit a player on the move.
        MayGoWrong(4);
        TouchUp();
    }

    void BeShot() {
        auto& shooter = AnyOther();
        Match().Move(shooter, Me().GetPosition() + Vec2{2, 2});
        // Copied before the clock moves: players may come or go in that half second, and the
        // reference might then no longer hold.
        const int number = shooter.number;
        Advance(0.5);
        for (int hits = random.bounded(1, 5); hits > 0; --hits) gear.BeHit(venue::Match::kHelmet, number);
    }

    void Shoot() {
        auto& target = AnyOther();
        // The server counts a hit only for a shot that the gear fired; a locked or empty gun ends
        // the loop.
        for (int hits = 0; hits < 3 && gear.PullTrigger(); ++hits)
            Match().Shoot(Served(), target, venue::Match::kHelmet);
    }

    void FindAndUseAnItem() {
        if (!Match().HasPositions()) return;
        Match().field.Spawn(AnyOf(kLoot), Me().GetPosition());
        // Gives the app time to hear of the item before the list is tapped.
        Advance(0.1);
        TapRow("ItemListPanel");
        TapIfShown("LeftMenuPanel/Bag");
        TapRow("BagPanel");
        TapIfShown(OneIn(4) ? "Operate/Drop" : "Operate/Use");
    }

    void HoldATool() {
        TapIfShown("DetectMine");
        for (const char* tool : {"LeftMenuPanel/C4Point", "ClearC4", "RealiveCard", "MineTool"}) {
            // Under 2 seconds, while the whole matches hold such buttons for 5.5 to finish, so
            // this tries letting go too early.
            if (IsShown(tool)) return Hold(tool, random.bounded(2.0));
        }
    }

    void Leave() {
        Note("leaves");
        if (Scene() == "gamelobby") return Click("MenuPanel/Back");
        // In the middle of a bomb round only the menu lets the dead go.
        const auto& match = PlayerManager::Instance();
        // In such a round the end button just answers that the game isn't over, so tapping it
        // would never get the player out.
        const bool mustWait = match.IsGameType({GAME_TYPE::MaiBao}) && match.curGameState != GameState::END;
        if (IsShown("RoleStatePanel/EndBtn") && !mustWait) return Click("RoleStatePanel/EndBtn");
        TapIfShown("MenuPanel/MenuBtn");
        TapIfShown("GamePopPanel/MenuPanel/ExitBtn");
    }

    void Pass() {
        // A held reply comes through after about six turns on average, often when the app has
        // moved on.
        if (OneIn(6)) venue.game.Release(lateRoute);
        // A third of the turns take no time, so that actions also follow each other directly.
        Advance(OneIn(3) ? 0 : random.bounded(2.0));
        WaitForAScene();
        ExpectNoStuckSpinner();
        ExpectTheLockToFollowTheRoleState();
    }

    /// To the venue list, with the gear linked and every timer of the match run out.
    void ComeToRest() {
        constexpr double kLongestWait = 30;
        venue.game.Release(lateRoute);
        // Needs six seconds in a row with nothing on the screen; anything that appears starts the
        // count again, since a late tip may follow a quiet spell.
        for (int quiet = 0, seconds = 0; quiet < 6; ++seconds) {
            if (seconds == kLongestWait) throw std::runtime_error("the screen does not come to rest");
            quiet = Attend() ? 0 : quiet + 1;
            Advance(1);
        }
        EXPECT_FALSE(NetManager::Instance().isInRoom);
        venue.game.Reset();  // it keeps the place of a client whose link was cut, and its timers are on the same clock
        for (const char* overlay : {"ProgressPanel", "TimeNoticePanel", "HitInfo"})
            EXPECT_FALSE(IsShown(overlay)) << overlay;
        for (const auto& object : Stage::Instance().World().Children()) EXPECT_FALSE(object.IsShown()) << object.Name();

        if (Scene() == "room") Click("ShopMenuPanel/Back");
        // The baseline census was taken with the gear linked, so a dropped one has to be back
        // before counting.
        if (!BluetoothManager::Instance().IsLinked()) LinkGear();
        Click("AreaBtn");
        WaitForGear();
        Advance(5);
    }

    // What must hold

    void ExpectOnlyThisRoomsPlayers() {
        ASSERT_EQ(Scene(), "gamelobby");
        std::set<std::string> shown;
        std::set<std::string> served;
        for (const auto* player : PlayerManager::Instance().players) shown.insert(player->id);
        for (const auto& player : Room().players) served.insert(player.Id());
        // Sets compare who is there whatever the order; a player left from the last room or
        // missing from this one shows up in the message.
        EXPECT_EQ(shown, served);
    }

    void ExpectAFreshMatch() {
        // Set before the server is asked, as the match may already be over there though the app
        // did reach it.
        played = true;
        if (!IsMatchOn()) return;
        EXPECT_EQ(Me().inventory->items.size(), Served().bag.size());
        EXPECT_EQ(Me().signal, 100);
        EXPECT_EQ(Me().state, ROLE_STATE::NONE);
        // Checks one way only: each item shown must exist on the server, which finds leftovers of
        // the last match, while items the app doesn't show yet are fine.
        for (const auto* item : FindOnMap<MapItemBase>())
            EXPECT_TRUE(Match().field.ground.contains(item->id)) << item->id;
        for (const char* sheet : {"RoleStatePanel", "PersonResult", "TimeCountPanel"})
            EXPECT_FALSE(IsShown(sheet)) << sheet;
    }

    void ExpectNoStuckSpinner() {
        constexpr double kLongestSpin = 25;
        const double now = Clock::Instance().Now();
        // Restarts the count whenever no spinner turns or a tip offers a way on. With the last
        // free moment at 40, a spinner still there at 65 fails.
        if (!IsSpinning() || !TipText().empty()) lastFree = now;
        EXPECT_LT(now - lastFree, kLongestSpin);
    }

    void ExpectTheLockToFollowTheRoleState() {
        if (Scene() != "game" || PlayerManager::Instance().curGameState != GameState::START) witness->last.reset();
        // No verdict while commands to the gear await their acknowledgement, as the lock may be
        // about to change, nor with an empty gun.
        if (!witness->last || BluetoothManager::Instance().HasPendingAcks() || Me().bullet <= 0) return;
        ++lockChecks;
        const bool down = witness->last == ROLE_STATE::DEAD || witness->last == ROLE_STATE::RESCUE;
        EXPECT_EQ(gear.state.locked, down) << "at " << Clock::Instance().Now();
    }

    std::vector<std::string> story;
    // The route last held back. It stays set after its release, so Pass and ComeToRest may release
    // it again.
    std::string lateRoute;
    bool played = false;
    double lastFree = 0;
};

TEST_P(Soak, NothingSticksLeaksOrIsCarriedOver) {
    const int matches = IsThorough() ? 30 : 3;
    witness.emplace();
    LogIn();
    LinkGear();
    // The local avatar, what it wears and the services that a match wakes last for the whole run.
    while (!Visit(GAME_TYPE::TuanDui)) {
    }
    const auto start = Census();
    withFaults = true;

    for (int played = 0, visits = 0; played < matches && !HasFailure(); ++visits) {
        // Faults may keep a visit from becoming a match, so spare visits are allowed: up to 15 for
        // 3 matches and 96 for 30.
        ASSERT_LT(visits, 3 * matches + 6) << "too few visits get as far as a match";
        // Parameter 0 starts at type 1 and parameter 1 at type 4, so three visits each cover all
        // six. A visit that reaches a match adds 1, any other 0.
        played += Visit(static_cast<GAME_TYPE>(1 + (3 * GetParam() + visits) % 6));
        // Compared after every visit, also one that never became a match, since a failed entry may
        // leak as well.
        EXPECT_EQ(Census(), start);
    }
    RecordProperty("lockChecks", lockChecks);
}

// Between them the two take in every game type, and when thorough 60 matches.
INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Values(0U, 1U));

}  // namespace
}  // namespace skirmish
