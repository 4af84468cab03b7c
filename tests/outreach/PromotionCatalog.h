#pragma once
// Made-up games for the loopback promotion service: game records with their resources, the
// resource files served by the service (tiny PNG pictures we draw, or plain bytes for videos),
// and the service's default answers to every path.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "outreach/ServerConnector.h"
#include "platform/base/Color.h"
#include "platform/net/Digest.h"
#include "platform/render/Texture2D.h"
#include "tools/promoserver/PromotionServer.h"

namespace outreachtest {

struct GameSpec {
    std::string id;
    std::vector<Outreach::PromotResourceType> types{Outreach::PromotResourceType::Icon};
    bool interstitial = false;
    std::string price;
    std::string package;  // the store link's package; "com.maker.<id>" when empty
};

// A 4 x 4 picture of one colour, as PNG bytes.
inline std::vector<std::uint8_t> PngBytes(const platform::Color& colour) {
    platform::Texture2D picture(4, 4, platform::TextureFormat::RGBA32, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, colour);
    return picture.EncodeToPNG();
}

inline std::string Md5Of(const std::vector<std::uint8_t>& bytes) { return platform::Digest::Hex(*platform::Digest::MD5(bytes)); }

// The record of one game; its files are served by `server` under "/res/".
inline nlohmann::json Game(promoserver::PromotionServer& server, const GameSpec& spec) {
    nlohmann::json resources = nlohmann::json::array();
    int n = 0;
    for (auto type : spec.types) {
        const std::string rid = spec.id + "r" + std::to_string(n++);
        const bool video = type == Outreach::PromotResourceType::ShortVideo;
        const std::string file = rid + (video ? ".mp4" : ".png");
        std::vector<std::uint8_t> bytes = video ? std::vector<std::uint8_t>(64, static_cast<std::uint8_t>(n)) : PngBytes(platform::Color(0.2f * n, 0.5f, 0.8f, 1.0f));
        server.AddResource(file, bytes);
        resources.push_back({{"resource_id", rid}, {"resource_type", static_cast<int>(type)}, {"name", file},
                             {"size", std::to_string(bytes.size())}, {"md5", Md5Of(bytes)}, {"url", server.ResourceUrl(file)}});
    }
    const std::string package = spec.package.empty() ? "com.maker." + spec.id : spec.package;
    return {{"name", "Game " + spec.id}, {"game_id", spec.id}, {"price", spec.price}, {"url", "https://store.example/details?id=" + package},
            {"interstitial", spec.interstitial}, {"install", "1,000 - 5,000"}, {"rating_value", 4.5}, {"rating_count", "120"},
            {"resources", resources}};
}

inline std::string Ok(nlohmann::json body) {
    body["code"] = "0000";
    body["msg"] = "ok";
    return body.dump();
}

// Answers for the switch (on), the statistics, and empty lists.
inline void DefaultReplies(promoserver::PromotionServer& server) {
    using Outreach::ServerConnector;
    server.SetReply(ServerConnector::getGamePromotFlagAPI,
                    {200, Ok({{"enable_promote_other", true}, {"account_url", "https://store.example/store/apps/dev?id=42"},
                              {"game_url", "https://store.example/store/apps/details?id=com.truckparking.game"}})});
    server.SetReply(ServerConnector::getPromotGameListAPI, {200, Ok({{"inner_games", nlohmann::json::array()}})});
    server.SetReply(ServerConnector::getUnPromotGameListAPI, {200, Ok({{"games", nlohmann::json::array()}})});
    server.SetReply(ServerConnector::getGameResourceListAPI, {200, Ok({{"results", nlohmann::json::array()}})});
    for (const char* path : {ServerConnector::sendGameStartEventApi, ServerConnector::sendResourceClickEventApi,
                             ServerConnector::sendResourceDisplayedEventApi})
        server.SetReply(path, {200, Ok(nlohmann::json::object())});
}

// Pages of other games: page N (from 1) answers pages[N-1], past the end an empty page.
inline void PagedOtherGames(promoserver::PromotionServer& server, std::vector<nlohmann::json> pages) {
    server.SetHandler(Outreach::ServerConnector::getUnPromotGameListAPI, [pages](const promoserver::RecordedRequest& r) {
        const int page = std::stoi(nlohmann::json::parse(r.body).at("page").get<std::string>());
        nlohmann::json games = page >= 1 && page <= static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(page - 1)] : nlohmann::json::array();
        return promoserver::Reply{200, Ok({{"games", games}})};
    });
}

}  // namespace outreachtest
