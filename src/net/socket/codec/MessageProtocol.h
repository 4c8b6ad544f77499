#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "net/socket/codec/Protobuf.h"

namespace skirmish {

class Decoder;
struct Encoder;

enum class MessageType { MSG_REQUEST, MSG_NOTIFY, MSG_RESPONSE, MSG_PUSH };

struct Message {
    MessageType type{};
    std::string route;     ///< of a response: the route of its request, which picks the schema
    std::uint32_t id = 0;  ///< of a request or a response
    Json data;
};

/// Writes and reads the one message in the body of a data package, for one end of one connection.
class MessageProtocol {
public:
    /// `dict` maps routes to codes. A client decodes by the server's schemas and encodes by its own; a server
    /// passes the two the other way round.
    MessageProtocol(const Json& dict, Json decodeProtos, Json encodeProtos);

    /// The client's end: writes a request, or a notification when `id` is 0, and reads responses and pushes.
    /// A response is read once, and only for a request that was written.
    std::string encode(const std::string& route, std::uint32_t id, const Json& msg);
    Message decode(std::string_view bytes);

    /// Either end: a message of any type.
    std::string Write(const Message& message);
    Message Read(std::string_view bytes);

private:
    void WriteRoute(Encoder& out, const std::string& route) const;
    std::string ReadRoute(Decoder& in, bool coded) const;
    std::string TakeRequestRoute(std::uint32_t id);

    std::unordered_map<std::string, std::uint16_t> dict;
    std::unordered_map<std::uint16_t, std::string> abbrs;
    std::unordered_map<std::uint32_t, std::string> reqMap;
    Protobuf decoder;
    Protobuf encoder;
};

}  // namespace skirmish
