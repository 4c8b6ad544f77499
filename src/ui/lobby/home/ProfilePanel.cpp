#include "ui/lobby/home/ProfilePanel.h"

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "ui/lobby/HeadPictures.h"

namespace skirmish {

void ProfilePanel::OnShow() {
    Logger::Log("profile panel enable");
    HeadPictures::ShowOwn(Find<Picture>("HeadIcon/Picture"));
    Find<Label>("Name/Text").SetText(PlayerManager::Instance().playerName);
}

}  // namespace skirmish
