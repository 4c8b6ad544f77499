// A stay in a room as the room controller drives it: entering, losing the link, and leaving.

#include <QCoreApplication>
#include <QDirIterator>
#include <QTcpServer>
#include <QTcpSocket>

#include "battle/PlayerManager.h"
#include "framework/Consts.h"
#include "map/DownloadManager.h"
#include "net/GameClient.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/Routes.h"
#include "net/socket/NetworkClient.h"
#include "platform/core/Text.h"
#include "platform/storage/Prefs.h"
#include "support/AppTest.h"
#include "ui/lobby/room/RoomInfo.h"
#include "venue/game/Match.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using venue::WebService;

// Drives GameClient through entering, reconnecting and leaving a room, and checks what the app
// then asks, shows and keeps. Tests script the replies of venue.web and venue.game with Override,
// Hold and Restore, then read back the routes those servers received. Most get into place with
// EnterAndLeave, EnterRoom or StartMatch, and Forget wipes the record so that later checks see
// just the new requests. The app's state sits in singletons, so each step builds on the last, and
// waits such as Settle must come before the checks.
constexpr auto kType = GAME_TYPE::TuanDui;
constexpr auto kPicture = WebService::kPicturePath;
constexpr auto kReconnectTip = "网络断开,点击 确定 重新连接.\n";

PlayerManager& Players() { return PlayerManager::Instance(); }
GameClient& Client() { return GameClient::Instance(); }

/// Puts the game server on the gate's fixed port too, at a loopback address of this process's own.
class Gate : public QTcpServer {
public:
    explicit Gate(int gamePort) {
        // 127 in the top byte is the loopback block, and the process id fills the lower bytes:
        // 4660, or 0x1234, gives a host part of 18.52. Test processes running side by side can
        // thus listen on the same fixed port.
        constexpr quint32 kLoopbackNet = 127U << 24;
        EXPECT_TRUE(listen(QHostAddress(kLoopbackNet + QCoreApplication::applicationPid()), Consts::gamePort));
        // Relays bytes both ways between each client and a socket of its own to the game server.
        // That socket is a child of the client's and dies with it. Naming the socket written to as
        // context ends each connection when that socket is destroyed.
        connect(this, &QTcpServer::newConnection, [this, gamePort] {
            auto* client = nextPendingConnection();
            auto* server = new QTcpSocket(client);
            server->connectToHost(QHostAddress::LocalHost, gamePort);
            connect(client, &QIODevice::readyRead, server, [=] { server->write(client->readAll()); });
            connect(server, &QIODevice::readyRead, client, [=] { client->write(server->readAll()); });
        });
    }
};

class RoomStay : public AppTest {
protected:
    /// Leaves a room chosen and its picture cached, with nothing on record.
    void EnterAndLeave() {
        EnterRoom(kType);
        // PreGameLobby ends in the "room" scene, from where TryToEnter can go in again; Menu and
        // GameOver end in "lobby".
        Await(Client().Leave(RoomExit::PreGameLobby));
        Forget();
    }

    // Settles first, so that requests still on their way are recorded and wiped too instead of
    // turning up in a later check.
    void Forget() {
        Settle();
        venue.web.ForgetReceived();
        venue.game.ForgetReceived();
    }

    // Starts at the map query, so a room must have been chosen already. It expects nothing about
    // the outcome, which lets tests use it for entries meant to fail.
    void TryToEnter() {
        Client().HandleMapResource();
        FinishDownload();
    }

    // The steps after the download start once it has ended, hence the second wait.
    void FinishDownload() {
        WaitUntil([] { return !DownloadManager::Instance().IsBusy(); });
        Settle();
    }

    // Stands until it is overridden again or restored. A new updateAt makes the same file name a
    // new version of the picture.
    void OfferPicture(const std::string& fileName, const std::string& updateAt, const std::string& id = "res1") {
        venue.web.Override("mapResource/query",
                           WebService::Success({{"_id", id}, {"map", fileName}, {"updateAt", updateAt}}));
    }

