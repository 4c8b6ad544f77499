/*
 * Frames bodies for the stream and cuts the stream back into packages, holding an unfinished one
 * until later bytes complete it.
 */
#include "net/socket/codec/PackageProtocol.h"

#include <stdexcept>

#include "net/socket/codec/WireNumbers.h"

namespace skirmish {
namespace {
constexpr int kLengthSize = 3;
}

std::string PackageProtocol::encode(PackageType type, std::string_view body) {
    if (body.size() > kLongestBody) throw std::length_error("the package body is too long");
    Encoder out;
    out.Byte(static_cast<std::uint8_t>(type));
    out.BigEndian(body.size(), kLengthSize);
    out.bytes += body;
    return std::move(out.bytes);
}

std::vector<Package> PackageReader::Feed(std::string_view bytes) {
    pending += bytes;
    std::vector<Package> packages;
    std::size_t used = 0;
    // `used` moves on only after a whole package, since the break skips that step. With 10 bytes
    // pending and a first body of 3, 7 are erased and 3 wait.
    for (Decoder in(pending); in.Left() >= PackageProtocol::kHeadSize; used = pending.size() - in.Left()) {
        const auto type = static_cast<PackageType>(in.Byte());
        const auto length = in.BigEndian(kLengthSize);
        if (in.Left() < length) break;
        packages.push_back({type, std::string(in.Take(length))});
    }
    pending.erase(0, used);
    return packages;
}

}  // namespace skirmish
