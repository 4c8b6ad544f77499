#pragma once

#include "framework/BehaviorBase.h"
#include "framework/GameTypes.h"

namespace skirmish {

/// The message line below the banner. A message that replaces another gets only the rest of that one's time.
class GameMsgPanel : public BehaviorBase {
public:
    void HideMsg();

private:
    void OnCreate() override;
    void OnMsg(MsgTextType kind, const std::string& text);

    Label gameMsgText;
    QColor plainColor;
    Timer showing{this};
};

}  // namespace skirmish
