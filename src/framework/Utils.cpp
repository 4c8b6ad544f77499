/*
 * Helpers for loading assets, reading loosely typed JSON, decoding hexadecimal text and building
 * coloured text. The readers that take a key go through Lookup, whose null result selects the
 * default, and then through the same converters that serve required values. Numbers meet in
 * ToNumber, which throws when a value does not fit its type. Hexadecimal text is first cut into
 * pieces, by separator or in pairs, and ToBytes makes one byte of each piece that is not empty.
 */
#include "framework/Utils.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

#include "framework/Consts.h"
#include "framework/Logger.h"
#include "framework/resources/AssetBundleManager.h"
#include "platform/core/Text.h"

namespace skirmish {
namespace {

// An asset that loads but is no template ends like a missing one: a log line and an empty object.
SceneObject Instantiate(const std::string& filePath, const SceneObject& parent, bool active) {
    const auto asset = AssetBundleManager::Instance().LoadAsset(filePath);
    if (asset && asset->IsTemplate()) return asset->Instantiate(parent, active);
    Logger::LogError("load prefab null " + filePath);
    return {};
}

// The result points into `target`, so it must not outlive it.
const Json* Lookup(const Json& target, const std::string& key) {
    if (!target.is_object()) {
        Logger::LogError("target is null");
        return nullptr;
    }
    const auto value = target.find(key);
    if (value != target.end()) return &*value;
    Logger::LogError("find no key:{0},{1} ", key, Utils::WithoutNames(target));
    return nullptr;
}

[[noreturn]] void CannotConvert(const Json& value, std::string_view wanted) {
    throw std::invalid_argument(fmt::format("not {}: {}", wanted, Utils::WithoutNames(value)));
}

template <class Number>
Number ToNumber(const Json& value, std::string_view wanted) {
    if (value.is_null()) return 0;
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) {
        // Text that does not parse falls through to the throw at the end, as do objects and
        // arrays.
        if (const auto parsed = ParseNumber<Number>(value.get_ref<const std::string&>())) return *parsed;
    } else if (value.is_number()) {
        // nearbyint follows the default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
        const double number = std::is_integral_v<Number> ? std::nearbyint(value.get<double>()) : value.get<double>();
        using Limits = std::numeric_limits<Number>;
        // The range is checked before the cast, because casting an out-of-range double is
        // undefined. NaN fails both comparisons and so throws. The lower bound is lowest(), as
        // min() of a float is its smallest positive normal value.
        if (number >= Limits::lowest() && number <= Limits::max()) return static_cast<Number>(number);
    }
    CannotConvert(value, wanted);
}

// Walks objects and arrays to any depth. A "name" that holds an object or array is replaced whole,
// so nothing inside it survives.
void MaskNames(Json& value) {
    if (!value.is_structured()) return;
    if (value.contains("name")) value["name"] = "***";
    for (auto& member : value) MaskNames(member);
}

std::vector<std::uint8_t> ToBytes(const std::vector<std::string>& pieces) {
    std::vector<std::uint8_t> bytes;
    for (const auto& piece : pieces) {
        if (piece.empty()) continue;
        const char* last = piece.data() + piece.size();
        const auto [end, error] = std::from_chars(piece.data(), last, bytes.emplace_back(), 16);
        // The whole piece must be used up: "1FF" overflows the byte, and "0x1F" stops at the x, so
        // both throw.
        if (error != std::errc() || end != last) throw std::invalid_argument("not a hexadecimal byte: " + piece);
    }
    return bytes;
}

}  // namespace

SceneObject Utils::LoadAsset(const std::string& filePath, const SceneObject& parent) {
    return Instantiate(filePath, parent, true);
}

SceneObject Utils::LoadAsset2(const std::string& filePath, const SceneObject& parent) {
    return Instantiate(filePath, parent, false);
}

std::shared_ptr<Asset> Utils::LoadRawAsset(const std::string& filePath) {
    auto asset = AssetBundleManager::Instance().LoadAsset(filePath);
    if (!asset) Logger::LogError("load prefab null" + filePath);
    return asset;
}

