/*
 * Serves the venue's clients over loopback TCP. Accept wraps a socket in a Link, Receive cuts its
 * bytes into packages, and OnMessage decodes a data package, runs the rule for its route through
 * Dispatch and answers a request with the same id. Rules and rooms reach clients through the
 * link's push function, which holds the link weakly and so sends nothing once it is gone. The
 * rules must be in place before the first link, because the route dictionary is built from them.
 */
#include "venue/game/GameServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "net/socket/codec/MessageProtocol.h"
#include "net/socket/codec/PackageProtocol.h"
#include "net/socket/codec/WireJson.h"

namespace skirmish::venue {
namespace {

// Tags count from 1 in the order of the list, so reordering fields changes what goes over the
// wire: in beShot "pos" is 1, "index" 2 and "fid" 3. "__tags" maps the number back to the name.
Json Schema(std::initializer_list<std::pair<const char*, const char*>> fields) {
    Json schema = {{"__messages", Json::object()}};
    for (int tag = 1; const auto& [name, type] : fields) {
        schema[name] = {{"option", "required"}, {"type", type}, {"tag", tag}};
        schema["__tags"][std::to_string(tag++)] = name;
    }
    return schema;
}

Json MoveSchema() { return Schema({{"id", "string"}, {"x", "float"}, {"y", "float"}, {"z", "float"}}); }

// The busiest routes have schemas; the rest travel as JSON text.
Json ClientSchemas() {
    return {{"game.playerHandler.move", MoveSchema()},
            {"game.playerHandler.beShot", Schema({{"pos", "int32"}, {"index", "int32"}, {"fid", "string"}})}};
}

Json ServerSchemas() { return {{"OnMove", MoveSchema()}}; }

}  // namespace

struct GameServer::Link {
    Link(QTcpSocket* socket, const Json& dictionary)
        : socket(socket), messages(dictionary, ClientSchemas(), ServerSchemas()) {}

    void Send(PackageType type, std::string_view body = {}) const {
        if (!socket) return;
        socket->write(QByteArray::fromStdString(PackageProtocol::encode(type, body)));
        socket->flush();
    }

    // Counts data packages; heartbeats and the handshake use the other overload and stay out of
    // the traffic.
    void Send(const Message& message) {
        const std::string bytes = messages.Write(message);
        ++traffic.out;
        Send(PackageType::PKG_DATA, bytes);
    }

    QPointer<QTcpSocket> socket;
    PackageReader reader;
    MessageProtocol messages;
    Sender sender;
    Traffic traffic;
};

GameServer::GameServer(Records& records) : records(records), server(std::make_unique<QTcpServer>()) {
    AddRoomRoutes();
    AddFightRoutes();
    AddItemRoutes();
    AddDeveloperRoutes();
    QObject::connect(server.get(), &QTcpServer::newConnection, server.get(), [this] { Accept(); });
    // No port is given, so the system picks a free one, which Port reads back.
    if (!server->listen(QHostAddress::LocalHost)) throw std::runtime_error("the game server cannot listen on loopback");
}

GameServer::~GameServer() { Reset(); }

int GameServer::Port() const { return server->serverPort(); }

void GameServer::Push(const std::string& name, const Json& body) {
    for (const auto& link : links) link->sender.push(name, body);
}

void GameServer::Kick() {
    for (const auto& link : links) {
        ++link->traffic.out;  // never matched by the client: this link has traffic until it is closed
        link->Send(PackageType::PKG_KICK);
    }
}

void GameServer::DropLinks() {
    // The list is emptied before the sockets are aborted. The queued forget then finds nothing to
    // remove from it and still deletes the socket.
    for (const auto& link : std::exchange(links, {})) link->socket->abort();
}

void GameServer::Reset() {
    DropLinks();
    DropHeld();
    rooms.clear();
}

GameServer::Traffic GameServer::NewestTraffic() const { return links.empty() ? Traffic() : links.back()->traffic; }

void GameServer::Accept() {
    // One signal can stand for several waiting connections, so the queue is drained.
    while (auto* socket = server->nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The push function lives inside the link it sends to; a shared pointer there would keep
        // the link alive for good.
        const std::weak_ptr weak = links.emplace_back(std::make_shared<Link>(socket, Dictionary()));
        links.back()->sender.push = [this, weak](const std::string& name, Json body) {
            if (tamper) tamper(name, body);
            if (const auto link = weak.lock()) link->Send({MessageType::MSG_PUSH, name, 0, body});
        };
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, weak] {
            if (const auto link = weak.lock()) Receive(link);
        });
        // Queued, because a failing write reports it in the middle of a broadcast.
        const auto forget = [this, weak, socket] {
            links.remove(weak.lock());
            socket->deleteLater();
        };
        QObject::connect(socket, &QTcpSocket::disconnected, socket, forget, Qt::QueuedConnection);
    }
}

void GameServer::Receive(const std::shared_ptr<Link>& link) {
    for (const auto& package : link->reader.Feed(link->socket->readAll().toStdString())) {
        Guarded([&] {
            if (package.type == PackageType::PKG_HANDSHAKE) Handshake(*link, ParseJsonObject(package.body));
            if (package.type == PackageType::PKG_HEARTBEAT) link->Send(PackageType::PKG_HEARTBEAT);
            if (package.type == PackageType::PKG_DATA) OnMessage(link, package.body);
        });
    }
}

void GameServer::Handshake(Link& link, const Json& request) {
    if (recording) handshakes.push_back(request);
    const Json system = {{"heartbeat", heartbeatSeconds},
                         {"dict", Dictionary()},
                         {"protos", {{"client", ClientSchemas()}, {"server", ServerSchemas()}}}};
    const int code = request.at("sys").at("type") == kClientType ? 200 : 501;
    link.Send(PackageType::PKG_HANDSHAKE, JsonText({{"code", code}, {"sys", system}}));
}

void GameServer::OnMessage(const std::shared_ptr<Link>& link, std::string_view bytes) {
    ++link->traffic.in;
    const Message message = link->messages.Read(bytes);
    // An unknown route, a missing field or an exception from a handler becomes a kRefused reply
    // with its text. The rule refers to locals and so is valid only until this method returns,
    // whereas the reply function below owns copies and can run later.
    const auto rule = [&](const Json& body) -> Json {
        try {
            return rules.at(message.route)(link->sender, body);
        } catch (const std::exception& failure) {
            return {{"code", kRefused}, {"desc", failure.what()}};
        }
    };
    Dispatch(message.route, message.data, rule, [weak = std::weak_ptr(link), message](const Json& reply) {
        const auto asker = weak.lock();
        if (!asker || message.type != MessageType::MSG_REQUEST || reply.is_null()) return;
        asker->Send({MessageType::MSG_RESPONSE, message.route, message.id, reply});
    });
}

Json GameServer::Dictionary() const {
    // Room routes and most pushes stay out, so that both forms of a route are in use.
    Json dictionary = {{"OnMove", 1}, {"OnHit", 2}, {"OnRoleState", 3}};
    for (const auto& [route, rule] : rules) {
        // Codes 1 to 3 are taken, so the first player route in sorted order, backStartPoint, gets
        // 4 and beHurt 5. The map's fixed order gives the same codes to the Link and to the
        // handshake, which both call this method.
        const auto code = dictionary.size() + 1;
        if (route.starts_with("game.playerHandler.")) dictionary[route] = code;
    }
    return dictionary;
}

}  // namespace skirmish::venue
