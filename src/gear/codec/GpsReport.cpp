/*
 * Cuts a GPS frame into text fields by fixed offsets, and turns an angle's degrees and minutes
 * into decimal degrees on request.
 */
#include "gear/codec/GpsReport.h"

#include "platform/core/Text.h"

namespace skirmish {

std::optional<double> GpsReport::Angle::Value() const {
    const auto whole = ParseNumber<double>(degrees);
    const auto sixtieths = ParseNumber<double>(minutes);
    if (!whole || !sixtieths) return std::nullopt;
    // 116 and 23.4567 give 116 + 0.390945 = 116.390945.
    return *whole + *sixtieths / 60;
}

std::optional<GpsReport> GpsReport::Read(GearFrame::View frame) {
    // The last field starts at 31 and takes 6 bytes, so no field below can run past the frame.
    constexpr std::size_t kEndOfFields = 37;
    if (frame.size() < kEndOfFields) return std::nullopt;

    const auto field = [frame](std::size_t offset, std::size_t size) {
        const auto bytes = frame.subspan(offset, size);
        std::string text(bytes.begin(), bytes.end());
        // The byte is taken as unsigned, for a signed char would never exceed 0x7F.
        std::ranges::replace_if(text, [](unsigned char byte) { return byte > 0x7F; }, '?');
        return text;
    };
    return GpsReport{.longitude = {field(4, 3), field(7, 7), field(14, 1)},
                     .latitude = {field(15, 2), field(17, 7), field(24, 1)},
                     .date = field(25, 6),
                     .time = field(31, 6)};
}

}  // namespace skirmish
