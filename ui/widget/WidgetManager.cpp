/*
 * Keeps two lists of widget references: m_stack, top first, and m_pooledWidgets, which holds the
 * instances made here until they are destroyed. A push checks that the widget can be made, deals
 * with the old top, obtains the instance, parents it, runs Init and Show and only then puts it at
 * the front. A pop brings back the second widget, hides the top and drops it from the stack; an
 * instance that is not pooled goes on to DestroyAfterHide. Show, Hide and Init can run code that
 * destroys widgets or the manager, so Ref copies are held across them and tested again afterwards.
 */
#include "ui/widget/WidgetManager.h"

#include <algorithm>

#include "core/BroadexMethodLibrary/BroadexMethod.h"
#include "platform/base/Format.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "ui/widget/CompositieWidget.h"

using namespace platform;
using BroadexMethodLibrary::BroadexMethod;

namespace Pallix::Widget {

namespace {
std::string Now() { return Format::ToString(Time::unscaledTime()); }
const char* TrueFalse(bool v) { return v ? "True" : "False"; }

// Compares by object, not by id. A null w matches the first entry whose object is gone, so callers
// can still drop a widget that was destroyed during its own Hide.
void EraseFirst(std::vector<Ref<Widget>>& list, const Widget* w) {
    auto it = std::find_if(list.begin(), list.end(), [w](const Ref<Widget>& r) { return r.get() == w; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

void WidgetManager::Awake() {
    wSingleton::Awake();
    // A parent assigned beforehand is kept; the tag search is only the fallback. When that finds
    // nothing, the method ends before it reaches the stack.
    if (!m_parent) {
        GameObject* tagged = GameObject::FindWithTag("Parent");
        if (tagged == nullptr) {
            Log::Error("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>", this);
            return;
        }
        m_parent = tagged->transform();
    }
    if (!m_stack.empty())
        Log::Error("m_stack is dirty while <color=red>Create new m_stack:</color> -> " + Format::ToString(Time::time()), this);
    m_stack.clear();
}

// ---------------------------------------------------------------------------------------------
// Table and look-ups

WidgetDatabase* WidgetManager::Database() {
    // Loaded on first use and kept; a failed load leaves the reference empty, so the next call
    // tries again.
    if (!m_database) m_database = Resources::Load<WidgetDatabase>("WidgetDatabase");
    return m_database.get();
}

// The pointer leads into the table's vector and holds only until its rows change. A missing table
// is logged here, a missing row is left to the caller.
const WidgetData* WidgetManager::GetWidgetData(WidgetName id) {
    WidgetDatabase* db = Database();
    if (db == nullptr) {
        Log::Error("Didn't Find Target Widget prefab :" + NameOf(id), this);
        return nullptr;
    }
    for (const WidgetData& row : db->database)
        if (row.Id == id) return &row;
    return nullptr;
}

void WidgetManager::ResourceLoad(WidgetName id) {
    if (const WidgetData* row = GetWidgetData(id)) Resources::Load(row->perfabPath);
}

// Widgets destroyed elsewhere leave dead references behind. Push and the pops call this first, so
// that front() and the second entry are live when they use them.
void WidgetManager::ClearNullItems() {
    BroadexMethod::ClearNullItem(m_stack);
    BroadexMethod::ClearNullItem(m_pooledWidgets);
}

Widget* WidgetManager::GetWidget(WidgetName name) {
    // Searches from the top, so of several widgets with this id the uppermost is found.
    for (const auto& w : m_stack)
        if (w && w->Id() == name) return w.get();
    return nullptr;
}

Widget* WidgetManager::GetWidget(int index) {
    if (index < 0 || index >= nowStackSize()) return nullptr;
    return m_stack[static_cast<std::size_t>(index)].get();
}

Widget* WidgetManager::GetTopWidget() { return GetWidget(0); }

bool WidgetManager::CheckTopWidget(WidgetName id) {
    Widget* top = GetTopWidget();
    if (top == nullptr) return false;
    if (top->Id() == id) return true;
    auto* composite = dynamic_cast<CompositieWidget*>(top);
    return composite != nullptr && composite->currentElement.id == id;
}

bool WidgetManager::CheckWidget(WidgetName id) { return GetWidget(id) != nullptr; }

// The list also holds instances that are not pooled, so callers that want to reuse one must check
// IsPoolOnLoad as well.
Widget* WidgetManager::GetPooledWidget(WidgetName name) {
    for (const auto& w : m_pooledWidgets)
        if (w && w->Id() == name) return w.get();
    return nullptr;
}

void WidgetManager::UpdateWidget(WidgetName name) {
    if (Widget* w = GetWidget(name)) w->UpdateWidget();
}

Transform* WidgetManager::TopAvailableParent() {
    // Dead canvases are dropped first because the loop dereferences each entry without a test. It
    // runs backwards to meet the newest canvas first and passes over inactive ones.
    BroadexMethod::ClearNullItem(additionParent);
    for (auto it = additionParent.rbegin(); it != additionParent.rend(); ++it)
        if ((*it)->gameObject()->activeInHierarchy()) return (*it)->transform();
    return m_parent.get();
}

// ---------------------------------------------------------------------------------------------
// Push

bool WidgetManager::CanMake(WidgetName id) {
    // Push asks this before it touches the stack, so a failure leaves the old top shown and in
    // place. A reusable instance settles it without table or template.
    if (Widget* pooled = GetPooledWidget(id); pooled != nullptr && pooled->IsPoolOnLoad()) return true;
    const WidgetData* row = GetWidgetData(id);
    if (row == nullptr) {
        Log::Error("Push failed, the widget table has no row for " + NameOf(id), this);
        return false;
    }
    auto* prefab = Resources::Load<GameObject>(row->perfabPath);
    if (prefab == nullptr) {
        Log::Error("Push failed, the template \"" + row->perfabPath + "\" of " + NameOf(id) + " does not load", this);
        return false;
    }
    if (prefab->GetComponent<Widget>() == nullptr) {
        Log::Error("Push failed, the template \"" + row->perfabPath + "\" of " + NameOf(id) + " has no Widget", this);
        return false;
    }
    return true;
}

Widget* WidgetManager::Make(WidgetName id) {
    if (Widget* pooled = GetPooledWidget(id); pooled != nullptr && pooled->IsPoolOnLoad()) return pooled;
    const WidgetData* found = GetWidgetData(id);
    if (found == nullptr) return nullptr;
    // A copy, because instantiating runs the new object's code and a pointer into the table would
    // not survive a change to its rows.
    const WidgetData row = *found;
    GameObject* copy = Instantiate(Resources::Load<GameObject>(row.perfabPath));
    Widget* widget = copy != nullptr ? copy->GetComponent<Widget>() : nullptr;
    if (widget == nullptr) {
        Log::Error("Push failed, the template \"" + row.perfabPath + "\" of " + NameOf(id) + " made no Widget", this);
        if (copy != nullptr) Object::Destroy(copy);
        return nullptr;
    }
    // Hiding, popping and reuse read these flags from the instance, not from the table, so the
    // row's values are set before anything else uses the widget.
    widget->IsPoolOnLoad(row.PoolOnLoad);
    widget->IsDialogWidget(row.dialogWidget);
    widget->Id(id);
    m_pooledWidgets.emplace_back(widget);
    return widget;
}

// Call it after Hide: a main tween still running at this point is taken to be the hide, and
// destruction waits for its end. With no running tween the widget is destroyed at once.
void WidgetManager::DestroyAfterHide(Widget* widget) {
    Ref<Widget> target(widget);
    Ref<WidgetManager> self(this);
    // Captures Refs because the call may come much later. If the widget is gone by then nothing
    // happens; if only the manager is gone, the widget is still destroyed.
    auto finish = [target, self] {
        Widget* w = target.get();
        if (w == nullptr) return;
        if (WidgetManager* m = self.get()) EraseFirst(m->m_pooledWidgets, w);
        w->DestroyWidget();
    };
    // A main tween that did not start (a fade without its canvas group) would never call back.
    UITween* tween = widget->m_tween.get();
    if (tween != nullptr && tween->isTweening)
        tween->OverCallBack = finish;
    else
        finish();
}

Widget* WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive, bool firstChild,
                            bool isPlayShowTween) {
    if (debugLog) Log::Info("start Push" + NameOf(id) + " --> Time :" + Now(), this);
    ClearNullItems();
    // Pushing the id that is already on top answers the existing widget, without running Init or
    // Show again.
    if (!m_stack.empty() && m_stack.front()->Id() == id) return m_stack.front().get();
    if (!CanMake(id)) return nullptr;

    Ref<WidgetManager> self(this);
    if (!m_stack.empty()) {
        Ref<Widget> top = m_stack.front();
        const WidgetData* row = GetWidgetData(id);
        // The old top stays only if lastActive is set and the two are not both dialogs. With
        // lastActive true, a dialog pushed over a dialog replaces it, while one pushed over an
        // ordinary panel leaves that panel on the stack.
        const bool remove = !lastActive || (row != nullptr && row->dialogWidget && top->IsDialogWidget());
        if (remove) top->Hide(isPlayHideTween);
        if (!self) return nullptr;
        if (top)
            if (CanvasGroup* group = top->CanvasGroup()) group->interactable(lastInteractive);
        if (remove) {
            EraseFirst(m_stack, top.get());
            // A pooled widget is only hidden and taken off the stack; it remains in
            // m_pooledWidgets for the next push of its id.
            if (top && !top->IsPoolOnLoad()) DestroyAfterHide(top.get());
        }
    }

    Ref<Widget> widget = Make(id);
    if (!widget) return nullptr;
    GameObject* go = widget->gameObject();
    // A widget with its own canvas scaler is not put under another parent; it becomes a possible
    // parent for later widgets. A reused one is listed again at the end and so counts as the
    // newest.
    if (auto* scaler = go->GetComponent<CanvasScaler>()) {
        additionParent.emplace_back(scaler);
        if (go->transform()->parent() == nullptr && go->scene() != gameObject()->scene())
            SceneManager::MoveGameObjectToScene(go, gameObject()->scene());
    } else {
        go->transform()->SetParent(TopAvailableParent(), false);
    }
    if (firstChild)
        go->transform()->SetAsFirstSibling();
    else
        go->transform()->SetAsLastSibling();
    widget->Init();
    if (!widget || !self) return nullptr;
    widget->Show(isPlayShowTween);
    if (!widget || !self) return nullptr;
    // Joins the stack only now, so code run by Init or Show does not yet find this push in it.
    m_stack.insert(m_stack.begin(), widget);
    return widget.get();
}

Widget* WidgetManager::Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                            bool lastInteractive, bool firstChild, bool isPlayShowTween) {
    // A row of its own takes precedence over the composite, and None as composite id means a plain
    // push.
    if (compositieId == WidgetName::None || GetWidgetData(id) != nullptr)
        return Push(id, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
    Widget* host = Push(compositieId, isPlayHideTween, lastActive, lastInteractive, firstChild, isPlayShowTween);
    // If the composite is already on top, the push returns it and only its page changes. A failed
    // push gives a null host, which the cast passes on as null.
    if (auto* composite = dynamic_cast<CompositieWidget*>(host)) composite->ChangeToWidget(id, isPlayHideTween, isPlayShowTween);
    return host;
}

Widget* WidgetManager::Push(const WidgetPushData* data) { return data != nullptr ? data->Push() : nullptr; }

Widget* WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild) {
    return Push(id, false, lastActive, lastInteractive, firstChild, false);
}

Widget* WidgetManager::PushWidgets(std::span<const WidgetName> ids) { return PushWidgets(true, false, false, true, ids); }

Widget* WidgetManager::PushWidgets(bool lastActive, bool isPlayShowTween, std::span<const WidgetName> ids) {
    return PushWidgets(lastActive, false, false, isPlayShowTween, ids);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                                   std::span<const WidgetName> ids) {
    // Copied because a push runs widget code that might change the caller's list while the loop is
    // reading it.
    const std::vector<WidgetName> list(ids.begin(), ids.end());
    Ref<WidgetManager> self(this);
    Widget* last = nullptr;
    // With three ids and isPlayShowTween true, i + 1 < 3 holds for the first two, which play their
    // tween, and fails for the third, which snaps to its shown state.
    for (std::size_t i = 0; i < list.size() && self; ++i)
        last = Push(list[i], false, lastActive, lastInteractive, firstChild, isPlayShowTween && i + 1 < list.size());
    return last;
}

void WidgetManager::PushWidgets(std::span<const WidgetPushData> datas) {
    const std::vector<WidgetPushData> list(datas.begin(), datas.end());
    for (const auto& data : list) data.Push();
}

// ---------------------------------------------------------------------------------------------
// Pop

namespace {
// The widget that becomes the top shows with its tween only when it is a dialog and asked to.
void ShowSecond(std::vector<Ref<Widget>>& stack, bool isPlayShowTween) {
    if (stack.size() < 2) return;
    // A Ref of its own, since Show may change the stack and make a reference into the vector
    // invalid. Afterwards the widget takes input again, whatever lastInteractive a push had set.
    Ref<Widget> second = stack[1];
    second->Show(second->IsDialogWidget() && isPlayShowTween);
    if (second)
        if (CanvasGroup* group = second->CanvasGroup()) group->interactable(true);
}
}  // namespace

void WidgetManager::Pop(bool isPlayShowTween) {
    if (debugLog) Log::Info(std::string("Pop ") + TrueFalse(isPlayShowTween) + " -> Time " + Now(), this);
    ClearNullItems();
    if (m_stack.empty()) {
        Log::Info("<color=red>There is no more Widget in stack:</color> -> " + Now());
        return;
    }
    Ref<WidgetManager> self(this);
    ShowSecond(m_stack, isPlayShowTween);
    // Showing the second widget may have emptied the stack, and front() needs an entry.
    if (!self || m_stack.empty()) return;
    Ref<Widget> top = m_stack.front();
    // The hide plays its tween whatever was passed in; isPlayShowTween concerns only the widget
    // that surfaces.
    top->Hide(true);
    if (!self) return;
    if (top && !top->IsPoolOnLoad()) DestroyAfterHide(top.get());
    // The entry goes at once, even while the hide tween still runs, so a further Pop acts on the
    // next widget.
    EraseFirst(m_stack, top.get());
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
    if (debugLog) Log::Error("Pop " + NameOf(id) + " -> " + TrueFalse(isPlayShowTween) + " -> Time " + Now(), this);
    ClearNullItems();
    if (m_stack.empty()) {
        Log::Info("<color=red>There is no more item in stack:</color>");
        return;
    }
    Ref<WidgetManager> self(this);
    ShowSecond(m_stack, isPlayShowTween);
    if (!self) return;
    // Looked up after the second widget is shown, because that step may have changed the stack.
    Ref<Widget> target = GetWidget(id);
    if (!target) {
        Log::Info("<color=red>There is no Active Widget by this Id:</color> " + NameOf(id));
        return;
    }
    target->Hide(true);
    if (!self) return;
    if (target && !target->IsPoolOnLoad()) DestroyAfterHide(target.get());
    EraseFirst(m_stack, target.get());
}

void WidgetManager::SetPopOver(WidgetName id) {
    ClearNullItems();
    if (m_stack.empty()) {
        Log::Info("<color=red>There is no more item in stack:</color>");
        return;
    }
    Ref<Widget> target = GetWidget(id);
    if (!target) {
        Log::Info("<color=red>There is no Active Widget by this Id:</color> " + NameOf(id));
        return;
    }
    Ref<WidgetManager> self(this);
    // The hide snaps, so there is no tween to wait for and the instance leaves the pool list and
    // is destroyed right here.
    target->Hide(false);
    if (!self) return;
    if (target && !target->IsPoolOnLoad()) {
        EraseFirst(m_pooledWidgets, target.get());
        target->DestroyWidget();
    }
    EraseFirst(m_stack, target.get());
}

void WidgetManager::PopAllWidgets() {
    Ref<WidgetManager> self(this);
    while (self) {
        ClearNullItems();
        if (m_stack.empty()) return;
        // One widget goes per round: a stack of three takes three pops, and the fourth round finds
        // it empty. False only keeps surfacing widgets from playing their show tween; the popped
        // ones still hide with theirs.
        Pop(false);
    }
}

void WidgetManager::UnWindStack() {
    // Works on a copy, since destroying a widget may run code that changes the list. The pool list
    // also covers the widgets on the stack, and no Hide is run for them.
    const std::vector<Ref<Widget>> all = m_pooledWidgets;
    Ref<WidgetManager> self(this);
    for (const auto& w : all)
        if (w) w->DestroyWidget();
    if (!self) return;
    m_stack.clear();
    m_pooledWidgets.clear();
}

}  // namespace Pallix::Widget
