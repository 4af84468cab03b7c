/*
 * Fills a PromotionServer with a small made-up catalog. Icons are drawn in memory, registered as
 * served files and described by JSON records that link to them, and those records go into the
 * replies set for each path. The links contain the server's port, so the server must already be
 * running when ServeCatalog is called. Later calls with the same paths or file names replace the
 * earlier replies.
 */
#include "tools/promoserver/Catalog.h"

#include <nlohmann/json.hpp>

#include "platform/net/Digest.h"
#include "platform/render/Texture2D.h"

namespace promoserver {

// Paints each pixel in layers, where a later test overrides an earlier one: gradient, disc, road,
// then dashes.
std::vector<std::uint8_t> GameIcon(const platform::Color& top, const platform::Color& bottom) {
    platform::Texture2D picture(128, 128, platform::TextureFormat::RGBA32, false);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // Runs from 0 at y = 0, the bottom colour, to exactly 1 at y = 127, the top colour.
            const float k = static_cast<float>(y) / 127.0f;
            platform::Color c(bottom.r + (top.r - bottom.r) * k, bottom.g + (top.g - bottom.g) * k, bottom.b + (top.b - bottom.b) * k, 1.0f);
            const float dx = static_cast<float>(x) - 64.0f, dy = static_cast<float>(y) - 74.0f;
            // The disc covers about y = 48 to 100, so it stays clear of the road below it.
            if (dx * dx + dy * dy < 26.0f * 26.0f) c = platform::Color(1, 1, 1, 1);
            // The bounds are exclusive: the road fills rows 15 to 29 and its dashes rows 21 to 23.
            // Dashes are 12 pixels on and 12 off, starting at x = 0, and the last one is cut to 8
            // pixels by the edge.
            if (y < 30 && y > 14) c = platform::Color(0.15f, 0.15f, 0.18f, 1);
            if (y < 24 && y > 20 && (x / 12) % 2 == 0) c = platform::Color(1, 0.9f, 0.3f, 1);
            picture.SetPixel(x, y, c);
        }
    return picture.EncodeToPNG();
}

namespace {

std::string Md5(const std::vector<std::uint8_t>& bytes) { return platform::Digest::Hex(*platform::Digest::MD5(bytes)); }

// Registers the bytes and describes them in one step, so the size and MD5 in the record match what
// the link serves. The size is sent as text.
nlohmann::json Resource(PromotionServer& server, const std::string& id, int type, const std::string& file, const std::vector<std::uint8_t>& bytes) {
    server.AddResource(file, bytes);
    return {{"resource_id", id}, {"resource_type", type}, {"name", file}, {"size", std::to_string(bytes.size())}, {"md5", Md5(bytes)},
            {"url", server.ResourceUrl(file)}};
}

// The id goes into resource ids, file names and the store link, so it must be unique: two games
// sharing one would overwrite each other's "/res/<id>.png".
struct Made {
    const char* id;
    const char* name;
    platform::Color top, bottom;
    const char* price;
    double rating;
};

// A null or empty `video` leaves the clip out, so the record then has the icon alone.
nlohmann::json GameRecord(PromotionServer& server, const Made& g, bool interstitial, const std::vector<std::uint8_t>* video) {
    nlohmann::json resources = nlohmann::json::array();
    resources.push_back(Resource(server, std::string(g.id) + "-icon", 0, std::string(g.id) + ".png", GameIcon(g.top, g.bottom)));
    if (video != nullptr && !video->empty()) resources.push_back(Resource(server, std::string(g.id) + "-clip", 4, std::string(g.id) + ".mp4", *video));
    return {{"name", g.name}, {"game_id", g.id}, {"price", g.price}, {"url", std::string("https://store.example/details?id=com.maker.") + g.id},
            {"interstitial", interstitial}, {"install", "100,000 - 500,000"}, {"rating_value", g.rating}, {"rating_count", "2400"},
            {"resources", resources}};
}

// Adds the status fields to the body's top level. The body must be a JSON object, as setting a key
// on an array throws; that is why lists are passed under a name such as "results".
Reply Ok(nlohmann::json body) {
    body["code"] = "0000";
    body["msg"] = "ok";
    return Reply{200, body.dump()};
}

}  // namespace

void ServeCatalog(PromotionServer& server, const std::vector<std::uint8_t>& video) {
    const Made promoted[] = {{"digger", "Digger Rush", {0.95f, 0.6f, 0.15f, 1}, {0.75f, 0.3f, 0.05f, 1}, "", 4.6},
                             {"crane", "Crane City", {0.3f, 0.7f, 0.95f, 1}, {0.1f, 0.3f, 0.7f, 1}, "1.99", 4.1},
                             {"tractor", "Tractor Farm", {0.45f, 0.85f, 0.35f, 1}, {0.15f, 0.5f, 0.15f, 1}, "", 3.8}};
    const Made others[] = {{"bus", "Bus Driver", {0.95f, 0.85f, 0.2f, 1}, {0.7f, 0.55f, 0.05f, 1}, "", 4.0},
                           {"forklift", "Forklift Pro", {0.85f, 0.35f, 0.35f, 1}, {0.55f, 0.1f, 0.1f, 1}, "", 3.9},
                           {"ferry", "Ferry Docks", {0.35f, 0.85f, 0.85f, 1}, {0.05f, 0.45f, 0.5f, 1}, "0.99", 4.3}};
    nlohmann::json inner = nlohmann::json::array();
    // Just the first promoted game is given the clip, and an empty one is dropped in GameRecord.
    for (std::size_t i = 0; i < std::size(promoted); ++i) inner.push_back(GameRecord(server, promoted[i], true, i == 0 ? &video : nullptr));
    nlohmann::json pageOne = nlohmann::json::array();
    for (const Made& g : others) pageOne.push_back(GameRecord(server, g, false, nullptr));

    server.SetReply("/game/promote/enable", Ok({{"enable_promote_other", true}, {"account_url", "https://store.example/store/apps/dev?id=4242"},
                                                {"game_url", "https://store.example/store/apps/details?id=com.truckparking.game"}}));
    server.SetReply("/game/promote/active/list", Ok({{"inner_games", inner}, {"ext_games", nlohmann::json::array()}}));
    // The page is captured by value because the handler runs on the server's threads after this
    // function has returned.
    server.SetHandler("/game/promote/inactive/list", [pageOne](const RecordedRequest& r) {
        // With exceptions turned off, a malformed body parses to a discarded value, which is no
        // object and so gets the empty list.
        const auto body = nlohmann::json::parse(r.body, nullptr, false);
        // The page number is compared as text: {"page":"1"} gets the three other games,
        // {"page":"2"} an empty list that ends the paging.
        const bool first = body.is_object() && body.value("page", "") == "1";
        return Ok({{"games", first ? pageOne : nlohmann::json::array()}});
    });
    server.SetReply("/game/resource/list", Ok({{"results", nlohmann::json::array()}}));
    // These paths need no data back, but without a reply they would answer 404.
    for (const char* path : {"/statistic/game/start", "/statistic/resource/click", "/statistic/resource/show"})
        server.SetReply(path, Ok(nlohmann::json::object()));
}

}  // namespace promoserver
