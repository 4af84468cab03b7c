/*
 * Reads the promotion service's JSON replies into records and derives the texts and file names
 * shown or stored from them. Each reply's Read takes the common code and message first, then its
 * own fields through Take or TakeGames. CheckAndFixNullError is a separate step that must follow
 * Read; for replies with game lists it passes through FixGames to each game, filling null games,
 * dropping null resources and decoding names.
 */
#include "outreach/PromotResponseRecords.h"

#include <algorithm>

#include "outreach/PromotDebug.h"
#include "platform/base/Format.h"

namespace Outreach {

namespace {

template <class T>
void Take(const nlohmann::json& in, const char* key, T& out) {
    auto it = in.find(key);
    // A missing or null field leaves `out` untouched, so the member's default survives. `get`
    // throws when the value has the wrong kind, which ends the whole read.
    if (it != in.end() && !it->is_null()) out = it->get<T>();
}

void TakeGames(const nlohmann::json& in, const char* key, PromotGameList& out) {
    auto it = in.find(key);
    if (it == in.end() || it->is_null()) return;
    out.clear();
    for (const auto& one : it->get_ref<const nlohmann::json::array_t&>()) {
        auto game = std::make_shared<PromotResponseBodyGameInfoAndResource>();
        // A null entry still adds a default game, so the list keeps the length and order of the
        // reply.
        if (!one.is_null()) game->Read(one);
        out.push_back(std::move(game));
    }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is not scanned again:
    // "&amp;amp;" becomes "&amp;" in one call. `from` must not be empty, since an empty text is
    // found at every position and the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void FixGames(PromotGameList& games) {
    // A null entry in the list stands for a game the service left empty.
    for (auto& game : games) {
        if (!game) game = std::make_shared<PromotResponseBodyGameInfoAndResource>();
        game->CheckAndFixNullError();
    }
}

// A piece of a file name that stays inside the cache folder: no separators, no "..", nothing
// outside printable ASCII.
bool IsPlainNamePiece(std::string_view piece) {
    // Single dots are allowed by the character test below, so a double dot needs its own test. An
    // empty piece passes both.
    if (piece.find("..") != std::string_view::npos) return false;
    return std::all_of(piece.begin(), piece.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    });
}

}  // namespace

void PromotResponseBodyMessage::Read(const nlohmann::json& in) {
    Take(in, "code", code);
    Take(in, "msg", msg);
}

void PromotResponseBodyPromotFlag::Read(const nlohmann::json& in) {
    PromotResponseBodyMessage::Read(in);
    Take(in, "enable_promote_other", enable_promote_other);
    Take(in, "account_url", account_url);
    Take(in, "game_url", game_url);
}

void PromotResponseBodyResourceInfo::Read(const nlohmann::json& in) {
    Take(in, "resource_id", resource_id);
    auto it = in.find("resource_type");
    // The number is cast without a range check, so the field can hold a value the enum doesn't
    // name.
    if (it != in.end() && !it->is_null()) resource_type = static_cast<PromotResourceType>(it->get<int>());
    Take(in, "name", name);
    Take(in, "size", size);
    Take(in, "md5", md5);
    Take(in, "url", url);
}

std::string PromotResponseBodyResourceInfo::GetCacheFileName() const {
    // Only the part from the last dot is kept: type 2, id "a17" and name "banner.v2.png" give
    // "2_a17.png", while the name "cover" gives "2_a17cover".
    const auto dot = name.rfind('.');
    const std::string tail = dot == std::string::npos ? name : name.substr(dot);
    // The id needs its own empty test because IsPlainNamePiece accepts an empty piece.
    if (resource_id.empty() || !IsPlainNamePiece(resource_id) || !IsPlainNamePiece(tail)) return "";
    return std::to_string(static_cast<int>(resource_type)) + "_" + resource_id + tail;
}

std::string PromotResponseBodyResourceInfo::ToString() const {
    return "(" + resource_id + "," + NameOf(resource_type) + "," + url + ")";
}

std::string PromotResponseBodyResourceInfo::Info() const { return "(" + name + "," + size + "," + NameOf(resource_type) + ")"; }

