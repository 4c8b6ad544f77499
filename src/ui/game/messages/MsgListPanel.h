#pragma once

#include "framework/ui/RecyclingList.h"

namespace skirmish {

class MsgCellView : public BehaviorBase {
public:
    void SetData(const std::string& msgText) const { Find<Label>("Content").SetText(msgText); }
};

using MsgListScrollerController = RecyclingList<MsgCellView, std::string>;

/// The message log: every line of the match, with the newest in view.
class MsgListPanel : public BehaviorBase {
private:
    void OnCreate() override;
    void OnMsg(MsgTextType, const std::string& text) { OnHitMsg(text); }
    void OnHitMsg(const std::string& text);

    MsgListScrollerController* controller = nullptr;
};

}  // namespace skirmish
