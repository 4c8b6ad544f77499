/*
 * Writes and reads the integers and length-prefixed blocks of binary messages. Encoder appends to
 * its buffer, and Decoder consumes a view from the front, so values must be read in the order and
 * with the widths in which they were written. Decoder owns no bytes: the buffer must outlive it
 * and the views it hands out.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skirmish {

/// Appends numbers in the forms that the socket protocol uses.
struct Encoder {
    std::string bytes;

    void Byte(std::uint64_t value) { bytes.push_back(static_cast<char>(value & 0xFF)); }

    // The highest byte goes first: 0x1234 with size 2 is shifted by 8, then by 0, giving 0x12
    // 0x34.
    void BigEndian(std::uint64_t value, int size) {
        while (size-- > 0) Byte(value >> (8 * size));
    }

    void LittleEndian(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) Byte(value >> (8 * i));
    }

    void Varint(std::uint64_t value) {
        // The top bit says that more follows: 300 becomes 0xAC 0x02.
        for (; value >= 0x80; value >>= 7) Byte(value | 0x80);
        Byte(value);
    }

    void Zigzag(std::int64_t value) {
        // Small negatives stay short: -3 doubles to -6, whose complement is 5, while 3 becomes 6.
        const auto doubled = static_cast<std::uint64_t>(value) << 1;
        Varint(value < 0 ? ~doubled : doubled);
    }

    void Counted(std::string_view block) {
        Varint(block.size());
        bytes += block;
    }
};

/// Reads what Encoder writes. Every read goes through Take, which throws rather than pass the end.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : rest(bytes) {}

    std::size_t Left() const { return rest.size(); }

    std::string_view Take(std::uint64_t count) {
        if (count > rest.size()) throw std::out_of_range("the message ends too early");
        const auto taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }

    std::uint64_t BigEndian(int size) {
        std::uint64_t value = 0;
        while (size-- > 0) value = (value << 8) | Byte();
        return value;
    }

    std::uint64_t LittleEndian(int size) {
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) value |= std::uint64_t{Byte()} << (8 * i);
        return value;
    }

    template <class Unsigned = std::uint32_t>
    Unsigned Varint() {
        constexpr Unsigned kLargest = std::numeric_limits<Unsigned>::max();
        Unsigned value = 0;
        for (int shift = 0; shift < std::numeric_limits<Unsigned>::digits; shift += 7) {
            const auto byte = Byte();
            const Unsigned group = byte & 0x7F;
            // Refuses bits that the shift would lose. For 32 bits the fifth group is shifted by
            // 28, so it may be at most 15.
            if (group > kLargest >> shift) break;
            value |= group << shift;
            if (byte < 0x80) return value;
        }
        throw std::out_of_range("a varint is too large");
    }

    template <class Signed>
    Signed Zigzag() {
        const auto coded = Varint<std::make_unsigned_t<Signed>>();
        // The lowest bit holds the sign: 5 gives ~2, which is -3, and 6 gives 3.
        return static_cast<Signed>(coded % 2 ? ~(coded >> 1) : coded >> 1);
    }

    std::string_view Counted() { return Take(Varint()); }

private:
    std::string_view rest;
};

}  // namespace skirmish
