/*
 * Exercises the network client over a loopback connection, with the test playing the server byte
 * by byte. Open connects and checks the handshake request, and Accept answers it and checks the
 * acknowledgement; after that, tests exchange data packages. Received packages wait in a queue
 * until a clock step pumps them, so Deliver waits for the socket and Step runs the handlers. The
 * sockets run in real time and WaitUntil bridges the two. Pushes, losses and the handshake's user
 * data are gathered in the fixture.
 */
#include "framework/Consts.h"
#include "net/WireSamples.h"
#include "net/socket/HeartBeatService.h"
#include "net/socket/NetworkClient.h"
#include "support/LoopbackTest.h"

namespace skirmish {
namespace {

using namespace std::chrono_literals;
using enum PackageType;
using testing::ElementsAre;

std::string Data(const std::string& body) { return PackageProtocol::encode(PKG_DATA, body); }
// Flag 06 marks a push with a spelled-out route, 01 is the length of the route and 70 is "p".
std::string Push(int number) { return Data(FromHex("06 01 70") + JsonText({{"n", number}})); }

class NetworkClientTest : public LoopbackTest {
protected:
    // The client type must be set before connect, because the handshake request carries it.
    NetworkClientTest() {
        Consts::clientType = "phone";
        client.on("p", [this](const Json& push) { pushes.push_back(push.at("n")); });
        client.on(NetworkClient::kDisconnect, [this](const Json&) { ++losses; });
    }

    void Open() {
        client.connect({}, [this](const Json& given) { user = given; });
        WaitUntil([&] { return server.hasPendingConnections(); });
        peer = server.nextPendingConnection();
        // Type 01 and a three-byte length: 0x34 is 52, the size of the JSON body.
        ExpectWritten(FromHex("01 00 00 34") + R"({"sys":{"version":"0.3.0","type":"phone"},"user":{}})");
    }

    void Accept(const Json& sys = Json::object()) {
        Deliver(PackageProtocol::encode(PKG_HANDSHAKE, JsonText({{"code", 200}, {"sys", sys}, {"user", {{"a", 1}}}})));
        // The reply is handled by the pump, so the acknowledgement is not written before this
        // step.
        Step();
        ExpectWritten(FromHex("02 00 00 00"));
    }

    /// Returns once the packages are waiting for the pump.
    void Deliver(const std::string& bytes) {
        // The reader tells how many packages the bytes make up. They must be whole packages, and
        // nothing may pump in the meantime, or the count is never met.
        const auto count = client.GetStatistics().waiting + PackageReader().Feed(bytes).size();
        peer->write(bytes.data(), std::ssize(bytes));
        WaitUntil([&] { return client.GetStatistics().waiting == count; });
    }

    void ExpectWritten(const std::string& bytes) {
        WaitUntil([&] { return peer->bytesAvailable() >= std::ssize(bytes); });
        // Takes just the expected bytes; anything extra stays buffered and upsets the next check.
        EXPECT_EQ(peer->read(std::ssize(bytes)).toStdString(), bytes);
    }

    void ExpectClosedWithNothingMore() {
        WaitUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; });
        // The connection has ended by now, so whatever was written but not yet read shows up here.
        EXPECT_EQ(peer->readAll().toStdString(), "");
    }

    void Step() { clock.Advance(Clock::kFixedStep); }

    void StepUntilClosed() {
        // The pump has to run during the wait, as the client notices a close in its steps.
        WaitUntil([&] { return Step(), client.State() == ProtocolState::closed; });
        // The extra second gives a second loss report or a late push the chance to appear.
        clock.Advance(1);
    }

    // The server belongs to the base class, so it exists and its port is known when the client is
    // built.
    NetworkClient client{"127.0.0.1", server.serverPort()};
    QTcpSocket* peer = nullptr;
    Json user;
    std::vector<int> pushes;
    int losses = 0;
};

TEST_F(NetworkClientTest, UsesTheCodesAndSchemasOfTheHandshake) {
    const std::string move = "game.playerHandler.move";
    const Json schema = SchemaOf({{"id", "required", "string", 1},
                                  {"x", "required", "float", 2},
                                  {"y", "required", "float", 3},
                                  {"z", "required", "float", 4}});
    Open();
    Accept({{"dict", {{move, 258}}}, {"protos", {{"server", Json::object()}, {"client", {{move, schema}}}}}});
    EXPECT_EQ(user, Json({{"a", 1}}));

    // Required fields are absent, so encoding throws before a byte is written; the exact read
    // below would show a partial message.
    EXPECT_ANY_THROW(client.send(move, {{"id", "u1"}}));
    client.send(move, {{"id", "u1"}, {"x", 12.35}, {"y", -1.5}, {"z", 0}});
    // The body is 0x16 = 22 bytes: flag 03 for a notification with a coded route, 01 02 for 258,
    // then tags 0A, 15, 1D and 25 for fields 1 to 4. Floats are little-endian, so 12.35 becomes 9A
    // 99 45 41.
    ExpectWritten(FromHex("04 00 00 16 03 01 02 0A 02 75 31 15 9A 99 45 41 1D 00 00 C0 BF 25 00 00 00 00"));
}