void Utils::ClearChild(const SceneObject& parent) {
    for (const auto& child : parent.Children()) child.Destroy();
}

void Utils::HideChild(const SceneObject& parent) {
    for (const auto& child : parent.Children()) child.SetActive(false);
}

int Utils::GetJsonInt(const Json& target, const std::string& key, int defaultValue) {
    const Json* value = Lookup(target, key);
    // The default does not cover a key that holds null: that goes through ToNumber and gives 0,
    // even with a default of 5.
    return value ? ToInt(*value) : defaultValue;
}

float Utils::GetJsonFloat(const Json& target, const std::string& key, float defaultValue) {
    const Json* value = Lookup(target, key);
    return value ? ToFloat(*value) : defaultValue;
}

std::string Utils::GetJsonString(const Json& target, const std::string& key) {
    const Json* value = Lookup(target, key);
    return value ? ToText(*value) : std::string();
}

bool Utils::GetJsonBool(const Json& target, const std::string& key) {
    const Json* value = Lookup(target, key);
    return value && ToBool(*value);
}

int Utils::ToInt(const Json& value) { return ToNumber<int>(value, "a 32-bit integer"); }
float Utils::ToFloat(const Json& value) { return ToNumber<float>(value, "a number"); }

std::string Utils::ToText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    // Capitalised, unlike JSON's own words; ToBool ignores case and reads them back.
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3", and 2.0 gives "2".
    if (value.is_number_float()) return fmt::format("{:.15G}", value.get<double>());
    return JsonText(value);
}

bool Utils::ToBool(const Json& value) {
    // Read as double so that fractions are not rounded away: 0.5 is true. Null counts as 0 and is
    // false. The text "1" throws, though the number 1 is true.
    if (!value.is_string()) return ToNumber<double>(value, "a truth value") != 0;
    const QString word = ToQt(Trim(value.get_ref<const std::string&>())).toLower();
    if (word != "true" && word != "false") CannotConvert(value, "a truth value");
    return word == "true";
}

std::string Utils::WithoutNames(const Json& value) {
    // Masks a copy, so the caller's value keeps its names.
    Json masked = value;
    MaskNames(masked);
    return JsonText(masked);
}

std::vector<std::uint8_t> Utils::ToBytesFromHexString(std::string_view hexString) {
    return ToBytesFromHexStringByChar(hexString, ' ');
}

std::vector<std::uint8_t> Utils::ToBytesFromHexStringByChar(std::string_view hexString, char splitChar) {
    return ToBytes(Split(hexString, splitChar));
}

std::vector<std::uint8_t> Utils::ToBytesFromHexString2(std::string_view hexString) {
    return ToBytes(SpitBy2(hexString));
}

std::vector<std::string> Utils::SpitBy2(std::string_view content) {
    std::vector<std::string> pairs;
    // A last unpaired character is left out: "0A1" gives only "0A". Adding to `at` instead of
    // subtracting from the size keeps the unsigned arithmetic from wrapping on short text.
    for (std::size_t at = 0; at + 2 <= content.size(); at += 2) pairs.emplace_back(content.substr(at, 2));
    return pairs;
}

std::string Utils::MakeCheckSum(std::string_view content) {
    if (content.empty()) {
        Logger::LogError("计算校验和出错 ");
        return {};
    }
    const auto bytes = ToBytesFromHexString2(content);
    // The 0U start makes the sum an unsigned int instead of a byte. "0AFF" adds 10 and 255 to 265,
    // which leaves 9 and gives "09".
    return fmt::format("{:02X}", std::accumulate(bytes.begin(), bytes.end(), 0U) % 256);
}

std::string Utils::getColorText(std::string_view content, std::string_view color) {
    return fmt::format("<color=#{}>{}</color>", color, content);
}

std::string Utils::getDownloadFileUrl(std::string_view name) {
    auto url = fmt::format("{}resources/pics/{}", Consts::webHost, name);
    Logger::Log("down file url:" + url);
    return url;
}

}  // namespace skirmish
