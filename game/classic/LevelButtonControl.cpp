#include "game/classic/LevelButtonControl.h"

#include <charconv>
#include <string>

#include "game/classic/SwipePager.h"
#include "game/flow/GameData.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/sprite2d/BaseSprite.h"
#include "platform/sprite2d/ClickableItem.h"

using namespace platform;

namespace {
constexpr std::size_t kNamePrefix = 7;

// The level after the name's prefix; false when the rest is not a whole number.
bool LevelFromName(const std::string& name, int& level) {
    if (name.size() <= kNamePrefix) return false;
    const char* first = name.data() + kNamePrefix;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, level);
    return error == std::errc() && end == last;
}
}  // namespace

std::string LevelButtonControl::GradeKey(int level) {
    return (GameData::isDebugVersioin ? "DebugLevel" : "Level") + std::to_string(level);
}

int LevelButtonControl::StoredGrade(int level) { return PlayerPrefs::GetInt(GradeKey(level), -1); }

void LevelButtonControl::OnEnable() {
    const std::string& name = gameObject()->name();
    if (!LevelFromName(name, level)) {
        Log::Error("Level button \"" + name + "\" has no level number after its first " + std::to_string(kNamePrefix) +
                       " characters; it stays closed",
                   this);
        Close();
        return;
    }
    grade = StoredGrade(level);
    if (grade >= 0 && grade <= 3) {
        ShowLock(false);
        LightStars(grade);
        AttachLoadLevel();
    } else if (grade == -1) {
        LightStars(0);
        // The predecessor is read under "Level" in every build.
        if (level == 1 || PlayerPrefs::GetInt("Level" + std::to_string(level - 1), -1) >= 1)
            Open();
        else
            Close();
    }
    if (GameData::isDebugVersioin) Open();
}

void LevelButtonControl::OnDisable() {
    if (ClickableItem* item = m_attachedTo.get()) item->OnClick.RemoveListener(m_loadLevel);
    m_attachedTo = nullptr;
    m_loadLevel = 0;
}

void LevelButtonControl::Open() {
    ShowLock(false);
    AttachLoadLevel();
    if (button) button->enabled(true);
}

void LevelButtonControl::Close() {
    ShowLock(true);
    if (button) button->enabled(false);
}

void LevelButtonControl::AttachLoadLevel() {
    if (m_attachedTo || !button) return;
    m_attachedTo = button;
    m_loadLevel = button->OnClick.AddListener(this, [this] { OnClicked(); });
}

void LevelButtonControl::OnClicked() {
    // The click comes before the pager sees the release, while it still follows the touch.
    for (SwipePager* pager : FindObjectsOfType<SwipePager>())
        if (pager->Dragged()) return;
    LoadLevel();
}

void LevelButtonControl::ShowLock(bool shown) {
    BaseSprite* lock = lockLevel.get();
    if (lock == nullptr) return;
    // A button wakes before the sprites below it: the renderer the sprite will draw with is
    // made here when the sprite has not made it yet.
    GameObject* go = lock->gameObject();
    MeshRenderer* r = go->GetComponent<MeshRenderer>();
    if (r == nullptr) r = go->AddComponent<MeshRenderer>();
    r->enabled(shown);
}

void LevelButtonControl::LightStars(int lit) {
    const Ref<BaseSprite>* stars[3] = {&star1, &star2, &star3};
    for (int i = 0; i < 3; ++i)
        if (BaseSprite* star = stars[i]->get()) star->SetSprite(i < lit ? "LightStar" : "DarkStar");
}

void LevelButtonControl::LoadLevel() {
    GameData::currentLevel = level;
    GameData::InstantiateLoading();
    StartCoroutine(GameData::WaitAndLoadLevel(2.0f));
}
