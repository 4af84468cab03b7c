#pragma once
// A text entry control. A press focuses it; while focused it takes the characters typed each
// frame and the editing keys (backspace, delete, arrows, home, end), checks each character
// against its content type and length limit, and shows the text (or dots for a password) in
// its text component, with the placeholder while empty. Return ends a single-line edit,
// escape ends it and restores the text it started with; losing the selection or being disabled
// ends it too. Every end sends the end-edit event. The alphanumeric type takes ASCII letters
// and digits only.

#include <string>

#include "platform/runtime/EventList.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Text;

class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler {
    PLATFORM_OBJECT(InputField, Selectable)
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    const std::string& text() const { return m_text; }
    void text(const std::string& value) { SetText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }
    // 0: no limit (characters, not bytes).
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    EventListOf<std::string> onValueChanged;
    EventListOf<std::string> onEndEdit;

    bool isFocused() const { return m_focused; }
    // In characters from the start.
    int caretPosition() const { return m_caret; }
    void caretPosition(int p);
    bool wasCanceled() const { return m_wasCanceled; }

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override {}
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether `c` may be added at `pos` of `text` for the content type.
    bool IsValidChar(const std::u32string& text, std::size_t pos, char32_t c) const;

private:
    void SetText(const std::string& value, bool sendCallback);
    void Insert(char32_t c);
    void Changed();
    void UpdateLabel();
    std::string m_text;
    std::string m_original;
    bool m_focused = false;
    bool m_wasCanceled = false;
    int m_caret = 0;
};

}  // namespace platform
