/*
 * Passes each message through one sequence in Dispatch: record it, let an override or the rule
 * answer, let tamper change the answer, then send it or keep it back. Overrides and holds are
 * keyed by route and last until Restore or Release.
 */
#include "venue/Switchboard.h"

#include "platform/core/EngineLog.h"

namespace skirmish::venue {

std::vector<Json> Switchboard::Received(std::string_view route) const {
    std::vector<Json> bodies;
    for (const auto& [itsRoute, body] : received) {
        if (itsRoute == route) bodies.push_back(body);
    }
    return bodies;
}

std::vector<std::string> Switchboard::ReceivedRoutes() const {
    std::vector<std::string> routes;
    routes.reserve(received.size());
    for (const auto& message : received) routes.push_back(message.first);
    return routes;
}

void Switchboard::Override(const std::string& route, Json reply) {
    OverrideWith(route, [reply = std::move(reply)](const Json&) { return reply; });
}

void Switchboard::Release(const std::string& route) {
    // Takes the route out of the map before sending, so a message dispatched from inside a reply
    // is not added to the list being walked.
    const auto waiting = held.extract(route);
    if (!waiting) return;
    for (const auto& send : waiting.mapped()) send();
}

int Switchboard::HeldCount() const {
    std::size_t count = 0;
    for (const auto& [route, waiting] : held) count += waiting.size();
    return static_cast<int>(count);
}

void Switchboard::Dispatch(const std::string& route, const Json& body, const Rule& rule, Reply reply) {
    if (recording) received.emplace_back(route, body);
    Json answer;
    try {
        const auto replacement = overrides.find(route);
        // Runs a copy, because an override may restore or replace its own route while it runs. A
        // throw leaves the answer null.
        answer = replacement != overrides.end() ? Rule(replacement->second)(body) : rule(body);
    } catch (const std::exception& failure) {
        EngineLog::Write(LogLevel::Warning, "venue: " + route + " refused: " + failure.what());
    }
    if (tamper) tamper(route, answer);
    // The rule has already run, so a hold delays the reply but not its effects.
    if (const auto waiting = held.find(route); waiting != held.end()) {
        waiting->second.emplace_back([reply = std::move(reply), answer] { reply(answer); });
    } else {
        reply(answer);
    }
}

}  // namespace skirmish::venue
