#pragma once
// Scroll lists of games: a scroll view filled with pooled game views from a list of records,
// its content sized from the record count for a horizontal, vertical or grid layout, state
// objects (empty, has items, loading more, drag to load more, all loaded) and tweened scrolling.
// The two feeds ask the manager for the promoted games, or for the other games page by page.

#include <string>
#include <vector>

#include "outreach/GetGameInfoRequest.h"
#include "outreach/PromotResponseRecords.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class ScrollRect;
class Scrollbar;
class LayoutGroup;
class LayoutElement;
}  // namespace platform

namespace Outreach {

class PromotDetailFillItem;

enum class ScrollbarValueType { ZeroToOne = 0, OneToZero = 1 };

class PromotScrollList : public platform::Behaviour {
    PLATFORM_OBJECT(PromotScrollList, platform::Behaviour)
public:
    platform::Ref<platform::ScrollRect> scrollRect;
    ScrollbarValueType scrollbarValueType = ScrollbarValueType::OneToZero;
    platform::Ref<platform::RectTransform> itemParent;
    platform::Ref<platform::LayoutGroup> layoutGroup;
    platform::Ref<PromotDetailFillItem> itemPrefab;
    int maxCountLimit = -1;
    bool showDebugLog = false;
    bool limitMinShowAreaSize = false;
    platform::Ref<platform::LayoutElement> layoutElementPreset;
    PromotGameList infos;
    std::vector<platform::Ref<PromotDetailFillItem>> items;
    std::vector<platform::Ref<platform::GameObject>> emptyItemFlags;
    std::vector<platform::Ref<platform::GameObject>> hasItemsFlags;
    std::vector<platform::Ref<platform::GameObject>> loadingMoreContentFlags;
    bool hasLoadAllContent = false;
    std::vector<platform::Ref<platform::GameObject>> dragToLoadMoreContentFlags;
    std::vector<platform::Ref<platform::GameObject>> hasLoadAllContentFlags;
    std::vector<platform::Ref<platform::LayoutElement>> additionElements;
    GetGameInfoRequestRef request = std::make_shared<GetGameInfoRequest>();

    platform::Scrollbar* scrollbar() const;
    virtual void Init();
    virtual void LoadNextPage() { UpdateScrollSizeState(); }
    void SetInfos(const PromotGameList* list);
    void AddInfos(const PromotGameList* list);
    void FillInfos(int startIndex, int endIndex);
    static void MakeItems(std::vector<platform::Ref<PromotDetailFillItem>>& list, PromotDetailFillItem* prefab, int count);
    void UpdateScrollSizeState();
    void CaculateScrollContentSize();
    float CaculateAdditionLayoutSize(platform::RectTransform::Axis axis);
    void SetSizeWithCurrentAnchors(platform::RectTransform::Axis axis, float size);
    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding);
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);
    void ScrollToStart();
    void ScrollToEnd();
    void ScrollPageOffset(int pageStep);
    void ScrollToPosition(float scrollbarValue);

    void Start() override { Init(); }
    void Reset() override;

protected:
    platform::Routine RemeasureLater();
};

class PromotScrollList_PromotGames : public PromotScrollList {
    PLATFORM_OBJECT(PromotScrollList_PromotGames, PromotScrollList)
public:
    void Init() override;
};

class PromotScrollList_UnPromotGames : public PromotScrollList {
    PLATFORM_OBJECT(PromotScrollList_UnPromotGames, PromotScrollList)
public:
    void Init() override;
    void LoadNextPage() override;
};

}  // namespace Outreach