    // Returns once NetManager has let go of its client; going on sooner would test the app while
    // it still holds the dead link.
    void LoseLink() {
        venue.game.DropLinks();
        WaitUntil([] { return !NetManager::Instance().Client(); });
    }

    // One player remains because the local one outlives the room.
    void ExpectOutOfTheRoom(std::string_view scene) {
        Settle();
        EXPECT_EQ(Scene(), scene);
        EXPECT_EQ(TipText(), "");
        EXPECT_FALSE(NetManager::Instance().isInRoom);
        EXPECT_EQ(NetManager::Instance().Client(), nullptr);
        EXPECT_EQ(Players().players.size(), 1U);
        EXPECT_EQ(Players().curGameState, GameState::INIT);
    }

    // Counts the log line of a single push: a handler left over from an earlier entry would make
    // it 2, a lost subscription 0.
    void ExpectEachPushHandledOnce() {
        log.Clear();
        venue.game.Push(NetEvents::OnlineNum, Json::object());
        Settle();
        EXPECT_EQ(log.Count("OnLineNum: "), 1);
    }
};

TEST_F(RoomStay, EntryTakesItsStepsInOrderAndDownloadsOnlyOnce) {
    SignIn();
    Forget();
    EnterRoom(kType);
    // One download asks for the picture route twice, which is also why the broken picture below
    // costs 2 requests.
    EXPECT_THAT(venue.web.ReceivedRoutes(),
                ElementsAre("mapResource/query", "update/obsPath", kPicture, kPicture, "server/query", "area/query"));
    EXPECT_THAT(venue.game.ReceivedRoutes(), ElementsAre(Routes::Entry, Routes::enter, Routes::enterRoom));
    EXPECT_EQ(Players().players.size(), 6U);
    EXPECT_NE(Players().curRoomInfo->areaOrigin, Vec2{});

    Await(Client().Leave(RoomExit::PreGameLobby));
    ExpectOutOfTheRoom("room");
    Forget();
    EnterRoom(kType);
    EXPECT_THAT(venue.web.Received(kPicture), IsEmpty());
    ExpectEachPushHandledOnce();
}

TEST_F(RoomStay, AFailedStepSaysSoAndGoesNoFurther) {
    EnterAndLeave();
    const Json refusal = WebService::Failure(2, "no");
    // An empty tip means that the entry stops without a word. Code 2 shows this: it gives a tip
    // for enterRoom but none for enter.
    const std::tuple<venue::Switchboard*, const char*, Json, const char*> cases[] = {
        {&venue.web, "mapResource/query", nullptr, ""},
        {&venue.web, "mapResource/query", refusal, "下载游戏地图失败2"},
        {&venue.web, "server/query", refusal, "查询服务器出错"},
        {&venue.game, Routes::enter, {{"code", 2}}, ""},
        {&venue.game, Routes::enterRoom, {{"code", 2}}, "进入房间失败:2"},
    };
    for (const auto& [server, route, reply, tip] : cases) {
        server->Override(route, reply);
        TryToEnter();
        // The failed route being the last one received shows that this server was asked for no
        // later step.
        EXPECT_EQ(server->ReceivedRoutes().back(), route);
        EXPECT_EQ(TipText(), tip);
        EXPECT_EQ(Scene(), "room");
        if (*tip) AnswerTip();
        server->Restore(route);
    }

    // Kept out of the table because the scene has already changed to "gamelobby" when this step
    // fails, while the cases above all stay in "room".
    venue.web.Override("area/query", refusal);
    TryToEnter();
    EXPECT_EQ(TipText(), "获取场地信息失败:2");
    EXPECT_EQ(Scene(), "gamelobby");
}

