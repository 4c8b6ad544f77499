/*
 * Draws a large picture as a grid of separately textured tiles. FollowView works out which columns
 * and rows the window shows and asks for a repaint only when that range changes. The repaint then
 * reaches updatePaintNode, which deletes the tiles that left the range and has MakeTile build the
 * missing ones, while the others keep their textures.
 */
#include "platform/scene/TiledPicture.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <map>

namespace skirmish {
namespace {

// Each texture carries a rim of its neighbours' pixels, so that filtering leaves no seam.
constexpr int kRim = 4;
// With a rim on both sides, 504 + 2 * 4, a texture is at most 512 pixels wide and high.
constexpr int kTileSize = 512 - 2 * kRim;

// Finds the child nodes by column and row. As children they are freed with this node.
struct TileSet : QSGNode {
    std::map<std::pair<int, int>, QSGNode*> tiles;
};

}  // namespace

TiledPicture::TiledPicture(QImage picture, QQuickItem* parent) : QQuickItem(parent), picture(std::move(picture)) {
    setFlag(ItemHasContents);
    setSize(this->picture.size());
}

// The item must be in a window by now.
void TiledPicture::FollowView() {
    const QRect seen =
        (mapRectFromScene(QRectF({}, window()->size())) & boundingRect()).toAlignedRect() & picture.rect();
    // Both corners are inclusive: pixels 600 to 1100 give columns 1 to 2. The empty QRect ends
    // before it begins, so nothing is built and all tiles are dropped.
    const QRect wanted = seen.isEmpty() ? QRect()
                                        : QRect(QPoint(seen.left() / kTileSize, seen.top() / kTileSize),
                                                QPoint(seen.right() / kTileSize, seen.bottom() / kTileSize));
    if (std::exchange(tilesInView, wanted) != wanted) update();
}

QSGNode* TiledPicture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    auto* set = oldNode ? static_cast<TileSet*>(oldNode) : new TileSet;
    std::erase_if(set->tiles, [this](const auto& entry) {
        const auto& [place, node] = entry;
        if (tilesInView.contains(place.first, place.second)) return false;
        // Deleting a node also takes it out of its parent.
        delete node;
        return true;
    });
    for (int row = tilesInView.top(); row <= tilesInView.bottom(); ++row) {
        for (int column = tilesInView.left(); column <= tilesInView.right(); ++column) {
            QSGNode*& node = set->tiles[{column, row}];
            if (node) continue;
            node = MakeTile({column, row});
            set->appendChildNode(node);
        }
    }
    return set;
}

QSGNode* TiledPicture::MakeTile(QPoint tile) const {
    // Tiles at the right and bottom edges are cut to the picture: at a width of 1000, column 1
    // covers pixels 504 to 999.
    const QRect area = QRect(tile * kTileSize, QSize(kTileSize, kTileSize)) & picture.rect();
    const QRect withRim = area.adjusted(-kRim, -kRim, kRim, kRim) & picture.rect();

    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(picture.copy(withRim), QQuickWindow::TextureHasMipmaps));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setMipmapFiltering(QSGTexture::Linear);
    // The drawn part in the texture's own coordinates. Column 1 has its rim from pixel 500, so it
    // starts at 4; column 0 has no left rim and starts at 0.
    node->setSourceRect(area.translated(-withRim.topLeft()));
    node->setRect(area);
    return node;
}

}  // namespace skirmish
