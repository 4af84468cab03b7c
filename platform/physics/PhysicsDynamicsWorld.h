#pragma once
// Bullet's dynamics world as the engine runs it: the colliders' materials are applied to every
// contact point just before the solver, and ray tests (the game's queries and the wheels'
// suspension rays alike) are exact against boxes, spheres and capsules. Internal to the
// physics library.

#include <btBulletDynamicsCommon.h>

namespace platform::physics_detail {

class PhysicsDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void rayTest(const btVector3& from, const btVector3& to, RayResultCallback& callback) const override;

protected:
    // Doing it here (rather than when a point is made) means a material changed at run time
    // (a carriage floor losing its friction) acts on the very next step, old points included.
    void solveConstraints(btContactSolverInfo& info) override;
};

}  // namespace platform::physics_detail