TEST_F(RoomStay, TheGateNamesTheRoomsServerOrItsRefusalIsLogged) {
    EnterAndLeave();
    const Gate gate(venue.game.Port());
    Consts::gameHost = gate.serverAddress().toString().toStdString();
    settlesNetwork = false;
    // Pumps the link by hand at each poll. The link is looked up afresh every time, since it may
    // be missing or replaced while the app moves from the gate to the room's server.
    const auto pumpUntil = [&](const Condition& condition) {
        WaitUntil([&] {
            if (auto* link = NetManager::Instance().Client()) link->Pump();
            return condition();
        });
    };

    venue.game.Override(Routes::GateQueryEntry, {{"code", 2}});
    Client().ConnectGameGate("s1");
    pumpUntil([&] { return log.Has(R"(code error :{"code":2})"); });

    venue.game.Restore(Routes::GateQueryEntry);
    Forget();
    Client().ConnectGameGate("s1");
    pumpUntil([&] { return Scene() == "gamelobby"; });
    // The gate's answer stands in for server/query: the usual three routes follow it, on the port
    // that it named.
    EXPECT_THAT(venue.game.ReceivedRoutes(),
                ElementsAre(Routes::GateQueryEntry, Routes::Entry, Routes::enter, Routes::enterRoom));
    EXPECT_EQ(JsonText(venue.game.Received(Routes::GateQueryEntry).at(0)), R"({"uid":"u1","serverId":"s1"})");
    EXPECT_EQ(Client().port, venue.game.Port());
    EXPECT_THAT(venue.web.Received("server/query"), IsEmpty());
}

TEST_F(RoomStay, ThePictureCanBeFetchedPastTheCache) {
    EnterAndLeave();
    // Emptied so that a picture found afterwards must come from this download and not from the
    // earlier entry.
    Players().curRoomInfo->mapTex = {};
    Await(Client().DownloadGameMap());
    EXPECT_FALSE(Players().curRoomInfo->mapTex.isNull());
    EXPECT_FALSE(IsShown("LoadingPanel"));
}

TEST_F(RoomStay, AGameThatStartsDuringTheEntryWaitsForTheAreaAndOpensLast) {
    EnterAndLeave();
    // Holding the last step of the entry leaves a gap in which the game can start. The scene must
    // stay "room" until the area is known, then end in "game" with a single joinGame.
    venue.web.Hold("area/query");
    TryToEnter();
    venue.game.Push(NetEvents::OnGameState, {{"state", GameState::START}});
    Settle();
    EXPECT_EQ(Scene(), "room");
    venue.web.Release("area/query");
    WaitUntil([&] { return Scene() == "game"; });
    Settle();
    EXPECT_EQ(Scene(), "game");
    EXPECT_EQ(venue.game.Received(Routes::joinGame).size(), 1U);
}

TEST_F(RoomStay, TheServerNamesNeitherAPathNorAnotherSetting) {
    EnterAndLeave();
    venue.web.Serve("resources/escape.png", "x");
    // A climb out of the folder, an absolute path and a bare parent folder: each must end in the
    // download tip, and no escape file may appear below the data folder.
    for (const std::string& name : {std::string("../escape.png"), DataDir() + "/escape.png", std::string("..")}) {
        OfferPicture(name, "new");
        TryToEnter();
        EXPECT_EQ(TipText(), "下载异常，请重试") << name;
    }
    EXPECT_FALSE(QDirIterator(ToQt(DataDir()), {"escape*"}, QDir::Files, QDirIterator::Subdirectories).hasNext());

    // Here the picture's id equals the key of an existing setting. The entry must succeed and
    // still leave that setting's value alone.
    Prefs::Instance().SetString("userName", "mine");
    OfferPicture("grounds.png", "new", "userName");
    // Answers the tip left by the last bad name, which tries again with the new offer, so
    // TryToEnter isn't called.
    AnswerTip();
    FinishDownload();
    EXPECT_EQ(Scene(), "gamelobby");
    EXPECT_EQ(Prefs::Instance().GetString("userName"), "mine");
}

