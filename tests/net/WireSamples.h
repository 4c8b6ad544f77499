/*
 * Turns hex digits into a byte string, and builds a message schema that can be looked up by field
 * name or, through __tags, from a tag number written as text.
 */
#pragma once

#include <QByteArray>

#include "platform/core/Json.h"

namespace skirmish {

inline std::string FromHex(const char* digits) { return QByteArray::fromHex(digits).toStdString(); }

/// A message schema from {name, option, type, tag} rows.
inline Json SchemaOf(std::initializer_list<std::tuple<std::string, std::string, std::string, int>> fields) {
    Json schema = {{"__messages", Json::object()}};
    for (const auto& [name, option, type, tag] : fields) {
        schema[name] = {{"option", option}, {"type", type}, {"tag", tag}};
        schema["__tags"][std::to_string(tag)] = name;
    }
    return schema;
}

}  // namespace skirmish
