/*
 * Keeps the whole gear record and reads the two fields that the derived SetData methods share.
 */
#include "battle/worn/PlayerItemBase.h"

#include "framework/Logger.h"
#include "framework/Utils.h"

namespace skirmish {

void PlayerItemBase::SetData(const Json& record) {
    data = record;
    Logger::Log("当前PlayerItem信息 : " + JsonText(record));
    id = Utils::ToText(record.at("id"));
    type = Utils::ToInt(record.at("type"));
}

}  // namespace skirmish
