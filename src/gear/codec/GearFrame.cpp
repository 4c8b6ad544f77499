/*
 * Builds the frames sent to the gear and cuts received notifications into frames. FiltRecvCmd
 * trims what lies outside the outermost markers, and SplitFrames separates the pieces, keeping
 * those that IsValidData accepts. The views they return point into the caller's buffer, which must
 * outlive them.
 */
#include "gear/codec/GearFrame.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

namespace skirmish::GearFrame {
namespace {

constexpr std::array<std::uint8_t, 2> kStart = {0x55, 0xAA};
constexpr std::uint8_t kEnd = 0xFE;

View::iterator FindStart(View::iterator from, View::iterator to) {
    return std::search(from, to, kStart.begin(), kStart.end());
}

}  // namespace

std::string ToHex(View bytes, std::string_view separator) { return fmt::format("{:02x}", fmt::join(bytes, separator)); }

std::optional<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // from_chars stops at the first character that is no hex digit, so "4g" ends one short and
        // is refused.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

std::optional<Bytes> Encode(std::string_view code, View data) {
    const auto codeBytes = FromHex(code);
    if (!codeBytes || codeBytes->size() != 1 || data.size() > kMaxDataSize) return std::nullopt;

    // LEN counts the code and the data, so 254 data bytes give 255, the most a byte holds.
    Bytes frame = {kStart[0], kStart[1], static_cast<std::uint8_t>(data.size() + 1), codeBytes->front()};
    frame.insert(frame.end(), data.begin(), data.end());
    // Sums LEN, code and data, without the start bytes, and keeps the low eight bits: code 31 with
    // data 01 gives 02 + 31 + 01 = 34, all in hex.
    frame.push_back(static_cast<std::uint8_t>(std::accumulate(frame.begin() + kStart.size(), frame.end(), 0U)));
    frame.push_back(kEnd);
    return frame;
}

View FiltRecvCmd(View notification) {
    const auto first = FindStart(notification.begin(), notification.end());
    // base() is one past the last FE, or the beginning when there is none, which makes the test
    // below fail.
    const auto afterLast = std::find(notification.rbegin(), notification.rend(), kEnd).base();
    return first < afterLast ? View(first, afterLast) : notification;
}

bool IsValidData(View frame) {
    return frame.size() > kStart.size() && std::ranges::equal(frame.first<2>(), kStart) && frame.back() == kEnd;
}

std::vector<View> SplitFrames(View frames) {
    std::vector<View> pieces;
    for (auto start = FindStart(frames.begin(), frames.end()); start != frames.end();) {
        const auto next = FindStart(start + kStart.size(), frames.end());
        if (IsValidData({start, next})) pieces.emplace_back(start, next);
        start = next;
    }
    return pieces;
}

}  // namespace skirmish::GearFrame
