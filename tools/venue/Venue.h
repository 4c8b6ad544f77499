#pragma once

#include "venue/game/GameServer.h"
#include "venue/web/WebService.h"

namespace skirmish::venue {

/// Stands in for everything outside the client, on loopback and with its state in memory. It is no server to deploy.
struct Venue {
    Venue() { web.gamePort = game.Port(); }

    /// The configuration that points a client here.
    Json ClientConfig() const {
        const Json server = {{"webHost", web.Address()}, {"gameHost", "127.0.0.1"}};
        return {{"servers", Json::array({server})},
                {"secret", kSecret},
                {"clientType", kClientType},
                {"appHomeUrl", web.Address() + "home.html"}};
    }

    Records records;
    WebService web{records};
    GameServer game{records};
};

}  // namespace skirmish::venue