TEST_F(NetworkClientTest, ARequestBeforeTheHandshakeIsDroppedAndUsesUpItsId) {
    Open();
    client.send("r", Json::object(), [](const Json&) { ADD_FAILURE(); });
    Accept();
    Json reply;
    client.send("r", Json::object(), [&](const Json& given) { reply = given; });
    // The id is 02, since the dropped request took 1. Reusing an id could hand a reply to the
    // wrong callback.
    ExpectWritten(FromHex("04 00 00 06 00 02 01 72 7B 7D"));
    Deliver(Data(FromHex("04 02") + R"({"code":1})"));
    Step();
    EXPECT_EQ(reply, Json({{"code", 1}}));
}

TEST_F(NetworkClientTest, WhatAFullSocketCannotTakeIsWrittenLaterAndInOrder) {
    Open();
    Accept();
    // Nobody reads until the end, and this is more than the buffers of both ends hold.
    const std::string bulk(10'000'000, 'x');
    std::string expected;
    for (int number = 0; number < 3; ++number) {
        // Ten million bytes stay below the 0xFFFFFF limit of one package, so each body goes out
        // whole.
        const Json body = {{"n", number}, {"bulk", bulk}};
        client.send("r", body);
        expected += Data(FromHex("02 01 72") + JsonText(body));
    }
    // Small enough to fit into a gap, yet it must not overtake the bulk still waiting.
    client.send("r", Json::object());
    expected += Data(FromHex("02 01 72 7B 7D"));
    WaitUntil([&] { return peer->bytesAvailable() >= std::ssize(expected); });
    EXPECT_TRUE(peer->readAll().toStdString() == expected);  // too long to be printed
}

TEST_F(NetworkClientTest, ABadHandshakeIsNotAcknowledged) {
    Open();
    // A refusing code, a missing sys, and protos without the client's half.
    for (const char* reply :
         {R"({"code":500,"sys":{}})", R"({"code":200})", R"({"code":200,"sys":{"protos":{"server":{}}}})"}) {
        Deliver(PackageProtocol::encode(PKG_HANDSHAKE, reply));
        Step();
    }
    EXPECT_EQ(log.Count("Handshake error! Please check your handshake config."), 3);
    EXPECT_TRUE(user.is_null());
    // Without an accepted handshake this is dropped, so the stream closes with neither an
    // acknowledgement nor data in it.
    client.send("r", Json::object());
    client.Dispose();
    ExpectClosedWithNothingMore();
}

TEST_F(NetworkClientTest, ABurstIsSpreadOverSteps) {
    Open();
    Accept();
    // The counts fit half the queue, rounded up, with a ceiling of five: 12 waiting give 5, then 7
    // give 4, 3 give 2 and 1 gives 1.
    for (const auto& steps : {std::vector{2, 1, 1}, std::vector{5, 4, 2, 1}}) {
        for (int left = std::reduce(steps.begin(), steps.end()); left > 0; --left) Deliver(Push(left));
        for (const int handled : steps) {
            pushes.clear();
            Step();
            EXPECT_EQ(std::ssize(pushes), handled);
        }
    }
}

