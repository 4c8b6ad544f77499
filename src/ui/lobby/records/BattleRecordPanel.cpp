/*
 * Supplies the query and the rows of the battle history; the base class decides when to ask and
 * drops outdated answers. Each cell writes captioned values into its labels, with the time of the
 * battle converted to the local zone.
 */
#include "ui/lobby/records/BattleRecordPanel.h"

#include <QDateTime>

#include "battle/PlayerManager.h"
#include "framework/MessageLines.h"
#include "net/web/GameWebService.h"
#include "platform/core/Text.h"

namespace skirmish {
namespace {

constexpr int kMostBattles = 200;

/// What is no date and time stays as it is.
std::string LocalTimeText(const std::string& stamp) {
    const QString text = ToQt(Trim(stamp));
    // Three forms are tried in turn, each only if the one before failed. A stamp with slashes and
    // one-digit months fails as ISO, and is then read with its slashes turned into dashes. The
    // last form wants a numeric offset, hence the swap of GMT for +0000.
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid()) time = QDateTime::fromString(QString(text).replace('/', '-'), u"yyyy-M-d H:m:s");
    if (!time.isValid()) time = QDateTime::fromString(QString(text).replace("GMT", "+0000"), Qt::RFC2822Date);
    // The first two forms take a text without a zone as local time, so its hour stays; an ISO text
    // ending in Z is shifted, 02:30 becoming 10:30 at UTC+8.
    return time.isValid() ? time.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss").toStdString() : stamp;
}

}  // namespace

void BattleInfoCell::SetData(const Json& data) const {
    const auto show = [this](const char* path, const char* caption, const std::string& value) {
        Find<Label>(path).SetText(caption + InYellow(value));
    };
    const bool won = Utils::GetJsonInt(data, "result") != 0;
    Object().Set("won", won);
    show("title/result/Value", "结果:", won ? "赢" : "输");
    show("title/time/Value", "时间:", LocalTimeText(Utils::GetJsonString(data, "createAt")));
    show("title/roomIndex/Value", "房间号:", Utils::GetJsonString(data, "roomIndex"));
    show("Info/kill/Value", "击杀:", Utils::GetJsonString(data, "kill"));
    show("Info/beKill/Value", "被击杀:", Utils::GetJsonString(data, "beKill"));
    show("Info/dps/Value", "输出伤害:", Utils::GetJsonString(data, "dps"));
    show("Info/beDps/Value", "被击伤害:", Utils::GetJsonString(data, "beDps"));
}

Task<Json> BattleRecordPanel::Query() {
    return GameWebService::Instance().QueryBattlePage2(
        {{"userId", PlayerManager::Instance().userId}, {"page_num", kMostBattles}});
}

}  // namespace skirmish
