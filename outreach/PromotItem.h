#pragma once
// A house placement on screen (banner, interstitial, full-screen interstitial, video slot, or a
// slot with its own resource types). It asks the manager on its own whether a game is ready,
// has one picked (not the one on show), fills its game views and shows or hides its root. While
// nothing is ready it asks every 30th frame; once a game shows it re-picks on a timer of unscaled
// time, so a paused game still rotates its house adverts.

#include <string>
#include <vector>

#include "outreach/OutreachManagers.h"
#include "outreach/PromotResponseRecords.h"
#include "platform/base/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Resources.h"

namespace platform {
class CanvasScaler;
}

namespace Outreach {

class PromotDetailFillItem;

class PromotItem : public platform::Behaviour {
    PLATFORM_OBJECT(PromotItem, platform::Behaviour)
public:
    bool waitToShow = true;
    platform::Ref<platform::GameObject> itemRoot;
    float updateBanenrTimeInterval = 60.0f;
    float updateBanenrTimeLeft = 0.0f;
    platform::Ref<PromotDetailFillItem> detailItem;
    std::vector<platform::Ref<PromotDetailFillItem>> additionDetailItems;

    virtual bool IsPromotInfoReady() { return false; }
    virtual PromotGameRef GetPromotInfo(const PromotGameRef& cullItem) { return nullptr; }

    void CheckInfoState();
    void DisplayInfo(const PromotGameRef& info);
    static void DisplayInfo(PromotDetailFillItem* item, const PromotGameRef& info);

    // The item of type T, made from the stored template named after the class when missing and
    // kept across scene loads; its object is active afterwards.
    template <class T>
    static T* CheckAndCreate(platform::Ref<T>& item) {
        if (!item) {
            auto* templ = platform::Resources::Load<platform::GameObject>(T::TemplateName);
            platform::GameObject* copy = templ != nullptr ? platform::Instantiate(templ) : nullptr;
            T* made = copy != nullptr ? copy->GetComponent<T>() : nullptr;
            if (made == nullptr) {
                platform::Log::Error(std::string("No stored template \"") + T::TemplateName + "\" with its component");
                if (copy != nullptr) platform::Object::Destroy(copy);
                return nullptr;
            }
            platform::Object::DontDestroyOnLoad(copy);
            item = made;
        }
        T* live = item.get();
        if (!live->gameObject()->activeSelf()) live->gameObject()->SetActive(true);
        return live;
    }
    template <class T>
    static T* Display(platform::Ref<T>& item) {
        T* live = CheckAndCreate(item);
        if (live != nullptr) live->CheckInfoState();
        return live;
    }
    static void Hide(platform::Component* item) {
        if (item != nullptr && item->gameObject()->activeSelf()) item->gameObject()->SetActive(false);
    }
    template <class T>
    static void Destroy(platform::Ref<T>& item) {
        if (T* live = item.get()) platform::Object::Destroy(live->gameObject());
        item.Reset();
    }

    void Update() override;
};

class PromotBanner : public PromotItem {
    PLATFORM_OBJECT(PromotBanner, PromotItem)
public:
    static constexpr const char* TemplateName = "PromotBanner";

    struct PromotBannerSizePreset {
        PromotBannerType type = PromotBannerType::Banner;
        float lengthRation = 0.6f;
        float heightPreset = 100.0f;
        static const PromotBannerSizePreset* GetSizePreset(const std::vector<PromotBannerSizePreset>& list, PromotBannerType type);
        platform::Vector2 GetBannerSize(float canvasWidth) const;
    };

    PromotBannerType nowType = PromotBannerType::SmartBanner;
    PromotBannerPosition nowPosition = PromotBannerPosition::Top;
    std::vector<PromotBannerSizePreset> bannerSizeLandscapePreset;
    std::vector<PromotBannerSizePreset> bannerSizePortraitPreset;

    platform::CanvasScaler* canvasScaler();
    const std::vector<PromotBannerSizePreset>& bannerSizePreset() const;
    void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
    static PromotBanner* Load(platform::Ref<PromotBanner>& item, PromotBannerType type, PromotBannerPosition position);
    void FreshLayout();

    bool IsPromotInfoReady() override;
    PromotGameRef GetPromotInfo(const PromotGameRef& cullItem) override;

private:
    platform::Ref<platform::CanvasScaler> _canvasScaler;
};

class PromotInterstital : public PromotItem {
    PLATFORM_OBJECT(PromotInterstital, PromotItem)
public:
    static constexpr const char* TemplateName = "PromotInterstital";
    bool IsPromotInfoReady() override;
    PromotGameRef GetPromotInfo(const PromotGameRef& cullItem) override;
};

class PromotFullScreenInterstital : public PromotItem {
    PLATFORM_OBJECT(PromotFullScreenInterstital, PromotItem)
public:
    static constexpr const char* TemplateName = "PromotFullScreenInterstital";
    bool IsPromotInfoReady() override;
    PromotGameRef GetPromotInfo(const PromotGameRef& cullItem) override;
};

class PromotVideo : public PromotItem {
    PLATFORM_OBJECT(PromotVideo, PromotItem)
public:
    bool IsPromotInfoReady() override;
    PromotGameRef GetPromotInfo(const PromotGameRef& cullItem) override;
};

class PromotItem_UnSpecialItem : public PromotItem {
    PLATFORM_OBJECT(PromotItem_UnSpecialItem, PromotItem)
public:
    std::vector<PromotResourceType> resourceTypes;
    PromotResourceReadyInfoRef targetGroup = std::make_shared<PromotResourceReadyInfo>();
    bool IsPromotInfoReady() override;
    PromotGameRef GetPromotInfo(const PromotGameRef& cullItem) override;
};

}  // namespace Outreach
