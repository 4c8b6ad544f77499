/*
 * Chooses between two sources for a portrait: a packaged image by role number, or the social
 * account's photo cut to a circle.
 */
#include "ui/lobby/HeadPictures.h"

#include <QPainter>

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/Utils.h"

namespace skirmish::HeadPictures {
namespace {

/// Its package path; empty when there is no such picture.
std::string LoadHeadTexture(int roleIndex) {
    auto path = fmt::format("Pics/Head/Head{}.png", roleIndex);
    if (Utils::LoadRawAsset(path)) return path;
    Logger::LogError("load head texture error :" + path);
    return {};
}

// The photo serves as the brush of an ellipse, so pixels outside it keep the transparent fill.
// Scaling ignores the aspect ratio: a 512 by 256 photo is squeezed to 256 by 256, not cropped.
QImage CutRound(const QImage& photo) {
    constexpr int kSize = 256;
    QImage round(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(photo.scaled(round.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawEllipse(round.rect());
    // The painter has to release the image before it is returned.
    painter.end();
    return round;
}

}  // namespace

void Show(const Picture& picture, int roleIndex) { picture.SetPath(LoadHeadTexture(roleIndex)); }

void ShowOwn(const Picture& picture) {
    const auto& player = PlayerManager::Instance();
    if (player.wechatHeadIcon.isNull()) return Show(picture, player.roleIndex);
    picture.SetImage(CutRound(player.wechatHeadIcon));
}

}  // namespace skirmish::HeadPictures
