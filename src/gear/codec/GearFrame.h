#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The gear's frame, the same in both directions: 55 AA LEN CMD DATA... SUM FE.
///
/// LEN and SUM are written but never checked on receipt, and a frame never spans two notifications.
namespace skirmish::GearFrame {

using Bytes = std::vector<std::uint8_t>;
using View = std::span<const std::uint8_t>;

inline constexpr std::size_t kCodeOffset = 3;
inline constexpr std::size_t kDataOffset = 4;
inline constexpr std::size_t kMaxDataSize = 254;

/// Two lower-case digits for each byte.
std::string ToHex(View bytes, std::string_view separator = {});
/// None unless the whole text is pairs of hex digits.
std::optional<Bytes> FromHex(std::string_view text);

/// None when the code is not one byte of hex, or the data is too long.
std::optional<Bytes> Encode(std::string_view code, View data);

/// The code of a frame that is long enough to have one, as hex text.
inline std::string CodeOf(View frame) { return ToHex(frame.subspan(kCodeOffset, 1)); }

/// A notification from its first 55 AA to its last FE; all of it when it has no such part.
View FiltRecvCmd(View notification);
/// Whether it begins with 55 AA and ends with FE.
bool IsValidData(View frame);
/// Cuts before every 55 AA, even one inside data, for the protocol has no escaping. Gives the valid pieces.
std::vector<View> SplitFrames(View frames);

}  // namespace skirmish::GearFrame
