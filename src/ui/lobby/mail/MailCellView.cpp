/*
 * Turns a mail record into a typed value and draws it as a row. SetData keeps the mail as well as
 * showing it, because a later click sends out the kept copy.
 */
#include "ui/lobby/mail/MailCellView.h"

#include "framework/Utils.h"
#include "framework/ui/UIEvents.h"

namespace skirmish {
namespace {

const char* StateText(MailState state) {
    switch (state) {
        case MailState::Deleted: return "删除";
        case MailState::Read: return "已读";
        case MailState::Unread: return "未读";
    }
    // Reached by a number outside the enum, which the cast in FromRecord lets through; a 7 gives
    // an empty state label.
    return "";
}

}  // namespace

MailCellViewData MailCellViewData::FromRecord(const Json& record) {
    // The state number follows the order of the enum: 0 is deleted, 1 read, 2 unread. isOpen stays
    // false until the panel puts the mail in its pane.
    return {.id = Utils::GetJsonString(record, "_id"),
            .title = Utils::GetJsonString(record, "title"),
            .sender = Utils::GetJsonString(record, "sender"),
            .createAt = Utils::GetJsonString(record, "createAt"),
            .content = Utils::GetJsonString(record, "content"),
            .state = static_cast<MailState>(Utils::GetJsonInt(record, "state"))};
}

void MailCellView::OnCreate() { Button(Object()).OnClick(this, &MailCellView::Call); }

void MailCellView::SetData(const MailCellViewData& mail) {
    data = mail;
    Find<Label>("Title").SetText(mail.title);
    Find<Label>("Sender").SetText(mail.sender);
    Find<Label>("Time").SetText(mail.createAt);
    Find<Label>("State").SetText(StateText(mail.state));
    Object().Set("unread", mail.state == MailState::Unread);
    Object().Set("highlighted", mail.isOpen);
}

// A copy, because the receiver refills this row.
void MailCellView::Call() const { Fire(UIEvents::OnMailSelect, Group::UI, MailCellViewData(data)); }

}  // namespace skirmish
