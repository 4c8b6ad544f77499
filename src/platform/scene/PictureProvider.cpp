#include "platform/scene/PictureProvider.h"

#include <QHash>
#include <QPainter>
#include <QQuickWindow>

#include "platform/scene/Stage.h"

namespace skirmish {
namespace {

QHash<QString, QImage> lent;

/// Holds its picture only until the texture is made.
class PictureTexture : public QQuickTextureFactory {
public:
    PictureTexture(QString id, QSize requestedSize, QImage picture)
        : id(std::move(id)),
          requestedSize(requestedSize),
          size(picture.size()),
          bytes(static_cast<int>(picture.sizeInBytes())),
          picture(std::move(picture)) {}

    QSGTexture* createTexture(QQuickWindow* window) const override {
        const QImage made = picture.isNull() ? PictureProvider::Load(id, requestedSize) : std::exchange(picture, {});
        return window->createTextureFromImage(made);
    }
    QSize textureSize() const override { return size; }
    int textureByteCount() const override { return bytes; }
    QImage image() const override { return picture.isNull() ? PictureProvider::Load(id, requestedSize) : picture; }

private:
    QString id;
    QSize requestedSize;
    QSize size;
    int bytes;
    mutable QImage picture;
};

}  // namespace

QImage PictureProvider::Load(const QString& id, QSize requestedSize) {
    const QString path = id.section('?', 0, 0);
    QImage picture = lent.contains(path) ? lent.value(path) : Stage::Instance().LoadPicture(path.toStdString());
    // Made smaller here, a picture needs no mipmaps to be drawn at that size, and mipmaps are slow to make where
    // the graphics are drawn in software. A side left out keeps the proportions.
    if (!picture.isNull() && (requestedSize.width() > 0 || requestedSize.height() > 0)) {
        const QSize wanted =
            picture.size().scaled(requestedSize.width() > 0 ? requestedSize.width() : INT_MAX,
                                  requestedSize.height() > 0 ? requestedSize.height() : INT_MAX, Qt::KeepAspectRatio);
        if (wanted.width() < picture.width())
            picture = picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Made ready for the texture here, in place, rather than copied by Qt.
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (const QString tint = id.section('?', 1); !tint.isEmpty() && !picture.isNull()) {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), QColor('#' + tint));
    }
    return picture;
}

QQuickTextureFactory* PictureProvider::requestTexture(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage picture = Load(id, requestedSize);
    *size = picture.size();
    return picture.isNull() ? nullptr : new PictureTexture(id, requestedSize, std::move(picture));
}

QString PictureProvider::Lend(const QImage& picture, QObject* user) {
    static quint64 lastNumber = 0;
    const QString path = QStringLiteral("lent/%1").arg(++lastNumber);
    lent.insert(path, picture);

    delete user->findChild<QObject*>("loan", Qt::FindDirectChildrenOnly);
    auto* loan = new QObject(user);
    loan->setObjectName("loan");
    connect(loan, &QObject::destroyed, [path] { lent.remove(path); });
    return path;
}

}  // namespace skirmish
