/*
 * Edits a line or block of text while focused, keeping the stored text in UTF-8 but decoding it to
 * whole characters for each edit, so the caret counts characters and not bytes. Focus starts in
 * ActivateInputField, which saves the text for a later cancel; OnUpdateSelected then applies each
 * frame's keys, and DeactivateInputField ends the edit and sends its event. Typed characters pass
 * through Insert and assigned text through SetText, both using IsValidChar. Every change of text
 * refreshes the label before listeners hear of it.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cctype>

#include "platform/device/InputSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextGenerator.h"

namespace platform {

namespace {
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Everything beyond ASCII counts as a letter, which admits accented and non-Latin names without a
// character table.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c > 0x7F; }
}  // namespace

// Here t is the text before the insertion, so the searches for an existing sign, point or @ do not
// see c itself.
bool InputField::IsValidChar(const std::u32string& t, std::size_t pos, char32_t c) const {
    if (c < 32 && c != U'\n') return false;
    if (c == U'\n' && lineType != LineType::MultiLineNewline) return false;
    switch (contentType) {
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            return IsDigit(c) || (c == U'-' && pos == 0 && t.find(U'-') == std::u32string::npos);
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return true;
            if (c == U'-') return pos == 0 && t.find(U'-') == std::u32string::npos;
            return c == U'.' && t.find(U'.') == std::u32string::npos;
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
        case ContentType::EmailAddress:
            if (IsDigit(c) || IsLetter(c)) return true;
            if (c == U'@') return t.find(U'@') == std::u32string::npos;
            return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
        // Standard, autocorrected, password and custom fields accept whatever passed the control
        // character checks above.
        default:
            return true;
    }
}

void InputField::SetText(const std::string& value, bool sendCallback) {
    std::u32string in = TextGenerator::DecodeUtf8(value);
    std::u32string out;
    // Each character is checked against what has been kept so far: for a decimal field "1-2.5.3"
    // becomes "12.53", as the late minus and the second point are dropped.
    for (char32_t c : in) {
        if (characterLimit > 0 && static_cast<int>(out.size()) >= characterLimit) break;
        // These two types skip IsValidChar, so assigned text keeps tabs, and also line breaks
        // unless the field is single-line.
        if (contentType == ContentType::Standard || contentType == ContentType::Autocorrected) {
            if (c == U'\n' && lineType == LineType::SingleLine) continue;
            out.push_back(c);
        } else if (IsValidChar(out, out.size(), c)) {
            out.push_back(c);
        }
    }
    std::string result = TextGenerator::EncodeUtf8(out);
    // Compared after filtering, so a value that reduces to the current text sends no event.
    if (result == m_text) return;
    m_text = result;
    // A shorter text may leave the caret past its end.
    m_caret = std::min(m_caret, static_cast<int>(out.size()));
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(m_text);
}

void InputField::caretPosition(int p) {
    int n = static_cast<int>(TextGenerator::DecodeUtf8(m_text).size());
    m_caret = std::clamp(p, 0, n);
}

void InputField::ActivateInputField() {
    // A press on a field already being edited stops here, so the text saved for cancel and the
    // caret stay as they were.
    if (!IsActive() || !IsInteractable() || m_focused) return;
    m_focused = true;
    m_wasCanceled = false;
    m_original = m_text;
    m_caret = static_cast<int>(TextGenerator::DecodeUtf8(m_text).size());
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before any event goes out, so a listener that ends the edit again returns at once
    // and the end event is not repeated.
    m_focused = false;
    // Restoring comes first, so end-edit listeners receive the original text.
    if (m_wasCanceled) SetText(m_original, true);
    onEndEdit.Invoke(m_text);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // The edit ends as any other end does, with its event.
    Ref<InputField> self(this);
    DeactivateInputField();
    // A listener of the end event may destroy this field, so the base is called only if it still
    // exists.
    if (self) Selectable::OnDisable();
}

void InputField::Insert(char32_t c) {
    std::u32string t = TextGenerator::DecodeUtf8(m_text);
    if (characterLimit > 0 && static_cast<int>(t.size()) >= characterLimit) return;
    std::size_t pos = static_cast<std::size_t>(std::clamp(m_caret, 0, static_cast<int>(t.size())));
    if (!IsValidChar(t, pos, c)) return;
    t.insert(t.begin() + static_cast<std::ptrdiff_t>(pos), c);
    m_text = TextGenerator::EncodeUtf8(t);
    // The caret moves before Changed, so listeners see it behind the new character.
    m_caret = static_cast<int>(pos) + 1;
    Changed();
}

void InputField::Changed() {
    UpdateLabel();
    onValueChanged.Invoke(m_text);
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!m_focused) return;
    const InputSystem& in = InputSystem::Current();
    auto end = [&](bool canceled) {
        m_wasCanceled = canceled;
        // Ending the edit before clearing the selection means the deselect that follows finds the
        // field unfocused and sends nothing more.
        DeactivateInputField();
        // A listener may already have selected another object; that choice is left alone.
        if (EventSystem* es = EventSystem::current(); es != nullptr && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr, &eventData);
    };
    // Escape is handled before any typing, so characters from the same frame are ignored.
    if (in.GetKeyDown(KeyCode::Escape)) {
        end(true);
        eventData.Use();
        return;
    }
    if (!readOnly) {
        std::u32string t = TextGenerator::DecodeUtf8(m_text);
        const int n = static_cast<int>(t.size());
        if (in.GetKeyDown(KeyCode::Backspace) && m_caret > 0) {
            // Erasing from the decoded text removes a whole character, however many bytes it
            // takes. Backspace wins if Delete is pressed in the same frame.
            t.erase(t.begin() + m_caret - 1);
            m_text = TextGenerator::EncodeUtf8(t);
            --m_caret;
            Changed();
        } else if (in.GetKeyDown(KeyCode::Delete) && m_caret < n) {
            t.erase(t.begin() + m_caret);
            m_text = TextGenerator::EncodeUtf8(t);
            Changed();
        }
        // Control characters in the typed input are skipped, since Return and Backspace are
        // handled as keys.
        for (char32_t c : TextGenerator::DecodeUtf8(in.inputString()))
            if (c >= 32) Insert(c);
    }
    // Counted again because the edits above may have changed the length.
    const int n = static_cast<int>(TextGenerator::DecodeUtf8(m_text).size());
    if (in.GetKeyDown(KeyCode::LeftArrow)) m_caret = std::max(0, m_caret - 1);
    if (in.GetKeyDown(KeyCode::RightArrow)) m_caret = std::min(n, m_caret + 1);
    if (in.GetKeyDown(KeyCode::Home)) m_caret = 0;
    if (in.GetKeyDown(KeyCode::End)) m_caret = n;
    if (in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::KeypadEnter)) {
        // Only this line type takes Return as text; the others end the edit, even when read-only.
        if (lineType == LineType::MultiLineNewline) {
            if (!readOnly) Insert(U'\n');
        } else {
            end(false);
        }
    }
    eventData.Use();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) {
        // One asterisk per character, not per byte, so a two-byte letter shows as one.
        if (contentType == ContentType::Password || contentType == ContentType::Pin)
            label->text(std::string(TextGenerator::DecodeUtf8(m_text).size(), '*'));
        else
            label->text(m_text);
    }
    if (Graphic* ph = placeholder.get()) ph->enabled(m_text.empty());
}

}  // namespace platform
