/*
 * Runs the web service, the HTTP manager and the result store against a test server. Most tests
 * prepare a reply on venue.web, await a call, and then check its result, the log or what the
 * server received. Where the exact bytes of a request matter, AnswerRaw puts a plain TCP server in
 * its place. Advance moves the clock for timeouts and heartbeats.
 */
#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>

#include "battle/PlayerManager.h"
#include "framework/Consts.h"
#include "framework/ui/UIEvents.h"
#include "net/web/GameDataManager.h"
#include "net/web/GameWebService.h"
#include "net/web/HttpManager.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using venue::WebService;

GameWebService& Web() { return GameWebService::Instance(); }

/// A small picture, padded to exactly `size` bytes.
QByteArray PictureOfSize(int size) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QBuffer file;
    picture.save(&file, "PNG");
    // The PNG reader stops at the picture's end, so the zero bytes change only the size.
    // leftJustified does not shorten, so size must be at least the encoded length.
    return file.data().leftJustified(size, '\0');
}

class WebServiceTest : public AppTest {
protected:
    /// Becomes the web host, and answers every request with these bytes.
    void AnswerRaw(const QByteArray& response) {
        // With no port given, the system picks a free one, so the address can be written only
        // after listening.
        raw.listen(QHostAddress::LocalHost);
        Consts::webHost = fmt::format("http://127.0.0.1:{}/", raw.serverPort());
        QObject::connect(&raw, &QTcpServer::newConnection, [this, response] {
            QTcpSocket* client = raw.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client, response] {
                const std::string bytes = client->readAll().toStdString();
                rawRequests += bytes;
                // A GET has no body; a POST here carries a JSON object, so its last brace ends the
                // request. Headers that arrive ahead of the body get no answer yet.
                if (bytes.starts_with("GET") || bytes.ends_with('}')) client->write(response);
            });
        });
    }

    QTcpServer raw;
    std::string rawRequests;
};

TEST_F(WebServiceTest, RequestsAreJsonInKeyOrderWithoutCookies) {
    // The reply sets a cookie, which the next request must not send back. Content-Length has to
    // match the 34 bytes of the body.
    AnswerRaw(
        "HTTP/1.1 200 OK\r\nSet-Cookie: a=b\r\nContent-Length: 34\r\n\r\n{\"code\":{\"code\":1},\"data\":{\"a\":2}}");
    Await(Web().CreateRole({{"z", "普通"}, {"a", 0}}));
    EXPECT_THAT(rawRequests, testing::StartsWith("POST /gameRole/create "));
    EXPECT_THAT(rawRequests, testing::EndsWith(R"({"z":"普通","a":0})"));

    rawRequests.clear();
    EXPECT_EQ(Await(Web().PropsQueryType()), Json({{"a", 2}}));
    EXPECT_THAT(rawRequests, testing::StartsWith("GET /props/query_type "));
    EXPECT_THAT(rawRequests, HasSubstr("Content-Type: application/json"));
    EXPECT_THAT(rawRequests, Not(HasSubstr("Cookie")));
}

TEST_F(WebServiceTest, FailuresAreLoggedAndGiveNothing) {
    // A null override fails the request itself, while Failure(7, ...) is a reply with an error
    // code. Both give null, each with its own log text.
    venue.web.Override("shop/query", nullptr);
    EXPECT_TRUE(Await(Web().shopQuery(Json::object())).is_null());
    EXPECT_EQ(log.Count("shop/query http post error: "), 1);

    venue.web.Override("room/query5", WebService::Failure(7, "no"));
    EXPECT_TRUE(Await(Web().QueryNoCloseRoom(Json::object())).is_null());
    EXPECT_TRUE(log.Has(R"(code error :{"code":7,"desc":"no"})"));

    // Nothing is expected to listen on port 1. The failed connection is reported later, not inside
    // the call, and gives the result type's empty value: 0 or an empty string.
    Consts::webHost = "http://127.0.0.1:1/";
    const auto version = Web().verifyVersion();
    EXPECT_FALSE(version.IsDone());
    EXPECT_EQ(Await(version), 0);
    EXPECT_EQ(Await(Web().QueryObsPath(Json::object())), "");
    EXPECT_EQ(TipText(), "");
    EXPECT_EQ(HttpManager::Instance().RequestsInFlight(), 0);
}

TEST_F(WebServiceTest, AMalformedReplyFailsItsCaller) {
    venue.web.Override("shop/query", Json::array());
    EXPECT_THROW(Await(Web().shopQuery(Json::object())), std::exception);

    // An empty object will do for shopQuery, but QueryMap throws on it.
    venue.web.Override("shop/query", Json::object());
    venue.web.Override("map/queryAll", Json::object());
    EXPECT_EQ(Await(Web().shopQuery(Json::object())), Json::object());
    EXPECT_THROW(Await(Web().QueryMap(Json::object())), std::exception);
}

