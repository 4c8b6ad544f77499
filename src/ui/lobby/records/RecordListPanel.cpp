/*
 * Loads a dialog's rows whenever it is shown. FetchRecords turns a refused, misshapen or failed
 * reply into an empty array, so Load has one path for all of them. Each load takes a new
 * generation number, and after a wait an outdated one stops adding rows.
 */
#include "ui/lobby/records/RecordListPanel.h"

#include "framework/Logger.h"
#include "net/web/WebReply.h"

namespace skirmish {
namespace {

/// More than a windowful. Making hundreds in one frame would freeze a phone.
constexpr int kRowsPerFrame = 16;

}  // namespace

void RecordListPanel::OnCreate() {
    rows = RowList(Find("FriendListPanel/Viewport/Content"), rowTemplate);
    Find<Button>("CloseBtn").OnClick(this, [this] { SetActive(false); });
}

Task<> RecordListPanel::Load() {
    const int asked = ++generation;
    rows.Clear();
    Find("FriendListPanel/Viewport").Set("contentY", 0);
    Object().Set("loading", true);
    const Json records = co_await FetchRecords();
    // An outdated load leaves the flag alone, since it now belongs to the newer one.
    if (asked == generation) Object().Set("loading", false);

    for (int position = 1; asked == generation && position <= std::ssize(records); ++position) {
        AddCell(records[position - 1], position);
        // With 40 records the pauses follow rows 16 and 32, and the loop condition checks the
        // generation after each.
        if (position % kRowsPerFrame == 0) co_await Delay(Clock::kFixedStep);
    }
}

Task<Json> RecordListPanel::FetchRecords() {
    try {
        const Json reply = co_await Query();
        if (WebReply::IsOk(reply) && reply.at("data").is_array()) co_return reply.at("data");
    } catch (const std::exception& failure) {
        Logger::LogError(failure);
    }
    co_return Json::array();
}

}  // namespace skirmish