TEST_F(NetworkClientTest, ABadPackageIsDroppedAndTheLinkGoesOn) {
    Open();
    Accept();
    int number = 0;
    // An empty body, an unknown route code, an id cut short, a reply to a request that was not
    // made, and a push whose body is an array.
    for (const char* bad : {"", "07 FF FF", "04 80", "04 09 7B 7D", "06 01 70 5B 5D"}) {
        Deliver(Data(FromHex(bad)) + Push(++number));
    }
    // An unknown package type is passed over without adding to the log count, and a push whose
    // route reads "disconnect" must not pass for a lost link.
    Deliver(FromHex("09 00 00 01 00") + Data(FromHex("06 0A") + "disconnect{}") + Push(6));
    clock.Advance(1);
    EXPECT_THAT(pushes, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(log.Count("unhandled failure"), 5);
    EXPECT_EQ(losses, 0);
}

TEST_F(NetworkClientTest, AReplyHandlerMayDisposeItsClient) {
    Open();
    Accept();
    // The captured string is too long to be stored inline, so its last character lies in freed
    // memory if Dispose destroys the running handler. The second Dispose must change nothing.
    client.send("r", Json::object(), [this, kept = std::string(100, 'x')](const Json&) {
        client.Dispose();
        client.Dispose();
        EXPECT_EQ(kept.back(), 'x');
    });
    ExpectWritten(FromHex("04 00 00 06 00 01 01 72 7B 7D"));
    Deliver(Data(FromHex("04 01 7B 7D")) + Push(1) + Push(2) + Push(3));
    StepUntilClosed();
    ExpectClosedWithNothingMore();
    // The pushes were queued behind the reply, and disposing has to discard them.
    EXPECT_TRUE(pushes.empty());
    EXPECT_EQ(losses, 0);
}

TEST_F(NetworkClientTest, AClosedStreamIsReportedOnceAndReleasesWaitingRequests) {
    Open();
    Accept();
    const auto token = std::make_shared<int>();
    client.send("r", Json::object(), [token](const Json&) { ADD_FAILURE(); });
    peer->close();
    StepUntilClosed();
    EXPECT_EQ(losses, 1);
    // Just the local copy remains, so the waiting callback and all it captured have been released.
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(NetworkClientTest, AKickIsSilentEvenWhenTheServerHangsUpAtOnce) {
    Open();
    Accept();
    Deliver(Push(1) + FromHex("05 00 00 00"));
    peer->close();
    StepUntilClosed();
    // The push ahead of the kick is still handled, although the stream has ended already.
    EXPECT_THAT(pushes, ElementsAre(1));
    EXPECT_EQ(losses, 0);
    client.send("r", Json::object());
    EXPECT_EQ(client.GetStatistics().dataSent, 0U);
}

TEST_F(NetworkClientTest, TheHeartbeatNeedsNoPumpAndOnlySilenceEndsIt) {
    const std::string beat = FromHex("03 00 00 00");
    Open();
    Accept({{"heartbeat", 1}});
    // Without answers that count, there would be no third beat.
    for (int answered = 0; answered < 2; ++answered) {
        ExpectWritten(beat);
        Deliver(beat);
    }
    // No Step runs between Accept and this line, so the beats come without the pump. Two more
    // follow the last answer before the silence counts as a loss.
    ExpectWritten(beat + beat);
    StepUntilClosed();
    EXPECT_EQ(losses, 1);
}

TEST_F(NetworkClientTest, AnUnreachableServerIsOnlyLogged) {
    EXPECT_THROW(NetworkClient("localhost", 3010), std::invalid_argument);
    EXPECT_THROW(NetworkClient("::1", 3010), std::invalid_argument);
    // Cut to 16 bits this port would be 3010, so it has to be refused rather than wrapped.
    EXPECT_THROW(NetworkClient("127.0.0.1", 65536 + 3010), std::invalid_argument);

    NetworkClient refused("127.0.0.1", 1);
    // No link existed, so neither a loss nor a handshake may be reported.
    refused.on(NetworkClient::kDisconnect, [](const Json&) { ADD_FAILURE(); });
    refused.connect({}, [](const Json&) { ADD_FAILURE(); });
    WaitUntil([&] { return Step(), refused.State() == ProtocolState::closed; });
    EXPECT_EQ(log.Count("unable to connect to server: "), 1);
}

// Ticks come 10 s apart, and the link is lost at the first one more than 25 s after the last
// package. Starting at 5 s, the tick at 25 s still passes and 35 s ends it; starting at 5.001 s,
// 25.001 s already does.
TEST(HeartBeat, LosesTheLinkTwoAndAHalfToThreeAndAHalfPeriodsAfterTheLastPackage) {
    const std::pair<std::chrono::milliseconds, std::chrono::milliseconds> cases[] = {
        {4s, 34s}, {5s, 35s}, {5001ms, 25001ms}, {6s, 26s}, {10s, 30s}};
    for (const auto& [firstTick, lostAt] : cases) {
        const HeartBeatService::Time last;
        // Starts an hour before the last package, so the cases hold only if resetTimeout restarts
        // the count.
        HeartBeatService service(10s, last - 1h);
        service.Tick(last);
        service.resetTimeout(last);
        auto tick = firstTick;
        while (service.Tick(last + tick)) tick += 10s;
        EXPECT_EQ(tick.count(), lostAt.count());
    }
}

}  // namespace
}  // namespace skirmish
