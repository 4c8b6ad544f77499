#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skirmish {

// Throughout the socket codec, bytes are held in a std::string and a fault is a std::exception.

enum class PackageType : std::uint8_t { PKG_HANDSHAKE = 1, PKG_HANDSHAKE_ACK, PKG_HEARTBEAT, PKG_DATA, PKG_KICK };

struct Package {
    PackageType type{};
    std::string body;

    friend bool operator==(const Package&, const Package&) = default;
};

/// The framing of the game server's stream: a type byte, the body's length in three bytes, the body.
struct PackageProtocol {
    static constexpr std::size_t kHeadSize = 4;
    static constexpr std::size_t kLongestBody = 0xFFFFFF;

    /// Refuses a body whose length does not fit.
    static std::string encode(PackageType type, std::string_view body = {});
};

/// Splits one stream into packages, however its bytes are cut into reads.
class PackageReader {
public:
    /// The packages that these bytes complete.
    std::vector<Package> Feed(std::string_view bytes);

private:
    std::string pending;
};

}  // namespace skirmish