TEST_F(WebServiceTest, ASilentServerIsGivenUpAfterAMinute) {
    venue.web.Hold("user/login");
    const auto login = Web().UserLogin({{"name", "a"}, {"password", "b"}});
    // The request must have reached the server before the clock moves. It still waits at 59 s and
    // has been given up by 60.1 s.
    WaitUntil([&] { return venue.web.HeldCount() == 1; });
    Advance(59);
    EXPECT_FALSE(login.IsDone());
    Advance(1.1);
    EXPECT_TRUE(Await(login).is_null());
    EXPECT_TRUE(log.Has("user/login http post error: Request timeout"));
}

TEST_F(WebServiceTest, APictureMustBeLargeEnoughAndComeOverHttp) {
    const auto download = [this](const std::string& url) {
        return Await(HttpManager::Instance().DownloadTexture(url));
    };
    // The limit lies between 999 and 1000 bytes. The noise is long enough but no picture, and the
    // local file is a good picture with the wrong scheme.
    venue.web.Serve("good.png", PictureOfSize(1000));
    venue.web.Serve("short.png", PictureOfSize(999));
    venue.web.Serve("noise.png", QByteArray(2000, 'x'));
    QFile local(QString::fromStdString(DataDir() + "/local.png"));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(PictureOfSize(1000));
    local.close();

    EXPECT_EQ(download(Consts::webHost + "good.png").width(), 8);
    for (const std::string& url : {Consts::webHost + "short.png", Consts::webHost + "noise.png",
                                   Consts::webHost + "none.png", "file://" + DataDir() + "/local.png"}) {
        EXPECT_TRUE(download(url).isNull()) << url;
        EXPECT_EQ(log.Count(url + " Http Manager Net error: "), 1) << url;
    }
}

TEST_F(WebServiceTest, TheHeartbeatRunsFromBeginToEnd) {
    PlayerManager::Instance().userId = "u1";
    Web().BeginBeat();
    Advance(14.9);
    EXPECT_TRUE(venue.web.Received("gm/beat").empty());
    Advance(65);
    Web().BeginBeat();
    Web().EndBeat();
    // The two beats come from the 79.9 s before EndBeat. These 60 s must add none, even though
    // BeginBeat was called twice.
    Advance(60);
    const Json beat = {{"userId", "u1"}};
    EXPECT_THAT(venue.web.Received("gm/beat"), ElementsAre(beat, beat));
}

TEST_F(WebServiceTest, ASocialSignInBringsItsPictureAndKeepsItsNameOutOfTheLog) {
    venue.web.Serve("head.png", PictureOfSize(1000));
    venue.records.FindById("u1")->icon = Consts::webHost + "head.png";
    Await(Web().HandleLogin({{"_id", "u1"}, {"name", "oX9-openid"}}));
    EXPECT_EQ(Scene(), "lobby");
    EXPECT_FALSE(IsShown("LoadingPanel"));
    EXPECT_EQ(PlayerManager::Instance().wechatHeadIcon.width(), 8);
    EXPECT_TRUE(log.Has("find no key"));
    EXPECT_FALSE(log.Has("oX9"));
}

TEST_F(WebServiceTest, ASocialLookUpTakesPictureAndNicknameOnlyWhenThereIsAPicture) {
    venue.web.Serve("head.png", PictureOfSize(1000));
    auto& player = PlayerManager::Instance();
    // The empty icon must come first: the player is a singleton, and a picture or name set by one
    // pass would still be there in the next.
    for (const std::string& icon : {std::string(), Consts::webHost + "head.png"}) {
        Json reply = venue::WebService::Success({{"icon", icon}, {"name", "oX9-openid"}});
        reply["nickname"] = "Al";
        venue.web.Override(WebRoutes::QueryWechat, reply);
        Await(Web().HandleWechatLogin("oX9-openid"));
        EXPECT_EQ(player.playerName == "Al", !icon.empty());
        EXPECT_EQ(player.wechatHeadIcon.isNull(), icon.empty());
    }
    EXPECT_FALSE(log.Has("oX9"));
}

TEST_F(WebServiceTest, EveryResultIsAnnouncedAndKnownKindsAreKept) {
    Owner listener;
    std::vector<int> kinds;
    EventManager::Instance().Subscribe(UIEvents::OnGameResult, Group::UI, &listener,
                                       [&](int kind, const Json&) { kinds.push_back(kind); });
    auto& store = GameDataManager::Instance();
    store.SetResult(RESULT_TYPE::ROUND, {{"num", 1}});
    // Kind 7 is still announced, but it is logged as unknown and leaves the other two stored
    // results null.
    store.SetResult(static_cast<RESULT_TYPE>(7), {{"num", 2}});
    EXPECT_THAT(kinds, ElementsAre(2, 7));
    EXPECT_EQ(store.roundResult, Json({{"num", 1}}));
    EXPECT_TRUE(store.groupResult.is_null() && store.playersResult.is_null());
    EXPECT_TRUE(log.Has("unknown result type 7"));
}

}  // namespace
}  // namespace skirmish
