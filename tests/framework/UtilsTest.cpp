/*
 * Checks the helpers in Utils that read JSON values, handle hexadecimal text and load assets,
 * together with the markup that coloured messages go through. Several cases fix what happens with
 * bad input: some functions throw, while others return an empty value and write to the log. One
 * test follows a pick message from its event to the pixels drawn on the screen.
 */
#include "framework/EventManager.h"
#include "framework/Utils.h"
#include "framework/resources/AssetExtensions.h"
#include "framework/ui/UIEvents.h"
#include "platform/controls/Markup.h"
#include "support/AppTest.h"
#include "support/ControlSheet.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using UtilsTest = AppTest;

TEST_F(UtilsTest, JsonValuesConvertAndOnlyAbsenceGivesTheDefault) {
    const Json values = Json::parse(R"({"text": "12", "half": 2.5, "odd": 3.5, "null": null, "yes": true,
                                        "word": " TRUE ", "big": 2147483648, "object": {"a": 1}})");
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A null that is present
    // counts as 0 and does not give the default of -1.
    const std::map<std::string, int> numbers = {{"text", 12}, {"half", 2}, {"odd", 4}, {"null", 0}, {"yes", 1}};
    for (const auto& [key, number] : numbers) EXPECT_EQ(Utils::GetJsonInt(values, key, -1), number) << key;
    const std::map<std::string, std::string> texts = {
        {"half", "2.5"}, {"null", ""}, {"yes", "True"}, {"big", "2147483648"}, {"object", R"({"a":1})"}};
    for (const auto& [key, text] : texts) EXPECT_EQ(Utils::GetJsonString(values, key), text) << key;
    // Case and surrounding spaces are ignored when a text is read as a boolean.
    EXPECT_TRUE(Utils::GetJsonBool(values, "word"));
    // "big" is 2147483648, one more than an int can hold, and it throws instead of wrapping round.
    // As a text it is still readable.
    for (const char* key : {"word", "big", "object"}) EXPECT_ANY_THROW(Utils::GetJsonInt(values, key)) << key;
    EXPECT_ANY_THROW(Utils::GetJsonBool(values, "text"));
    // None of the keys so far was absent, so the conversions that threw must not have been logged
    // as missing keys.
    EXPECT_FALSE(log.Has("find no key"));

    EXPECT_EQ(Utils::GetJsonInt(values, "absent", 7), 7);
    // A null target gives the default just as an absent key does, but has its own log line.
    EXPECT_EQ(Utils::GetJsonFloat(nullptr, "half", 1.5F), 1.5F);
    EXPECT_TRUE(log.Has("find no key:absent,"));
    EXPECT_TRUE(log.Has("target is null"));
}

TEST_F(UtilsTest, HexadecimalTexts) {
    // The bytes are added and only the low eight bits kept: FF + 01 = 100, which gives "00". The
    // result is in upper case, and an empty text stays empty.
    const std::map<std::string, std::string> sums = {{"0102", "03"}, {"FF01", "00"}, {"0a", "0A"}, {"", ""}};
    for (const auto& [text, sum] : sums) EXPECT_EQ(Utils::MakeCheckSum(text), sum) << text;
    // The empty piece between the two commas is skipped.
    EXPECT_THAT(Utils::ToBytesFromHexStringByChar("55,AA,,0B", ','), ElementsAre(0x55, 0xAA, 0x0B));
    // A last digit without a partner is dropped here, whereas ToBytesFromHexString below throws on
    // bad text.
    EXPECT_THAT(Utils::ToBytesFromHexString2("55aa0"), ElementsAre(0x55, 0xAA));
    for (const char* bad : {"100", "5G", "-1"}) EXPECT_ANY_THROW(Utils::ToBytesFromHexString(bad)) << bad;
}

