#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace tavo::inline TavoPell::inline Services::inline Analytics {

// What the analytics endpoint gets, by name.

enum class LaunchSource { other, app_icon, notification };
enum class Platforms { E, I, A, AM };
enum class Products { lomira };
enum class EventContext {
    session_start,
    session_end,
    main_menu,
    section,
    section_melody,
    section_sounds,
    section_lullabies,
    section_instruments,
    section_games,
    section_piano_keys,
};
enum class EventTyp { click, open, close, request, finish, popup_close, popup_open, callback };

std::string_view NameOf(LaunchSource value);
std::string_view NameOf(Platforms value);
std::string_view NameOf(Products value);
std::string_view NameOf(EventContext value);
std::string_view NameOf(EventTyp value);

/// Texts by name, in the order in which they were added.
using Payload = nlohmann::ordered_map<std::string, std::string>;

/// The start of a session, with what the app tells of itself in `pl`.
struct SessionStartEventData {
    SessionStartEventData(std::string_view id, std::string_view eventType, std::string_view context,
                          std::string_view product, std::string_view idiom, std::string_view platform,
                          std::string_view launchSource, std::string_view appVer, int buildVersion,
                          std::int64_t startTime, int launchesCount, std::string_view abVariant);

    std::string si;
    std::string src;
    std::string de;
    std::string st;
    std::string ctx;
    std::string tp;
    std::int64_t ts = 0;  ///< Unix seconds
    Payload pl;
};

/// The end of a session; its `pl` is always empty.
struct SessionEndEventData {
    SessionEndEventData(std::string_view sessionID, std::string_view eventType, std::string_view context,
                        std::int64_t endTime, std::string_view source, std::string_view platform,
                        std::string_view device);

    std::string si;
    std::string src;
    std::string de;
    std::string st;
    std::string ctx;
    std::string tp;
    std::int64_t ts = 0;  ///< Unix seconds
    Payload pl;
};

/// The members in the order of the fields; a text that holds nothing is written as null.
void to_json(nlohmann::ordered_json& json, const SessionStartEventData& event);
void to_json(nlohmann::ordered_json& json, const SessionEndEventData& event);

}  // namespace tavo::inline TavoPell::inline Services::inline Analytics
