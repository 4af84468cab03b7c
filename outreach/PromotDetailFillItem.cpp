/*
 * Fills a game view in two stages. FillInfo gives the picture and video slots their loaders and
 * writes the texts, buttons and flags at once; CheckInfos, run there and on each Update, then
 * moves finished results from the loaders to the screen. Resource ids are read from the bound
 * loaders, so binding has to come first. Without a manager the slots get no loaders, but the texts
 * are still filled.
 */
#include "outreach/PromotDetailFillItem.h"

#include <exception>

#include "outreach/OutreachManagers.h"
#include "outreach/PromotDebug.h"
#include "outreach/PromotPlatForm.h"
#include "platform/base/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace Outreach {

namespace {

// Folds a draw from a range a hundred times the count back with the remainder, so a draw of 7
// among three entries gives 1. The count must not be zero, or the remainder divides by zero;
// callers test for empty lists first.
int RandomIndex(std::size_t count) { return Random::Range(0, static_cast<int>(count) * 100) % static_cast<int>(count); }

void RetryLater(const PromotLoaderRef& loader) {
    if (OutreachManagers* m = OutreachManagers::Instance()) m->StartLoadResourceDatas(loader, static_cast<float>(m->failReconnectDelay));
}

}  // namespace

bool PromotDetailFillItem::DetailResourceInfo::CheckInfo() {
    if (!infoLoader) return false;
    if (infoLoader->state == PromotResourceInfoLoaderState::Failed) {
        RetryLater(infoLoader);
        return false;
    }
    return infoLoader->state == PromotResourceInfoLoaderState::Success;
}

// Takes whatever GetSprite returns, without waiting for Success, so a null sprite also replaces
// the picture. True comes only from the check that puts in a new sprite; later checks find it in
// place and return false.
bool PromotDetailFillItem::ImageInfo::CheckInfo() {
    Image* target = image.get();
    if (target == nullptr || !infoLoader) return false;
    if (infoLoader->state == PromotResourceInfoLoaderState::Failed) {
        RetryLater(infoLoader);
        return false;
    }
    Sprite* sprite = infoLoader->GetSprite();
    if (target->sprite() != sprite) {
        target->sprite(sprite);
        return sprite != nullptr;
    }
    return false;
}

// An unfinished or missing download counts as the empty path. The handler runs on the first check,
// even with an empty path, and afterwards only when the path changes, so polling every frame does
// not repeat it.
bool PromotDetailFillItem::VideoInfo::CheckInfo() {
    const bool ready = DetailResourceInfo::CheckInfo();
    const std::string path = ready ? infoLoader->GetFilePath() : std::string();
    nowVideo = path;
    if (path != preVideo || !hasInited) {
        hasInited = true;
        // Stored before the handler runs, so one that throws is not called again every frame for
        // the same path.
        preVideo = nowVideo;
        try {
            stateChangeEvent.Invoke(path);
        } catch (const std::exception& e) {
            PromotDebug::LogError("Invoke VideoStateChageEvent :" + path + " -> exception :" + e.what(), owner);
        }
    }
    return ready;
}

RectTransform* PromotDetailFillItem::rectTransform() {
    if (!_rectTransform) _rectTransform = dynamic_cast<RectTransform*>(transform());
    return _rectTransform.get();
}

void PromotDetailFillItem::FillInfo(const PromotGameRef& info) {
    gameInfo = info;
    if (!info || (info->game_id.empty() && info->name.empty())) {
        PromotDebug::LogError("Null Game Info", this);
        return;
    }
    OutreachManagers* manager = OutreachManagers::Instance();
    auto bind = [&](DetailResourceInfo& slot) {
        PromotResourceRef resource = info->GetResource(slot.resourceType, false);
        // With no resource of the slot's type, or no manager, the loader becomes null, which drops
        // the previous game's loader.
        slot.infoLoader = resource && manager != nullptr ? manager->GetResourceLoader(true, resource) : nullptr;
    };
    for (auto& slot : imageInfos) bind(slot);
    for (auto& slot : videoInfos) {
        slot.owner = this;
        bind(slot);
    }
    UpdateResourceIds();
    CheckInfos();
    // A rating of 4.5 fills 0.9 of the bar.
    if (Image* bar = rating_value.get()) bar->fillAmount(static_cast<float>(info->rating_value) / 5.0f);
    if (Text* t = rating_ValueText.get()) t->text(info->GetRatingValueShowString());
    if (Text* t = gameName.get()) t->text(info->name);
    if (Text* t = rating_Count.get()) t->text(info->GetRatingCountShowString());
    if (Text* t = install.get()) t->text(info->GetInstallCountShowString());
    if (Text* t = price.get()) t->text(info->price);
    SetDownLoadButtons(info->price.empty());
    SetPlatformType(platformFlags, manager != nullptr ? manager->platform() : OutreachManagers::DetectPromotPlayformType());
    SetRandomShowItems();
}

