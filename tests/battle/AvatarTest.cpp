/*
 * Plays whole matches against a simulated venue to check what happens to avatars: joining, dying,
 * reviving, losing signal or blood, and the guide lines. The tests push server events or change
 * the venue's state, let time pass with Advance, and then compare the avatar, the screen texts,
 * the sounds and the requests that the venue received. Several of them go back to the room and
 * play again, to show that nothing of the first game lives on in the second.
 */
#include <QtMath>

#include "battle/MatchFixture.h"
#include "battle/items/FindOnMap.h"
#include "battle/points/StartPoint.h"
#include "battle/points/StayPoint.h"
#include "platform/scene/Stage.h"
#include "venue/game/CaptureMatch.h"

namespace skirmish {
namespace {

using namespace testing;

class AvatarTest : public MatchFixture {
protected:
    /// Where a guide line ends on the map.
    Vec2 EndOf(std::string_view name) const {
        const auto line = Find(name);
        // The rotation is in degrees, counted from the x axis towards y: a line at (1, 2) with
        // rotation 90 and length 5 ends at (1, 7).
        const float angle = qDegreesToRadians(line.Rotation());
        return line.Position() + Vec2{std::cos(angle), std::sin(angle)} * line.Get("length").toFloat();
    }
};

TEST_F(AvatarTest, AJoinShowsThoseAlreadyPlayingAndTheExitHidesThem) {
    EnterRoom(GAME_TYPE::TuanDui);
    // The join stays unanswered, so that its request can be read before the reply takes effect.
    venue.game.Hold(Routes::joinGame);
    auto& room = venue.game.GetRoom(GAME_TYPE::TuanDui);
    room.JoinTeam(room.Get("u1"), 1);
    room.Start();
    // No state push for b3 comes before the checks below, so its mark has to come from the join.
    room.Get("b3").state = ROLE_STATE::DEAD;
    WaitUntil([&] { return venue.game.HeldCount() == 1; });
    const Json position = venue.game.Received(Routes::joinGame).at(0).at("data").at("position");
    EXPECT_THAT(position.at("x").get<int>(), AllOf(Ge(115), Le(154)));
    EXPECT_THAT(position.at("y").get<int>(), AllOf(Ge(110), Le(159)));
    venue.game.Release(Routes::joinGame);
    Settle();

    const auto enemy = Other("b3").Object();
    EXPECT_EQ(enemy.Get("team").toInt(), 2);
    EXPECT_EQ(enemy.Find<Label>("Icon/Number").Text(), "6");
    EXPECT_TRUE(enemy.Find("state").IsShown());
    // The new state must take the old mark away as well as show its own.
    PushState(ROLE_STATE::RESCUE, {}, "b3");
    EXPECT_FALSE(enemy.Find("state").IsShown());
    EXPECT_TRUE(enemy.Find("rescue").IsShown());

    BackToRoom(*room.match);
    // A push that arrives after the exit must not bring b1 back on the map.
    Push("OnEnterGame", room.Get("b1").Record());
    for (const auto* player : Players().players) EXPECT_FALSE(player->IsShown()) << player->id;
}

TEST_F(AvatarTest, ARefusedJoinLeavesTheAvatarOutOfPlay) {
    venue.game.Override(Routes::joinGame, {{"code", 500}});
    EnterRoom(GAME_TYPE::SuZhan);
    Push("OnGameState", {{"state", GameState::START}});
    // The avatar is checked after the refusal has been handled; before that it might be hidden
    // just because no reply had come.
    WaitUntil([&] { return log.Has("join game error"); });
    EXPECT_FALSE(Avatar().IsShown());
}

TEST_F(AvatarTest, ABadRecordAddsNoAvatar) {
    EnterRoom(GAME_TYPE::TuanDui);
    const auto count = Players().players.size();
    // A position of 3 is no pair of coordinates.
    Push("OnEnterRoom", {{"id", "x"}, {"info", {{"name", "x"}, {"position", 3}}}});
    EXPECT_EQ(Players().players.size(), count);
    // The stage holds one object for each player, so an object left over from the refused record
    // would show here.
    EXPECT_EQ(Stage::Instance().World().Children().size(), count);
}

TEST_F(AvatarTest, QuickGamesReviveByTheCountdownButNotAfterTheGame) {
    auto& match = StartMatch(GAME_TYPE::SuZhan);
    EXPECT_THAT(topLines, HasLine("您已经成功激活"));
    EXPECT_EQ(Played("reactive"), 1);

    match.SetState(match.room.Get("u1"), ROLE_STATE::DEAD);
    // Still dead after 8 seconds and alive after 12, so the countdown ends somewhere between.
    Advance(8);
    EXPECT_TRUE(Avatar().isDead());
    EXPECT_FALSE(TryFind("linkLine"));
    Advance(4);
    EXPECT_THAT(topLines, HasLine("您已成功复活"));
    EXPECT_EQ(Played("realive2"), 1);

    // A second death starts a new countdown just before the exit. The 12 seconds that follow would
    // be enough for it to end, yet no revive request may go out.
    PushState(ROLE_STATE::DEAD);
    venue.game.ForgetReceived();
    BackToRoom(match);
    EXPECT_FALSE(IsShown("TimeNoticePanel"));
    Advance(12);
    EXPECT_THAT(venue.game.Received(Routes::reAlive), IsEmpty());

    StartMatch(GAME_TYPE::SuZhan);
    EXPECT_EQ(Played("reactive"), 2);
}

TEST_F(AvatarTest, OneRescueWaitEndsInTheRescueOrInOneReport) {
    StartMatch(GAME_TYPE::HuangYe);
    const Json downed = {{"time", 10}, {"kill", "b3"}};
    PushState(ROLE_STATE::RESCUE, downed);
    Advance(5);
    // The rescue comes 5 seconds into a wait of 10, and the next 10 seconds run past its old end.
    // A report from this wait would show in the final list.
    Push("OnRescue", {{"data", 1}});
    Advance(10);

    PushState(ROLE_STATE::RESCUE, downed);
    Advance(3);
    // The same push after 3 seconds starts the wait afresh. At 12.9 seconds from the first push,
    // but 9.9 from the second, nothing has been reported; 10 seconds later there is exactly one
    // report.
    PushState(ROLE_STATE::RESCUE, downed);
    Advance(9.9);
    EXPECT_THAT(venue.game.Received(Routes::rescueFailed), IsEmpty());
    Advance(10);
    EXPECT_EQ(Json(venue.game.Received(Routes::rescueFailed)).dump(), R"([{"fid":"b3","sid":"u1","pos":2}])");
}

TEST_F(AvatarTest, SignalDrainsOutsideTheCircleAndStartsAfreshInEachGame) {
    for (int game = 0; game < 2; ++game) {
        auto& match = JoinMatch(GAME_TYPE::HuangYe);
        Advance(0.1);
        // As after a rejoin: it must not double the drain.
        Push("OnEnterGame", match.room.Get("u1").Record());
        venue.game.ForgetReceived();
        PlacePlayer({500, 500});
        Advance(10.5);
        // Two steps of 5 in 10.5 seconds. A doubled drain would send more values, and a second
        // game that kept the old signal would not begin at 95.
        EXPECT_EQ(Sent(Routes::updateSignal, "signal"), Json({95, 90}));
        PushState(ROLE_STATE::DEAD);
        // Longer than one drain step, so a dead player's signal is seen to stay at 90.
        Advance(6);
        EXPECT_EQ(Avatar().signal, 90);
        BackToRoom(match);
    }
}

TEST_F(AvatarTest, InTheTeamGameBloodReturnsWhileStandingStill) {
    StartMatch(GAME_TYPE::TuanDui);
    for (int step = 0; step < 6; ++step) {
        // A move of 6 metres nearly every second keeps the player from counting as standing still.
        // After the last one 0.96 + 3 = 3.96 seconds pass without healing; with 10 more the blood
        // has risen by 6.
        PlacePlayer({6.0F * static_cast<float>(step), 0});
        Advance(0.96);
        if (step == 0) Push("OnBlood", {{"blood", 70}});
    }
    Advance(3);
    EXPECT_EQ(Avatar().blood, 70);
    Advance(10);
    EXPECT_EQ(Avatar().blood, 76);
    EXPECT_EQ(Sent(Routes::updateBlood, "blood").back(), 76);
}

TEST_F(AvatarTest, TheLowBloodVoiceWorksInEveryGame) {
    for (int game = 1; game <= 2; ++game) {
        auto& match = StartMatch(GAME_TYPE::MaiBao);
        // Blood falls past both marks once. Played counts over the whole test, so a total equal to
        // the game number means that each voice came once per game.
        for (const int blood : {51, 50, 30}) {
            Push("OnBlood", {{"blood", blood}});
            Advance(2.5);
        }
        EXPECT_EQ(Played("blood_low50"), game);
        EXPECT_EQ(Played("blood_low30"), game);
        BackToRoom(match);
    }
}

TEST_F(AvatarTest, GuideLinesLeadToTheStartPointAndTheOpenCapturePoint) {
    // The cast is to a reference, so a match of another kind throws and fails the test.
    auto& match = dynamic_cast<venue::CaptureMatch&>(StartMatch(GAME_TYPE::ZhanDian));
    EXPECT_FALSE(TryFind("linkLine"));
    match.Open();
    Advance(0.1);
    // The player moves after the point has opened, so the line has to follow to start at the
    // avatar.
    PlacePlayer({3, -20});
    EXPECT_EQ(Find("stayLine").Position(), Avatar().GetPosition());
    EXPECT_THAT(FindOnMap<StayPoint>(),
                Contains(Truly([&](auto* point) { return Distance(point->GetPosition(), EndOf("stayLine")) < 0.01; })));

    PushState(ROLE_STATE::DEAD);
    Advance(0.1);
    EXPECT_EQ(Avatar().startPoint->index, 1);
    EXPECT_LT(Distance(EndOf("linkLine"), Avatar().startPoint->GetPosition()), 0.01);

    BackToRoom(match);
    // Neither line may outlive the game.
    EXPECT_FALSE(TryFind("linkLine") || TryFind("stayLine"));
}

TEST_F(AvatarTest, InTheWildTheLineLeadsToTheNearestStartPoint) {
    JoinMatch(GAME_TYPE::HuangYe, 2);
    Advance(0.1);
    ASSERT_TRUE(Avatar().startPoint);
    // The line may be no longer than the way to any start point, give or take a centimetre for
    // rounding.
    for (const auto* point : StartPoint::All()) {
        EXPECT_GE(Distance(point->GetPosition(), Avatar().GetPosition()) + 0.01,
                  Find("linkLine").Get("length").toFloat());
    }
}

TEST_F(AvatarTest, RankTitlesAreReplacedAndIncludeBothEnds) {
    // This range covers 99 and 300 too, so if the second table were added to it, the checks could
    // find "old".
    Players().ParseRankTitle(Json::parse(R"({"levels": [{"id": 9, "title": "old", "score": 0, "maxScore": 999}]})"));
    Players().ParseRankTitle(Json::parse(R"({"levels": [{"id": 0, "title": "a", "score": 0, "maxScore": 99},
                                                        {"id": 1, "title": "b", "score": "100", "maxScore": 299}]})"));
    // 99 and 100 are the last score of one title and the first of the next. The lower bound of "b"
    // comes as text and must still work as a number, and 300 lies beyond the table.
    EXPECT_EQ(Players().GetRankTitle(99)->title, "a");
    EXPECT_EQ(Players().GetRankTitle(100)->level, 1);
    EXPECT_EQ(Players().GetRankTitle(300), nullptr);
}

}  // namespace
}  // namespace skirmish
