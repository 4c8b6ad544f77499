/*
 * Attaches the panel components to the overlay's children, keeps pointers to them, and gives the
 * shared notice tip its object.
 */
#include "framework/ui/CommonCanvas.h"

#include "framework/ui/UINoticeTip.h"

namespace skirmish {

void CommonCanvas::OnCreate() {
    loadingPanel = &Find("LoadingPanel").AddComponent<LoadingPanel>();
    progressPanel = &Find("ProgressPanel").AddComponent<ProgressPanel>();
    battlePanel = &Find("BattlePanel").AddComponent<BattlePanel>();
    timeNoticePanel = &Find("TimeNoticePanel").AddComponent<TimeNoticePanel>();
    UINoticeTip::Instance().SetUIGameObject(Find("UINoticeTip"));
}

}  // namespace skirmish
