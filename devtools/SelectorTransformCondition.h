#pragma once
// Culls a selection by one transform value against a target: below it (flag -1), exactly it
// (0) or above it (1); any other flag culls everything. The rotation culls test the Euler
// angles of the world rotation, in 0 to 360 degrees.

#include "devtools/SelectorCondition.h"

class SelectorTransformCondition : public SelectorCondition {
    PLATFORM_OBJECT(SelectorTransformCondition, SelectorCondition)
public:
    float targetValue = 0.0f;
    int flag = 0;

    void CullTranformLocalPositionX();
    void CullTranformLocalPositionY();
    void CullTranformLocalPositionZ();
    void CullTranformLocalRotationX();
    void CullTranformLocalRotationY();
    void CullTranformLocalRotationZ();
    void CullTranformLocalScaleX();
    void CullTranformLocalScaleY();
    void CullTranformLocalScaleZ();
    static bool CompareFloat(float a, float b, int flag);

private:
    template <class Value>
    void CullBy(Value value);
};
