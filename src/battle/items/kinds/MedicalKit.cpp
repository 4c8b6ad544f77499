/*
 * Creates the bag item of a medical kit from its shared record.
 */
#include "battle/items/kinds/MedicalKit.h"

namespace skirmish {

std::unique_ptr<GameItemBase> MedicalKitGameItemInfo::CreateGameItem() {
    return std::make_unique<MedicalKitGameItem>(shared_from_this());
}

}  // namespace skirmish
