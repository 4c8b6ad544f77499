/*
 * Lays out a message as a flag byte, an id for requests and responses, a route for the types other
 * than responses, and a body. The route picks the schema for the body; without one the body is
 * JSON text. A response carries no route, so writing a request stores its route under the id and
 * reading the response takes it out again.
 */
#include "net/socket/codec/MessageProtocol.h"

#include "net/socket/codec/WireJson.h"
#include "net/socket/codec/WireNumbers.h"

namespace skirmish {
namespace {

using enum MessageType;

constexpr std::size_t kLongestRoute = 255;
constexpr int kCodeSize = 2;

bool HasId(MessageType type) { return type == MSG_REQUEST || type == MSG_RESPONSE; }
// The lowest bit of the flag says that the route is coded, and the three above it hold the type. A
// push with a coded route is 3 * 2 + 1 = 7, a response is 4.
MessageType TypeOf(std::uint8_t flag) { return static_cast<MessageType>((flag >> 1) & 7); }

[[noreturn]] void RefuseType() { throw std::invalid_argument("unexpected message type"); }

}  // namespace

MessageProtocol::MessageProtocol(const Json& codes, Json decodeProtos, Json encodeProtos)
    : decoder(std::move(decodeProtos)), encoder(std::move(encodeProtos)) {
    for (const auto& [route, value] : codes.items()) {
        const auto code = WireNumber<std::uint16_t>(value);
        dict[route] = code;
        abbrs[code] = route;
    }
}

std::string MessageProtocol::encode(const std::string& route, std::uint32_t id, const Json& msg) {
    return Write({id > 0 ? MSG_REQUEST : MSG_NOTIFY, route, id, msg});
}

Message MessageProtocol::decode(std::string_view bytes) {
    const auto type = TypeOf(Decoder(bytes).Byte());
    if (type != MSG_RESPONSE && type != MSG_PUSH) RefuseType();
    return Read(bytes);
}

std::string MessageProtocol::Write(const Message& message) {
    const auto& [type, route, id, data] = message;
    // The length of an uncoded route must fit in one byte.
    if (route.size() > kLongestRoute) throw std::length_error("Route is too long!");

    // A response still needs its route set in the message, because it picks the schema below.
    const bool hasRoute = type != MSG_RESPONSE;
    Encoder out;
    out.Byte((static_cast<int>(type) << 1) | (hasRoute && dict.contains(route) ? 1 : 0));
    if (HasId(type)) out.Varint(id);
    if (hasRoute) WriteRoute(out, route);
    out.bytes += encoder.Has(route) ? encoder.encode(route, data) : JsonText(data);

    // Stored last, so that a request whose body could not be encoded leaves nothing behind.
    if (type == MSG_REQUEST) reqMap[id] = route;
    return std::move(out.bytes);
}

Message MessageProtocol::Read(std::string_view bytes) {
    Decoder in(bytes);
    const auto flag = in.Byte();
    Message message;
    message.type = TypeOf(flag);
    if (message.type > MSG_PUSH) RefuseType();
    if (HasId(message.type)) message.id = in.Varint();
    // The route must be known before the body can be read. Taking it removes it, so a second
    // response with the same id is refused.
    message.route = message.type == MSG_RESPONSE ? TakeRequestRoute(message.id) : ReadRoute(in, flag & 1);

    const auto body = in.Take(in.Left());
    message.data = decoder.Has(message.route) ? decoder.decode(message.route, body) : ParseJsonObject(body);
    return message;
}

void MessageProtocol::WriteRoute(Encoder& out, const std::string& route) const {
    // A route with code 258 becomes the bytes 1 and 2. Without a code, "chat" becomes the byte 4
    // and its four letters.
    if (const auto code = dict.find(route); code != dict.end()) return out.BigEndian(code->second, kCodeSize);
    out.Byte(route.size());
    out.bytes += route;
}

std::string MessageProtocol::ReadRoute(Decoder& in, bool coded) const {
    if (!coded) return std::string(in.Take(in.Byte()));
    const auto code = static_cast<std::uint16_t>(in.BigEndian(kCodeSize));
    const auto route = abbrs.find(code);
    if (route == abbrs.end()) throw std::invalid_argument("unknown route code " + std::to_string(code));
    return route->second;
}

std::string MessageProtocol::TakeRequestRoute(std::uint32_t id) {
    auto request = reqMap.extract(id);
    if (!request) throw std::invalid_argument("no request is waiting for the response " + std::to_string(id));
    return std::move(request.mapped());
}

}  // namespace skirmish
