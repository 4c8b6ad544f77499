/*
 * Sorts a sign-in reply into accepted or refused, with null taken as a network failure.
 */
#include "ui/lobby/account/AccountReply.h"

#include "framework/Logger.h"
#include "framework/ui/UINoticeTip.h"
#include "net/web/WebReply.h"

namespace skirmish {

bool AcceptAccountReply(const Json& reply, const std::string& logPrefix, std::optional<int> alsoAccepted) {
    if (!reply.is_null()) {
        Logger::Log(logPrefix + Utils::WithoutNames(reply));
        // An empty alsoAccepted equals no code, so then only an OK reply passes.
        if (WebReply::IsOk(reply) || WebReply::CodeOf(reply) == alsoAccepted) return true;
    }
    UINoticeTip::Instance().ShowOneButtonTip("注意", reply.is_null() ? "网络错误" : WebReply::FailureText(reply));
    return false;
}

}  // namespace skirmish
