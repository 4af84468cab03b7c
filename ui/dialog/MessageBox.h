#pragma once
// The game's modal message box: a tip with one button, a yes/no question, or two options with
// a close button, each answering through callbacks; and a second face, the star-rating panel.
//
// One box per scene, found or made from the template "MessageBox" on demand. The box never
// closes itself: callers close it from their callbacks (CloseMessageBox), and a callback that
// does not close it leaves it on screen. Callbacks run without a guard, so what one throws
// goes on to the caller of the click (the frame loop in a running game).

#include <functional>
#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class MessageBox : public platform::Behaviour {
    PLATFORM_OBJECT(MessageBox, platform::Behaviour)
public:
    using Action = std::function<void()>;

    platform::Ref<platform::Button> okButton;
    platform::Ref<platform::Text> okButtonText;
    Action okAction;
    platform::Ref<platform::Button> yesButton;
    platform::Ref<platform::Text> yesButtonText;
    Action yesAction;
    platform::Ref<platform::Button> noButton;
    platform::Ref<platform::Text> noButtonText;
    Action noAction;
    platform::Ref<platform::Button> cancelButton;
    Action cancelAction;
    platform::Ref<platform::Text> messageText;
    platform::Ref<platform::Text> rateText;
    // The face with message and buttons, and the star-rating face; Show touches neither.
    platform::Ref<platform::GameObject> messageBoxRoot;
    platform::Ref<platform::GameObject> starRoot;

    inline static platform::Ref<MessageBox> _instance;

    // The box on screen: the cached one, else the first active one in the loaded scenes, else a
    // new copy of the template at the root of the scene. A box on its way out does not count, so
    // a box opened in the frame another was closed is a fresh one. nullptr (logged) when the
    // template is missing.
    static MessageBox* Instance();

    static void ShowTip(const std::string& message, const std::string& ok, Action okCallBackAction);
    static void ShowYesNoDialog(const std::string& message, const std::string& yes, Action yesCallBackAction,
                                const std::string& no, Action noCallBackAction);
    static void ShowOptions(const std::string& message, const std::string& option1, Action option1CallBackAction,
                            const std::string& option2, Action option2CallBackAction, Action cancelCallBackAction);
    // An empty `no` gives the single-button layout with `yes` on the OK button; the close button
    // shows exactly when a close callback is given.
    void Show(const std::string& message, const std::string& yes, Action yesCallBackAction, const std::string& no,
              Action noCallBackAction, Action closeCallBackAction);
    // Turns the box to its star face with the composed invitation; buttons, callbacks and the
    // box's own activation stay as they are.
    static void ShowRatepanel(const std::string& ratestring);

    // Bound to the click of each of the four buttons, with the button itself as the argument.
    void OnButtonClick(platform::Button* evt);
    bool InvokeAction(platform::Button* evt, platform::Button* targetButton, const Action& targetAction);
    void CloseMessageBox();

    static void ResetStatics() { _instance.Reset(); }
};
