/*
 * Makes the physics components readable and writable by name through the type registry, for data
 * loading and saving. Two JSON codecs handle the suspension spring and the friction curve, and a
 * wrapper codec lets a wheel's values start from the wheel's own defaults. Small templates turn
 * getter and setter pairs into named properties, so a value set by name goes through the
 * component's setter, while plain data members are bound directly as fields. A single registration
 * function runs all of it once per process: enums first, then the component types, then the spline
 * types.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SplineTypes.h"
#include "platform/physics/VehicleController.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/TypeBuilder.h"

namespace platform {

// Suspension springs and friction curves are written as objects with their fields by name;
// missing fields keep the values they are read over.
template <>
struct JsonCodec<JointSpring> {
    // Reads over whatever out already holds, so the caller decides the defaults. The reads are
    // chained with &&: the first field that fails ends the read with false, and fields read before
    // it keep their new values in out.
    static bool Read(const nlohmann::json& j, JointSpring& out, SerializeContext& ctx) {
        if (!j.is_object()) return false;
        return ReadFloat(j, "spring", out.spring, ctx) && ReadFloat(j, "damper", out.damper, ctx) &&
               ReadFloat(j, "targetPosition", out.targetPosition, ctx);
    }
    // Writes all three fields, even those equal to a default, so reading the result back does not
    // depend on what the target held before.
    static nlohmann::json Write(const JointSpring& v, SerializeContext&) {
        return {{"spring", v.spring}, {"damper", v.damper}, {"targetPosition", v.targetPosition}};
    }
    // A missing name counts as success and leaves out untouched. A name that is present goes to
    // the float codec whatever its value, so an explicit null is not treated as missing here. The
    // friction curve codec uses this helper as well.
    static bool ReadFloat(const nlohmann::json& j, const char* name, float& out, SerializeContext& ctx) {
        auto it = j.find(name);
        return it == j.end() || JsonCodec<float>::Read(*it, out, ctx);
    }
};

// Works like the spring codec: an object with named fields, where absent ones keep the value being
// read over. For instance, {"stiffness": 2} changes the stiffness and leaves both slip and value
// pairs as they were.
template <>
struct JsonCodec<WheelFrictionCurve> {
    static bool Read(const nlohmann::json& j, WheelFrictionCurve& out, SerializeContext& ctx) {
        if (!j.is_object()) return false;
        // Borrows the spring codec's helper, so missing and unreadable fields are handled the same
        // way in both structs.
        auto f = [&](const char* name, float& v) { return JsonCodec<JointSpring>::ReadFloat(j, name, v, ctx); };
        return f("extremumSlip", out.extremumSlip) && f("extremumValue", out.extremumValue) &&
               f("asymptoteSlip", out.asymptoteSlip) && f("asymptoteValue", out.asymptoteValue) &&
               f("stiffness", out.stiffness);
    }
    static nlohmann::json Write(const WheelFrictionCurve& v, SerializeContext&) {
        return {{"extremumSlip", v.extremumSlip}, {"extremumValue", v.extremumValue}, {"asymptoteSlip", v.asymptoteSlip},
                {"asymptoteValue", v.asymptoteValue}, {"stiffness", v.stiffness}};
    }
};

namespace {
// A wheel's spring or friction curve as its data gives it: fields the data leaves out keep the
// wheel's own defaults (a plain struct read from data would leave them at zero, or at the other
// curve's values), so that the vehicle controller fills them in like any other unset value.
template <class T, const T& Default>
struct WheelValue {
    // Default is a reference to a constant, not a copy, so each constant gives a distinct type.
    // That is how the forward and sideways curves, both WheelFrictionCurve, can start from
    // different values.
    T value = Default;
};
}  // namespace

// Stands outside the unnamed namespace because a specialisation has to be declared in a namespace
// that encloses its template. It must also come before the registration code below, which is the
// first to use the codec with these wrappers.
template <class T, const T& Default>
struct JsonCodec<WheelValue<T, Default>> {
    // out.value already holds Default when a fresh wrapper arrives, and the inner codec overwrites
    // just the fields it finds. Data with a damper alone therefore yields that damper with the
    // default spring and targetPosition.
    static bool Read(const nlohmann::json& j, WheelValue<T, Default>& out, SerializeContext& ctx) { return JsonCodec<T>::Read(j, out.value, ctx); }
    // The wrapper leaves no trace in the data: the written form is that of the plain struct.
    static nlohmann::json Write(const WheelValue<T, Default>& v, SerializeContext& ctx) { return JsonCodec<T>::Write(v.value, ctx); }
};

namespace {
// The caller names Default, and T follows from the accessor types. The registered property type is
// the wrapper, not T, which is what selects the codec with the defaults.
template <const auto& Default, class T>
void WheelProp(TypeBuilder<WheelCollider> b, const char* name, const T& (WheelCollider::*get)() const, void (WheelCollider::*set)(const T&)) {
    using V = WheelValue<T, Default>;
    // The getter wraps the wheel's current value and the setter unwraps it again. The setter
    // receives a whole struct, so a set replaces the complete spring or curve, not single fields
    // of it.
    b.template Property<V>(name, [get](const WheelCollider& w) { return V{(w.*get)()}; }, [set](WheelCollider& w, V v) { (w.*set)(v.value); });
}

// For accessors that pass by value. Getter and setter share one overloaded name, so callers spell
// out T and V: the parameter types then tell the compiler which overload each &Class::name means.
template <class T, class V>
void Prop(TypeBuilder<T> b, const char* name, V (T::*get)() const, void (T::*set)(V)) {
    b.template Property<V>(name, [get](const T& o) { return (o.*get)(); }, [set](T& o, V v) { (o.*set)(v); });
}
// The same for accessors that pass by const reference. The getter lambda has no declared return
// type, so it returns a copy and no reference into the component gets out.
template <class T, class V>
void PropRef(TypeBuilder<T> b, const char* name, const V& (T::*get)() const, void (T::*set)(const V&)) {
    b.template Property<V>(name, [get](const T& o) { return (o.*get)(); }, [set](T& o, V v) { (o.*set)(v); });
}
}  // namespace

// May be called repeatedly; calls after the first return at once. The flag is set before the work
// starts, so a nested call made during registration would return too.
void RegisterPhysicsTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();

    // The numbers are given explicitly and need not be consecutive: in ForceMode, Acceleration is
    // 5 while the entry before it is 2. They have to match the C++ enumerators, since the table
    // does not take them from there.
    r.Enum<PhysicMaterialCombine>("PhysicMaterialCombine", {{"Average", 0}, {"Multiply", 1}, {"Minimum", 2}, {"Maximum", 3}});
    r.Enum<ForceMode>("ForceMode", {{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2}, {"Acceleration", 5}});
    r.Enum<QueryTriggerInteraction>("QueryTriggerInteraction", {{"UseGlobal", 0}, {"Ignore", 1}, {"Collide", 2}});
    r.Enum<VehicleDriveWheels>("VehicleDriveWheels", {{"Front", 0}, {"Rear", 1}, {"All", 2}});

    // Fields bind straight to the data members, so setting one by name runs no setter.
    r.Type<PhysicMaterial>()
        .Field("dynamicFriction", &PhysicMaterial::dynamicFriction)
        .Field("staticFriction", &PhysicMaterial::staticFriction)
        .Field("bounciness", &PhysicMaterial::bounciness)
        .Field("frictionCombine", &PhysicMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicMaterial::bounceCombine);

    auto rb = r.Type<Rigidbody>();
    Prop<Rigidbody, float>(rb, "mass", &Rigidbody::mass, &Rigidbody::mass);
    Prop<Rigidbody, float>(rb, "drag", &Rigidbody::drag, &Rigidbody::drag);
    Prop<Rigidbody, float>(rb, "angularDrag", &Rigidbody::angularDrag, &Rigidbody::angularDrag);
    Prop<Rigidbody, bool>(rb, "useGravity", &Rigidbody::useGravity, &Rigidbody::useGravity);
    Prop<Rigidbody, bool>(rb, "isKinematic", &Rigidbody::isKinematic, &Rigidbody::isKinematic);
    Prop<Rigidbody, float>(rb, "maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::maxAngularVelocity);
    // Registers member functions under their names next to the properties.
    rb.Method("Sleep", &Rigidbody::Sleep).Method("WakeUp", &Rigidbody::WakeUp).Method("ResetCenterOfMass", &Rigidbody::ResetCenterOfMass);

    // What all colliders share is registered on the base type; the shapes below add just their own
    // properties.
    auto col = r.Type<Collider>();
    Prop<Collider, bool>(col, "enabled", &Collider::enabled, &Collider::enabled);
    Prop<Collider, bool>(col, "isTrigger", &Collider::isTrigger, &Collider::isTrigger);
    // The material travels as a Ref in the registry, while the collider's accessors work with the
    // object itself, so both lambdas convert between the two forms.
    col.Property<Ref<PhysicMaterial>>(
        "sharedMaterial", [](const Collider& c) { return Ref<PhysicMaterial>(c.sharedMaterial()); },
        [](Collider& c, Ref<PhysicMaterial> m) { c.sharedMaterial(m.get()); });

    auto box = r.Type<BoxCollider>();
    PropRef<BoxCollider, Vector3>(box, "center", &BoxCollider::center, &BoxCollider::center);
    PropRef<BoxCollider, Vector3>(box, "size", &BoxCollider::size, &BoxCollider::size);

    auto sphere = r.Type<SphereCollider>();
    PropRef<SphereCollider, Vector3>(sphere, "center", &SphereCollider::center, &SphereCollider::center);
    Prop<SphereCollider, float>(sphere, "radius", &SphereCollider::radius, &SphereCollider::radius);

    auto capsule = r.Type<CapsuleCollider>();
    PropRef<CapsuleCollider, Vector3>(capsule, "center", &CapsuleCollider::center, &CapsuleCollider::center);
    Prop<CapsuleCollider, float>(capsule, "radius", &CapsuleCollider::radius, &CapsuleCollider::radius);
    Prop<CapsuleCollider, float>(capsule, "height", &CapsuleCollider::height, &CapsuleCollider::height);
    Prop<CapsuleCollider, int>(capsule, "direction", &CapsuleCollider::direction, &CapsuleCollider::direction);

    auto mesh = r.Type<MeshCollider>();
    Prop<MeshCollider, bool>(mesh, "convex", &MeshCollider::convex, &MeshCollider::convex);
    // The getter hands out a copy of the list, and the setter moves the list it receives into the
    // collider. Vertices and triangles are separate properties, so while loading there is a moment
    // when one has been set and the other has not.
    mesh.Property<std::vector<Vector3>>(
        "vertices", [](const MeshCollider& m) { return m.vertices(); }, [](MeshCollider& m, std::vector<Vector3> v) { m.vertices(std::move(v)); });
    mesh.Property<std::vector<int>>(
        "triangles", [](const MeshCollider& m) { return m.triangles(); }, [](MeshCollider& m, std::vector<int> v) { m.triangles(std::move(v)); });

    auto wheel = r.Type<WheelCollider>();
    PropRef<WheelCollider, Vector3>(wheel, "center", &WheelCollider::center, &WheelCollider::center);
    Prop<WheelCollider, float>(wheel, "radius", &WheelCollider::radius, &WheelCollider::radius);
    Prop<WheelCollider, float>(wheel, "mass", &WheelCollider::mass, &WheelCollider::mass);
    Prop<WheelCollider, float>(wheel, "suspensionDistance", &WheelCollider::suspensionDistance, &WheelCollider::suspensionDistance);
    Prop<WheelCollider, float>(wheel, "forceAppPointDistance", &WheelCollider::forceAppPointDistance, &WheelCollider::forceAppPointDistance);
    Prop<WheelCollider, float>(wheel, "wheelDampingRate", &WheelCollider::wheelDampingRate, &WheelCollider::wheelDampingRate);
    // These three use the wrapper so that partial data is completed from the wheel's constants. A
    // constant paired with the wrong property would still compile for the two friction curves,
    // which share a type.
    WheelProp<WheelCollider::kDefaultSpring>(wheel, "suspensionSpring", &WheelCollider::suspensionSpring, &WheelCollider::suspensionSpring);
    WheelProp<WheelCollider::kDefaultForwardFriction>(wheel, "forwardFriction", &WheelCollider::forwardFriction, &WheelCollider::forwardFriction);
    WheelProp<WheelCollider::kDefaultSidewaysFriction>(wheel, "sidewaysFriction", &WheelCollider::sidewaysFriction, &WheelCollider::sidewaysFriction);

    auto cf = r.Type<ConstantForce>();
    PropRef<ConstantForce, Vector3>(cf, "force", &ConstantForce::force, &ConstantForce::force);
    PropRef<ConstantForce, Vector3>(cf, "relativeForce", &ConstantForce::relativeForce, &ConstantForce::relativeForce);
    PropRef<ConstantForce, Vector3>(cf, "torque", &ConstantForce::torque, &ConstantForce::torque);
    PropRef<ConstantForce, Vector3>(cf, "relativeTorque", &ConstantForce::relativeTorque, &ConstantForce::relativeTorque);

    // The controller exposes plain members, inputs and tuning alike. Its suspensionSpring and
    // suspensionDamper are separate fields here, unlike the wheel's suspensionSpring, which is one
    // struct.
    r.Type<VehicleController>()
        .Field("steerInput", &VehicleController::steerInput)
        .Field("targetSteerInput", &VehicleController::targetSteerInput)
        .Field("targetVerticalInput", &VehicleController::targetVerticalInput)
        .Field("gasInput", &VehicleController::gasInput)
        .Field("brakeInput", &VehicleController::brakeInput)
        .Field("targetHandbrakeInput", &VehicleController::targetHandbrakeInput)
        .Field("canControl", &VehicleController::canControl)
        .Field("aiControlled", &VehicleController::aiControlled)
        .Field("useMobileControls", &VehicleController::useMobileControls)
        .Field("frontWheels", &VehicleController::frontWheels)
        .Field("rearWheels", &VehicleController::rearWheels)
        .Field("driveWheels", &VehicleController::driveWheels)
        .Field("maxSteerAngle", &VehicleController::maxSteerAngle)
        .Field("vehicleMass", &VehicleController::vehicleMass)
        .Field("maxMotorTorque", &VehicleController::maxMotorTorque)
        .Field("maxBrakeTorque", &VehicleController::maxBrakeTorque)
        .Field("handbrakeTorque", &VehicleController::handbrakeTorque)
        .Field("engineBrakeTorque", &VehicleController::engineBrakeTorque)
        .Field("topSpeed", &VehicleController::topSpeed)
        .Field("reverseTopSpeed", &VehicleController::reverseTopSpeed)
        .Field("reverseTorqueFactor", &VehicleController::reverseTorqueFactor)
        .Field("reverseSpeedThreshold", &VehicleController::reverseSpeedThreshold)
        .Field("antiRollStiffness", &VehicleController::antiRollStiffness)
        .Field("centerOfMassOffset", &VehicleController::centerOfMassOffset)
        .Field("configureWheels", &VehicleController::configureWheels)
        .Field("wheelRadius", &VehicleController::wheelRadius)
        .Field("wheelMass", &VehicleController::wheelMass)
        .Field("suspensionDistance", &VehicleController::suspensionDistance)
        .Field("suspensionSpring", &VehicleController::suspensionSpring)
        .Field("suspensionDamper", &VehicleController::suspensionDamper)
        .Field("suspensionTargetPosition", &VehicleController::suspensionTargetPosition)
        .Field("forceAppPointDistance", &VehicleController::forceAppPointDistance)
        .Field("forwardGrip", &VehicleController::forwardGrip)
        .Field("sidewaysGrip", &VehicleController::sidewaysGrip);

    // Runs under the same once-only guard as the types above.
    RegisterSplineTypes();
}

}  // namespace platform
