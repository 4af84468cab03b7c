/*
 * Builds a drop-down's entries, keeps its selection and animates its folding. Init fits the
 * entries to the texts, lays them out with UpdateSizeInfo, settles the selection and ends in
 * ToggleFold(true). A chosen entry goes through OnElementToggle to Value, which tells the
 * listeners only of a real change. ToggleFold first moves the menu with SetSortOrder and then
 * starts the tweens, using the foldScale that UpdateSizeInfo derived from the direction. A
 * listener may destroy the drop-down, so code that goes on after the event checks a Ref to itself
 * first.
 */
#include "ui/dropdown/DropDownItem.h"

#include <cmath>

#include "platform/base/Format.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"
#include "platform/tween/SeqTween.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/CanvasGroup.h"

using namespace platform;

namespace {

using Axis = RectTransform::Axis;

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool AlongY(DropDownItem::DropDownDirction d) {
    return d == DropDownItem::DropDownDirction::Up || d == DropDownItem::DropDownDirction::Down;
}

std::string UnscaledTimeText() { return Format::ToString(Time::unscaledTime()); }

}  // namespace

Transform* DropDownItem::menuRoot() {
    if (!_menuRoot) _menuRoot = transform();
    return _menuRoot.get();
}

// A search that finds nothing leaves the cache null, so the next call searches again.
Canvas* DropDownItem::rootCanvas() {
    if (Canvas* cached = _rootCanvas.get()) return cached;
    Transform* root = transform()->root();
    Canvas* found = root->GetComponent<Canvas>();
    if (found == nullptr) found = root->GetComponentInChildren<Canvas>();
    _rootCanvas = found;
    return found;
}

// A text outside itemList is logged and becomes emptyValue, so a bad request clears the selection
// instead of keeping the old one. emptyValue gets the same check and is logged too unless the list
// holds it.
std::string DropDownItem::CheckTargetSelect(const std::string& value) {
    if (Contains(itemList, value)) return value;
    Log::Error(gameObject()->name() + " didn't have a selection of Value(" + value + ")", gameObject());
    return emptyValue;
}

// The comparison uses the checked text, so an unknown text changes nothing when the selection is
// already emptyValue. The new value is stored before the event, so listeners read it from Value(),
// and a listener that sets the same value again returns early instead of looping.
void DropDownItem::Value(const std::string& value) {
    std::string checked = CheckTargetSelect(value);
    if (checked == _value) return;
    _value = std::move(checked);
    const Ref<DropDownItem> self(this);
    ValueChangeEvent.Invoke(this);
    // Reads _value afresh, so if a listener chose yet another entry, that later choice is the one
    // shown.
    if (self) UpdateSelectText();
}

void DropDownItem::Init() { Init(std::vector<std::string>(itemList)); }

// Keeps the current selection if the new list has it, else takes the first text without an event.
// With an empty list there is no first text: the old value goes on to the full Init, is rejected
// there and ends as emptyValue.
void DropDownItem::Init(const std::vector<std::string>& targetList) {
    if (!Contains(targetList, _value) && !targetList.empty()) _value = targetList.front();
    Init(targetList, std::string(_value));
}

void DropDownItem::Init(const std::string& selectItem) { Init(std::vector<std::string>(itemList), selectItem); }

