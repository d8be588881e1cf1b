/*
 * Stamps records with the current time, passes them to the queue and converts them to each
 * destination's form. A wrapper's conversion first goes through CanSkip or PrecheckFields, which
 * checks a record type the first time it is seen and caches the answer, then calls back into the
 * record, whose payload visitors use the text helpers defined here. Each wrapper works on the
 * record that SetLog left in Log and does not own it, so the record must outlive the conversion.
 * With no Log, the conversions give an empty result.
 */
#include "services/analytics/EventLog.h"

#include <cctype>

#include <fmt/chrono.h>

#include "Clock.h"
#include "services/accounts/KyTvkAuthController.h"
#include "services/analytics/EventLogDestinationWrapper.h"
#include "services/analytics/KyEventLogQueueController.h"

namespace Kyr::Mobile::Services {

EventLog::PlayerPayload::PlayerPayload() {
    // The identity is read once, at construction; a later sign-in does not change it. The type
    // checks in EventLogOf build a sample payload, so this also runs there for payloads derived
    // from this one.
    if (!KyTvkAuthController::IsAuthenticated()) return;
    auto* auth = KyTvkAuthController::Instance();
    ouid = auth->CurrentAuthenticationInfo.TvkUser->Id();
    account_age = auth->CurrentAuthenticationInfo.GetTotalPlayTimeS();
}

EventLog::EventLog() : Timestamp{rt::Clock::Current().UtcNow()} {}

void EventLog::HandleAnalyticsEventActionPreRun(rt::services::AnalyticsService::EventAction*& action) {
    // Calling an empty std::function throws, so an unset callback is not added.
    if (action && OnCampaignActionReceived) action->handlers.push_back(OnCampaignActionReceived);
}

bool EventLog::Send() {
    if (!KyEventLogQueueController::HasInstance()) return false;
    return KyEventLogQueueController::Instance()->LogEvent(*this);
}

std::string EventLog::ToString() const {
    std::string out;
    WriteOrbitJson(out, false);
    return out;
}

std::string SnakeToCamel(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    size_t start = 0;
    bool first = true;
    // The inclusive bound still visits an empty last part; start = end + 1 then ends the loop.
    // account_age gives accountAge, and the empty part in a__b adds nothing.
    while (start <= name.size()) {
        size_t end = name.find('_', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (first) {
            out.append(part);
            first = false;
        } else if (!part.empty()) {
            // Digits are not lower case, so a part made of digits and capitals is kept as written:
            // level_ID gives levelID.
            bool allCaps = true;
            for (char c : part) allCaps = allCaps && !std::islower(static_cast<unsigned char>(c));
            if (allCaps) {
                out.append(part);
            } else {
                out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(part[0]))));
                for (char c : part.substr(1))
                    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            }
        }
        start = end + 1;
    }
    return out;
}

void AppendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (char ch : text) {
        // As a signed char, a UTF-8 byte above 0x7F would be negative and pass the 0x20 test
        // below; unsigned, it is copied unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            default:
                if (c < 0x20) {
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", c);
                } else {
                    out.push_back(ch);
                }
        }
    }
    out.push_back('"');
}

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out.append("null");  // JSON has no infinities
        return;
    }
    // Only text added from here on is searched, since out may already hold a '.' or an 'e'. 3
    // becomes 3.0, while 1e+20 stays as it is.
    const size_t start = out.size();
    fmt::format_to(std::back_inserter(out), "{}", value);
    if (out.find_first_of(".e", start) == std::string::npos) out.append(".0");
}

std::string IsoDateTime(const EventDateTime& time) {
    // floor rounds down even before 1970, which keeps the millisecond part within 0 to 999: one
    // millisecond before the epoch gives 1969-12-31T23:59:59.999Z.
    auto ms = std::chrono::floor<std::chrono::milliseconds>(time.utc);
    auto seconds = std::chrono::floor<std::chrono::seconds>(ms);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", seconds, (ms - seconds).count());
}

std::shared_ptr<orbit::EventLog::CustomEvent> EventLogOrbitWrapper::Serialize() {
    if (!Log) return nullptr;
    const std::string payload = PayloadToJson();
    return orbit::NewProxy<orbit::EventLog::CustomEvent>(EventType(), Log->Timestamp.utc, payload);
}

std::string EventLogOrbitWrapper::PayloadToJson() {
    if (!Log) return {};
    const bool plain = CanSkip();
    SerializeBuffer.clear();
    Log->WriteOrbitJson(SerializeBuffer, !plain);
    return SerializeBuffer;
}

std::string EventLogAnalyticsServiceWrapper::EventType() const {
    return Log ? SnakeToCamel(Log->EventType()) : std::string();
}

rt::services::AnalyticsService::RecordedEvent EventLogAnalyticsServiceWrapper::Serialize() {
    if (!Log) return {};
    const bool skip = CanSkip();
    return {EventType(), Log->AnalyticsParameters(skip)};
}

std::string EventLogAnalyticsServiceWrapper::PayloadToJson() {
    if (!Log) return {};
    return Log->AnalyticsParameters(CanSkip()).dump();
}

std::map<std::string, std::string> EventLogAttributionWrapper::Serialize() {
    if (!Log) return {};
    // Called for its error logging alone: the cached answer is not used, because AttributionValues
    // has a single form.
    PrecheckFields();
    return Log->AttributionValues();
}

std::string EventLogAttributionWrapper::PayloadToJson() {
    rt::Log::Error("PayloadToJson is unsupported for Attribution.");
    return {};
}

}  // namespace Kyr::Mobile::Services
