#pragma once

#include "framework/BehaviorBase.h"
#include "platform/core/Json.h"

namespace skirmish {

enum class MailState { Deleted, Read, Unread };

struct MailCellViewData {
    static MailCellViewData FromRecord(const Json& record);

    std::string id;
    std::string title;
    std::string sender;
    std::string createAt;
    std::string content;
    MailState state = MailState::Deleted;
    bool isOpen = false;  ///< in the reading pane
};

/// One row of the mail list. A click announces its mail with UIEvents::OnMailSelect.
class MailCellView : public BehaviorBase {
public:
    void SetData(const MailCellViewData& mail);

private:
    void OnCreate() override;
    void Call() const;

    MailCellViewData data;
};

}  // namespace skirmish