TEST_F(RoomStay, APartIsResumedOnlyForTheSameVersionOfThePicture) {
    EnterAndLeave();
    // With version a both times, the 4 bytes on disk are kept and the request starts at byte 4.
    // Going from b to c makes them stale, so it starts at 0.
    for (const auto& [failed, retried, range] : {std::tuple("a", "a", "bytes=4-"), std::tuple("b", "c", "bytes=0-")}) {
        OfferPicture("grounds.png", failed);
        venue.web.Override(kPicture, nullptr);
        TryToEnter();
        EXPECT_EQ(TipText(), "下载异常，请重试");
        QFile part(ToQt(DownloadManager::getFileSavePath("grounds.png0.temp")));
        // Unbuffered, because the file is still open when the retry reads it and the 4 bytes must
        // be on disk by then.
        ASSERT_TRUE(part.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && part.write("\x89PNG") == 4);

        venue.web.Restore(kPicture);
        OfferPicture("grounds.png", retried);
        // Stops the entry straight after the download, short of the room, so that the next pair
        // can try again.
        venue.web.Override("server/query", nullptr);
        AnswerTip();
        FinishDownload();
        EXPECT_THAT(venue.web.Received(kPicture).back().at("range").get<std::string>(), testing::StartsWith(range));
        EXPECT_FALSE(IsShown("ProgressPanel"));
    }
}

TEST_F(RoomStay, AHugePictureDecodesAndABrokenOneIsFetchedAgain) {
    EnterAndLeave();
    auto& cache = DownloadManager::Instance();
    const QString path = ToQt(DownloadManager::getFileSavePath(cache.curFileName));
    // 6000 x 6000 pixels of 4 bytes are 144,000,000 bytes, above the 128 MB that QImageReader
    // allows by default, so the app must raise that limit to decode it.
    QImage huge(6000, 6000, QImage::Format_RGB32);
    huge.fill(Qt::darkGreen);
    ASSERT_TRUE(huge.save(path, "JPEG"));
    Await(cache.ReadLocalMap());
    EXPECT_EQ(Players().curRoomInfo->mapTex.size(), huge.size());

    // Ten bytes can't be decoded. The read must leave a null picture, and the next entry must
    // fetch the file again despite its being in the cache.
    ASSERT_TRUE(QFile::resize(path, 10));
    Await(cache.ReadLocalMap());
    EXPECT_TRUE(Players().curRoomInfo->mapTex.isNull());
    TryToEnter();
    EXPECT_EQ(venue.web.Received(kPicture).size(), 2U);
}

TEST_F(RoomStay, ALostLinkIsRegainedAndTheGameRejoined) {
    StartMatch(kType);
    LoseLink();
    Forget();
    EXPECT_EQ(TipText(), kReconnectTip);
    AnswerTip();
    // 1.9 and then 0.2 seconds bracket a wait of 2 seconds: the room is entered again at once, but
    // reJoinGame goes out only after the wait, with the loading panel up until then.
    Advance(1.9);
    EXPECT_THAT(venue.game.ReceivedRoutes(), ElementsAre(Routes::Entry, Routes::enter, Routes::enterRoom));
    EXPECT_TRUE(IsShown("LoadingPanel"));
    Advance(0.2);
    EXPECT_EQ(venue.game.Received(Routes::reJoinGame).size(), 1U);
    EXPECT_THAT(venue.web.Received("server/query"), IsEmpty());
    EXPECT_FALSE(IsShown("LoadingPanel"));
    EXPECT_EQ(Scene(), "game");
    ExpectEachPushHandledOnce();
}

TEST_F(RoomStay, ALinkLostAgainOnTheWayBackIsOfferedAgain) {
    EnterRoom(kType);
    LoseLink();
    venue.game.Override(Routes::enter, nullptr);
    AnswerTip();
    LoseLink();
    venue.game.Restore(Routes::enter);
    AnswerTip();
    Advance(1);
    // Cuts the link 1 second into the 2 second wait. After the next answer, 1.9 seconds take the
    // old wait past its end at 2.9, so a reJoinGame by then would come from a timer that should
    // have been cancelled.
    LoseLink();
    AnswerTip();
    Advance(1.9);
    EXPECT_THAT(venue.game.Received(Routes::reJoinGame), IsEmpty());
    Advance(2);
    EXPECT_EQ(venue.game.Received(Routes::reJoinGame).size(), 1U);
    ExpectEachPushHandledOnce();
}

