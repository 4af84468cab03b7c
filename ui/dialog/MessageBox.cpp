/*
 * The static Show functions obtain the one box through Instance and funnel into Show, which fills
 * in the texts, picks the button layout and stores the callbacks. OnButtonClick later matches the
 * clicked button against the four stored pairs. A callback is optional for each button, and the
 * stored actions stay in place until the next Show replaces them.
 */
#include "ui/dialog/MessageBox.h"

#include "platform/runtime/Find.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Resources.h"

using namespace platform;

namespace {

// Destruction may be pending on the component alone or on its whole object, and either one rules
// the box out for reuse.
bool Leaving(const MessageBox* box) { return box->IsDestroyPending() || box->gameObject()->IsDestroyPending(); }

void SetActive(const Ref<Button>& button, bool active) {
    if (Button* b = button.get()) b->gameObject()->SetActive(active);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text(value);
}

}  // namespace

// Tries the cached box, then one already in the scene, then a new copy of the template. The result
// is null when the template is missing or lacks the component, so callers must test it.
MessageBox* MessageBox::Instance() {
    if (MessageBox* cached = _instance.get(); cached != nullptr && !Leaving(cached)) return cached;
    _instance.Reset();
    for (MessageBox* found : FindObjectsOfType<MessageBox>()) {
        if (Leaving(found)) continue;
        // Caching the found box spares later calls the scene search.
        _instance = found;
        return found;
    }
    auto* templ = Resources::Load<GameObject>("MessageBox");
    if (templ == nullptr) {
        Log::Error("MessageBox: no template at the resource path \"MessageBox\"");
        return nullptr;
    }
    GameObject* copy = Instantiate(templ);
    MessageBox* box = copy != nullptr ? copy->GetComponent<MessageBox>() : nullptr;
    if (box == nullptr) {
        Log::Error("MessageBox: the template \"MessageBox\" has no MessageBox on its root");
        if (copy != nullptr) Object::Destroy(copy);
        return nullptr;
    }
    _instance = box;
    return box;
}

// The empty "no" label is what selects the single-button layout in Show.
void MessageBox::ShowTip(const std::string& message, const std::string& ok, Action okCallBackAction) {
    if (MessageBox* box = Instance()) box->Show(message, ok, std::move(okCallBackAction), "", nullptr, nullptr);
}

void MessageBox::ShowYesNoDialog(const std::string& message, const std::string& yes, Action yesCallBackAction,
                                 const std::string& no, Action noCallBackAction) {
    if (MessageBox* box = Instance())
        box->Show(message, yes, std::move(yesCallBackAction), no, std::move(noCallBackAction), nullptr);
}

void MessageBox::ShowOptions(const std::string& message, const std::string& option1, Action option1CallBackAction,
                             const std::string& option2, Action option2CallBackAction, Action cancelCallBackAction) {
    if (MessageBox* box = Instance())
        box->Show(message, option1, std::move(option1CallBackAction), option2, std::move(option2CallBackAction),
                  std::move(cancelCallBackAction));
}

// Every call sets all four actions, so a callback left from an earlier message cannot run for this
// one.
void MessageBox::Show(const std::string& message, const std::string& yes, Action yesCallBackAction, const std::string& no,
                      Action noCallBackAction, Action closeCallBackAction) {
    SetText(messageText, message);
    // The cancel button appears only when there is something for it to call; tips and yes/no
    // dialogs pass nullptr and so hide it.
    SetActive(cancelButton, static_cast<bool>(closeCallBackAction));
    cancelAction = std::move(closeCallBackAction);
    // The label decides the layout, not the callback: a yes/no dialog with an empty "no" becomes
    // an OK box that shows the "yes" text and runs the "yes" callback, and its "no" callback is
    // dropped.
    if (no.empty()) {
        SetActive(noButton, false);
        SetActive(yesButton, false);
        noAction = nullptr;
        yesAction = nullptr;
        SetActive(okButton, true);
        SetText(okButtonText, yes);
        okAction = std::move(yesCallBackAction);
    } else {
        SetActive(noButton, true);
        SetText(noButtonText, no);
        noAction = std::move(noCallBackAction);
        SetActive(yesButton, true);
        SetText(yesButtonText, yes);
        yesAction = std::move(yesCallBackAction);
        SetActive(okButton, false);
        okAction = nullptr;
    }
    // Activated last, once the texts and buttons are in place.
    gameObject()->SetActive(true);
}

// Swaps the message panel for the star panel and leaves the stored button actions as they were.
// ratestring lands in the middle of the sentence, so it should be a bare name without punctuation.
void MessageBox::ShowRatepanel(const std::string& ratestring) {
    MessageBox* box = Instance();
    if (box == nullptr) return;
    SetText(box->rateText, "Show your love by giving " + ratestring + " 5 stars! Or tell us what do you think.");
    if (GameObject* face = box->messageBoxRoot.get()) face->SetActive(false);
    if (GameObject* stars = box->starRoot.get()) stars->SetActive(true);
}

// The clicked button is passed in as evt and compared with each pair in turn. The box is not
// closed here, so a callback that wants it gone has to call CloseMessageBox.
void MessageBox::OnButtonClick(Button* evt) {
    // A callback may re-show the box (new callbacks for the later pairs) or destroy it: each pair
    // is read when its turn comes, and nothing more is read once the box is gone.
    const Ref<MessageBox> self(this);
    InvokeAction(evt, okButton.get(), okAction);
    if (!self) return;
    InvokeAction(evt, yesButton.get(), yesAction);
    if (!self) return;
    InvokeAction(evt, noButton.get(), noAction);
    if (!self) return;
    InvokeAction(evt, cancelButton.get(), cancelAction);
}

bool MessageBox::InvokeAction(Button* evt, Button* targetButton, const Action& targetAction) {
    // The null test on evt matters because an unassigned button also reads as null, and the two
    // would otherwise match.
    if (targetAction && evt != nullptr && evt == targetButton) {
        // The callback may replace the very action it was stored in (the demo's answers re-show
        // the box): run a copy.
        Action run = targetAction;
        run();
    }
    // The result is true whether or not the callback ran, and OnButtonClick ignores it.
    return true;
}

// While the destruction is pending, Instance passes over this box, so a message shown straight
// afterwards goes to another one.
void MessageBox::CloseMessageBox() { Object::Destroy(gameObject()); }
