#pragma once
// The game view: shows one promoted game. Filling it binds the game's pictures and video to
// download loaders and shows its name, rating, install range and price, one download button of
// the paid or free kind and the objects meant for the running store platform. Every frame the
// slots put finished pictures and video paths in place and retry failed downloads.
//
// Also the package's activation helpers, which touch an object or behaviour only when its state
// differs.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "outreach/PromotResourceInfoLoader.h"
#include "outreach/PromotResponseRecords.h"
#include "outreach/PromotTypes.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class Image;
class Text;
class RectTransform;
}  // namespace platform

namespace Outreach {

class PromotDetailFillItem;
using PromotClickEvent = platform::EventListOf<PromotDetailFillItem*>;

class PromotDetailFillItem : public platform::Behaviour {
    PLATFORM_OBJECT(PromotDetailFillItem, platform::Behaviour)
public:
    struct DetailResourceInfo {
        PromotResourceType resourceType = PromotResourceType::Icon;
        PromotLoaderRef infoLoader;
        virtual ~DetailResourceInfo() = default;
        virtual bool CheckInfo();
    };
    struct ImageInfo : DetailResourceInfo {
        platform::Ref<platform::Image> image;
        bool CheckInfo() override;
    };
    struct VideoInfo : DetailResourceInfo {
        std::string preVideo;
        std::string nowVideo;
        platform::EventListOf<std::string> stateChangeEvent;
        bool hasInited = false;
        bool CheckInfo() override;
        platform::Object* owner = nullptr;  // the view, as the context of the handler's error line
    };
    struct PromotPlatformTypeFlags {
        PromotPlatformType platformType = PromotPlatformType::Unknown;
        std::vector<platform::Ref<platform::GameObject>> platformFlags;
    };

    PromotClickEvent onClickEvent;
    std::vector<PromotPlatformTypeFlags> platformFlags;
    std::vector<platform::Ref<platform::GameObject>> randomShowItems;
    std::vector<ImageInfo> imageInfos;
    std::deque<VideoInfo> videoInfos;  // slots hold event lists, which stay where they are made
    platform::Ref<platform::Image> rating_value;
    platform::Ref<platform::Text> gameName;
    platform::Ref<platform::Text> rating_ValueText;
    platform::Ref<platform::Text> rating_Count;
    platform::Ref<platform::Text> install;
    platform::Ref<platform::Text> price;
    std::vector<platform::Ref<platform::GameObject>> payforDownLoadButtons;
    std::vector<platform::Ref<platform::GameObject>> freeDownLoadButtons;
    // Shared with the statistics events queued for this view.
    std::shared_ptr<std::vector<std::string>> resource_ids = std::make_shared<std::vector<std::string>>();
    PromotGameRef gameInfo;

    platform::RectTransform* rectTransform();

    void FillInfo(const PromotGameRef& info);
    void ReFillInfo() { FillInfo(gameInfo); }
    void ClearInfo();
    void UpdateResourceIds();
    void CheckInfos();
    void SendDisplayedPromotEvent() { SendDisplayedPromotEvent(false); }
    void SendDisplayedPromotEvent(bool checkSendCondition);
    void SendClickPromotEvent();
    void OpenPromotItem();
    void InvokeClickEvent() { onClickEvent.Invoke(this); }
    void SetDownLoadButtons(bool isFree);
    static platform::GameObject* GetRandomButton(const std::vector<platform::Ref<platform::GameObject>>& buttons);
    void SetRandomShowItems();

    static void SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags, PromotPlatformType targetType);
    static void SetActive(platform::GameObject* item, bool flag);
    static void SetActive(const std::vector<platform::Ref<platform::GameObject>>& items, bool flag);
    static void SetActive(platform::Component* item, bool flag) {
        if (item != nullptr) SetActive(item->gameObject(), flag);
    }
    static void SetEnable(platform::Behaviour* item, bool flag);
    template <class B>
    static void SetEnable(const std::vector<platform::Ref<B>>& items, bool flag) {
        for (const auto& item : items) SetEnable(item.get(), flag);
    }

    void Update() override { CheckInfos(); }

private:
    platform::Ref<platform::RectTransform> _rectTransform;
};

}  // namespace Outreach
