/*
 * Decides on a prompt by comparing two stored lists of level ids, the levels completed so far and
 * those completed at the last prompt, and by a stored count of prompts. A completed level is
 * written first, then CheckLevelTrigger works out canShowDialgoNow, and CompleteLevel opens the
 * message box or releases the caller's callback. The baseline and the count are updated before the
 * box opens. Answers that end the prompt meet in OnRatemeDialogClose, which runs the callback.
 */
#include "services/RatemeLevelHandler.h"

#include <algorithm>

#include "platform/base/Application.h"
#include "platform/base/Format.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/AnalyticsEvent.h"
#include "services/AppInfos.h"
#include "services/SDKManager.h"
#include "ui/dialog/MessageBox.h"

using namespace platform;

namespace {
std::string GameTime() { return Format::ToString(Time::time()); }
void CloseBox() {
    if (MessageBox* box = MessageBox::_instance.get()) box->CloseMessageBox();
}
}  // namespace

// Can return null when the template cannot be loaded, so callers must check the result.
RatemeLevelHandler* RatemeLevelHandler::GetInstance() {
    if (RatemeLevelHandler* live = instance.get()) return live;
    auto* source = Resources::Load<GameObject>("RatemeLevelHandler");
    if (source == nullptr) {
        Log::Error("No stored template RatemeLevelHandler: the rate-me prompt is off");
        return nullptr;
    }
    GameObject* made = Instantiate(source);
    made->name("RatemeLevelHandler");
    if (auto* handler = made->GetComponent<RatemeLevelHandler>()) instance = handler;
    return instance.get();
}

void RatemeLevelHandler::Awake() {
    // A second copy removes itself before it touches the stored values; otherwise the per-run
    // resets below would happen again in the middle of a run.
    if (RatemeLevelHandler* stored = instance.get(); stored != nullptr && stored != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
    // Moves the baseline up to the stored list, so levels from earlier runs stop counting. With 7
    // stored ids and an interval of 3, the prompt then waits for 10. This and the count reset must
    // come before CheckLevelTrigger, which reads both.
    if (countLevelOnlyCurrentPlay) PlayerPrefs::SetString(preLevelPrefsKey, PlayerPrefs::GetString(nowLevelPrefsKey, ""));
    if (countLimitOnlyCurrentPlay) {
        PlayerPrefs::SetInt(nowShowRatemeCountPrefsKey, 0);
        Log::Info("Rest Reteme Count Limit : " + std::to_string(PlayerPrefs::GetInt(nowShowRatemeCountPrefsKey, 0)));
    }
    CheckLevelTrigger();
    // When prompts are not tied to the win screen, a due prompt waits for the next scene load and
    // opens here. By then CompleteLevel has already released its callback, so closing the box has
    // nothing left to run.
    m_sceneLoaded = World::Current().sceneLoaded.Add(this, [this](Scene*, LoadSceneMode) {
        sceneChangeFlagWhileDelay = true;
        if (!onlyShowDiaglogAfterGameCompleteMenu && canShowDialgoNow) {
            canShowDialgoNow = false;
            ShowRatemeDialog();
        }
    });
}

void RatemeLevelHandler::OnDestroy() {
    if (World* world = World::CurrentOrNull()) world->sceneLoaded.Remove(m_sceneLoaded);
}

// The ids are joined with commas and split on them again, so an id must not contain a comma.
std::string RatemeLevelHandler::List2String(const std::vector<std::string>& array) {
    std::string out;
    for (std::size_t i = 0; i < array.size(); ++i) out += (i == 0 ? "" : ",") + array[i];
    return out;
}

std::vector<std::string> RatemeLevelHandler::String2Array(const std::string& str) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = str.find(',', start)) != std::string::npos; start = at + 1) parts.push_back(str.substr(start, at - start));
    parts.push_back(str.substr(start));
    return parts;
}

// Splitting an empty string yields one empty part, which would count as a level. Dropping an empty
// first part makes "" an empty list.
void RatemeLevelHandler::String2List(std::vector<std::string>& array, const std::string& str) {
    array = String2Array(str);
    if (!array.empty() && array.front().empty()) array.erase(array.begin());
}

// Counts from the stored list, so it works before a handler exists.
int RatemeLevelHandler::PlayedLevelCount() {
    std::vector<std::string> ids;
    String2List(ids, PlayerPrefs::GetString(nowLevelPrefsKey, ""));
    return static_cast<int>(ids.size());
}

