/*
 * Checks that classes described to the type registry can be found, created, read, written and
 * called by name alone. Most tests start a TestWorld with RegisterTestTypes, which binds the
 * members of Vehicle and Digger, then go from the TypeInfo of a live component to a field's read
 * and write or a method's invoke. Every binding goes into the one shared TypeRegistry::Instance(),
 * so repeating a registration has to be harmless while a clash is fatal. The callback mask and the
 * compile-time limit on AddComponent need no registration and are checked on the classes
 * themselves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

enum class Gear { Park = 0, Drive = 1, Reverse = 2 };

// Has one field for each kind of value the round trips cover. The defaults are not zero or empty
// where a rejected read is checked, so an untouched value can be told from a cleared one.
class Vehicle : public Behaviour {
    PLATFORM_OBJECT(Vehicle, Behaviour)
public:
    float maxSpeed = 12.5f;
    int wheels = 4;
    std::string model = "truck";
    Gear gear = Gear::Park;
    Vector3 offset = Vector3(0, 1, 0);
    Color tint = Color(1, 0, 0, 1);
    std::vector<int> seats = {1, 2};
    Ref<GameObject> driver;
    // honks and lastSaid are not registered as fields; they are where the methods called by name
    // leave their trace.
    int honks = 0;
    std::string lastSaid;
    void Honk() { ++honks; }
    void Say(std::string s) { lastSaid = std::move(s); }
    void Shift(Gear g) { gear = g; }
};

// Its registered name differs from its C++ name, so lookups by the full and by the short name can
// both be tried.
class Digger : public Vehicle {
    PLATFORM_OBJECT_NAMED(Digger, Vehicle, "Works.Digger")
public:
    float reach = 3.0f;
};

void RegisterTestTypes() {
    auto& r = TypeRegistry::Instance();
    // Data may give a Gear by name or by number, so these pairs must agree with the enumerators:
    // reading 1 has to write back "Drive".
    r.Enum<Gear>("Gear", {{"Park", 0}, {"Drive", 1}, {"Reverse", 2}});
    r.Type<Vehicle>()
        .Field("maxSpeed", &Vehicle::maxSpeed)
        .Field("wheels", &Vehicle::wheels)
        .Field("model", &Vehicle::model)
        .Field("gear", &Vehicle::gear)
        .Field("offset", &Vehicle::offset)
        .Field("tint", &Vehicle::tint)
        .Field("seats", &Vehicle::seats)
        .Field("driver", &Vehicle::driver)
        .Method("Honk", &Vehicle::Honk)
        .Method("Say", &Vehicle::Say)
        .Method("Shift", &Vehicle::Shift);
    // Binds just the field Digger adds; maxSpeed and the rest are reached through Vehicle's
    // registration.
    r.Type<Digger>().Field("reach", &Digger::reach);
}

// Adds nothing to SerializeContext, which is enough because the driver cases use null or a
// reference that must be refused.
struct NoRefs : SerializeContext {};

// (field, data value) -> the value written back; a round trip through the typed accessor.
struct FieldCase {
    const char* field;
    const char* json;
    const char* writtenBack;  // nullptr: same as json
};

class FieldRoundTrip : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRoundTrip, ReadsAndWritesTheSameValue) {
    TestWorld t(RegisterTestTypes);
    auto* v = GameObject::Create("v")->AddComponent<Vehicle>();
    const FieldInfo* f = v->GetType().FindField(GetParam().field);
    ASSERT_NE(f, nullptr);
    NoRefs ctx;
    ASSERT_TRUE(f->read(*v, nlohmann::json::parse(GetParam().json), ctx));
    // writtenBack takes over where the stored form differs from the one read, as for gear, which
    // accepts 1 but writes its name.
    auto expected = nlohmann::json::parse(GetParam().writtenBack ? GetParam().writtenBack : GetParam().json);
    EXPECT_EQ(f->write(*v, ctx), expected);
}

// The fractions used are exact in binary, so a float widened to JSON's double still compares
// equal; a value such as 0.1 could differ.
INSTANTIATE_TEST_SUITE_P(Registry, FieldRoundTrip,
                         ::testing::Values(FieldCase{"maxSpeed", "3.5", nullptr}, FieldCase{"maxSpeed", "7", "7.0"},
                                           FieldCase{"wheels", "6", nullptr}, FieldCase{"model", "\"dump \\\"truck\\\"\"", nullptr},
                                           FieldCase{"gear", "\"Reverse\"", nullptr}, FieldCase{"gear", "1", "\"Drive\""},
                                           FieldCase{"offset", "[1.5, -2.0, 3.0]", nullptr},
                                           FieldCase{"tint", "[0.0, 0.5, 1.0, 0.25]", nullptr},
                                           FieldCase{"seats", "[3, 4, 5]", nullptr}, FieldCase{"driver", "null", nullptr}));

TEST(Registry, RejectsValuesOfTheWrongShape) {
    TestWorld t(RegisterTestTypes);
    auto* v = GameObject::Create("v")->AddComponent<Vehicle>();
    NoRefs ctx;
    struct Bad { const char* field; const char* json; };
    // Each value is wrong in its own way: text for a number, a fraction for an int, two components
    // of three, an unknown enum name, one bad element in a list, and a reference that is not a
    // number.
    for (Bad b : {Bad{"wheels", "\"four\""}, Bad{"wheels", "2.5"}, Bad{"offset", "[1, 2]"}, Bad{"gear", "\"Neutral\""},
                  Bad{"seats", "[1, \"x\"]"}, Bad{"driver", "{\"ref\": \"x\"}"}}) {
        EXPECT_FALSE(v->GetType().FindField(b.field)->read(*v, nlohmann::json::parse(b.json), ctx)) << b.field << " " << b.json;
    }
    EXPECT_EQ(v->wheels, 4) << "a rejected value leaves the default";
    // The refused list began with a valid 1, so a reader that stored elements as it went would
    // have left {1} behind.
    EXPECT_EQ(v->seats, (std::vector<int>{1, 2}));
}

TEST(Registry, NamesFindTypesAndBaseNamesFindDerivedOnes) {
    TestWorld t(RegisterTestTypes);
    auto& r = TypeRegistry::Instance();
    ASSERT_NE(r.Find("Works.Digger"), nullptr);
    EXPECT_EQ(r.Find("Digger"), r.Find("Works.Digger")) << "short names resolve too";
    EXPECT_TRUE(r.Find("Digger")->IsA("Vehicle"));
    EXPECT_TRUE(r.Find("Digger")->IsA(Behaviour::StaticType()));
    EXPECT_NE(r.Find("Digger")->FindField("maxSpeed"), nullptr) << "fields are inherited";

    GameObject* go = GameObject::Create("go");
    Component* added = go->AddComponent("Digger");
    ASSERT_NE(added, nullptr);
    // One Digger instance answers to the names of its bases, and to the template form as well.
    EXPECT_EQ(go->GetComponent("Vehicle"), added);
    EXPECT_EQ(go->GetComponent("Behaviour"), added);
    EXPECT_EQ(go->GetComponent<Vehicle>(), added);
    // An unknown name gives null and an error in the log that quotes it; the object itself stays
    // usable.
    EXPECT_EQ(go->AddComponent("NoSuchThing"), nullptr);
    EXPECT_TRUE(t.log().Contains("NoSuchThing", LogLevel::Error));
}

TEST(Registry, MethodsAreCallableByNameWithCoercedArguments) {
    TestWorld t(RegisterTestTypes);
    auto* d = GameObject::Create("d")->AddComponent<Digger>();
    const TypeInfo& type = d->GetType();
    type.FindMethod("Honk")->invoke(*d, {});
    EXPECT_EQ(d->honks, 1);
    Variant arg;
    // Arguments are converted before the call: the method's arg tells CoerceVariant which kind is
    // wanted, so 7 becomes the text "7" for Say and, below, 2 becomes Gear::Reverse for Shift.
    ASSERT_TRUE(CoerceVariant(Variant(7), type.FindMethod("Say")->arg, arg));
    type.FindMethod("Say")->invoke(*d, arg);
    EXPECT_EQ(d->lastSaid, "7");
    ASSERT_TRUE(CoerceVariant(Variant(2), type.FindMethod("Shift")->arg, arg));
    type.FindMethod("Shift")->invoke(*d, arg);
    EXPECT_EQ(d->gear, Gear::Reverse);
    EXPECT_EQ(type.FindMethod("Fly"), nullptr);
}

TEST(Registry, CallbackMaskFollowsOverrides) {
    TestWorld t(RegisterTestTypes);
    EXPECT_EQ(Vehicle::StaticType().callbacks(), 0u);
    struct Mover : Behaviour {
        PLATFORM_OBJECT(Mover, Behaviour)
    public:
        void Update() override {}
    };
    struct FastMover : Mover {
        PLATFORM_OBJECT(FastMover, Mover)
    public:
        void LateUpdate() override {}
    };
    // Mover overrides Update and has that one bit. FastMover overrides just LateUpdate and still
    // has both, so the mask covers the whole chain of bases.
    EXPECT_EQ(Mover::StaticType().callbacks(), kCallbackUpdate);
    EXPECT_EQ(FastMover::StaticType().callbacks(), kCallbackUpdate | kCallbackLateUpdate) << "inherited overrides count";
}

// A subclass without its own declaration would be made as its base and cast: it does not compile.
class UndeclaredVehicle : public Vehicle {
public:
    void LateUpdate() override {}
};
// Turns "does this call compile" into a bool, so a refusal can be asserted without breaking the
// build. It works only while AddComponent rejects T in its declaration: a static_assert in its
// body is not seen by the requires expression.
template <class T>
constexpr bool CanAddComponent = requires(GameObject& go) { go.AddComponent<T>(); };
static_assert(CanAddComponent<Vehicle>);
static_assert(!CanAddComponent<UndeclaredVehicle>);

// Its two floats share a type and its two methods a signature, so a clash between them can only be
// noticed by comparing the members bound, not their types.
class Trailer : public Behaviour {
    PLATFORM_OBJECT(Trailer, Behaviour)
public:
    float load = 0.0f, weight = 0.0f;
    void Hitch() {}
    void Unhitch() {}
};

TEST(Registry, ANameIsBoundOncePerType) {
    auto registerTrailer = [] {
        TypeRegistry::Instance().Type<Trailer>().Field("load", &Trailer::load).Method("Hitch", &Trailer::Hitch);
    };
    registerTrailer();
    registerTrailer();  // the same registration run again changes nothing
    EXPECT_EQ(Trailer::StaticType().ownFields().size(), 1u);
    EXPECT_EQ(Trailer::StaticType().ownMethods().size(), 1u);

    // In this style the child process starts the test again from the top, so both registrations
    // above are repeated there before the fatal call.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(TypeRegistry::Instance().Type<Trailer>().Field("load", &Trailer::weight), "Trailer already has a field named \"load\"");
    EXPECT_DEATH(TypeRegistry::Instance().Type<Trailer>().Method("Hitch", &Trailer::Unhitch), "already has a method named \"Hitch\"");
}

}  // namespace
