#pragma once
// What the promotion service answers. A game record is shared: the manager's lists, the
// download loaders and the views all hold the same record, and when the manager replaces a
// game's resources in place every holder sees them.
//
// Reading fills the fields present in the text; the others keep their defaults (empty lists
// included, also for a field the text gives as null). A value of the wrong kind makes the whole
// reply unreadable.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "outreach/PromotTypes.h"

namespace Outreach {

struct PromotResponseBodyMessage {
    std::string code;
    std::string msg;

    virtual ~PromotResponseBodyMessage() = default;
    virtual std::string ToString() const { return ResponeState(); }
    // Repairs what a reply may leave out before the reply reaches its caller.
    virtual void CheckAndFixNullError() {}
    virtual void Read(const nlohmann::json& in);

    // "{code,msg}"
    std::string ResponeState() const { return "{" + code + "," + msg + "}"; }
    static const char* FullName() { return "Outreach::PromotResponseBodyMessage"; }
};

struct PromotResponseBodyPromotFlag : PromotResponseBodyMessage {
    bool enable_promote_other = false;
    std::string account_url;
    std::string game_url;
    void Read(const nlohmann::json& in) override;
    static const char* FullName() { return "Outreach::PromotResponseBodyPromotFlag"; }
};

struct PromotResponseBodyResourceInfo {
    std::string resource_id;
    PromotResourceType resource_type = PromotResourceType::Icon;
    std::string name;
    std::string size;
    std::string md5;
    std::string url;

    void Read(const nlohmann::json& in);
    // The cache file's name: type number, "_", id, then the name's extension (the whole name when
    // it has no "."). "" when the id or the name would reach outside the cache folder or is not a
    // plain file name.
    std::string GetCacheFileName() const;
    std::string ToString() const;
    std::string Info() const;
};

using PromotResourceRef = std::shared_ptr<PromotResponseBodyResourceInfo>;

struct PromotResponseBodyGameInfo {
    std::string name;
    std::string game_id;
    std::string price;
    std::string url;
    bool interstitial = false;
    std::string install;
    double rating_value = 0.0;
    std::string rating_count;

    virtual ~PromotResponseBodyGameInfo() = default;
    virtual void Read(const nlohmann::json& in);
    virtual std::string ToString() const;

    std::string GetRatingValueShowString() const;
    std::string GetRatingCountShowString() const;
    std::string GetInstallCountShowString() const;
    bool IsFreeDownload() const { return price.empty(); }
};

struct PromotResponseBodyGameInfoAndResource : PromotResponseBodyGameInfo {
    std::vector<PromotResourceRef> resources;

    void Read(const nlohmann::json& in) override;
    std::string ToString() const override;
    // The first resource of the type, else null. An empty list always logs what was asked for;
    // a missing type only with `logTargetTypeError`.
    PromotResourceRef GetResource(PromotResourceType resource_type, bool logTargetTypeError = true) const;
    void CheckAndFixNullError();
};

using PromotGameRef = std::shared_ptr<PromotResponseBodyGameInfoAndResource>;
using PromotGameList = std::vector<PromotGameRef>;

struct PromotResponseBodyOnPromotGames : PromotResponseBodyMessage {
    PromotGameList inner_games;
    PromotGameList ext_games;
    void Read(const nlohmann::json& in) override;
    void CheckAndFixNullError() override;
    static const char* FullName() { return "Outreach::PromotResponseBodyOnPromotGames"; }
};

struct PromotResponseBodyUnPromotGames : PromotResponseBodyMessage {
    PromotGameList games;
    void Read(const nlohmann::json& in) override;
    void CheckAndFixNullError() override;
    static const char* FullName() { return "Outreach::PromotResponseBodyUnPromotGames"; }
};

struct PromotResponseBodyAdditionPromotGames : PromotResponseBodyMessage {
    PromotGameList results;
    void Read(const nlohmann::json& in) override;
    void CheckAndFixNullError() override;
    static const char* FullName() { return "Outreach::PromotResponseBodyAdditionPromotGames"; }
};

}  // namespace Outreach
