#pragma once

#include <QByteArray>
#include <memory>

#include "venue/Records.h"
#include "venue/Switchboard.h"

class QHttpServerRequest;
class QTcpSocket;

namespace skirmish::venue {

/// The stand-in web service, on a free loopback port.
class WebService : public Switchboard {
public:
    static constexpr auto kPicturePath = "resources/pics/grounds.png";

    explicit WebService(Records& records);
    ~WebService();

    /// Its base address, ending in "/".
    std::string Address() const { return address; }

    static Json Success(Json data = Json::object());
    static Json Failure(int code, std::string_view description);

    /// Makes more to fetch by path, with HEAD and Range. A fetch is recorded under its path as {"method", "range"};
    /// an Override of the path with null fails it.
    void Serve(const std::string& path, QByteArray content) { files[path] = std::move(content); }

    int gamePort = 0;
    /// The last SMS code of each phone number; `onSms` hears of each as it is made.
    std::map<std::string, std::string> smsCodes;
    std::function<void(const std::string& phone, const std::string& code)> onSms;

private:
    struct Server;

    void AddAccountRoutes();
    void AddLobbyRoutes();
    void AddRoomRoutes();
    void AddMapRoutes();
    Account& AccountOf(const Json& id);

    void OnRequest(const QHttpServerRequest& request, QTcpSocket* socket);

    Records& records;
    std::map<std::string, Rule> rules;
    std::map<std::string, QByteArray> files;
    std::string address;
    int lastMapNumber = 0;
    std::unique_ptr<Server> server;
};

}  // namespace skirmish::venue
