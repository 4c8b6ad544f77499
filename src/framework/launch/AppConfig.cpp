/*
 * Checks a JSON configuration and copies its values into the Consts globals. LoadConfigFile parses
 * the file and passes the object to ApplyConfig, which reads the servers first and the single
 * texts after them. The small readers above them throw through Refuse, so that the message names
 * the key but not its value.
 */
#include "framework/launch/AppConfig.h"

#include <fmt/format.h>

#include <QFile>
#include <QUrl>

#include "framework/Consts.h"
#include "platform/core/Text.h"
#include "platform/core/WebAddress.h"

namespace skirmish {
namespace {

constexpr std::size_t kMostServers = 4;

[[noreturn]] void Refuse(std::string_view key, std::string_view reason) {
    throw std::runtime_error(fmt::format("\"{}\" {}", key, reason));
}

std::string RequiredText(const Json& object, const char* key) {
    if (!object.contains(key)) Refuse(key, "is missing");
    if (!object.at(key).is_string()) Refuse(key, "must be a text");
    return object.at(key);
}

std::string OptionalText(const Json& object, const char* key) {
    // Only an absent key gives the empty text; a key that is present with another type, null
    // included, is still refused.
    return object.contains(key) ? RequiredText(object, key) : std::string();
}

ServerPair ReadServer(const Json& entry) {
    ServerPair server{RequiredText(entry, "webHost"), RequiredText(entry, "gameHost")};
    const QUrl url(ToQt(server.webHost));
    if (url.host().isEmpty() || !IsWebAddress(url)) {
        Refuse("webHost", "must be an http or https address");
    }
    // Code that appends a path can then count on the slash, whichever way the address was written.
    if (!server.webHost.ends_with('/')) server.webHost += '/';
    return server;
}

}  // namespace

void ApplyConfig(const Json& config) {
    // A missing key becomes a null value, which the array test refuses, so one message covers a
    // missing, mistyped, empty or too long list.
    const Json servers = config.contains("servers") ? config.at("servers") : Json();
    if (!servers.is_array() || servers.empty() || servers.size() > kMostServers) {
        Refuse("servers", "must list one to four servers");
    }
    Consts::servers.clear();
    for (const auto& entry : servers) Consts::servers.push_back(ReadServer(entry));
    // The first server in the list is the one selected at the start.
    Consts::webHost = Consts::servers.front().webHost;
    Consts::gameHost = Consts::servers.front().gameHost;
    Consts::SECRET = RequiredText(config, "secret");
    Consts::clientType = RequiredText(config, "clientType");
    Consts::appHomeUrl = OptionalText(config, "appHomeUrl");
    Consts::updateHost = OptionalText(config, "updateHost");
}

void LoadConfigFile(const std::string& path) {
    QFile file(ToQt(path));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(file.errorString().toStdString());
    // The parser's own message would quote the file, secret and all.
    const Json config = Json::parse(file.readAll().toStdString(), nullptr, false);
    // With exceptions turned off, broken JSON parses to a discarded value, which is not an object
    // and is refused here as well.
    if (!config.is_object()) throw std::runtime_error("not a JSON object");
    ApplyConfig(config);
}

}  // namespace skirmish