void RatemeLevelHandler::CheckLevelTrigger() {
    String2List(nowLevelIds, PlayerPrefs::GetString(nowLevelPrefsKey, ""));
    String2List(preLevelIds, PlayerPrefs::GetString(preLevelPrefsKey, ""));
    const int shown = PlayerPrefs::GetInt(nowShowRatemeCountPrefsKey, 0);
    SDKManager* facade = SDKManager::Instance();
    const bool disabled = facade != nullptr && facade->IsRatemeDisabled();
    Log::Info("now Ids (" + List2String(nowLevelIds) + " ) --> Old ids ( " + List2String(preLevelIds) + " ) + current Limit : " +
              std::to_string(shown) + " --> Limit In :" + std::to_string(showRatemeCountLimit));
    Log::Info("Is Diable : " + Format::ToString(disabled));
    // Only list sizes are compared: with 5 ids at the last prompt and an interval of 3, the eighth
    // distinct level makes the prompt due. A limit of 2 allows it while the count is 0 or 1. A
    // negative interval is raised to 0 before the cast to an unsigned type.
    canShowDialgoNow = nowLevelIds.size() >= preLevelIds.size() + static_cast<std::size_t>(std::max(0, showRatemeLevelInterval)) &&
                       shown < showRatemeCountLimit && !disabled;
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
    sceneChangeFlagWhileDelay = false;
    String2List(nowLevelIds, PlayerPrefs::GetString(nowLevelPrefsKey, ""));
    // A replayed level adds nothing and leaves before CheckLevelTrigger, so canShowDialgoNow keeps
    // its last value.
    if (std::find(nowLevelIds.begin(), nowLevelIds.end(), levelId) != nowLevelIds.end()) {
        Log::Info(" Already have target ID : " + levelId);
        return;
    }
    nowLevelIds.push_back(levelId);
    PlayerPrefs::SetString(nowLevelPrefsKey, List2String(nowLevelIds));
    CheckLevelTrigger();
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, std::function<void()> callBack) {
    CompleteLevelWithoutDialog(levelId);
    // Stored before either branch, since both can reach OnRatemeDialogClose at once and it runs
    // whatever is held here.
    onCloseCallBack = std::move(callBack);
    if (onlyShowDiaglogAfterGameCompleteMenu)
        ShowRatemeDialogWithCheck(onCloseCallBack);
    else
        OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialogWithCheck(const std::function<void()>&) {
    Log::Info("ShowRateMeDialogWithCheck : " + Format::ToString(sceneChangeFlagWhileDelay) +
              " canShowDialgoNow : " + Format::ToString(canShowDialgoNow) + " --> " + GameTime());
    if (!sceneChangeFlagWhileDelay && canShowDialgoNow)
        ShowRatemeDialog();
    else
        OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialog() {
    // Recorded before the player answers, so a prompt left unanswered still counts towards the
    // limit and restarts the interval.
    OnShowRateMe();
    // The box's answers can arrive after this handler is gone; the Ref lets them find that out
    // instead of using a dead pointer.
    const Ref<RatemeLevelHandler> self(this);
    auto end = [self] {
        if (RatemeLevelHandler* me = self.get()) me->OnRatemeDialogClose();
    };
    const std::string product = Application::productName();
    if (hasTwoLevel) {
        // Yes leaves the callback waiting, because the star panel's answers release it. No
        // releases it here.
        MessageBox::ShowYesNoDialog(
            "Are you enjoying " + product + " ?", "Yes",
            [self, product] {
                if (RatemeLevelHandler* me = self.get()) me->ShowStarPanel();
            },
            "No",
            [end] {
                end();
                if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
            });
    } else {
        // The box never closes itself, so each answer closes it.
        MessageBox::ShowYesNoDialog(
            "Would you like to rate us?", "Yes",
            [end] {
                end();
                CloseBox();
                if (SDKManager* facade = SDKManager::Instance()) facade->ShowGameRatePage();
            },
            "No",
            [end] {
                end();
                CloseBox();
            });
    }
}

void RatemeLevelHandler::ShowStarPanel() {
    MessageBox::ShowRatepanel(Application::productName());
    MessageBox* box = MessageBox::_instance.get();
    GameObject* panel = box != nullptr ? box->starRoot.get() : nullptr;
    // An existing StarHandler means the panel was wired earlier; wiring it again would add the
    // button listeners twice.
    if (panel == nullptr || panel->GetComponent<StarHandler>() != nullptr) return;
    // The message box's star face gets its handler the first time it is used: the stars, and
    // the never and maybe-later buttons.
    auto* handler = panel->AddComponent<StarHandler>();
    if (Transform* stars = panel->transform()->Find("Stars")) handler->StarRoot = stars->gameObject();
    // StarRoot has to be set first, as binding does nothing without it. Start binds again later,
    // which is harmless because existing star buttons are reused.
    handler->BindStars();
    const Ref<StarHandler> ref(handler);
    // A child that is missing or has no Button is skipped, leaving the other answers working.
    auto wire = [&](const char* name, void (StarHandler::*answer)()) {
        Transform* t = panel->transform()->Find(name);
        Button* button = t != nullptr ? t->gameObject()->GetComponent<Button>() : nullptr;
        if (button != nullptr) button->onClick.AddListener(handler, [ref, answer] {
            if (StarHandler* h = ref.get()) (h->*answer)();
        });
    };
    wire("Never", &StarHandler::NeverClicked);
    wire("MaybeLater", &StarHandler::MaybeClicked);
}

void RatemeLevelHandler::OnRatemeDialogClose() {
    Log::Info("OnRatemeDialogClose : " + GameTime());
    if (!onCloseCallBack) return;
    // Moved out and cleared before the call, so a second close finds nothing to run, and a
    // callback that completes another level can store a new one without losing it.
    std::function<void()> callback = std::move(onCloseCallBack);
    onCloseCallBack = nullptr;
    callback();
}

// The check comes last because it reads both values written before it. With 8 completed levels the
// baseline becomes 8 and, at an interval of 3, the next prompt needs 11.
void RatemeLevelHandler::OnShowRateMe() {
    UpdatePreLevel();
    AddShowRateMe();
    CheckLevelTrigger();
}

void RatemeLevelHandler::UpdatePreLevel() { PlayerPrefs::SetString(preLevelPrefsKey, PlayerPrefs::GetString(nowLevelPrefsKey, "")); }

void RatemeLevelHandler::AddShowRateMe() {
    PlayerPrefs::SetInt(nowShowRatemeCountPrefsKey, PlayerPrefs::GetInt(nowShowRatemeCountPrefsKey, 0) + 1);
}

// Clears the stored values only; the lists in memory and canShowDialgoNow stay as they are until
// the next check.
void RatemeLevelHandler::DeleteRatemeKeys() {
    PlayerPrefs::DeleteKey(nowLevelPrefsKey);
    PlayerPrefs::DeleteKey(preLevelPrefsKey);
    PlayerPrefs::DeleteKey(nowShowRatemeCountPrefsKey);
}

// ---- the star panel

void StarHandler::OnEnable() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

// Indexes follow child order from 0, so the children must stand in the order in which the stars
// fill.
void StarHandler::BindStars() {
    GameObject* root = StarRoot.get();
    if (root == nullptr) return;
    const auto& children = root->transform()->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject* star = children[i].get();
        auto* button = star->GetComponent<StarButton>();
        if (button == nullptr) button = star->AddComponent<StarButton>();
        button->ID = static_cast<int>(i);
        button->Handler = this;
    }
}

// Paints every star up to and including the given one: id 2 changes the first three. Leaving a
// star repaints the same range as unselected. A missing sprite changes nothing.
void StarHandler::SetStars(int id, Sprite* sprite) {
    GameObject* root = StarRoot.get();
    if (root == nullptr || sprite == nullptr) return;
    const auto& children = root->transform()->children();
    for (int i = 0; i <= id && i < static_cast<int>(children.size()); ++i)
        if (auto* image = children[static_cast<std::size_t>(i)]->GetComponent<Image>()) image->sprite(sprite);
}

void StarHandler::HoverStar(int id) { SetStars(id, SelectedSprite.get()); }
void StarHandler::HoverExitStar(int id) { SetStars(id, UnselectedSprite.get()); }

void StarHandler::LogButtonClickEvent(const std::string& buttonType) {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

// Uses UnSafeInstance so that closing the panel never creates a handler.
void StarHandler::EndPrompt() {
    if (RatemeLevelHandler* handler = RatemeLevelHandler::UnSafeInstance()) handler->OnRatemeDialogClose();
    CloseBox();
}

void StarHandler::StarClicked() {
    LogButtonClickEvent("ok");
    // Whatever star is chosen, the player goes to the store page.
    if (SDKManager* facade = SDKManager::Instance()) facade->ShowGameRatePage();
    EndPrompt();
}

void StarHandler::NeverClicked() {
    LogButtonClickEvent("never");
    // canShowDialgoNow is not recalculated here; CheckLevelTrigger asks the facade about the
    // disabled state when it next runs.
    if (SDKManager* facade = SDKManager::Instance())
        if (AppInfos* app = facade->appInfos.get()) app->IsRatemeDisabled(true);
    EndPrompt();
}

// Stores no refusal, so the prompt may return after another interval while the count is below the
// limit.
void StarHandler::MaybeClicked() {
    LogButtonClickEvent("maybelater");
    EndPrompt();
}

// The index plays no part in a click; only hovering uses it.
void StarButton::OnPointerClick(PointerEventData&) {
    if (StarHandler* h = Handler.get()) h->StarClicked();
}
void StarButton::OnPointerEnter(PointerEventData&) {
    if (StarHandler* h = Handler.get()) h->HoverStar(ID);
}
void StarButton::OnPointerExit(PointerEventData&) {
    if (StarHandler* h = Handler.get()) h->HoverExitStar(ID);
}

// Skips the level and count checks, and changes neither the baseline nor the prompt count itself.
void RatemeButton::ShowGameRatePage() {
    if (SDKManager* facade = SDKManager::Instance()) facade->ShowGameRatePage();
}
