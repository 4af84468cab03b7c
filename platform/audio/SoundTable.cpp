/*
 * Turns the JSON text of a sound table into a list of entries and finds entries by id. Parse
 * returns nothing when the text as a whole is unusable, but a bad entry costs just itself: it adds
 * a line to the errors and the loop goes on. Parse also calls Find on the half-built table to
 * catch repeated ids.
 */
#include "platform/audio/SoundTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/JsonText.h"

namespace platform {

std::optional<SoundTable> SoundTable::Parse(std::string_view text, std::string_view fileName, std::vector<std::string>& errors) {
    const std::string file(fileName);
    nlohmann::json j;
    std::string error;
    if (!ParseJson(text, j, error)) {
        errors.push_back("The sound table " + file + " is not valid JSON: " + error);
        return std::nullopt;
    }
    // Only an object is searched by key; for other JSON the test below stops at is_object before
    // it uses the iterator.
    auto list = j.is_object() ? j.find("sounds") : j.end();
    if (!j.is_object() || list == j.end() || !list->is_array()) {
        errors.push_back("The sound table " + file + " has no \"sounds\" list");
        return std::nullopt;
    }
    SoundTable table;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        const std::string where = "The sound table " + file + ", entry " + std::to_string(i);
        if (!e.is_object() || !e.contains("id") || !e["id"].is_string() || e["id"].get<std::string>().empty()) {
            errors.push_back(where + ": no id");
            continue;
        }
        SoundEntry s;
        s.id = e["id"].get<std::string>();
        if (!e.contains("clip") || !e["clip"].is_string() || e["clip"].get<std::string>().empty()) {
            errors.push_back(where + " (\"" + s.id + "\"): no clip");
            continue;
        }
        // Checked after the clip, so an entry without one does not claim its id and a later
        // complete entry can still take it.
        if (table.Find(s.id) != nullptr) {
            errors.push_back(where + ": the id \"" + s.id + "\" is listed twice; the first entry counts");
            continue;
        }
        s.clip = e["clip"].get<std::string>();
        if (auto v = e.find("volume"); v != e.end() && v->is_number()) s.volume = std::clamp(v->get<float>(), 0.0f, 1.0f);
        if (auto m = e.find("music"); m != e.end() && m->is_boolean()) s.music = m->get<bool>();
        // The default for looping follows music and is set before "loop" is read, so an explicit
        // value wins: music with "loop": false plays once.
        s.loop = s.music;
        if (auto l = e.find("loop"); l != e.end() && l->is_boolean()) s.loop = l->get<bool>();
        table.entries.push_back(std::move(s));
    }
    return table;
}

const SoundEntry* SoundTable::Find(std::string_view id) const {
    for (const auto& e : entries)
        if (e.id == id) return &e;
    return nullptr;
}

}  // namespace platform