// Rebuilds the list in place, reusing the entries of the last build: going from 5 texts to 3
// destroys the last two entries, going from 3 to 5 makes two more.
void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem) {
    // Either argument may be one of this drop-down's own members.
    std::vector<std::string> texts = targetList;
    const std::string select = selectItem;
    itemList = texts;
    DropDownItemElement* prefab = itemPrefab.get();
    // The template only serves for copying and measuring, so it is hidden; UpdateSizeInfo switches
    // on the entries themselves.
    if (prefab != nullptr) prefab->gameObject()->SetActive(false);

    // The list's cross size follows the selection box.
    const bool alongY = AlongY(direction);
    const Axis cross = alongY ? Axis::Horizontal : Axis::Vertical;
    float crossSize = 0.0f;
    // Only the size across the opening direction is set here: a 160 by 30 box that opens downwards
    // gives the container and entries a width of 160. The container's length is left to
    // UpdateSizeInfo.
    if (alignElementWithContent) {
        if (DropDownItemElement* box = selectValue.get()) {
            const Vector2 boxSize = box->size();
            crossSize = alongY ? boxSize.x : boxSize.y;
            if (RectTransform* root = itemButtonRoot.get()) root->SetSizeWithCurrentAnchors(cross, crossSize);
            if (prefab != nullptr)
                if (RectTransform* rect = prefab->elementRect()) rect->SetSizeWithCurrentAnchors(cross, crossSize);
        }
    }

    if (itemButtons.size() != itemList.size()) {
        // Entries already destroyed are dropped first, so that the count compared with the texts
        // is one of live entries. The surplus then goes from the back, which leaves the remaining
        // entries at their indices.
        std::erase_if(itemButtons, [](const Ref<DropDownItemElement>& e) { return !e; });
        while (itemButtons.size() > itemList.size()) {
            if (DropDownItemElement* extra = itemButtons.back().get()) Object::Destroy(extra->gameObject());
            itemButtons.pop_back();
        }
    }

    for (std::size_t i = 0; i < itemList.size(); ++i) {
        if (i >= itemButtons.size()) {
            // Without a template the existing entries still get their texts; only the missing ones
            // are given up.
            if (prefab == nullptr) {
                Log::Error(gameObject()->name() + " has no entry template to make its entries from", gameObject());
                break;
            }
            DropDownItemElement* entry = Instantiate(prefab);
            if (entry == nullptr) break;
            entry->SetToggleWithoutEvent(false);
            entry->transform()->SetParent(itemButtonRoot.get(), false);
            // Set again after the change of parent, so each entry has the template's own scale
            // under the container.
            entry->transform()->localScale(prefab->transform()->localScale());
            itemButtons.emplace_back(entry);
        }
        DropDownItemElement* entry = itemButtons[i].get();
        if (entry == nullptr) continue;  // destroyed from outside since the last build
        entry->text(itemList[i]);
        if (alignElementWithContent && selectValue)
            if (RectTransform* rect = entry->elementRect()) rect->SetSizeWithCurrentAnchors(cross, crossSize);
    }

    // Has to follow the loop, because the container's length depends on the number of entries, and
    // to precede the scaling below, because it may change foldScale.
    UpdateSizeInfo(direction);

    if (RectTransform* root = itemButtonRoot.get()) {
        // Stops a running fold and puts the container at the exact scale of its present state. The
        // closing ToggleFold(true) then has no distance to cover if the list was folded, and a
        // whole one if it was open.
        seq::Kill(root);
        root->localScale(foldFlag ? foldScale : unfoldScale);
    }

    // Storing the selection first makes Value see no change for a listed text, so no event fires.
    // An unlisted text turns into emptyValue there, which does fire if the two differ.
    _value = select;
    const Ref<DropDownItem> self(this);
    Value(select);
    if (!self) return;
    // Needed even when Value returned early, since the entries may carry new texts and marks from
    // the last build.
    UpdateSelectText();
    ToggleFold(true);
}

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                        const std::vector<Ref<DropDownItem>>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (DropDownItem* item = items[i].get())
            item->Init(targetList, selectItem);
        else
            Log::Error("Init items Null Element Item At Index " + std::to_string(i) + " -> " + UnscaledTimeText());
    }
}

// One callback can serve several drop-downs, as the event passes the one that changed. A null
// element is logged with its index and the rest are still connected.
void DropDownItem::AddListener(const Object* owner, std::function<void(DropDownItem*)> call,
                               const std::vector<Ref<DropDownItem>>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (DropDownItem* item = items[i].get())
            item->ValueChangeEvent.AddListener(owner, call);
        else
            Log::Error("AddListener items Null Element Item At Index " + std::to_string(i) + " -> " + UnscaledTimeText());
    }
}

std::vector<std::string> DropDownItem::EnumNames(const EnumInfo* info) {
    std::vector<std::string> names;
    if (info == nullptr) {
        Log::Error("DropDownItem: the enumeration has no registered names");
        return names;
    }
    // Sorts a copy, leaving the registered order alone. The stable sort keeps names that share a
    // value in that order: B=2, A=0, C=2 gives A, B, C.
    auto values = info->values;
    std::stable_sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [name, value] : values) names.push_back(name);
    return names;
}

// Both failures throw the same exception type, so TryGetEnumValue can turn either into a logged
// false.
int DropDownItem::ParseEnum(const EnumInfo* info, const std::string& text) {
    if (info == nullptr) throw std::invalid_argument("The enumeration has no registered names.");
    const int* value = info->ValueOf(text);
    if (value == nullptr) throw std::invalid_argument("Requested value '" + text + "' was not found.");
    return *value;
}

void DropDownItem::LogParseFailure(const EnumInfo* info, const std::string& message) const {
    std::string typeName = info != nullptr ? info->name : "?";
    // Keeps what follows the last dot, so "ui.Mode" is logged as "Mode"; a name without a dot
    // stays whole.
    if (auto dot = typeName.rfind('.'); dot != std::string::npos) typeName = typeName.substr(dot + 1);
    Log::Error("Parse Value(" + _value + ") to  EnumType(" + typeName + ") Exception :" + message, gameObject());
}

