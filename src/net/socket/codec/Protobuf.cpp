/*
 * Converts between JSON objects and a protobuf-like binary form, guided by schemas that are JSON
 * themselves. Encoding goes through the members of the message and looks each up by name; decoding
 * reads keys and finds the names through the schema's "__tags". Both get a Field from Find, which
 * leads either to a row of the scalar table or to a nested schema, where the same steps repeat one
 * level deeper.
 */
#include "net/socket/codec/Protobuf.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "net/socket/codec/WireJson.h"
#include "net/socket/codec/WireNumbers.h"

namespace skirmish {
namespace {

// The low three bits of a key; the tag sits above them.
enum WireType { kVarint = 0, kFixed64 = 1, kCounted = 2, kFixed32 = 5 };

/// JSON has no NaN or infinity; as in JSON text they become null.
Json FromDouble(double value) { return std::isfinite(value) ? Json(value) : Json(); }

/// By way of its shortest text, so that 12.35 does not become 12.350000381469727.
Json FromFloat(float value) {
    const auto shortest = ParseNumber<double>(fmt::format("{}", value));
    return shortest ? Json(*shortest) : Json();
}

template <class Unsigned>
void WriteUnsigned(Encoder& out, const Json& value) {
    out.Varint(WireNumber<Unsigned>(value));
}

// Zigzag keeps small negative numbers short: 0, -1, 1 and -2 become 0, 1, 2 and 3.
template <class Signed>
void WriteSigned(Encoder& out, const Json& value) {
    out.Zigzag(WireNumber<Signed>(value));
}

// The bit pattern is written, not a rounded number: 1.0 is 0x3F800000 and goes out as 00 00 80 3F.
void WriteFloat(Encoder& out, const Json& value) {
    out.LittleEndian(std::bit_cast<std::uint32_t>(WireNumber<float>(value)), 4);
}

void WriteDouble(Encoder& out, const Json& value) {
    out.LittleEndian(std::bit_cast<std::uint64_t>(WireNumber<double>(value)), 8);
}

void WriteString(Encoder& out, const Json& value) {
    // A number is accepted as its text, so 5 is sent as "5". Other values that are not strings
    // make get throw.
    out.Counted(value.is_number() ? value.dump() : value.get<std::string>());
}

template <class Unsigned>
Json ReadUnsigned(Decoder& in) {
    return in.Varint<Unsigned>();
}

template <class Signed>
Json ReadSigned(Decoder& in) {
    return in.Zigzag<Signed>();
}

Json ReadFloat(Decoder& in) { return FromFloat(std::bit_cast<float>(static_cast<std::uint32_t>(in.LittleEndian(4)))); }
Json ReadDouble(Decoder& in) { return FromDouble(std::bit_cast<double>(in.LittleEndian(8))); }
Json ReadString(Decoder& in) { return std::string(in.Counted()); }

/// A field type that is not a message.
struct Scalar {
    std::string_view name;
    WireType wireType;
    bool packed;  ///< a list of them has one key and a count
    void (*write)(Encoder&, const Json&);
    Json (*read)(Decoder&);
};

// "int32" is zigzag-coded too, and the 64-bit types are keyed as counted: that is what the server speaks.
constexpr Scalar kScalars[] = {
    {"uInt32", kVarint, true, WriteUnsigned<std::uint32_t>, ReadUnsigned<std::uint32_t>},
    {"sInt32", kVarint, true, WriteSigned<std::int32_t>, ReadSigned<std::int32_t>},
    {"int32", kVarint, true, WriteSigned<std::int32_t>, ReadSigned<std::int32_t>},
    {"uInt64", kCounted, true, WriteUnsigned<std::uint64_t>, ReadUnsigned<std::uint64_t>},
    {"sInt64", kCounted, true, WriteSigned<std::int64_t>, ReadSigned<std::int64_t>},
    {"float", kFixed32, true, WriteFloat, ReadFloat},
    {"double", kFixed64, true, WriteDouble, ReadDouble},
    {"string", kCounted, false, WriteString, ReadString},
};

// Null goes in and comes out, so that lookups can be chained without a check at each step. The
// result points into the object and lasts no longer than it does.
const Json* Member(const Json* object, const std::string& key) {
    if (!object) return nullptr;
    const auto found = object->find(key);
    return found == object->end() ? nullptr : &*found;
}

// checkMsg asks this of every member of a schema, "__tags" and "__messages" included. The string
// test keeps a nested message that is named "option" from being compared as text.
bool HasOption(const Json& definition, std::string_view option) {
    const Json* found = Member(&definition, "option");
    return found && found->is_string() && found->get_ref<const std::string&>() == option;
}

/// One field of a message schema, with its type looked up. A type that is not found has neither of the two.
struct Field {
    const Json& definition;
    bool repeated;
    const Scalar* scalar;
    const Json* message;

    bool IsPacked() const { return repeated && scalar && scalar->packed; }
};

/// A message schema within its set, and how deep in the body it is being used.
class Schema {
public:
    // Only references are kept, so the schema set must outlive this object. The depth starts at 1
    // and grows with each nested message, which bounds the recursion when a schema refers to
    // itself.
    Schema(const Json& protos, const Json& proto, int depth) : protos(protos), proto(proto), depth(depth) {
        if (!proto.is_object()) throw std::invalid_argument("a schema is not an object");
        if (depth > kDeepestNesting) throw std::invalid_argument("the body nests too deeply");
    }

    std::string encodeMsg(const Json& msg) const {
        checkMsg(msg);
        Encoder out;
        for (const auto& [name, value] : msg.items()) {
            const auto field = Find(name);
            // Members that the schema does not know, or knows without a tag, are left out
            // silently.
            if (field && field->definition.contains("tag")) encodeField(out, *field, value);
        }
        return std::move(out.bytes);
    }

