/*
 * Turns the analytics enums into their names and the session events into JSON. The caller converts
 * each enum with NameOf and hands the texts to an event's constructor, which files them under the
 * endpoint's short keys. ToJson then reaches the to_json functions, and both event types go
 * through one shared template, so their members and order stay alike.
 */
#include "shell/services/analytics/EventsData.h"

#include <array>

namespace tavo::inline TavoPell::inline Services::inline Analytics {
namespace {

template <std::size_t count, class Enum>
std::string_view Named(const std::array<std::string_view, count>& names, Enum value) {
    // The enum's value is the index, so each list must follow its enum's order: Platforms::AM is 3
    // and picks the fourth name, "AM". An enumerator added without a name throws std::out_of_range
    // here instead of reading past the array.
    return names.at(static_cast<std::size_t>(value));
}

nlohmann::ordered_json Text(const std::string& text) {
    return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(text);
}

template <class Event>
nlohmann::ordered_json Written(const Event& event) {
    // Made an object explicitly, since a default JSON value is null: a session's end, which has no
    // payload entries, is written with {} and not null.
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    for (const auto& [name, text] : event.pl) {
        payload[name] = Text(text);
    }
    // A list of pairs that each start with a string becomes a JSON object, and the ordered type
    // keeps this order. The time goes in as a number, not as text.
    return {{"si", Text(event.si)},   {"src", Text(event.src)}, {"de", Text(event.de)}, {"st", Text(event.st)},
            {"ctx", Text(event.ctx)}, {"tp", Text(event.tp)},   {"ts", event.ts},       {"pl", payload}};
}

}  // namespace

std::string_view NameOf(LaunchSource value) {
    return Named(std::to_array<std::string_view>({"other", "app_icon", "notification"}), value);
}

std::string_view NameOf(Platforms value) {
    return Named(std::to_array<std::string_view>({"E", "I", "A", "AM"}), value);
}

std::string_view NameOf(Products value) { return Named(std::to_array<std::string_view>({"lomira"}), value); }

std::string_view NameOf(EventContext value) {
    return Named(std::to_array<std::string_view>({"session_start", "session_end", "main_menu", "section",
                                                  "section_melody", "section_sounds", "section_lullabies",
                                                  "section_instruments", "section_games", "section_piano_keys"}),
                 value);
}

std::string_view NameOf(EventTyp value) {
    return Named(std::to_array<std::string_view>(
                     {"click", "open", "close", "request", "finish", "popup_close", "popup_open", "callback"}),
                 value);
}

// The payload holds only texts, so the numbers in it are converted: a build version of 42 is sent
// as "42", while the start time stays a number.
SessionStartEventData::SessionStartEventData(std::string_view id, std::string_view eventType, std::string_view context,
                                             std::string_view product, std::string_view idiom,
                                             std::string_view platform, std::string_view launchSource,
                                             std::string_view appVer, int buildVersion, std::int64_t startTime,
                                             int launchesCount, std::string_view abVariant)
    : si(id),
      src(product),
      de(idiom),
      st(platform),
      ctx(context),
      tp(eventType),
      ts(startTime),
      pl{{"ls", std::string(launchSource)},
         {"av", std::string(appVer)},
         {"bv", std::to_string(buildVersion)},
         {"lc", std::to_string(launchesCount)},
         {"ab", std::string(abVariant)}} {}

// The platform comes before the device here, but after the idiom in the start event's constructor.
// Since these neighbours are all string views, swapped arguments would still compile and land
// under the wrong keys.
SessionEndEventData::SessionEndEventData(std::string_view sessionID, std::string_view eventType,
                                         std::string_view context, std::int64_t endTime, std::string_view source,
                                         std::string_view platform, std::string_view device)
    : si(sessionID), src(source), de(device), st(platform), ctx(context), tp(eventType), ts(endTime) {}

// The JSON library finds this by argument-dependent lookup, so it must stay in the event type's
// namespace.
void to_json(nlohmann::ordered_json& json, const SessionStartEventData& event) { json = Written(event); }

void to_json(nlohmann::ordered_json& json, const SessionEndEventData& event) { json = Written(event); }

}  // namespace tavo::inline TavoPell::inline Services::inline Analytics
