#pragma once

#include <QImage>
#include <QQuickItem>

namespace skirmish {

/// Shows a picture of any size at one unit to the pixel. Only the tiles in view have a texture, so the texture limit
/// does not matter and the graphics memory holds no second copy of the whole.
class TiledPicture : public QQuickItem {
public:
    TiledPicture(QImage picture, QQuickItem* parent);

    /// Call when it has moved relative to the window, or the window has changed size.
    void FollowView();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QSGNode* MakeTile(QPoint tile) const;

    QImage picture;
    QRect tilesInView;  // columns and rows
};

}  // namespace skirmish
