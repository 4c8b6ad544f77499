#pragma once

#include "framework/ui/RecyclingList.h"
#include "ui/lobby/mail/MailCellView.h"

namespace skirmish {

using MailListScrollerController = RecyclingList<MailCellView, MailCellViewData>;

/// The mails that the lobby fetched as it loaded, beside a reading pane. Reads and deletions go to the web service,
/// and show here once it has accepted them.
class MailPanel : public BehaviorBase {
    void OnCreate() override;
    void OnShow() override;

    Task<> OnMailSelect(MailCellViewData mail);
    Task<> OnDel();

    void ShowDefault();
    void ShowInPane(const MailCellViewData& mail);
    std::vector<MailCellViewData>::iterator FindMail(const std::string& id);

    MailListScrollerController* list = nullptr;
    std::string curItemId;  // the mail last clicked, which is the one to delete
    bool filled = false;
};

}  // namespace skirmish
