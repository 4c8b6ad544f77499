/*
 * Pins down the wire format in three layers: packages with a type and a length, messages with a
 * flag, an id and a route, and schema-coded bodies. Most checks compare exact bytes, written as
 * hex, with the values they stand for. Package readers and message protocols keep state between
 * calls, namely a partial package and the routes of open requests, so the order of calls matters
 * in those tests. Refusals are checked beside the accepted forms, often one step past a limit.
 */
#include <gmock/gmock.h>

#include "net/WireSamples.h"
#include "net/socket/codec/MessageProtocol.h"
#include "net/socket/codec/PackageProtocol.h"
#include "net/socket/codec/WireNumbers.h"

namespace skirmish {
namespace {

using enum PackageType;
using testing::ThrowsMessage;

const Json kNone = Json::object();

TEST(Packages, AreWrittenWithTheirLengthOrRefused) {
    EXPECT_EQ(PackageProtocol::encode(PKG_HEARTBEAT), FromHex("03 00 00 00"));
    // 258 is 0x000102, written with the high byte first; 78 is the first "x" of the body.
    EXPECT_EQ(PackageProtocol::encode(PKG_DATA, std::string(258, 'x')).substr(0, 5), FromHex("04 00 01 02 78"));
    EXPECT_EQ(PackageProtocol::encode(PKG_DATA, std::string(0xFFFFFF, 'x')).substr(0, 4), FromHex("04 FF FF FF"));
    // The length has three bytes, so 0xFFFFFF is the largest body and one byte more must be
    // refused, not cut.
    EXPECT_THROW(PackageProtocol::encode(PKG_DATA, std::string(0x1000000, 'x')), std::length_error);
}

TEST(Packages, AreReadAlikeHoweverTheStreamIsCut) {
    const std::string stream = FromHex("04 00 01 02") + std::string(258, 'x') + FromHex("01 00 00 01 7B  03 00 00 00");
    const std::vector<Package> expected = {
        {PKG_DATA, std::string(258, 'x')}, {PKG_HANDSHAKE, "{"}, {PKG_HEARTBEAT, ""}};
    // Cuts the 271 bytes into pieces of each size from one byte to the whole, so headers get split
    // and several packages come in one piece.
    for (std::size_t step = 1; step <= stream.size(); ++step) {
        // A reader keeps the unfinished rest of the stream, so each way of cutting needs a fresh
        // one.
        PackageReader reader;
        std::vector<Package> read;
        for (std::size_t at = 0; at < stream.size(); at += step) {
            std::ranges::move(reader.Feed(stream.substr(at, step)), std::back_inserter(read));
        }
        ASSERT_EQ(read, expected) << step;
    }
}

TEST(Messages, CarryTheirIdAndRoute) {
    MessageProtocol client({{"coded", 0x0102}}, kNone, kNone);
    EXPECT_EQ(client.encode("a.b", 1, {{"z", 1}, {"a", "x"}}), FromHex("00 01 03") + R"(a.b{"z":1,"a":"x"})");
    // Ids are written seven bits at a time, lowest first: 300 becomes AC 02. The coded route takes
    // two bytes, high byte first.
    EXPECT_EQ(client.encode("coded", 300, kNone), FromHex("01 AC 02 01 02") + "{}");
    // Id 0 means that no reply is expected: the flag changes from 01 to 03 and no id is written.
    EXPECT_EQ(client.encode("coded", 0, kNone), FromHex("03 01 02") + "{}");
    // The length of a spelled-out route is a single byte, hence the limit of 255.
    EXPECT_EQ(client.encode(std::string(255, 'r'), 0, kNone).substr(0, 3), FromHex("02 FF 72"));
    EXPECT_THAT([&] { client.encode(std::string(256, 'r'), 0, kNone); },
                ThrowsMessage<std::exception>(testing::StrEq("Route is too long!")));
}

TEST(Messages, AResponseIsReadOnceByItsRequestsSchema) {
    MessageProtocol client(kNone, {{"ask", SchemaOf({{"code", "required", "uInt32", 1}})}}, kNone);
    // A response carries an id but no route, so encoding the request is what ties 300 to "ask" and
    // its schema.
    client.encode("ask", 300, kNone);
    const Message response = client.decode(FromHex("04 AC 02 08 01"));
    EXPECT_EQ(response.id, 300U);
    EXPECT_EQ(response.data, Json({{"code", 1}}));
    // The first response used up the entry for 300, so a repeat has no schema left and is refused.
    EXPECT_ANY_THROW(client.decode(FromHex("04 AC 02 08 01")));
}

TEST(Messages, PushesAreReadAndAllElseIsRefused) {
    MessageProtocol client({{"OnOld", 5}, {"OnHit", 5}}, kNone, kNone);
    // Two routes share code 5, and the later entry wins.
    EXPECT_EQ(client.decode(FromHex("07 00 05") + "{}").route, "OnHit");
    // The brackets stand inside a string, after an escaped quote. They are not nesting, so a depth
    // limit must not count them.
    const std::string brackets = R"({"a":"\")" + std::string(200, '[') + R"("})";
    EXPECT_EQ(client.decode(FromHex("06 01 61") + brackets).data, Json::parse(brackets));

    // Properly closed but 100,000 levels deep, which a recursive parser could pay for with its
    // stack.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // In order: a route code cut short, a route shorter than its length, a request and a
    // notification, which are the client's to send, an unknown kind, broken JSON, and the deep
    // body.
    for (const auto& bad :
         {FromHex("07 00"), FromHex("06 09 61"), FromHex("00 01 01 61 7B 7D"), FromHex("02 01 61 7B 7D"),
          FromHex("08 01 61 7B 7D"), FromHex("07 00 05 7B"), FromHex("07 00 05") + deep}) {
        EXPECT_ANY_THROW(client.decode(bad)) << testing::PrintToString(bad.substr(0, 8));
    }
}

