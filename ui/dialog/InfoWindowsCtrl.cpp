/*
 * AddInfo closes the open window, builds a new one from the template and stores the target and
 * message names in it. OnYes and OnNo later pass one of those names to Answer, which sends it and
 * destroys the window. sington ties the calls together by naming the window to replace.
 */
#include "ui/dialog/InfoWindowsCtrl.h"

#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Messages.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Resources.h"
#include "platform/ui/RectTransform.h"
#include "ui/dialog/FinalPosition.h"

using namespace platform;

namespace {
void SetScale(const Ref<GameObject>& obj, float s) {
    if (GameObject* go = obj.get()) go->transform()->localScale(Vector3(s, s, s));
}
}  // namespace

void InfoWindowsCtrl::AddInfo(GameObject* target, const std::string& info, const std::string& yesFunction, bool isTip,
                              const std::string& nofunction, bool showTip) {
    // The replaced window sends no answer to its target. The reference is cleared at once, so a
    // failed load below leaves no window recorded.
    if (InfoWindowsCtrl* open = sington.get()) Object::Destroy(open->gameObject());
    sington.Reset();

    auto* templ = Resources::Load<GameObject>("Dialog");
    GameObject* copy = templ != nullptr ? Instantiate(templ) : nullptr;
    InfoWindowsCtrl* window = copy != nullptr ? copy->GetComponent<InfoWindowsCtrl>() : nullptr;
    if (window == nullptr) {
        Log::Error("InfoWindowsCtrl: no info window template at the resource path \"Dialog\"");
        // A copy without the component could never be answered or closed through this class, so it
        // is removed.
        if (copy != nullptr) Object::Destroy(copy);
        return;
    }
    sington = window;

    if (Transform* anchor = FinalPosition::GetFWindow()) {
        copy->transform()->SetParent(anchor, false);
    } else {
        // Left open by design: the window still answers, but stays where the template put it.
        Log::Error("InfoWindowsCtrl: no FWindow anchor in the scene to hold the info window", copy);
    }
    // Scale and position are set after parenting, because both are relative to the parent.
    copy->transform()->localScale(Vector3::one());
    if (auto* rect = RectTransform::Of(copy->transform())) rect->anchoredPosition3D(Vector3::zero());

    if (Text* text = window->info.get()) text->text(info);
    window->messTarget = target;
    window->messFunction = yesFunction;
    window->noFunction = nofunction;
    SetScale(window->ok, isTip ? 1.0f : 0.0f);
    SetScale(window->yes, isTip ? 0.0f : 1.0f);
    SetScale(window->no, isTip ? 0.0f : 1.0f);
    // When showTip is false the tip object keeps the state the template gave it.
    if (showTip)
        if (GameObject* tip = window->buytip.get()) tip->SetActive(true);
}

void InfoWindowsCtrl::OnYes() { Answer(messFunction); }

void InfoWindowsCtrl::OnNo() { Answer(noFunction); }

void InfoWindowsCtrl::Answer(const std::string& message) {
    // The receiver may destroy this window while handling the message, so the reference is tested
    // again before the object is touched.
    const Ref<InfoWindowsCtrl> self(this);
    if (!message.empty())
        if (GameObject* target = messTarget.get()) platform::SendMessage(target, message);
    if (self) Object::Destroy(gameObject());
}
