/*
 * Start sets two tracks going: a tween sequence for the logos, which ends by setting
 * hasFinishLogo, and LoadRoutine, which a delayed call starts. They meet in LoadRoutine, which
 * waits for both the load and the flag. From there each path that succeeds must reach
 * AllowActivation, directly, through CheckShowAd or in a page callback, because the next scene is
 * held until then.
 */
#include "game/flow/SplashScreen.h"

#include "core/TimeManager.h"
#include "outreach/PromotMoreGamesList.h"
#include "platform/base/KeyValueStore.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/SeqTween.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/Image.h"
#include "services/AnalyticsEvent.h"
#include "services/SDKManager.h"

using namespace platform;

// A missing key reads as 0, which marks a first launch; only a stored 1 counts as started before.
bool SplashScreen::hasStartUpBefore() const { return PlayerPrefs::GetInt(prefsKey_hasStartUpBefore, 0) == 1; }

void SplashScreen::hasStartUpBefore(bool value) { PlayerPrefs::SetInt(prefsKey_hasStartUpBefore, value ? 1 : 0); }

void SplashScreen::Start() {
    if (Outreach::PromotMoreGamesList* page = Outreach::PromotMoreGamesList::Instance()) page->InitWithCheckTimeout();
    // The stored flag has to be read here, before LoadRoutine sets it. Read later, a first launch
    // would look like a repeat one and the page would be offered.
    if (!hasStartUpBefore()) showPromotMoreGameList = false;
    SDKManager::Instance();
    TimeManager::scale(1.0f);
    PlayLogos();
    // With no logo or just one, loading starts after 1 second; with two or more, after 0.1. The
    // method is given by name, so renaming Load_Scene means changing this string too.
    Invoke("Load_Scene", splashAnims.size() < 2 ? 1.0f : 0.1f);
}

// Returns null when there is no source or no copy could be made. The copy is activated explicitly
// because the template is inactive, and it takes the template's local scale and position once it
// is under the new parent.
GameObject* SplashScreen::CopyObj(GameObject* source, Transform* parent) {
    if (source == nullptr) return nullptr;
    GameObject* copy = Instantiate(source);
    if (copy == nullptr) return nullptr;
    copy->transform()->SetParent(parent, false);
    copy->SetActive(true);
    copy->transform()->localScale(source->transform()->localScale());
    copy->transform()->localPosition(source->transform()->localPosition());
    return copy;
}

void SplashScreen::PlayLogos() {
    Ref<SplashScreen> self(this);
    Image* source = splashImage.get();
    // With nothing to play, the logos are marked finished at once; otherwise LoadRoutine would
    // wait for hasFinishLogo forever.
    if (source == nullptr || splashAnims.empty()) {
        if (source == nullptr) Log::Warning("SplashScreen: no logo image is set; the splash shows no logos", this);
        ChangeScene();
        return;
    }
    seq::Sequence logos = seq::NewSequence();
    // The colour fades run end to end in one sequence, while the growth tweens are placed in a
    // second one by absolute time. stepStart must therefore match the length of what has been
    // appended to the first. A logo without an image appends nothing and leaves it unchanged.
    seq::Sequence scales = seq::NewSequence();
    float stepStart = 0.0f;
    for (std::size_t i = 0; i < splashAnims.size(); ++i) {
        const SplashImage& logo = splashAnims[i];
        GameObject* copy = CopyObj(source->gameObject(), source->transform()->parent());
        Image* image = copy != nullptr ? copy->GetComponent<Image>() : nullptr;
        if (image == nullptr) continue;
        image->sprite(logo.splashSprite.get());
        image->color(logo.initColor);
        // With the default durations a logo that fades out takes 0.5 + 0.5 + 0.5 = 1.5 seconds, so
        // the second starts at 1.5. If that one is the last, it adds only 1.0 and the sequence
        // ends at 2.5.
        float step = logo.showDuration + logo.keepDuration;
        logos.Append(seq::ColorTo(image, logo.showColor, logo.showDuration)).AppendInterval(logo.keepDuration);
        // The last logo stays on screen.
        if (i + 1 < splashAnims.size() && logo.hideDuration > 0.0f) {
            logos.Append(seq::ColorTo(image, logo.hideColor, logo.hideDuration));
            step += logo.hideDuration;
        }
        if (logo.useScale) {
            Transform* t = copy->transform();
            scales.Insert(stepStart, seq::Scale(t, t->localScale() * 1.1f, logo.showDuration + logo.keepDuration + logo.hideDuration));
        }
        stepStart += step;
    }
    // The callback goes through a Ref, so it does nothing if the component is gone when the logos
    // end.
    logos.OnComplete([self] {
        if (SplashScreen* s = self.get()) s->ChangeScene();
    });
}

