#pragma once

#include <QByteArray>
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/core/Text.h"

namespace skirmish {

/// Conversions between texts and bytes, which are UTF-8 throughout.
struct DataUtils {
    static QByteArray StringToBytes(const std::string& text) { return QByteArray::fromStdString(text); }
    static QByteArray StringToUTFBytes(const std::string& text) { return StringToBytes(text); }
    /// Without the white space around it.
    static std::string BytesToString(const QByteArray& bytes) { return bytes.trimmed().toStdString(); }

    /// Throws when either range is not inside its bytes.
    static void CopyBytes(QByteArray& copyTo, qsizetype offsetTo, const QByteArray& copyFrom, qsizetype offsetFrom,
                          qsizetype count) {
        if (std::min({offsetTo, offsetFrom, count, copyTo.size() - offsetTo - count,
                      copyFrom.size() - offsetFrom - count}) < 0) {
            throw std::out_of_range("the bytes to copy are out of range");
        }
        copyTo.replace(offsetTo, count, copyFrom.mid(offsetFrom, count));
    }

    /// The pairs of "a=1&b=2". The first of a key counts, and nothing is unescaped.
    static std::optional<std::map<std::string, std::string>> HttpGetInfo(std::string_view info) {
        if (info.empty()) return std::nullopt;
        std::map<std::string, std::string> pairs;
        for (const auto& piece : Split(info, '&')) {
            if (const auto parts = Split(piece, '='); parts.size() >= 2) pairs.try_emplace(parts[0], parts[1]);
        }
        return pairs;
    }
};

}  // namespace skirmish
