#pragma once

#include <QQuickImageProvider>

namespace skirmish {

/// Serves "image://asset/<package path>" to templates. A suffix "?rrggbb" tints the picture, which works with every
/// renderer, unlike a shader. A picture is handed over to its texture and not kept beside it; should the texture be
/// lost with the window's graphics, it is loaded again.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider() : QQuickImageProvider(Texture) {}

    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// Gives a picture made at run time a path. It holds until `user` is deleted or is given another.
    static QString Lend(const QImage& picture, QObject* user);

    /// The picture at `id`, tinted if it asks to be, and made no larger than `requestedSize` where that has a side.
    static QImage Load(const QString& id, QSize requestedSize = {});
};

}  // namespace skirmish
