#pragma once
// A folding drop-down list on the interface canvas. A box shows the selected entry; the list
// unfolds up, down, left or right from it, drawn above the rest of the canvas over a full-screen
// background, and folds again on the game's scaled time. Entries are texts or the names of a
// registered enumeration. Choosing another entry fires ValueChangeEvent, with the drop-down, once;
// building the list with a valid selection fires nothing. The event's listeners run without a
// guard.

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/dropdown/DropDownItemElement.h"

class DropDownItem : public platform::Behaviour {
    PLATFORM_OBJECT(DropDownItem, platform::Behaviour)
public:
    enum class DropDownDirction { Up = 0, Down = 1, Left = 2, Right = 3 };
    using ItemValueChangeEvent = platform::EventListOf<DropDownItem*>;

    inline static const std::string emptyValue = "";
    // Seconds per unit of animated distance (a whole fold or unfold takes this long).
    static constexpr float foldTweenTime = 0.5f;

    bool alignElementWithContent = true;
    bool AutoInit = false;
    float autoInitDelayTime = 0.0f;
    bool foldFlag = true;
    platform::Vector3 foldScale{1.0f, 0.0f, 1.0f};
    platform::Vector3 unfoldScale{1.0f, 1.0f, 1.0f};
    DropDownDirction direction = DropDownDirction::Down;
    platform::Vector3 foldArrowRotation{0.0f, 0.0f, 90.0f};
    platform::Vector3 unfoldArrowRotation{0.0f, 0.0f, 0.0f};
    platform::Ref<platform::RectTransform> foldArrowFlag;
    platform::Ref<DropDownItemElement> selectValue;
    platform::Ref<DropDownItemElement> itemPrefab;
    platform::Ref<platform::RectTransform> itemButtonRoot;
    platform::Ref<platform::RectTransform> menuBgMask;
    platform::Ref<platform::Transform> _menuRoot;
    platform::Vector3 offset;
    platform::Vector3 interval;
    std::vector<std::string> itemList;
    std::vector<platform::Ref<DropDownItemElement>> itemButtons;
    ItemValueChangeEvent ValueChangeEvent;
    platform::Ref<platform::Canvas> _rootCanvas;
    int oldSiblingIndex = -1;
    platform::Ref<platform::Transform> oldParent;
    std::string _value;

    // What moves to the top of the canvas while the list is open: _menuRoot, else this object.
    platform::Transform* menuRoot();
    // _rootCanvas, else the canvas on the root of this hierarchy, else the first active one below
    // that root.
    platform::Canvas* rootCanvas();

    const std::string& Value() const { return _value; }
    // Validated; a different value is stored, fires ValueChangeEvent, then shows.
    void Value(const std::string& value);

    void Init();
    void Init(const std::vector<std::string>& targetList);
    void Init(const std::string& selectItem);
    void Init(const std::vector<std::string>& targetList, const std::string& selectItem);
    template <class EnumType>
        requires std::is_enum_v<EnumType>
    void Init(EnumType selectItem) {
        Init(GetEnumStringList<EnumType>(), EnumName(selectItem));
    }

    static void Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                     const std::vector<platform::Ref<DropDownItem>>& items);
    template <class EnumType>
        requires std::is_enum_v<EnumType>
    static void Init(EnumType selectItem, const std::vector<platform::Ref<DropDownItem>>& items) {
        Init(GetEnumStringList<EnumType>(), EnumName(selectItem), items);
    }
    template <class EnumType>
        requires std::is_enum_v<EnumType>
    static void Init(const std::vector<EnumType>& targetList, EnumType selectItem,
                     const std::vector<platform::Ref<DropDownItem>>& items) {
        std::vector<std::string> names;
        for (EnumType e : targetList) names.push_back(EnumName(e));
        Init(names, EnumName(selectItem), items);
    }

    // The enumeration's registered names in the order of their values.
    template <class EnumType>
    static std::vector<std::string> GetEnumStringList() {
        return EnumNames(platform::TypeRegistry::Instance().FindEnum<EnumType>());
    }
    // Value read as a name of the enumeration (exact, case-sensitive). A text that is no name
    // throws std::invalid_argument, as callers that want a quiet failure use TryGetEnumValue.
    template <class EnumType>
    EnumType GetEnumValue() const {
        return static_cast<EnumType>(ParseEnum(platform::TypeRegistry::Instance().FindEnum<EnumType>(), _value));
    }
    // As GetEnumValue, but a failure is logged and answered with false; target stays.
    template <class EnumType>
    bool TryGetEnumValue(EnumType& target) const {
        const platform::EnumInfo* info = platform::TypeRegistry::Instance().FindEnum<EnumType>();
        try {
            target = static_cast<EnumType>(ParseEnum(info, _value));
            return true;
        } catch (const std::exception& e) {
            LogParseFailure(info, e.what());
            return false;
        }
    }

    // Adds `call` to each drop-down's ValueChangeEvent; it is never called once `owner` (the
    // component that listens) is destroyed.
    static void AddListener(const platform::Object* owner, std::function<void(DropDownItem*)> call,
                            const std::vector<platform::Ref<DropDownItem>>& items);

    void ToggleFold() { ToggleFold(!foldFlag); }
    // True folds the list, false opens it.
    void ToggleFold(bool flag);
    void OnElementToggle(DropDownItemElement* clickItem);
    void UpdateSizeInfo() { UpdateSizeInfo(direction); }
    void UpdateSizeInfo(DropDownDirction targetDirection);
    static void SetAnchorAndPivot(platform::RectTransform* targetRectTransform, const platform::Vector2& targetVector);
    void SetSortOrder(bool topFlag);
    void UpdateSelectText();
    std::string CheckTargetSelect(const std::string& value);

    void Start() override;

private:
    template <class EnumType>
    static std::string EnumName(EnumType value) {
        const platform::EnumInfo* info = platform::TypeRegistry::Instance().FindEnum<EnumType>();
        const std::string* name = info != nullptr ? info->NameOf(static_cast<int>(value)) : nullptr;
        return name != nullptr ? *name : std::to_string(static_cast<int>(value));
    }
    static void StretchOverParent(platform::RectTransform* rect);
    static std::vector<std::string> EnumNames(const platform::EnumInfo* info);
    static int ParseEnum(const platform::EnumInfo* info, const std::string& text);
    void LogParseFailure(const platform::EnumInfo* info, const std::string& message) const;
};
