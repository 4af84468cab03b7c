/*
 * Opens each layout of the message box with answers that lead into ShowMessage.
 */
#include "ui/dialog/MessageBoxDemo.h"

#include "ui/dialog/MessageBox.h"

namespace {
// The answer holds a Ref and looks the panel up again when it runs, so a click that comes after
// the panel is destroyed does nothing.
MessageBox::Action Say(MessageBoxDemo* demo, std::string text) {
    platform::Ref<MessageBoxDemo> self(demo);
    return [self, text = std::move(text)] {
        if (MessageBoxDemo* d = self.get()) d->ShowMessage(text);
    };
}
}  // namespace

void MessageBoxDemo::ShowOkTip() { MessageBox::ShowTip("this is a tip!", "Get it", Say(this, "You click Ok")); }

void MessageBoxDemo::ShowYesNo() {
    MessageBox::ShowYesNoDialog("Do you want to have a test!", "Yes", Say(this, "You click Yes"), "No", Say(this, "You click No"));
}

void MessageBoxDemo::ShowOption() {
    MessageBox::ShowOptions("Which one would you choose?", "Die", Say(this, "You choose Die"), "Live",
                            Say(this, "You choose Live"), Say(this, "You just give up!"));
}

void MessageBoxDemo::ShowMessage(std::string text) { MessageBox::ShowTip(text, "Get it", nullptr); }
