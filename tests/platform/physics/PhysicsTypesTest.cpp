/*
 * Finds fields by type and field name in the registry, reads JSON into a live object, writes the
 * field back and compares the two texts as parsed values. Components are made on a GameObject and
 * assets on their own, after which both take the same path. One case instead expects the read to
 * be refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PhysicsFixture.h"
#include "platform/runtime/Serialization.h"

using namespace platform;
using platform::testing::PhysicsTest;

namespace {

// Equal, with numbers compared as the floats they were stored in.
bool Same(const nlohmann::json& a, const nlohmann::json& b) {
    // Numbers come before the type check because the parser gives 1000 and 1000.0 different types.
    // Narrowing to float also makes 0.4 equal to a stored 0.4f, which differs from the double 0.4
    // once widened.
    if (a.is_number() && b.is_number()) return static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        // Sizes already match and keys are unique, so walking one side is enough. The contains
        // test must come first, since indexing a const object needs an existing key.
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !Same(it.value(), b[it.key()])) return false;
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

// A field read from scene data and written back: what a template copy goes through.
struct FieldCase {
    const char* type;
    const char* field;
    const char* data;
    const char* written;  // nullptr: the data does not read
};

class PhysicsFields : public PhysicsTest, public ::testing::WithParamInterface<FieldCase> {
protected:
    // Keeps an asset alive until the test ends; it stays empty for components, which are reached
    // through their GameObject.
    std::unique_ptr<Object> owned;
};

TEST_P(PhysicsFields, ReadAndWrittenBackByName) {
    const FieldCase& c = GetParam();
    const TypeInfo* type = TypeRegistry::Instance().Find(c.type);
    ASSERT_NE(type, nullptr);
    const FieldInfo* field = type->FindField(c.field);
    ASSERT_NE(field, nullptr);
    Object* target = nullptr;
    // A component needs a GameObject to sit on, so it cannot be created bare like an asset.
    if (type->IsA(Component::StaticType())) {
        target = GameObject::Create("Holder")->AddComponent(c.type);
    } else {  // an asset
        owned = type->Create();
        target = owned.get();
    }
    ASSERT_NE(target, nullptr);
    SerializeContext ctx;
    const bool ok = field->read(*target, nlohmann::json::parse(c.data), ctx);
    if (c.written == nullptr) {
        EXPECT_FALSE(ok);
        return;
    }
    ASSERT_TRUE(ok);
    const nlohmann::json written = field->write(*target, ctx);
    EXPECT_TRUE(Same(written, nlohmann::json::parse(c.written))) << written.dump();
}

// Partial data keeps the defaults of the keys it omits: a spring of 1000 alone comes back with
// damper 4500 and targetPosition 0.5. The two friction fields have different defaults, so each
// gets its own case.
INSTANTIATE_TEST_SUITE_P(
    Data, PhysicsFields,
    ::testing::Values(
        FieldCase{"WheelCollider", "suspensionSpring", R"({"spring": 1000, "damper": 50, "targetPosition": 0.25})",
                  R"({"spring": 1000, "damper": 50, "targetPosition": 0.25})"},
        FieldCase{"WheelCollider", "forwardFriction", R"({"stiffness": 2})",
                  R"({"extremumSlip": 0.4, "extremumValue": 1, "asymptoteSlip": 0.8, "asymptoteValue": 0.5, "stiffness": 2})"},
        FieldCase{"WheelCollider", "suspensionSpring", R"({"spring": 1000})", R"({"spring": 1000, "damper": 4500, "targetPosition": 0.5})"},
        FieldCase{"WheelCollider", "sidewaysFriction", R"({"stiffness": 2})",
                  R"({"extremumSlip": 0.2, "extremumValue": 1, "asymptoteSlip": 0.5, "asymptoteValue": 0.75, "stiffness": 2})"},
        FieldCase{"WheelCollider", "suspensionSpring", R"("stiff")", nullptr},
        FieldCase{"BoxCollider", "size", "[1, 2, 3]", "[1, 2, 3]"},
        FieldCase{"BoxCollider", "isTrigger", "true", "true"},
        FieldCase{"Rigidbody", "isKinematic", "true", "true"},
        FieldCase{"PhysicMaterial", "frictionCombine", R"("Maximum")", R"("Maximum")"},
        FieldCase{"VehicleController", "driveWheels", R"("All")", R"("All")"},
        FieldCase{"ConstantForce", "force", "[0, -100, 0]", "[0, -100, 0]"}));

}  // namespace
