#pragma once

#include <string>
#include <vector>

namespace skirmish {

struct ServerPair {
    std::string webHost;   ///< with its scheme, ending in "/"
    std::string gameHost;  ///< an IPv4 address
};

/// The server settings, filled from the configuration file at start.
struct Consts {
    static constexpr int gamePort = 3010;

    /// The pair in use; the login screen's server choice replaces it with one of `servers`.
    static inline std::string webHost;
    static inline std::string gameHost;
    static inline std::vector<ServerPair> servers;

    static inline std::string SECRET;
    static inline std::string clientType;
    static inline std::string appHomeUrl;
    static inline std::string updateHost;
};

}  // namespace skirmish
