#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GameTypes.h"
#include "platform/core/Json.h"
#include "platform/scene/SceneObject.h"

namespace skirmish {

class Asset;

/// Colours for getColorText: red, green, blue, opacity.
namespace TextColor {
inline constexpr auto Red = "ff0000ff";
inline constexpr auto Yellow = "ffff00ff";
inline constexpr auto Orange = "ffa500ff";
}  // namespace TextColor

class Utils {
public:
    // Assets, by package path. Bundles are local, so these finish before they return and nothing can come between a
    // request and its result. A path that does not load is logged and gives nothing.

    /// A new, active copy of a template under `parent`.
    static SceneObject LoadAsset(const std::string& filePath, const SceneObject& parent);
    /// The same, inactive.
    static SceneObject LoadAsset2(const std::string& filePath, const SceneObject& parent);
    /// The asset itself: a template, a picture, a sound or a text.
    static std::shared_ptr<Asset> LoadRawAsset(const std::string& filePath);

    static void ClearChild(const SceneObject& parent);
    static void HideChild(const SceneObject& parent);

    // A target that is no object, or a missing key, is logged and gives the default. Numbers, texts, truth values and
    // null convert to each other; a value that cannot be converted throws.
    static int GetJsonInt(const Json& target, const std::string& key, int defaultValue = 0);
    static float GetJsonFloat(const Json& target, const std::string& key, float defaultValue = 0);
    static std::string GetJsonString(const Json& target, const std::string& key);
    static bool GetJsonBool(const Json& target, const std::string& key);

    // The same conversions for a required value: `Utils::ToInt(push.at("state"))`. Halves round to even.
    static int ToInt(const Json& value);
    static float ToFloat(const Json& value);
    static std::string ToText(const Json& value);
    static bool ToBool(const Json& value);

    /// JSON text for the log, with every "name" masked: an account's name can be its password.
    static std::string WithoutNames(const Json& value);

    // Hexadecimal text. What is not a byte throws.
    static std::vector<std::uint8_t> ToBytesFromHexString(std::string_view hexString);
    static std::vector<std::uint8_t> ToBytesFromHexStringByChar(std::string_view hexString, char splitChar);
    static std::vector<std::uint8_t> ToBytesFromHexString2(std::string_view hexString);
    static std::vector<std::string> SpitBy2(std::string_view content);
    static std::string MakeCheckSum(std::string_view content);

    static std::string getColorText(std::string_view content, std::string_view color);
    static std::string getDownloadFileUrl(std::string_view name);

    static std::string GetGameTypeString(GAME_TYPE type);
    static std::string GetGameState(int state);
    /// The kind's name in the enumeration, or its number when it has none.
    static std::string GetItemTypeName(ITEM_TYPE type);
    /// The package path of an item kind's picture; logged and empty for a kind without one.
    static std::string GetItemSprite(ITEM_TYPE type);

    // Lines for the battle screen's top notice and message log.
    static void SendTopNotice(const std::string& msg);
    static void ShowViewNotice(std::string_view itemName);
    static void ShowUseItemTopMsg(std::string_view userName, std::string_view itemName);
    static void ShowUseItemMsg(std::string_view userName, std::string_view itemName);
    static void ShowPickItemMsg(std::string_view userName, std::string_view itemName);
    static void ShowWarnMsg(std::string_view content);
};

}  // namespace skirmish
