/*
 * Turns packages from the transporter into callbacks, one pump step at a time, and passes outgoing
 * messages straight to the transporter. The protocol state gates both directions: a handshake
 * reply counts while handshaking, data while working. A request leaves its callback under its id
 * here and its route in the message protocol, and the response with that id collects both.
 */
#include "net/socket/NetworkClient.h"

#include "framework/Consts.h"
#include "framework/Logger.h"
#include "net/socket/codec/WireJson.h"

namespace skirmish {
namespace {

using enum PackageType;

constexpr auto kProtocolVersion = "0.3.0";
constexpr int kHandshakeAccepted = 200;
constexpr std::size_t kMostPerStep = 5;
constexpr double kLongestHeartBeat = 24 * 3600;  // keeps the period within a timer's range

// The schemas may be absent altogether, but a "protos" with only one of "server" and "client" is
// refused.
bool IsAccepted(const Json& reply) {
    if (!reply.contains("code") || !reply.contains("sys") || !reply.at("sys").is_object()) return false;
    const Json& sys = reply.at("sys");
    const bool hasBothSchemas =
        !sys.contains("protos") || (sys.at("protos").contains("server") && sys.at("protos").contains("client"));
    return hasBothSchemas && reply.at("code") == kHandshakeAccepted;
}

}  // namespace

void NetworkClient::connect(const Json& user, Callback callback) {
    // A second call, or one after Dispose, does nothing and drops its callback.
    if (state != ProtocolState::start) return;
    state = ProtocolState::handshaking;
    handshakeCallback = std::move(callback);
    pump.Every(Phase::FixedStep, [this](float) { Pump(); });

    const Json request = {{"sys", {{"version", kProtocolVersion}, {"type", Consts::clientType}}},
                          {"user", user.is_null() ? Json::object() : user}};
    transporter.send(PackageProtocol::encode(PKG_HANDSHAKE, JsonText(request)));
}

void NetworkClient::send(const std::string& route, const Json& msg, Callback action) {
    if (SendMessage(route, reqId, msg) && action) callBackMap[reqId] = std::move(action);
    // The id is used up even when the message was dropped. Ids start at 1, because 0 marks a
    // notification in the codec.
    ++reqId;
}

void NetworkClient::send(const std::string& route, const Json& msg) { SendMessage(route, 0, msg); }

void NetworkClient::on(const std::string& eventName, Callback action) {
    eventMap[eventName].push_back(std::move(action));
}

void NetworkClient::Dispose() {
    state = ProtocolState::closed;
    pump.Stop();
    transporter.close();
    handshakeCallback = nullptr;
    callBackMap.clear();
}

void NetworkClient::Pump() {
    if (state == ProtocolState::closed) return;
    const auto status = transporter.GetStatus();
    if (status.fault == Transporter::Fault::None) return Guarded([this] { ProcessWaiting(); });

    // Listeners thus find the client already closed. Dispose leaves eventMap alone, since the
    // event below still needs it, but drops the packages still waiting.
    Dispose();
    if (status.fault == Transporter::Fault::Unreachable) {
        Logger::LogError("unable to connect to server: {0}", status.reason);
    } else {
        Logger::Log("link lost: " + status.reason);
        InvokeOnEvent(kDisconnect, Json());
    }
}

NetworkClient::Statistics NetworkClient::GetStatistics() const {
    const auto status = transporter.GetStatus();
    return {dataSent, status.dataReceived, status.waiting};
}

bool NetworkClient::SendMessage(const std::string& route, std::uint32_t id, const Json& msg) {
    if (state != ProtocolState::working) return false;
    transporter.send(PackageProtocol::encode(PKG_DATA, messageProtocol->encode(route, id, msg)));
    ++dataSent;
    return true;
}

void NetworkClient::ProcessWaiting() {
    // The queue shrinks as the count rises, which spreads a burst of pushes over several steps.
    for (std::size_t pass = 0; pass < kMostPerStep && pass < transporter.GetStatus().waiting; ++pass) {
        // With 7 waiting, passes 0 to 3 compare with 7, 6, 5 and 4, and the next stops at 4
        // against 3, so 4 are handled. A kick empties the queue and so ends the loop.
        ProcessPackage(transporter.Take().value());
    }
}

// A package that does not fit the state is ignored. So is a heartbeat, which the transporter has
// counted already.
void NetworkClient::ProcessPackage(const Package& package) {
    if (package.type == PKG_KICK) {
        Dispose();
    } else if (package.type == PKG_HANDSHAKE && state == ProtocolState::handshaking) {
        processHandshakeData(ParseJsonObject(package.body));
    } else if (package.type == PKG_DATA && state == ProtocolState::working) {
        processMessage(messageProtocol->decode(package.body));
    }
}

void NetworkClient::processHandshakeData(const Json& reply) {
    if (!IsAccepted(reply)) throw std::runtime_error("Handshake error! Please check your handshake config.");
    const Json& sys = reply.at("sys");
    const Json none = Json::object();
    const Json protos = sys.value("protos", none);
    messageProtocol.emplace(sys.value("dict", none), protos.value("server", none), protos.value("client", none));

    const auto seconds = WireNumber<double>(sys.value("heartbeat", Json(0)));
    // No heartbeat starts below 1, which includes a missing value. A value of 100000 is cut to
    // 86400.
    if (seconds >= 1)
        transporter.StartHeartBeat(std::chrono::seconds(std::lrint(std::min(seconds, kLongestHeartBeat))));

    transporter.send(PackageProtocol::encode(PKG_HANDSHAKE_ACK));
    // Set once the codec exists, which SendMessage dereferences, and after the acknowledgement, so
    // that no data goes ahead of it. The callback can therefore send at once.
    state = ProtocolState::working;
    if (const auto callback = std::exchange(handshakeCallback, nullptr)) callback(reply.value("user", none));
}

void NetworkClient::processMessage(const Message& message) {
    if (message.type == MessageType::MSG_PUSH) {
        // A push cannot stand in for the end of the link.
        if (message.route != kDisconnect) InvokeOnEvent(message.route, message.data);
    } else if (const auto request = callBackMap.extract(message.id)) {
        // The entry has left the map, so a callback that disposes the client does not destroy the
        // function that is running.
        request.mapped()(message.data);
    }
}

void NetworkClient::InvokeOnEvent(const std::string& eventName, const Json& data) {
    const auto found = eventMap.find(eventName);
    if (found == eventMap.end()) return;
    // Runs over a copy, so that a listener may call `on` for the same event. The new one is first
    // called at the next event.
    for (const auto& listener : std::vector(found->second)) Guarded([&] { listener(data); });
}

}  // namespace skirmish