// Switches no scene itself; it only sets the flag that LoadRoutine polls.
void SplashScreen::ChangeScene() { hasFinishLogo = true; }

void SplashScreen::Load_Scene() { StartCoroutine(LoadRoutine()); }

void SplashScreen::AllowActivation() {
    if (async) async->allowSceneActivation(true);
}

// Activation is released whether or not an ad is wanted. LoadRoutine passes false when the page
// was not to be offered, and true when it was but is missing or could not be shown.
void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
    AllowActivation();
    if (showSplashLoadingAd) SDKManager::ShowInterstitialAdByCheckAllAdTypes(ignoreMoreGameList, menuAnalyticsName, true);
}

Routine SplashScreen::LoadRoutine() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
    if (!preloadScene.empty()) {
        // Checked once a second until the extra scene is done or at least 0.8 loaded. A load that
        // gave no operation ends the wait at once, though the additional delay still follows.
        std::shared_ptr<AsyncOperation> preload = SceneManager::LoadSceneAsync(preloadScene, LoadSceneMode::Additive);
        while (preload && !preload->isDone() && preload->progress() < 0.8f) co_await WaitForSeconds(1.0f);
        co_await WaitForSeconds(additionPreloadSceneDelay);
    }
    std::string target;
    if (firstStartUpScene.empty() || hasStartUpBefore()) {
        async = SceneManager::LoadSceneAsync(1);
        target = "build index 1";
    } else {
        async = SceneManager::LoadSceneAsync(firstStartUpScene);
        target = firstStartUpScene;
        // A direct first start shows no interstitial.
        if (showSplashLoadingAd) {
            // CheckShowAd reads this field later, so clearing it here is what keeps the ad away.
            showSplashLoadingAd = false;
            Log::Info("diable showSplashLoadingAd while directly enter " + firstStartUpScene, this);
        }
    }
    // Comes after the branch above, which needs the old value, and before the check below, so a
    // launch whose load could not start is counted as well.
    hasStartUpBefore(true);
    if (!async) {
        Log::Error("SplashScreen: the next scene (" + target + ") cannot be loaded; the splash stays", this);
        co_return;
    }
    // Set before the wait, so that the scene can't take over while logos are playing. The loop
    // therefore waits for 0.9 rather than for completion, and tests for failure on each pass
    // because a failed load may never get that far.
    async->allowSceneActivation(false);
    while (async->progress() < 0.9f) {
        if (async->failed()) {
            Log::Error("SplashScreen: loading " + async->description() + " failed; the splash stays", this);
            co_return;
        }
        co_await WaitForEndOfFrame();
    }
    while (!hasFinishLogo) co_await WaitForEndOfFrame();

    if (!showPromotMoreGameList) {
        // The next scene replaces this one at the end of this very frame, which ends this
        // routine too, so the interstitial is asked for now rather than a frame later.
        CheckShowAd(false);
        co_return;
    }
    Ref<SplashScreen> self(this);
    Outreach::PromotMoreGamesList* page = Outreach::PromotMoreGamesList::Instance();
    if (page == nullptr) {
        CheckShowAd(true);
        co_return;
    }
    // The two callbacks are the only way on from here. The first releases the scene and logs the
    // popup without asking for an ad; the second releases it and may ask for one.
    page->ShowAndCheckAfterTimeout(
        [self] {
            // The page was shown and the player has closed it.
            if (SplashScreen* s = self.get()) {
                s->AllowActivation();
                AnalyticsEvent::LogEventCount(s->menuAnalyticsName + " house-ad page popup times {0}");
            }
        },
        [self] {
            if (SplashScreen* s = self.get()) s->CheckShowAd(true);
        });
}
