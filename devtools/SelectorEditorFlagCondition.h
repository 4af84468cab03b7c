#pragma once
// A marker for the editor tools on a selector's object; it narrows nothing.

#include "devtools/SelectorCondition.h"

class SelectorEditorFlagCondition : public SelectorCondition {
    PLATFORM_OBJECT(SelectorEditorFlagCondition, SelectorCondition)
};
