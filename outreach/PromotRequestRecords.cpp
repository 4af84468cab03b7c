/*
 * Turns request and event records into JSON bodies. The constructors convert platforms, resource
 * types and page numbers up front, and Write copies the stored fields into an object the caller
 * passes in. A derived record calls its base's Write first, so in the ordered JSON the base's keys
 * lead; the list records build one object per entry through that entry's own Write.
 */
#include "outreach/PromotRequestRecords.h"

#include "outreach/JsonCustom.h"

namespace Outreach {

PromotRequestBodyGameKey::PromotRequestBodyGameKey(std::string b, PromotPlatformType p) : bundle(std::move(b)), platform(NumberText(p)) {}

// Adds keys to whatever the object already holds, which is what lets derived records build on it.
// A null value becomes an object on the first key.
void PromotRequestBodyGameKey::Write(nlohmann::ordered_json& out) const {
    out["bundle"] = bundle;
    out["platform"] = platform;
}

PromotRequestBodyResourceType::PromotRequestBodyResourceType(std::string b, PromotPlatformType p, const std::vector<PromotResourceType>& types)
    : PromotRequestBodyGameKey(std::move(b), p), resource_type(JsonCustom::EnumIntToString(types)) {}

// Replaces the whole list; earlier entries are not kept.
void PromotRequestBodyResourceType::SetResourceTypesJson(std::vector<std::string>& list, const std::vector<PromotResourceType>& types) {
    list = JsonCustom::EnumIntToString(types);
}

void PromotRequestBodyResourceType::Write(nlohmann::ordered_json& out) const {
    PromotRequestBodyGameKey::Write(out);
    out["resource_type"] = resource_type;
}

// The page number is stored as text, so page 2 is written as "2".
PromotRequestBodyResourceTypeAndPage::PromotRequestBodyResourceTypeAndPage(std::string b, PromotPlatformType p, int pageNumber,
                                                                           const std::vector<PromotResourceType>& types)
    : PromotRequestBodyResourceType(std::move(b), p, types), page(std::to_string(pageNumber)) {}

// The keys come out as bundle, platform, resource_type, page.
void PromotRequestBodyResourceTypeAndPage::Write(nlohmann::ordered_json& out) const {
    PromotRequestBodyResourceType::Write(out);
    out["page"] = page;
}

PromotRequestBodyGameResource::PromotRequestBodyGameResource(std::string id, const std::vector<PromotResourceType>& types)
    : game_id(std::move(id)), resource_type(JsonCustom::EnumIntToString(types)) {}

// Takes type texts that are already converted; the overload above converts enum values itself.
PromotRequestBodyGameResource::PromotRequestBodyGameResource(std::string id, std::vector<std::string> types)
    : game_id(std::move(id)), resource_type(std::move(types)) {}

void PromotRequestBodyGameResource::Write(nlohmann::ordered_json& out) const {
    out["game_id"] = game_id;
    out["resource_type"] = resource_type;
}

void PromotRequestBodyGameResourceList::Write(nlohmann::ordered_json& out) const {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    auto list = nlohmann::ordered_json::array();
    for (const auto& game : game_ids) {
        nlohmann::ordered_json one = nlohmann::ordered_json::object();
        game.Write(one);
        list.push_back(std::move(one));
    }
    out["game_ids"] = std::move(list);
}

PromotEventBodyClientDevice::PromotEventBodyClientDevice(std::string device, std::string b, PromotPlatformType p)
    : PromotRequestBodyGameKey(std::move(b), p), device_id(std::move(device)) {}

void PromotEventBodyClientDevice::Write(nlohmann::ordered_json& out) const {
    PromotRequestBodyGameKey::Write(out);
    out["device_id"] = device_id;
}

void PromotEventBodyPromotIDs::Write(nlohmann::ordered_json& out) const {
    out["game_id"] = game_id;
    // Ids that are not set are written as an empty array, so the key is present either way.
    out["resource_ids"] = resource_ids ? *resource_ids : std::vector<std::string>{};
}

void PromotEventBodyDeviceAndPromotIds::Write(nlohmann::ordered_json& out) const {
    out["device_id"] = device_id;
    // As with the game list, no entries still give an empty array under info.
    auto list = nlohmann::ordered_json::array();
    for (const auto& ids : info) {
        nlohmann::ordered_json one = nlohmann::ordered_json::object();
        ids.Write(one);
        list.push_back(std::move(one));
    }
    out["info"] = std::move(list);
}

PromotRequestBodyExample::PromotRequestBodyExample(std::string bundle, PromotPlatformType platform)
    : id1(std::move(bundle)), id2(NumberText(platform)) {}

void PromotRequestBodyExample::Write(nlohmann::ordered_json& out) const {
    out["id1"] = id1;
    out["id2"] = id2;
}

}  // namespace Outreach
