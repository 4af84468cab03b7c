#pragma once
// A log console on a text inside a scroll view: coloured messages, wrapped at the number of
// characters that fit across the text area, with continuation lines indented by four blanks.
// Lines are never dropped; the area grows with them once they pass a page.

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

class ScrollableText : public platform::Behaviour {
    PLATFORM_OBJECT(ScrollableText, platform::Behaviour)
public:
    std::vector<std::string> messages;
    std::vector<std::string> nowMessage;
    int pageCount = 10;
    platform::Ref<platform::Text> textCompoment;
    int heightLineCountLimit = 2;
    int widthCharLimit = 0;
    // Character width and line height as multiples of the font size.
    platform::Vector2 fontSizeScale{1.0f, 1.0f};
    platform::Vector2 rectSize;
    platform::Ref<platform::Scrollbar> scrollbar;
    std::string colorFormat = "<color={0}>{1}</color>";

    void ClearMessage();
    void Append(const std::string& message) { Append(message, platform::Color::white()); }
    void Append(const std::string& messageStr, const platform::Color& targetColor);
    float GetTargetHeight(int count) const;
    void CaculateLimitValues();
    void splitMessage(const std::string& sourceStr, const platform::Color& targetColor);
    std::string GetAddShowMessage() const;
    // "#RRGGBBAA" of the colour's 8-bit channels.
    static std::string GetColorHexString(const platform::Color& targetColor);
    static std::string TenToHex(int target);
    static std::string GetStringLine(const std::string& current, bool addTab) { return addTab ? "    " + current : current; }

    void Start() override { ClearMessage(); }
    void Update() override { CaculateLimitValues(); }

private:
    float FontSize() const;
    void SetTextHeight(float height);
};
