/*
 * Converts UUIDs and bytes between Qt's types and the plain ones of BleCentral.
 */
#pragma once

#include <QBluetoothUuid>

#include "platform/core/Text.h"
#include "platform/devices/bluetooth/BleCentral.h"

namespace skirmish {

// Text that is no UUID gives the null UUID.
inline QBluetoothUuid ToUuid(const std::string& text) { return QUuid::fromString(ToQt(text)); }
inline std::string UuidText(const QUuid& uuid) { return uuid.toString(QUuid::WithoutBraces).toStdString(); }

// The span borrows the array's memory and must not outlive it.
inline BleCentral::Bytes AsBytes(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

inline QByteArray ToByteArray(BleCentral::Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

}  // namespace skirmish