// The menu changes parent and the background is switched at once, before the tweens have run.
// Calling this again with the same flag is allowed: each tween then covers only the distance still
// left.
void DropDownItem::ToggleFold(bool flag) {
    SetSortOrder(!flag);
    foldFlag = flag;

    if (RectTransform* root = itemButtonRoot.get()) {
        seq::Kill(root);
        const Vector3 target = flag ? foldScale : unfoldScale;
        // The time follows the remaining distance, so reversing halfway takes no longer than the
        // way back: with the default scales, folding from a y scale of 0.4 takes 0.4 * 0.5 = 0.2
        // seconds.
        seq::Scale(root, target, (root->localScale() - target).magnitude() * foldTweenTime);
        if (CanvasGroup* group = root->gameObject()->GetComponent<CanvasGroup>()) {
            seq::Kill(group);
            const float alpha = flag ? 0.0f : 1.0f;
            seq::Fade(group, alpha, std::abs(group->alpha() - alpha) * foldTweenTime);
        }
    }

    if (RectTransform* arrow = foldArrowFlag.get()) {
        seq::Kill(arrow);
        const Vector3 target = flag ? foldArrowRotation : unfoldArrowRotation;
        // Measured as a share of the whole turn, to match the time of the list: with the default
        // angles, 45 of 90 degrees left gives 0.5 * 0.5 = 0.25 seconds.
        const float left = (arrow->localEulerAngles() - target).magnitude();
        const float whole = (foldArrowRotation - unfoldArrowRotation).magnitude();
        // Equal fold and unfold angles leave nothing to turn through: the arrow is simply set.
        const float seconds = whole > 0.0f ? left / whole * foldTweenTime : 0.0f;
        seq::Rotate(arrow, target, seconds, seq::RotateMode::Fast);
    }
}

// Makes the entries exclusive: the clicked one is marked, the others are cleared, all without
// firing their toggle events. A null or foreign element matches nothing, so all marks go and the
// selection becomes emptyValue. The list is not folded here.
void DropDownItem::OnElementToggle(DropDownItemElement* clickItem) {
    int index = -1;
    // The null test matters because a destroyed entry also yields null and would otherwise match a
    // null click.
    for (std::size_t i = 0; i < itemButtons.size(); ++i)
        if (clickItem != nullptr && itemButtons[i].get() == clickItem) index = static_cast<int>(i);
    for (std::size_t i = 0; i < itemButtons.size(); ++i)
        if (DropDownItemElement* e = itemButtons[i].get()) e->SetToggleWithoutEvent(static_cast<int>(i) == index);
    // The upper bound covers an itemList that was shortened after the entries were built.
    Value(index >= 0 && index < static_cast<int>(itemList.size()) ? itemList[static_cast<std::size_t>(index)] : emptyValue);
}

// Equal minimum and maximum anchors make a single point, so the rectangle's size no longer depends
// on its parent's.
void DropDownItem::SetAnchorAndPivot(RectTransform* targetRectTransform, const Vector2& targetVector) {
    if (targetRectTransform == nullptr) return;
    targetRectTransform->anchorMin(targetVector);
    targetRectTransform->anchorMax(targetVector);
    targetRectTransform->pivot(targetVector);
}

