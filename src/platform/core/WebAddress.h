#pragma once

#include <QUrl>

namespace skirmish {

/// Ask this of every address from outside: Qt would open "file:" and "qrc:" just as well.
inline bool IsWebAddress(const QUrl& address) { return address.scheme() == "http" || address.scheme() == "https"; }

}  // namespace skirmish
