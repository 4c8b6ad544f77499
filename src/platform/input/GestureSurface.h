#pragma once

#include <QQuickItem>

namespace skirmish {

class Gestures;

/// Lies over the world and under the interface, and reports to Gestures the input that is meant for the map.
class GestureSurface : public QQuickItem {
public:
    /// Makes the surface, with its Gestures.
    static Gestures& Install();

protected:
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    using QQuickItem::QQuickItem;

    bool IsUnderInterface(QPointF point) const;

    Gestures* gestures = nullptr;
};

}  // namespace skirmish
