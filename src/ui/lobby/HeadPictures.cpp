#include "ui/lobby/HeadPictures.h"

#include <QPainter>

#include "battle/PlayerManager.h"

namespace skirmish::HeadPictures {
namespace {

QImage CutRound(const QImage& photo) {
    constexpr int kSize = 256;
    QImage round(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(photo.scaled(round.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawEllipse(round.rect());
    painter.end();
    return round;
}

}  // namespace

void Show(const Picture& picture, int roleIndex) { picture.SetPath(PlayerManager::LoadHeadTexture(roleIndex)); }

void ShowOwn(const Picture& picture) {
    const auto& player = PlayerManager::Instance();
    if (player.wechatHeadIcon.isNull()) return Show(picture, player.roleIndex);
    picture.SetImage(CutRound(player.wechatHeadIcon));
}

}  // namespace skirmish::HeadPictures
