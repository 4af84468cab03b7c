/*
 * Enters the spline enums and components into the shared TypeRegistry under string names, with the
 * enums ahead of the follower whose fields use them.
 */
#include "platform/physics/SplineTypes.h"

#include "platform/physics/SplineControlPoint.h"
#include "platform/physics/SplineFollower.h"
#include "platform/physics/SplinePath.h"
#include "platform/runtime/TypeBuilder.h"

namespace platform {

void RegisterSplineTypes() {
    auto& r = TypeRegistry::Instance();
    // The numbers repeat the enumerator values in SplineFollower.h and must change with them.
    r.Enum<SplineDirection>("SplineDirection", {{"Forward", 0}, {"Backward", 1}});
    r.Enum<SplineEndBehaviour>("SplineEndBehaviour", {{"Stop", 0}, {"Loop", 1}, {"PingPong", 2}});
    r.Type<SplineControlPoint>();
    // The cached points and length table stay unregistered, since Refresh rebuilds them.
    r.Type<SplinePath>().Field("closed", &SplinePath::closed).Field("controlPoints", &SplinePath::controlPoints);
    r.Type<SplineFollower>()
        .Field("path", &SplineFollower::path)
        .Field("speed", &SplineFollower::speed)
        .Field("position", &SplineFollower::position)
        .Field("direction", &SplineFollower::direction)
        .Field("endBehaviour", &SplineFollower::endBehaviour)
        .Field("rotateAlongPath", &SplineFollower::rotateAlongPath)
        .Method("Place", &SplineFollower::Place);
}

}  // namespace platform