// Derives the layout from the direction: offset skips the box, interval leads from one entry to
// the next, and foldScale is zero along the opening axis. The anchor is the edge nearest the box,
// so the list grows out of it and shrinks back into it. Without a box the offset is zero; without
// a template the interval is.
void DropDownItem::UpdateSizeInfo(DropDownDirction targetDirection) {
    direction = targetDirection;
    const Vector2 box = selectValue ? selectValue->size() : Vector2::zero();
    DropDownItemElement* prefab = itemPrefab.get();
    const Vector2 entry = prefab != nullptr ? prefab->size() : Vector2::zero();
    Vector2 anchor;
    switch (direction) {
        case DropDownDirction::Up:
            offset = Vector3(0, box.y, 0);
            interval = Vector3(0, entry.y, 0);
            foldScale = Vector3(1, 0, 1);
            anchor = Vector2(0.5f, 0.0f);
            break;
        case DropDownDirction::Down:
            offset = Vector3(0, -box.y, 0);
            interval = Vector3(0, -entry.y, 0);
            foldScale = Vector3(1, 0, 1);
            anchor = Vector2(0.5f, 1.0f);
            break;
        case DropDownDirction::Left:
            offset = Vector3(-box.x, 0, 0);
            interval = Vector3(-entry.x, 0, 0);
            foldScale = Vector3(0, 1, 1);
            anchor = Vector2(1.0f, 0.5f);
            break;
        case DropDownDirction::Right:
            offset = Vector3(box.x, 0, 0);
            interval = Vector3(entry.x, 0, 0);
            foldScale = Vector3(0, 1, 1);
            anchor = Vector2(0.0f, 0.5f);
            break;
    }

    RectTransform* root = itemButtonRoot.get();
    SetAnchorAndPivot(root, anchor);
    if (prefab != nullptr) SetAnchorAndPivot(prefab->elementRect(), anchor);
    if (root != nullptr) root->anchoredPosition3D(Vector3::zero());
    if (prefab != nullptr)
        if (RectTransform* rect = prefab->elementRect()) rect->anchoredPosition3D(Vector3::zero());

    // The container covers the box's length and every entry; sized once its anchors are points.
    const Vector3 end = offset + interval * static_cast<float>(itemButtons.size());
    if (root != nullptr) {
        if (AlongY(direction))
            root->SetSizeWithCurrentAnchors(Axis::Vertical, std::abs(end.y));
        else
            root->SetSizeWithCurrentAnchors(Axis::Horizontal, std::abs(end.x));
    }

    // Opening down from a box 30 high with three entries of 20 puts them at y -30, -50 and -70, in
    // a container of |-30 - 60| = 90.
    for (std::size_t i = 0; i < itemButtons.size(); ++i) {
        DropDownItemElement* e = itemButtons[i].get();
        if (e == nullptr) continue;
        RectTransform* rect = e->elementRect();
        SetAnchorAndPivot(rect, anchor);
        if (rect != nullptr) rect->anchoredPosition3D(offset + interval * static_cast<float>(i));
        e->gameObject()->SetActive(true);
    }
}

// True lifts the menu to the top of the canvas, false takes it back.
void DropDownItem::SetSortOrder(bool topFlag) {
    Transform* self = transform();
    Transform* home = menuRoot();
    RectTransform* mask = menuBgMask.get();
    // Recorded on the first call only, because later calls may find the menu already moved; -1
    // means not recorded yet.
    if (oldSiblingIndex == -1) {
        oldSiblingIndex = self->GetSiblingIndex();
        oldParent = (mask != nullptr && self->parent() == mask) ? static_cast<Transform*>(mask) : self;
    }
    if (mask != nullptr) mask->gameObject()->SetActive(topFlag);
    if (topFlag) {
        Canvas* canvas = rootCanvas();
        if (canvas == nullptr) return;
        if (mask != nullptr) {
            mask->SetParent(canvas->transform(), true);
            mask->SetAsLastSibling();
            // Stretched before the menu goes under it: stretching it afterwards would carry the
            // menu along with the background's centre, away from the box it hangs from.
            StretchOverParent(mask);
        }
        Transform* top = mask != nullptr ? static_cast<Transform*>(mask) : canvas->transform();
        // Becoming the last child of the background, or of the canvas if there is none, draws the
        // menu over its siblings. Its world position is kept, so it stays beside its box.
        if (home != nullptr && home != top) {
            home->SetParent(top, true);
            home->SetAsLastSibling();
        }
    } else {
        if (mask != nullptr) {
            mask->SetParent(self, true);
            mask->SetAsFirstSibling();
        }
        Transform* back = oldParent.get();
        if (home != nullptr && back != nullptr && home != back) {
            home->SetParent(back, true);
            home->SetSiblingIndex(oldSiblingIndex);
        }
        // Stretched last, after the step that takes the menu out, so that the menu is not moved
        // along with it.
        if (mask != nullptr) StretchOverParent(mask);
    }
}

void DropDownItem::StretchOverParent(RectTransform* rect) {
    rect->anchorMin(Vector2::zero());
    rect->anchorMax(Vector2::one());
    rect->anchoredPosition(Vector2::zero());
    rect->offsetMin(Vector2::zero());
    rect->offsetMax(Vector2::zero());
}

// Marks go by text, so entries with equal texts are marked together.
void DropDownItem::UpdateSelectText() {
    if (DropDownItemElement* box = selectValue.get()) box->text(_value);
    for (auto& ref : itemButtons)
        if (DropDownItemElement* e = ref.get()) e->SetToggleWithoutEvent(e->text() == _value);
}

// The delayed callback does nothing if the drop-down is destroyed during the wait. Without
// AutoInit the list stays unbuilt until Init is called.
void DropDownItem::Start() {
    if (!AutoInit) return;
    const Ref<DropDownItem> self(this);
    seq::DelayedCall(autoInitDelayTime, [self] {
        if (DropDownItem* d = self.get()) d->Init();
    }).SetTarget(this);
}
