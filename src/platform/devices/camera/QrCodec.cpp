/*
 * Reads the text of a QR code from a picture and draws a text as one, with ZXing doing the coding
 * and QImage holding the pixels on both sides. The two functions share no state.
 */
#include "platform/devices/camera/QrCodec.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <QPainter>

#include "platform/core/Text.h"

namespace skirmish::QrCodec {

std::optional<std::string> Read(const QImage& picture) {
    if (picture.isNull()) return std::nullopt;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // The view only points into grey, which must therefore outlive the read. The stride is passed
    // because QImage pads rows to four bytes: 101 grey pixels take 104.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode).setCharacterSet("UTF-8");
    const auto result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return std::nullopt;
    return QString::fromStdWString(result.text()).toStdString();
}

QImage Write(const std::string& text, QSize size, int margin) {
    const auto modules = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                             .setEncoding(ZXing::CharacterSet::UTF8)
                             .setMargin(margin)
                             .encode(ToQt(text).toStdWString(), 0, 0);
    // One pixel to a module at first: at any other size the library counts the margin in pixels.
    QImage code(modules.width(), modules.height(), QImage::Format_RGBA8888);
    for (int y = 0; y < code.height(); ++y) {
        for (int x = 0; x < code.width(); ++x) code.setPixel(x, y, modules.get(x, y) ? 0xFF000000 : 0xFFFFFFFF);
    }
    // The default scaling does not smooth, so modules stay pure black or white. For a size of
    // 300x200 the code becomes 200x200 and is drawn at (149, 99) - (99, 99) = (50, 0).
    code = code.scaled(size, Qt::KeepAspectRatio);
    QImage picture(size, QImage::Format_RGBA8888);
    picture.fill(Qt::white);
    QPainter(&picture).drawImage(picture.rect().center() - code.rect().center(), code);
    return picture;
}

}  // namespace skirmish::QrCodec