class Schemas : public testing::Test {
protected:
    static Json Protos() {
        Json all = SchemaOf({{"id", "optional", "uInt32", 1},
                             {"floats", "repeated", "float", 2},
                             {"texts", "repeated", "string", 3},
                             {"counts", "repeated", "uInt32", 4},
                             {"int", "optional", "int32", 5},
                             {"double", "optional", "double", 6},
                             {"near", "optional", "Near", 7},
                             {"far", "repeated", "Far", 8},
                             {"lost", "optional", "Lost", 9},
                             {"long", "optional", "sInt64", 10}});
        // "Near" also exists as an empty top-level message. The nested one has to win, or its
        // field "n" would be lost.
        all["__messages"]["Near"] = SchemaOf({{"n", "required", "sInt32", 1}});
        // "Far" refers to itself, which permits nesting without end, and "Lost" is defined
        // nowhere.
        return {
            {"all", all}, {"message Near", SchemaOf({})}, {"message Far", SchemaOf({{"far", "optional", "Far", 8}})}};
    }

    Protobuf coder{Protos()};
};

TEST_F(Schemas, CodeEachTypeBothWays) {
    // A tag is the field number times 8 plus the wire type, so field 5 gives 28. Signed values are
    // folded to keep them short: -1 becomes 1, 1 becomes 2 and -2 becomes 3. Repeated numbers
    // share one tag and a count, while repeated texts and messages have a tag each. A field of the
    // undefined type "Lost" leaves just its tag, 4A.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id":150})", "08 96 01"},
        {R"({"id":4294967295})", "08 FF FF FF FF 0F"},
        {R"({"int":-1})", "28 01"},
        {R"({"int":1,"id":0})", "28 02 08 00"},
        {R"({"int":-2147483648})", "28 FF FF FF FF 0F"},
        {R"({"counts":[1,2,3]})", "20 03 01 02 03"},
        {R"({"floats":[1.0,12.35]})", "15 02 00 00 80 3F 9A 99 45 41"},
        {R"({"texts":["a","注意"]})", "1A 01 61 1A 06 E6 B3 A8 E6 84 8F"},
        {R"({"double":-1.5})", "31 00 00 00 00 00 00 F8 BF"},
        {R"({"near":{"n":-2},"id":1})", "3A 02 08 03 08 01"},
        {R"({"far":[{},{"far":{}}]})", "42 00 42 02 42 00"},
        {R"({"lost":{},"id":1})", "4A 08 01"},
        {R"({"long":-4294967296})", "52 FF FF FF FF 1F"},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(coder.encode("all", Json::parse(text)), FromHex(bytes)) << text;
        // Compared as text, which also checks that fields come back in the order of their bytes.
        EXPECT_EQ(JsonText(coder.decode("all", FromHex(bytes))), text);
    }
}

TEST_F(Schemas, AreLenientWhereNothingIsLost) {
    // An unknown key and an empty list write nothing, "150" is read as a number, and 3.0 passes as
    // the integer 3, written as 06.
    EXPECT_EQ(coder.encode("all", Json::parse(R"({"other":1,"counts":[],"id":"150","int":3.0})")),
              FromHex("08 96 01 28 06"));
    // The field comes in two groups, of one and two values, which are joined.
    EXPECT_EQ(JsonText(coder.decode("all", FromHex("20 01 01 20 02 02 03"))), R"({"counts":[1,2,3]})");
    // Field 15 is unknown and comes as a varint, as counted bytes and as four fixed bytes. The
    // skipped bytes include 08, the tag of "id", so a skip of the wrong length would be read as an
    // id.
    EXPECT_EQ(JsonText(coder.decode("all", FromHex("78 96 01 7A 01 08 7D 08 08 08 08 08 07"))), R"({"id":7})");
    // These bytes are a NaN, for which JSON has no number, so the value becomes null.
    EXPECT_TRUE(coder.decode("all", FromHex("15 01 00 00 C0 7F")).at("floats").at(0).is_null());
}

TEST_F(Schemas, RefuseWhatDoesNotFit) {
    // Includes values just out of range: 4294967296 is one more than 32 bits hold, and 1e39
    // exceeds the largest float.
    for (const char* text : {R"({"near":{}})", R"({"id":"abc"})", R"({"id":-1})", R"({"id":4294967296})",
                             R"({"int":1.5})", R"({"floats":[1e39]})", R"({"counts":1})", R"({"far":[1]})"}) {
        EXPECT_ANY_THROW(coder.encode("all", Json::parse(text))) << text;
    }
    // Covers values cut short, a varint wider than 32 bits, a single field given twice, and
    // lengths that overrun the data or cut an inner message. The last one claims 4294967295
    // numbers but holds one, so the count must not be believed before the data is there.
    for (const char* bytes : {"08", "08 96", "08 FF FF FF FF 1F", "08 01 08 02", "15 01 00 00", "1A 05 61",
                              "3A 09 08 03", "3A 01 08 03", "20 FF FF FF FF 0F 01"}) {
        EXPECT_ANY_THROW(coder.decode("all", FromHex(bytes))) << bytes;
    }
    Encoder nested;
    for (int depth = 0; depth < 1000; ++depth) {
        // Takes out what has been built so far and starts again with tag 42, so each round wraps
        // the bytes in one more "far".
        const std::string inner = std::exchange(nested.bytes, FromHex("42"));
        nested.Counted(inner);
    }
    // Each level is well formed, so the depth of 1000 is the reason for the refusal.
    EXPECT_ANY_THROW(coder.decode("all", nested.bytes));
}

}  // namespace
}  // namespace skirmish
