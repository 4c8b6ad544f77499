// Takes its input as the stream from a game server. A handshake in it replaces the built-in codes and schemas,
// so those are fuzzed too. Refusing a package is fine; crashing, hanging or reading astray is not.

#include <cstdlib>

#include "net/socket/codec/MessageProtocol.h"
#include "net/socket/codec/PackageProtocol.h"
#include "net/socket/codec/WireJson.h"

namespace skirmish {
namespace {

MessageProtocol BuiltInProtocol() {
    static const Json schemas = [] {
        const std::pair<const char*, const char*> fields[] = {
            {"optional", "uInt32"}, {"optional", "int32"},  {"optional", "string"}, {"optional", "float"},
            {"optional", "double"}, {"repeated", "uInt32"}, {"repeated", "string"}, {"repeated", "All"},
            {"optional", "uInt64"}, {"optional", "sInt64"}, {"repeated", "Unknown"}};
        Json all;
        int tag = 0;
        for (const auto& [option, type] : fields) {
            const auto name = std::to_string(++tag);
            all[name] = {{"option", option}, {"type", type}, {"tag", tag}};
            all["__tags"][name] = name;
        }
        return Json{{"OnAll", all}, {"message All", all}};
    }();
    MessageProtocol protocol({{"OnAll", 1}}, schemas, schemas);
    protocol.encode("plain", 1, Json::object());
    protocol.encode("OnAll", 2, Json::object());
    return protocol;
}

/// The packages must not depend on how the stream is cut into reads.
std::vector<Package> Frame(std::string_view stream) {
    const auto whole = PackageReader().Feed(stream);
    PackageReader reader;
    std::vector<Package> pieced;
    const std::size_t step = 1 + stream.size() % 7;
    for (std::size_t at = 0; at < stream.size(); at += step) {
        std::ranges::move(reader.Feed(stream.substr(at, step)), std::back_inserter(pieced));
    }
    if (pieced != whole) std::abort();
    return whole;
}

void Process(const Package& package, MessageProtocol& protocol) {
    if (package.type == PackageType::PKG_HANDSHAKE) {
        const Json sys = ParseJsonObject(package.body).at("sys");
        protocol = MessageProtocol(sys.at("dict"), sys.at("protos").at("server"), sys.at("protos").at("server"));
    } else {
        const Message message = protocol.decode(package.body);
        JsonText(message.data);
        protocol.Write(message);
    }
}

}  // namespace
}  // namespace skirmish

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    auto protocol = skirmish::BuiltInProtocol();
    for (const auto& package : skirmish::Frame({data, size})) {
        try {
            skirmish::Process(package, protocol);
        } catch (const std::exception&) {
            continue;  // dropped, as the client drops it
        }
    }
    return 0;
}