TEST_F(RoomStay, TheMenusExitRunsOnceWhateverTheRepliesSay) {
    StartMatch(kType);
    Forget();
    venue.game.Override(Routes::leaveRoom, {{"code", 500}});
    // The held reply keeps the first exit open while a second exit and a game start come in. Each
    // leave route must still go out once, and code 500 must not stop the exit.
    venue.game.Hold(Routes::leaveRoom);
    const auto exit = Client().Leave(RoomExit::Menu);
    Client().Leave(RoomExit::Menu);
    WaitUntil([&] { return venue.game.HeldCount() > 0; });
    venue.game.Push(NetEvents::OnGameState, {{"state", GameState::START}});
    Settle();
    venue.game.Release(Routes::leaveRoom);
    Await(exit);
    EXPECT_THAT(venue.game.ReceivedRoutes(), ElementsAre(Routes::leaveRoom, Routes::leave));
    ExpectOutOfTheRoom("lobby");
}

TEST_F(RoomStay, TheRoomIsLeftWhenTheLinkIsGoneOrGoesOnTheWay) {
    EnterRoom(kType);
    LoseLink();
    AnswerTip("取消");
    Await(Client().Leave(RoomExit::PreGameLobby));
    ExpectOutOfTheRoom("room");

    EnterRoom(kType);
    // Unlike a dropped link, a kick must offer no reconnection, yet leaving still has to work
    // afterwards.
    venue.game.Kick();
    Settle();
    EXPECT_EQ(TipText(), "");
    Await(Client().Leave(RoomExit::Menu));
    ExpectOutOfTheRoom("lobby");

    EnterRoom(kType);
    // With no reply to leaveRoom the exit hangs, and losing the link has to complete it.
    venue.game.Override(Routes::leaveRoom, nullptr);
    const auto exit = Client().Leave(RoomExit::GameOver);
    Settle();
    LoseLink();
    Await(exit);
    ExpectOutOfTheRoom("lobby");
}

TEST_F(RoomStay, ARefusedOrUnansweredLeaveDoesNotSpoilTheNextRoom) {
    EnterRoom(kType);
    for (const Json& reply : {Json{{"code", 0}}, Json()}) {
        // Adds u2 as a marker. A failed leave keeps it in the list, and the next entry must clear
        // it, or players would carry over between rooms.
        venue.game.Push(NetEvents::OnEnterRoom, venue::Player(*venue.records.FindById("u2")).Record());
        venue.game.Override(Routes::leaveRoom, reply);
        // Not awaited, since an unanswered leave may not finish.
        Client().Leave(RoomExit::PreGameLobby);
        Settle();
        EXPECT_EQ(TipText(), reply.is_null() ? "" : "进入房间失败:0");
        if (!reply.is_null()) AnswerTip();
        ASSERT_NE(Players().GetPlayerById("u2"), nullptr);

        EnterRoom(kType);
        EXPECT_EQ(Players().GetPlayerById("u2"), nullptr);
        ExpectEachPushHandledOnce();
    }
}

TEST_F(RoomStay, LeavingCancelsARejoinAndAGameStart) {
    EnterRoom(kType);
    LoseLink();
    AnswerTip();
    venue.game.Hold(Routes::leaveRoom);
    Client().StartGame();
    const auto exit = Client().Leave(RoomExit::GameOver);
    WaitUntil([&] { return venue.game.HeldCount() > 0; });
    // Longer than the 2 second wait for a rejoin, while the leave is still pending, so a rejoin
    // not cancelled would fire here and show in the record.
    Advance(3);
    venue.game.Release(Routes::leaveRoom);
    Await(exit);
    EXPECT_THAT(venue.game.Received(Routes::reJoinGame), IsEmpty());
    EXPECT_THAT(venue.game.Received(Routes::joinGame), IsEmpty());
    EXPECT_FALSE(log.Has("scene : game load assets"));
    EXPECT_FALSE(IsShown("LoadingPanel"));
    ExpectOutOfTheRoom("lobby");
}

}  // namespace
}  // namespace skirmish
