#pragma once

#include <QQuickImageProvider>

namespace skirmish {

/// Serves "image://asset/<package path>" to templates. A suffix "?rrggbb" tints the picture, which works with every
/// renderer, unlike a shader.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// Gives a picture made at run time a path. It holds until `user` is deleted or is given another.
    static QString Lend(const QImage& picture, QObject* user);
};

}  // namespace skirmish
