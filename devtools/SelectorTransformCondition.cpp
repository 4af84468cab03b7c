/*
 * Each culling method picks one number from an item's transform and passes the getter to CullBy,
 * which erases from the selector's results in place wherever CompareFloat fails. targetValue and
 * flag are read while the pass runs, so set them before each call. Passes run one after another
 * add up, since each works on what the last one left.
 */
#include "devtools/SelectorTransformCondition.h"

#include "platform/runtime/Transform.h"

using namespace platform;

bool SelectorTransformCondition::CompareFloat(float a, float b, int flag) {
    switch (flag) {
        case -1: return a < b;
        // There is no tolerance: a computed 0.9999999 does not equal 1.
        case 0: return a == b;
        case 1: return a > b;
        default: return false;
    }
}

// These passes neither check the binding nor drop empty entries first.
template <class Value>
void SelectorTransformCondition::CullBy(Value value) {
    GameObjectSelector* selector = targetSelector.get();
    if (selector == nullptr) return;
    auto& list = selector->results;
    // The loop head has no step because an erase moves the next item to the same index. From A, B,
    // C with A and B culled, i stays 0 and C is tested there.
    for (std::size_t i = 0; i < list.size();) {
        Component* c = list[i].get();
        // The null test comes first, so transform() is not called on an empty entry; such entries
        // are erased.
        if (c == nullptr || !CompareFloat(value(*c->transform()), targetValue, flag))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void SelectorTransformCondition::CullTranformLocalPositionX() { CullBy([](const Transform& t) { return t.localPosition().x; }); }
void SelectorTransformCondition::CullTranformLocalPositionY() { CullBy([](const Transform& t) { return t.localPosition().y; }); }
void SelectorTransformCondition::CullTranformLocalPositionZ() { CullBy([](const Transform& t) { return t.localPosition().z; }); }
// To match a turn of -10 degrees the target has to be 350.
void SelectorTransformCondition::CullTranformLocalRotationX() { CullBy([](const Transform& t) { return t.eulerAngles().x; }); }
void SelectorTransformCondition::CullTranformLocalRotationY() { CullBy([](const Transform& t) { return t.eulerAngles().y; }); }
void SelectorTransformCondition::CullTranformLocalRotationZ() { CullBy([](const Transform& t) { return t.eulerAngles().z; }); }
void SelectorTransformCondition::CullTranformLocalScaleX() { CullBy([](const Transform& t) { return t.localScale().x; }); }
void SelectorTransformCondition::CullTranformLocalScaleY() { CullBy([](const Transform& t) { return t.localScale().y; }); }
void SelectorTransformCondition::CullTranformLocalScaleZ() { CullBy([](const Transform& t) { return t.localScale().z; }); }
