#include "platform/scene/PictureProvider.h"

#include <QHash>
#include <QPainter>

#include "platform/scene/Stage.h"

namespace skirmish {
namespace {

QHash<QString, QImage> lent;

}  // namespace

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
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
    if (const QString tint = id.section('?', 1); !tint.isEmpty() && !picture.isNull()) {
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), QColor('#' + tint));
    }
    *size = picture.size();
    return picture;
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