void PromotDetailFillItem::ClearInfo() {
    gameInfo = nullptr;
    for (auto& slot : imageInfos) slot.infoLoader = nullptr;
    for (auto& slot : videoInfos) slot.infoLoader = nullptr;
    // With the loaders gone, this check reports an empty path to video handlers that last had a
    // real one; image slots return early and keep their sprite.
    CheckInfos();
}

void PromotDetailFillItem::UpdateResourceIds() {
    // The list is changed in place: queued events share it.
    resource_ids->clear();
    auto add = [&](const DetailResourceInfo& slot) {
        if (slot.infoLoader && slot.infoLoader->resourceInfo) resource_ids->push_back(slot.infoLoader->resourceInfo->resource_id);
    };
    for (const auto& slot : imageInfos) add(slot);
    for (const auto& slot : videoInfos) add(slot);
}

void PromotDetailFillItem::CheckInfos() {
    for (auto& slot : imageInfos) slot.CheckInfo();
    for (auto& slot : videoInfos) slot.CheckInfo();
}

void PromotDetailFillItem::SendDisplayedPromotEvent(bool checkSendCondition) {
    if (OutreachManagers* m = OutreachManagers::Instance()) m->AddDisplayedEvent(this, checkSendCondition);
}

void PromotDetailFillItem::SendClickPromotEvent() {
    if (OutreachManagers* m = OutreachManagers::Instance()) m->AddClickEvent(this);
}

void PromotDetailFillItem::OpenPromotItem() {
    if (gameInfo) PromotPlatForm::OpenMarketPage(gameInfo->url);
}

GameObject* PromotDetailFillItem::GetRandomButton(const std::vector<Ref<GameObject>>& buttons) {
    if (buttons.empty()) return nullptr;
    return buttons[static_cast<std::size_t>(RandomIndex(buttons.size()))].get();
}

// Switches off both kinds before turning one on, so a refilled view does not keep the previous
// game's button. An empty list gives null, which SetActive ignores.
void PromotDetailFillItem::SetDownLoadButtons(bool isFree) {
    SetActive(payforDownLoadButtons, false);
    SetActive(freeDownLoadButtons, false);
    SetActive(GetRandomButton(isFree ? freeDownLoadButtons : payforDownLoadButtons), true);
}

void PromotDetailFillItem::SetRandomShowItems() {
    if (randomShowItems.empty()) return;
    const int chosen = RandomIndex(randomShowItems.size());
    for (std::size_t i = 0; i < randomShowItems.size(); ++i) SetActive(randomShowItems[i].get(), static_cast<int>(i) == chosen);
}

// An object listed in several groups ends in the state set by the last of them.
void PromotDetailFillItem::SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags, PromotPlatformType targetType) {
    for (const auto& group : flags) SetActive(group.platformFlags, group.platformType == targetType);
}

void PromotDetailFillItem::SetActive(GameObject* item, bool flag) {
    if (item != nullptr && item->activeSelf() != flag) item->SetActive(flag);
}

void PromotDetailFillItem::SetActive(const std::vector<Ref<GameObject>>& items, bool flag) {
    for (const auto& item : items) SetActive(item.get(), flag);
}

void PromotDetailFillItem::SetEnable(Behaviour* item, bool flag) {
    if (item != nullptr && item->enabled() != flag) item->enabled(flag);
}

}  // namespace Outreach