void PromotResponseBodyGameInfo::Read(const nlohmann::json& in) {
    Take(in, "name", name);
    Take(in, "game_id", game_id);
    Take(in, "price", price);
    Take(in, "url", url);
    Take(in, "interstitial", interstitial);
    Take(in, "install", install);
    Take(in, "rating_value", rating_value);
    Take(in, "rating_count", rating_count);
}

std::string PromotResponseBodyGameInfo::ToString() const { return game_id + ", " + name + ", " + url; }

std::string PromotResponseBodyGameInfo::GetRatingValueShowString() const {
    return "(" + platform::Format::ToString(rating_value, "F1") + ")";
}

std::string PromotResponseBodyGameInfo::GetRatingCountShowString() const {
    return rating_count.empty() ? "" : "(" + rating_count + ")";
}

std::string PromotResponseBodyGameInfo::GetInstallCountShowString() const {
    if (install.empty()) return "";
    std::string shown = install;
    // A range shows only its lower end: "1,000 - 5,000" gives "(1,000)". A text without a dash is
    // shown as it is, untrimmed.
    if (const auto dash = install.find('-'); dash != std::string::npos) {
        shown = install.substr(0, dash);
        const auto first = shown.find_first_not_of(" \t\r\n");
        const auto last = shown.find_last_not_of(" \t\r\n");
        // With nothing but blanks before the dash, `first` is npos and `substr` would throw, hence
        // the test.
        shown = first == std::string::npos ? "" : shown.substr(first, last - first + 1);
    }
    return "(" + shown + ")";
}

void PromotResponseBodyGameInfoAndResource::Read(const nlohmann::json& in) {
    PromotResponseBodyGameInfo::Read(in);
    auto it = in.find("resources");
    if (it == in.end() || it->is_null()) return;
    resources.clear();
    for (const auto& one : it->get_ref<const nlohmann::json::array_t&>()) {
        auto resource = std::make_shared<PromotResponseBodyResourceInfo>();
        // A null entry stays in the list as a default resource; its empty id makes
        // GetCacheFileName return "".
        if (!one.is_null()) resource->Read(one);
        resources.push_back(std::move(resource));
    }
}

std::string PromotResponseBodyGameInfoAndResource::ToString() const {
    return PromotResponseBodyGameInfo::ToString() + " " + std::to_string(resources.size());
}

PromotResourceRef PromotResponseBodyGameInfoAndResource::GetResource(PromotResourceType type, bool logTargetTypeError) const {
    if (resources.empty()) {
        PromotDebug::PrintMessage(name + " Empty Resource List, Require " + NameOf(type));
        return nullptr;
    }
    for (const auto& resource : resources)
        if (resource && resource->resource_type == type) return resource;
    if (logTargetTypeError) PromotDebug::PrintMessage(name + " Not Find Target Resource type " + NameOf(type));
    return nullptr;
}

void PromotResponseBodyGameInfoAndResource::CheckAndFixNullError() {
    if (name.find("&amp;") != std::string::npos) ReplaceAll(name, "&amp;", "&");
    // The remaining resources keep their order, which GetResource relies on when it returns the
    // first of a type.
    resources.erase(std::remove(resources.begin(), resources.end(), nullptr), resources.end());
}

void PromotResponseBodyOnPromotGames::Read(const nlohmann::json& in) {
    PromotResponseBodyMessage::Read(in);
    TakeGames(in, "inner_games", inner_games);
    TakeGames(in, "ext_games", ext_games);
}

void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
    FixGames(inner_games);
    FixGames(ext_games);
}

void PromotResponseBodyUnPromotGames::Read(const nlohmann::json& in) {
    PromotResponseBodyMessage::Read(in);
    TakeGames(in, "games", games);
}

void PromotResponseBodyUnPromotGames::CheckAndFixNullError() { FixGames(games); }

void PromotResponseBodyAdditionPromotGames::Read(const nlohmann::json& in) {
    PromotResponseBodyMessage::Read(in);
    TakeGames(in, "results", results);
}

// The base version does nothing, so a reply type that carries games must override it, or null
// games and encoded names would reach the caller.
void PromotResponseBodyAdditionPromotGames::CheckAndFixNullError() { FixGames(results); }

}  // namespace Outreach
