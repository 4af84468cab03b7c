/*
 * Ties a filter to the selector on its object. Filters edit the selector's own results, so running
 * several narrows further each time.
 */
#include "devtools/SelectorCondition.h"

#include "platform/runtime/GameObject.h"

using namespace platform;

void SelectorCondition::Reset() { targetSelector = gameObject()->GetComponent<GameObjectSelector>(); }

void SelectorCondition::BindAs(const char* typeName) {
    // The qualified name avoids the virtual call: an overriding Reset that calls BindAs would
    // otherwise call itself without end.
    SelectorCondition::Reset();
    if (GameObjectSelector* selector = targetSelector.get()) selector->targetTypeName = typeName;
}

void SelectorCondition::CullResultWithResearch() {
    if (GameObjectSelector* selector = targetSelector.get()) selector->SearchType();
    CullResult();
}

std::vector<Ref<Component>>* SelectorCondition::Begin() {
    GameObjectSelector* selector = targetSelector.get();
    if (selector == nullptr) return nullptr;
    BroadexMethodLibrary::BroadexMethod::ClearNullItem(selector->results);
    return &selector->results;
}
