/*
 * Converts between Qt's byte arrays and byte spans: AsBytes only borrows, so the array must
 * outlive the span, while ToByteArray copies.
 */
#pragma once

#include <QByteArray>

#include "platform/devices/bluetooth/BleCentral.h"

namespace skirmish {

inline BleCentral::Bytes AsBytes(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

inline QByteArray ToByteArray(BleCentral::Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

}  // namespace skirmish
