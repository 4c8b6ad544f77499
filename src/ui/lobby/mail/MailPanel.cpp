/*
 * Shows a list of mails beside the text of one. The first showing copies them from the data store,
 * and from then on the panel changes its own copy as the service accepts reads and deletions. A
 * row's click arrives as an event. Both handlers wait for the service, during which the list may
 * change, so they look their mail up by id afterwards.
 */
#include "ui/lobby/mail/MailPanel.h"

#include "battle/PlayerManager.h"
#include "framework/ui/UIEvents.h"
#include "net/web/GameDataManager.h"
#include "net/web/GameWebService.h"

namespace skirmish {
namespace {

constexpr float kRowHeight = 160;

}  // namespace

void MailPanel::OnCreate() {
    Find<Button>("MenuPanel/Back").OnClick(this, [this] { SetActive(false); });
    Find<Button>("Mail/Content/Del").OnClick(this, &MailPanel::OnDel);
    list = &Find("Mail/List/Scroller")
                .AddComponent<MailListScrollerController>("UI/Prefabs/Mail/MailCell.prefab", kRowHeight);
    Subscribe(UIEvents::OnMailSelect, Group::UI, &MailPanel::OnMailSelect);
}

void MailPanel::OnShow() {
    // The exchange returns the former value: false at the first showing, which fills the list, and
    // true at later ones, which keep it.
    if (std::exchange(filled, true)) return;
    for (const Json& record : GameDataManager::Instance().mails) {
        Guarded([&] {
            auto mail = MailCellViewData::FromRecord(record);
            // Read and unread mails are above Deleted, which is 0; negative numbers are dropped
            // with it.
            if (mail.state > MailState::Deleted) list->records.push_back(std::move(mail));
        });
    }
    ShowDefault();
}

Task<> MailPanel::OnMailSelect(MailCellViewData mail) {
    // Set before the wait, so that a deletion pressed during it already aims at this mail.
    curItemId = mail.id;
    Find("Mail/Content/Del").SetEnabled(true);
    ShowInPane(mail);

    const Json reply =
        co_await GameWebService::Instance().readMail({{"id", mail.id}, {"userId", PlayerManager::Instance().userId}});
    if (!WebReply::IsOk(reply)) co_return;
    // An iterator taken before the wait could dangle by now, and the mail may have been deleted,
    // in which case no row is changed.
    if (const auto row = FindMail(mail.id); row != list->records.end()) row->state = MailState::Read;
    list->ReloadData();
}

Task<> MailPanel::OnDel() {
    // A copy, because a click during the wait changes curItemId, while the row to remove is still
    // the one asked for.
    const std::string id = curItemId;
    if (id.empty()) co_return;
    const Json reply =
        co_await GameWebService::Instance().delMail({{"mailId", id}, {"userId", PlayerManager::Instance().userId}});
    if (!WebReply::IsOk(reply)) co_return;
    if (const auto row = FindMail(id); row != list->records.end()) list->records.erase(row);
    list->ReloadData();
    // A mail opened meanwhile stays in the pane, or the next press would delete one that is not on display.
    if (FindMail(curItemId) == list->records.end() || curItemId == id) ShowDefault();
}

void MailPanel::ShowDefault() {
    MailCellViewData none;
    none.content = "无邮件";
    Find("Mail/Content/Del").SetActive(!list->records.empty());
    ShowInPane(list->records.empty() ? none : list->records.front());
}

void MailPanel::ShowInPane(const MailCellViewData& mail) {
    Find<Label>("Mail/Content/Title").SetText(mail.title);
    Find<Label>("Mail/Content/Content").SetText(mail.content);
    // Sets the flag on the matching row and clears it on the others, so the former mark needs no
    // tracking.
    for (auto& row : list->records) row.isOpen = row.id == mail.id;
    list->RefreshCellViews();
}

std::vector<MailCellViewData>::iterator MailPanel::FindMail(const std::string& id) {
    return std::ranges::find(list->records, id, &MailCellViewData::id);
}

}  // namespace skirmish
