#pragma once

#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace skirmish {

/// Codes message bodies by one side's schemas, as the handshake announces them. See docs/wire-formats.md.
class Protobuf {
public:
    explicit Protobuf(Json protos) : protos(std::move(protos)) {}

    bool Has(const std::string& route) const { return protos.contains(route); }

    /// Throws when the message lacks a required field or a value does not fit its type.
    std::string encode(const std::string& route, const Json& msg) const;
    Json decode(const std::string& route, std::string_view bytes) const;

private:
    Json protos;
};

}  // namespace skirmish
