#pragma once

#include <QImage>
#include <optional>
#include <string>

/// QR codes with UTF-8 text.
namespace skirmish::QrCodec {

/// The text of a code in the picture; none when it shows no code.
std::optional<std::string> Read(const QImage& picture);

/// Black on white, with a margin counted in modules. Throws when the text is empty or too long.
QImage Write(const std::string& text, QSize size, int margin = 3);

}  // namespace skirmish::QrCodec
