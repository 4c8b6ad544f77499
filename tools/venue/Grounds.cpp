/*
 * Paints the playing field and hands it out as PNG bytes. Draw sets up a painter that measures in
 * metres, with the origin in the middle and y pointing up, and the helpers then paint in layers,
 * later ones covering earlier ones. Grass and woods share one random generator with a fixed seed,
 * so each run gives the same field, but a change to the number of draws in the grass also moves
 * the trees.
 */
#include "venue/Grounds.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace skirmish::venue::Grounds {
namespace {

void DrawGrass(QPainter& painter, QRandomGenerator& random) {
    for (int patch = 0; patch < 90; ++patch) {
        painter.setBrush(patch % 2 ? QColor(0x3a, 0x50, 0x38, 110) : QColor(0x2a, 0x3e, 0x2e, 110));
        // Draws from 0 to 110 and 0 to 70, less the origin, give -55 to 55 and -35 to 35.
        const QPointF centre(random.bounded(kSize.x) - kOrigin.x, random.bounded(kSize.y) - kOrigin.y);
        painter.drawEllipse(centre, 2 + random.bounded(6.0), 1.5 + random.bounded(4.0));
    }
}

void DrawTracks(QPainter& painter) {
    QPainterPath tracks({-32, 0});
    tracks.cubicTo({-20, 5}, {20, -5}, {32, 0});
    for (const double side : {1.0, -1.0}) {
        tracks.moveTo(-32, 0);
        // With its control points at 24, the curve reaches three quarters of that, 18, at x = 0,
        // just where the straight cross track ends.
        tracks.cubicTo({-24, 24 * side}, {24, 24 * side}, {32, 0});
    }
    tracks.moveTo(0, -18);
    tracks.lineTo(0, 18);
    // The wider dark stroke goes first, so 0.4 m of it remains as an edge on both sides of the
    // lighter one.
    painter.strokePath(tracks, QPen(QColor(0x4d, 0x49, 0x3a), 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(tracks, QPen(QColor(0x60, 0x58, 0x45), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(QColor(0x60, 0x58, 0x45));
    for (const double x : {-32.0, 0.0, 32.0}) painter.drawEllipse(QPointF(x, 0), 5.5, 5.5);
}

void DrawBuilding(QPainter& painter, const QRectF& walls, const QColor& roof) {
    painter.fillRect(walls.translated(0.5, -0.5), QColor(0, 0, 0, 80));
    painter.fillRect(walls, roof);
    // As y points up, the rectangle's top() is its lower edge in the picture, so this darkens the
    // lower half of the roof.
    painter.fillRect(walls.adjusted(0, 0, 0, -walls.height() / 2), roof.darker(125));
    // One rib per metre, none on the edges: a roof 9 wide gets eight.
    for (int rib = 1; rib < walls.width(); ++rib) {
        painter.fillRect(QRectF(walls.left() + rib, walls.top(), 0.08, walls.height()), QColor(0, 0, 0, 45));
    }
}

void DrawCover(QPainter& painter) {
    for (const double side : {1.0, -1.0}) {
        // Places a rectangle by its centre. Side -1 negates both coordinates, a half turn about
        // the origin, so (13, 7.5) is matched by (-13, -7.5) and both ends of the field get the
        // same cover.
        const auto place = [side](double x, double y, double width, double height) {
            return QRectF(side * x - width / 2, side * y - height / 2, width, height);
        };
        DrawBuilding(painter, place(13, 7.5, 9, 5), QColor(0x66, 0x70, 0x7a));
        DrawBuilding(painter, place(-17, 7.5, 6, 2.6), QColor(0x7a, 0x55, 0x44));
        DrawBuilding(painter, place(-7, 8, 2.6, 2.6), QColor(0x70, 0x64, 0x48));
        DrawBuilding(painter, place(40, 14, 8, 6), QColor(0x4c, 0x60, 0x6e));
        DrawBuilding(painter, place(7, 26, 10, 4), QColor(0x66, 0x70, 0x7a));
        DrawBuilding(painter, place(23, -5, 1.2, 4), QColor(0x80, 0x78, 0x60));
    }
    painter.setBrush(QColor(0x2f, 0x55, 0x66));
    painter.drawEllipse(QPointF(-39, 19), 7, 4.2);
}

void DrawWoods(QPainter& painter, QRandomGenerator& random) {
    for (int tree = 0; tree < 700; ++tree) {
        const QPointF at(random.bounded(kSize.x) - kOrigin.x, random.bounded(kSize.y) - kOrigin.y);
        // Keeps trees out of an ellipse of 50 by 33 m around the middle: (0, 20) is skipped, (0,
        // 34) is kept. So 700 counts the tries, not the trees.
        if (std::hypot(at.x() / 50, at.y() / 33) < 1) continue;
        const double radius = 1.2 + random.bounded(1.3);
        painter.setBrush(QColor(0, 0, 0, 70));
        painter.drawEllipse(at + QPointF(0.5, -0.5), radius, radius);
        painter.setBrush(QColor(0x24, 0x42, 0x2a));
        painter.drawEllipse(at, radius, radius);
        painter.setBrush(QColor(0x30, 0x54, 0x34));
        painter.drawEllipse(at + QPointF(-0.3, 0.3), radius * 0.62, radius * 0.62);
    }
}

QByteArray Draw() {
    // 110 by 70 m at 20 pixels per metre makes 2200 by 1400 pixels.
    QImage image(QSizeF(kSize.x, kSize.y).toSize() * kPixelsPerMetre, QImage::Format_RGB32);
    image.fill(QColor(0x32, 0x47, 0x33));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moving must precede scaling, because the offset is in pixels. The negative y factor then
    // turns the axis upwards.
    painter.translate(image.rect().center());
    painter.scale(kPixelsPerMetre, -kPixelsPerMetre);
    painter.setPen(Qt::NoPen);

    QRandomGenerator random(1);
    DrawGrass(painter, random);
    DrawTracks(painter);
    DrawCover(painter);
    DrawWoods(painter, random);
    painter.end();

    // PNG loses nothing at any quality; a high value only means less compression and a bigger
    // file.
    constexpr int kQuickToPack = 85;
    QBuffer file;
    image.save(&file, "PNG", kQuickToPack);
    return file.data();
}

}  // namespace

const QByteArray& Picture() {
    // Drawn at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QByteArray picture = Draw();
    return picture;
}

}  // namespace skirmish::venue::Grounds