    Json decodeMsg(std::string_view bytes) const {
        Json msg = Json::object();
        for (Decoder in(bytes); in.Left() > 0;) {
            const auto key = in.Varint();
            // The bytes 10, 2, "h", "i" start with key 10: tag 1 and wire type 2. "__tags" gives
            // the name for "1", and a string field then reads the count 2 and "hi". For a known
            // field the schema alone decides how to read; the wire type serves only to skip
            // unknown ones.
            const Json* name = Member(Member(&proto, "__tags"), std::to_string(key >> 3));
            const auto field = name ? Find(name->get_ref<const std::string&>()) : std::nullopt;
            if (field) {
                decodeField(in, *field, name->get_ref<const std::string&>(), msg);
            } else {
                Skip(in, key & 7);
            }
        }
        return msg;
    }

private:
    std::optional<Field> Find(const std::string& name) const {
        const Json* definition = Member(&proto, name);
        const Json* type = Member(definition, "type");
        if (!type) return std::nullopt;
        const bool repeated = HasOption(*definition, "repeated");
        // A definition without one of the three options is not treated as a field, so encoding
        // leaves it out and decoding skips it.
        if (!repeated && !HasOption(*definition, "required") && !HasOption(*definition, "optional")) return {};

        const auto& typeName = type->get_ref<const std::string&>();
        const auto* scalar = std::ranges::find(kScalars, typeName, &Scalar::name);
        if (scalar != std::end(kScalars)) return Field{*definition, repeated, scalar, nullptr};
        const Json* nested = Member(Member(&proto, "__messages"), typeName);
        // A message type nested in this schema wins over one of the same name in the whole set.
        return Field{*definition, repeated, nullptr, nested ? nested : Member(&protos, "message " + typeName)};
    }

    Schema Nested(const Field& field) const { return {protos, *field.message, depth + 1}; }

    void checkMsg(const Json& msg) const {
        if (!msg.is_object()) throw std::invalid_argument("a message is not an object");
        for (const auto& [name, definition] : proto.items()) {
            if (HasOption(definition, "required") && !msg.contains(name)) {
                throw std::invalid_argument("the message lacks the required field " + name);
            }
        }
    }

    void encodeField(Encoder& out, const Field& field, const Json& value) const {
        // The tag may fill 32 bits, so it is widened to 64 before the shift, which would otherwise
        // lose its top bits.
        const std::uint64_t tag = WireNumber<std::uint32_t>(field.definition.at("tag"));
        const std::uint64_t key = (tag << 3) | (field.scalar ? field.scalar->wireType : kCounted);
        if (!field.repeated) {
            out.Varint(key);
            return encodeProp(out, field, value);
        }
        const auto& list = value.get_ref<const Json::array_t&>();
        // The count is of elements, where standard protobuf gives a length in bytes. The uInt32
        // list [5, 6] under tag 2 becomes 16, 2, 5, 6. Strings and messages repeat the key before
        // each element instead. An empty list writes nothing, so the decoded message lacks the
        // member.
        if (field.IsPacked() && !list.empty()) {
            out.Varint(key);
            out.Varint(list.size());
        }
        for (const Json& element : list) {
            if (!field.IsPacked()) out.Varint(key);
            encodeProp(out, field, element);
        }
    }

    void encodeProp(Encoder& out, const Field& field, const Json& value) const {
        if (field.scalar) field.scalar->write(out, value);
        // The nested message is encoded in full first, because its length goes in front of it.
        if (field.message) out.Counted(Nested(field).encodeMsg(value));
    }

    void decodeField(Decoder& in, const Field& field, const std::string& name, Json& msg) const {
        if (!field.repeated) {
            // Standard protobuf would let the last value win; here a repeat is an error.
            if (msg.contains(name)) throw std::invalid_argument("the field " + name + " occurs twice");
            msg[name] = decodeProp(in, field);
            return;
        }
        // emplace keeps a list that is already there, so elements that arrive under separate keys
        // gather in one list in their order.
        Json& list = msg.emplace(name, Json::array()).first.value();
        // A false count runs into the end of the bytes; nothing is reserved for it.
        for (auto count = field.IsPacked() ? in.Varint() : 1; count > 0; --count) list.push_back(decodeProp(in, field));
    }

    Json decodeProp(Decoder& in, const Field& field) const {
        if (field.scalar) return field.scalar->read(in);
        return field.message ? Nested(field).decodeMsg(in.Counted()) : Json::object();
    }

    static void Skip(Decoder& in, unsigned wireType) {
        // Skipping must end exactly at the next key, or the rest of the body would be misread. A
        // wire type of unknown length therefore throws. Varints are read as 64 bits wide, since an
        // unknown field may hold a value beyond 32.
        switch (wireType) {
            case kVarint: in.Varint<std::uint64_t>(); break;
            case kFixed64: in.Take(8); break;
            case kCounted: in.Counted(); break;
            case kFixed32: in.Take(4); break;
            default: throw std::invalid_argument("an unknown field has an unknown wire type");
        }
    }

    const Json& protos;
    const Json& proto;
    int depth;
};

}  // namespace

// A route without a schema makes `at` throw, so callers ask Has first.
std::string Protobuf::encode(const std::string& route, const Json& msg) const {
    return Schema(protos, protos.at(route), 1).encodeMsg(msg);
}

Json Protobuf::decode(const std::string& route, std::string_view bytes) const {
    return Schema(protos, protos.at(route), 1).decodeMsg(bytes);
}

}  // namespace skirmish
