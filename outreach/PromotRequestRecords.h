#pragma once
// What the game sends the promotion service: one JSON object per record, fields in the order
// declared, a base record's fields first. Numbers travel as decimal texts. A record is written
// from its actual type, so a derived record passed as its base still carries its own fields.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "outreach/PromotTypes.h"

namespace Outreach {

class PromotDetailFillItem;

struct PromotRequestBody {
    virtual ~PromotRequestBody() = default;
    virtual void Write(nlohmann::ordered_json& out) const = 0;
};

struct PromotRequestBodyGameKey : PromotRequestBody {
    std::string bundle;
    std::string platform;
    PromotRequestBodyGameKey() = default;
    PromotRequestBodyGameKey(std::string bundle, PromotPlatformType platform);
    void Write(nlohmann::ordered_json& out) const override;
};

struct PromotRequestBodyResourceType : PromotRequestBodyGameKey {
    std::vector<std::string> resource_type;
    PromotRequestBodyResourceType() = default;
    PromotRequestBodyResourceType(std::string bundle, PromotPlatformType platform, const std::vector<PromotResourceType>& types);
    // Fills `list` (cleared first) with the decimal text of each type, in order.
    static void SetResourceTypesJson(std::vector<std::string>& list, const std::vector<PromotResourceType>& types);
    void Write(nlohmann::ordered_json& out) const override;
};

struct PromotRequestBodyResourceTypeAndPage : PromotRequestBodyResourceType {
    std::string page;
    PromotRequestBodyResourceTypeAndPage() = default;
    PromotRequestBodyResourceTypeAndPage(std::string bundle, PromotPlatformType platform, int page,
                                         const std::vector<PromotResourceType>& types);
    void Write(nlohmann::ordered_json& out) const override;
};

struct PromotRequestBodyGameResource : PromotRequestBody {
    std::string game_id;
    std::vector<std::string> resource_type;
    PromotRequestBodyGameResource() = default;
    PromotRequestBodyGameResource(std::string game_id, const std::vector<PromotResourceType>& types);
    PromotRequestBodyGameResource(std::string game_id, std::vector<std::string> types);
    void Write(nlohmann::ordered_json& out) const override;
};

struct PromotRequestBodyGameResourceList : PromotRequestBody {
    std::vector<PromotRequestBodyGameResource> game_ids;
    PromotRequestBodyGameResourceList() = default;
    explicit PromotRequestBodyGameResourceList(const std::vector<PromotRequestBodyGameResource>& games) : game_ids(games) {}
    void Write(nlohmann::ordered_json& out) const override;
};

struct PromotEventBodyClientDevice : PromotRequestBodyGameKey {
    std::string device_id;
    PromotEventBodyClientDevice() = default;
    PromotEventBodyClientDevice(std::string device_id, std::string bundle, PromotPlatformType platform);
    void Write(nlohmann::ordered_json& out) const override;
};

// The resources one game view showed. The id list is the view's own, shared: what the view
// binds later is what the queued event reports.
struct PromotEventBodyPromotIDs : PromotRequestBody {
    std::string game_id;
    std::shared_ptr<std::vector<std::string>> resource_ids = std::make_shared<std::vector<std::string>>();
    PromotEventBodyPromotIDs() = default;
    PromotEventBodyPromotIDs(std::string game_id, std::shared_ptr<std::vector<std::string>> ids)
        : game_id(std::move(game_id)), resource_ids(std::move(ids)) {}
    void Write(nlohmann::ordered_json& out) const override;
};

struct PromotEventBodyDeviceAndPromotIds : PromotRequestBody {
    std::string device_id;
    std::vector<PromotEventBodyPromotIDs> info;
    PromotEventBodyDeviceAndPromotIds() = default;
    PromotEventBodyDeviceAndPromotIds(std::string device_id, const std::vector<PromotEventBodyPromotIDs>& ids)
        : device_id(std::move(device_id)), info(ids) {}
    void Write(nlohmann::ordered_json& out) const override;
};

// Sent by no request; kept as the service's sample body.
struct PromotRequestBodyExample : PromotRequestBody {
    std::string id1;
    std::string id2;
    PromotRequestBodyExample(std::string bundle, PromotPlatformType platform);
    void Write(nlohmann::ordered_json& out) const override;
};

}  // namespace Outreach
