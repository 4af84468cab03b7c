#pragma once
// Types a text out: the number of characters shown tweens from startValue to endValue, and the
// text shows that many 16-bit text units of tipInfo (whole characters only).

#include <string>

#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "ui/animation/TweenAnimationBase.h"

class TextAnimation : public TweenAnimationBase {
    PLATFORM_OBJECT(TextAnimation, TweenAnimationBase)
public:
    platform::Ref<platform::Text> item;
    std::string tipInfo;
    float currentLength = 0.0f;
    float startValue = 0.0f;
    float endValue = 1.0f;

    // The first `units` 16-bit text units of `text`, never cutting a character in two.
    static std::string Prefix(const std::string& text, int units);

protected:
    void WriteStartValue() override;
    platform::seq::Tweener MakeTween() override;
    void StopTween() override;

private:
    void RefreshText();
};