TEST_F(UtilsTest, WhatDoesNotExistGivesNothing) {
    EXPECT_FALSE(Utils::LoadAsset("UI/Nothing.prefab", Stage::Instance().Canvas()));
    EXPECT_TRUE(log.Has("No assetbundle at asset path :UI/Nothing.prefab"));
    EXPECT_TRUE(log.Has("load prefab null UI/Nothing.prefab"));
    // A picture's path gives no object either, since it does not name a prefab.
    EXPECT_FALSE(Utils::LoadAsset("Pics/Common/logo.png", Stage::Instance().Canvas()));

    EXPECT_EQ(Utils::GetItemSprite(ITEM_TYPE::Bullet), "");
    EXPECT_TRUE(log.Has("待添加的资源图片类型: Bullet"));
    // A value outside the enumeration gives an empty text, while an unknown state below has a name
    // of its own.
    EXPECT_EQ(Utils::GetGameTypeString(static_cast<GAME_TYPE>(7)), "");
    EXPECT_EQ(Utils::GetGameState(0), "未知状态");
}

TEST_F(UtilsTest, ATextAssetSplitsIntoItsNonEmptyLines) {
    const auto lines = Kov::AssetExtensions::TextAssetToList(*Utils::LoadRawAsset("Scenes/Scenes.json"));
    EXPECT_EQ(lines.front(), "{");
    EXPECT_EQ(lines.back(), "}");
}

TEST_F(UtilsTest, APickMessageIsDrawnInYellowThenRed) {
    const ControlSheet sheet;
    const auto label = sheet.root.Find<Label>("Markup");
    Owner receiver;
    // The label takes the place of the game's message list, so the markup is drawn exactly as it
    // was sent.
    EventManager::Instance().Subscribe(UIEvents::OnMsgList, Group::UI, &receiver,
                                       [&](MsgTextType, const std::string& text) { label.SetText(text); });
    Utils::ShowPickItemMsg("A", "B");

    const QImage screen = Screenshot();
    // Cuts the label out of the screenshot, so that colours elsewhere on the sheet do not count.
    const QImage drawn = screen.copy(label.Item()->mapRectToScene(label.Item()->boundingRect()).toRect());
    std::map<std::string, std::set<int>> columns;
    for (int pixel = 0; pixel < drawn.width() * drawn.height(); ++pixel) {
        const int x = pixel % drawn.width();
        const QColor colour = drawn.pixelColor(x, pixel / drawn.width());
        // Dark and pale pixels, such as the background and the soft edges of letters, have no
        // dependable hue.
        if (colour.value() < 180 || colour.saturation() < 120) continue;
        const int hue = colour.hue();
        // Yellow lies around hue 60. Red lies at 0, where the circle closes, so it needs a range
        // at both ends.
        columns[hue > 45 && hue < 75 ? "yellow" : hue < 15 || hue > 345 ? "red" : "other"].insert(x);
    }
    // The map is sorted, so "red" comes first, and an "other" entry would fail. The check has to
    // stop the test, because the next line reads from both sets and neither may be empty.
    ASSERT_THAT(columns, ElementsAre(testing::Key("red"), testing::Key("yellow")));
    // The rightmost yellow column lies left of the first red one, so the texts do not overlap.
    EXPECT_LT(*columns["yellow"].rbegin(), *columns["red"].begin());
}

TEST(MarkupTest, HonoursColoursAndLineBreaksAndNothingElse) {
    // The alpha digits move from the end to the front, so ffff0080 becomes 80ffff00, and an open
    // colour is closed at the end. Everything else is escaped, including an entity already in the
    // text, a closing tag without a start and a colour with a stray quote.
    const std::map<std::string, std::string> cases = {
        {R"(<img src="http://x/a.png">)", "&lt;img src=&quot;http://x/a.png&quot;&gt;"},
        {"a\nb &amp;", "a<br>b &amp;amp;"},
        {"<color=#ffff0080>open", R"(<font color="#80ffff00">open</font>)"},
        {"stray</color>", "stray&lt;/color&gt;"},
        {R"(<color=#fff"><b>)", "&lt;color=#fff&quot;&gt;&lt;b&gt;"},
    };
    for (const auto& [markup, styled] : cases) EXPECT_EQ(MarkupToStyledText(markup).toStdString(), styled);
}

}  // namespace
}  // namespace skirmish
