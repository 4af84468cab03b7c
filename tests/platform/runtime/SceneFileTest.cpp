/*
 * Checks that scene files in JSON turn into live objects and back into text, and that bad input is
 * reported in the right way. Tests load a file or an inline string into a new scene, or call the
 * reader without a scene, and then look at the objects, the log and a journal of which objects
 * woke. Two kinds of trouble are kept apart: an unknown name or an unfit value is a warning and
 * the rest is still built, while a malformed file is one error and builds nothing. The last test
 * drives the reader by hand in the order parse, step, abort.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByNameFixtures.h"
#include "platform/base/Files.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneFileReader.h"
#include "platform/runtime/SceneFileWriter.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using namespace platform::testing;

namespace {

class SceneFile : public ::testing::Test {
protected:
    void SetUp() override {
        UseTestAssets();
        // The journal is shared between tests, and some of them compare its whole contents.
        WakeJournal().clear();
    }
    // Builds a file into a fresh scene, the way a scene load does.
    Scene* Load(const std::string& file) {
        // The callback's result decides the outcome: when the build reports failure, the load
        // gives back null.
        return t.world().LoadSceneNow("Loaded", -1, LoadSceneMode::Single,
                                      [&](Scene& s) { return SceneFileReader::BuildFile(file, &s); });
    }
    Scene* LoadText(const std::string& text, const std::string& name = "Text") {
        // Log messages name the source by this label, since inline text has no path of its own.
        return t.world().LoadSceneNow(name, -1, LoadSceneMode::Single,
                                      [&](Scene& s) { return SceneFileReader::Build("inline.json", text, &s); });
    }
    TestWorld t{RegisterByNameTypes};
};

TEST_F(SceneFile, ReadsObjectsComponentsFieldsAndReferences) {
    Scene* s = Load("Scenes/Start.json");
    ASSERT_NE(s, nullptr);
    auto roots = s->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    GameObject* root = roots[0];
    EXPECT_EQ(root->name(), "Root");
    EXPECT_EQ(roots[1]->name(), "Loose");
    EXPECT_EQ(root->tag(), "Parent");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));
    // Asserted before the children are fetched, so a short list stops the test here instead of
    // failing on an index out of range.
    ASSERT_EQ(root->transform()->childCount(), 2u);
    GameObject* first = root->transform()->GetChild(0)->gameObject();
    GameObject* second = root->transform()->GetChild(1)->gameObject();
    EXPECT_EQ(first->name(), "First");
    EXPECT_EQ(second->name(), "Second");
    EXPECT_FALSE(second->activeSelf());

    auto* crate = root->GetComponent<Crate>();
    ASSERT_NE(crate, nullptr);
    EXPECT_FLOAT_EQ(crate->weight, 4.5f);
    EXPECT_EQ(crate->label, "root crate");
    EXPECT_EQ(crate->mood, CrateMood::Angry);
    EXPECT_EQ(crate->slots, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(crate->tint, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(crate->count, 0) << "absent fields keep the type's defaults";
    EXPECT_EQ(crate->offset, Vector3(0, 0, 0));
    EXPECT_EQ(crate->partner.get(), first) << "a reference to an object";
    EXPECT_EQ(crate->other.get(), first->GetComponent<Crate>()) << "a reference to a component";
    EXPECT_EQ(crate->anchor.get(), first->transform()) << "a reference to a transform";
    EXPECT_EQ(root->GetComponent<Marker>()->value, 7);
    EXPECT_EQ(roots[1]->transform()->localEulerAngles(), Vector3(0, 90, 0)) << "hand-written Euler angles";
    // Turning 90 degrees about y swings the forward axis from z to x. The angles pass through a
    // rotation and back into a direction, so the result is compared by distance and not for
    // equality.
    EXPECT_LT(Vector3::Distance(roots[1]->transform()->forward(), Vector3(1, 0, 0)), 1e-5f);

    // The objects woke once the scene was in place, parents first; the inactive one did not.
    EXPECT_EQ(WakeJournal(), (std::vector<std::string>{"Root", "First"}));

    // The event list bound in the file calls the method named there, on the component named there.
    crate->onOpen.Invoke();
    EXPECT_EQ(first->GetComponent<Crate>()->said, "opened");
    // A clean read is silent; any warning would mean that a name or value in the file was skipped.
    EXPECT_EQ(t.log().Count(LogLevel::Warning) + t.log().Count(LogLevel::Error), 0u);
}

TEST_F(SceneFile, AFileWrittenAndReadBackGivesTheSameObjects) {
    // Built in code, with every kind of value and reference.
    Scene* built = t.world().LoadSceneNow("Built", -1, LoadSceneMode::Single, [](Scene&) {
        GameObject* a = GameObject::Create("A");
        a->tag("Car");
        a->layer(8);
        a->transform()->localPosition(Vector3(1.25f, -2, 0.1f));
        a->transform()->localRotation(Quaternion::Euler(10, 20, 30));
        GameObject* b = GameObject::Create("B", a->transform());
        b->transform()->localEulerAngles(Vector3(33.3f, 271.7f, 12.9f));
        GameObject* c = GameObject::Create("C", a->transform());
        // An inactive object has to be written too, along with its component, and come back
        // inactive.
        c->SetActive(false);
        auto* ca = a->AddComponent<Crate>();
        ca->weight = 0.1f;
        ca->mood = CrateMood::Angry;
        ca->slots = {4, 5};
        ca->tint = Color(0.2f, 0.4f, 0.6f, 0.8f);
        ca->partner = b;
        ca->anchor = c->transform();
        auto* cb = b->AddComponent<Crate>();
        // Together with the reference in the other direction below, this forms a cycle between two
        // crates. No order of building could resolve both on the way, so the reader has to link
        // references once the objects exist.
        cb->other = ca;
        cb->enabled(false);
        ca->other = cb;
        // This listener names an object and a component type, and carries its own constant. The
        // next one points straight at the component, leaves the type name empty and has no
        // constant, so both ways of binding are written and read.
        ca->onOpen.AddPersistentListener({Ref<Object>(b), "Test.Crate", "Say", true, Variant(std::string("hi"))});
        ca->onCount.AddPersistentListener({Ref<Object>(cb), "", "Hear", false, {}});
        c->AddComponent<Marker>()->value = -3;
        GameObject::Create("Second root");
        return true;
    });
    ASSERT_NE(built, nullptr);
    // Taken as text now, because the next load puts another scene in place of this one.
    const std::string first = SceneFileWriter::Write(*built);

    Scene* read = LoadText(first, "Read");
    ASSERT_NE(read, nullptr);
    const std::string second = SceneFileWriter::Write(*read);
    // Comparing the text of two writes covers every value the writer puts out, including those not
    // checked one by one further down.
    EXPECT_EQ(first, second);
    // A hand-written file (rotations as Euler angles) settles on its first write.
    Scene* handWritten = LoadText(R"({"objects":[{"name":"H","transform":{"fields":{"localEulerAngles":[111.3,-87.25,39]}}}]})", "Hand");
    // Euler angles become a stored rotation, so the first write may differ from the hand-written
    // numbers. From then on, writing and reading must change nothing, or files would drift with
    // each save.
    const std::string once = SceneFileWriter::Write(*handWritten);
    EXPECT_EQ(SceneFileWriter::Write(*LoadText(once, "Again")), once);
    // Loaded again because the two loads in between have replaced the scene read earlier.
    read = LoadText(first, "Read");

    auto roots = read->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    GameObject* a = roots[0];
    EXPECT_EQ(a->tag(), "Car");
    EXPECT_EQ(a->layer(), 8);
    // Measured as the angle between two rotations, since their components may differ by rounding.
    EXPECT_NEAR(Quaternion::Angle(a->transform()->localRotation(), Quaternion::Euler(10, 20, 30)), 0.0f, 1e-3f);
    GameObject* b = a->transform()->GetChild(0)->gameObject();
    GameObject* c = a->transform()->GetChild(1)->gameObject();
    EXPECT_EQ(b->name(), "B");
    EXPECT_FALSE(c->activeSelf());
    auto* ca = a->GetComponent<Crate>();
    auto* cb = b->GetComponent<Crate>();
    EXPECT_FLOAT_EQ(ca->weight, 0.1f);
    EXPECT_EQ(ca->partner.get(), b);
    EXPECT_EQ(ca->other.get(), cb);
    EXPECT_EQ(cb->other.get(), ca);
    EXPECT_EQ(ca->anchor.get(), c->transform());
    EXPECT_FALSE(cb->enabled());
    EXPECT_EQ(c->GetComponent<Marker>()->value, -3);
    ca->onOpen.Invoke();
    EXPECT_EQ(cb->said, "hi");
    ca->onCount.Invoke(9);
    EXPECT_EQ(cb->heard, 9) << "a listener without a constant gets the event's value";

    // The quotes are part of the search: without them the event field "onCount" could be mistaken
    // for this one if the case were ignored, and other text could match.
    EXPECT_EQ(first.find("\"count\""), std::string::npos) << "defaults are left out";
    EXPECT_NE(first.find("0.1"), std::string::npos);
    EXPECT_EQ(first.find("0.100000"), std::string::npos) << "floats are written as they read";
}

// One text holds three separate faults: a component type nobody registered, a misspelt field and a
// word where a number belongs. The good field comes last, which shows that reading goes on after
// each of them.
TEST_F(SceneFile, UnknownTypesFieldsAndBadValuesAreReportedAndSkipped) {
    Scene* s = LoadText(R"({ "objects": [
        { "name": "Truck", "components": [
            { "type": "NoSuchComponent", "fields": { "x": 1 } },
            { "type": "Test.Crate", "fields": { "weigth": 3, "count": "many", "label": "kept" } } ] } ] })");
    ASSERT_NE(s, nullptr);
    auto* crate = s->GetRootGameObjects()[0]->GetComponent<Crate>();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->label, "kept");
    EXPECT_EQ(crate->count, 0);
    const auto& log = t.log();
    // One warning per fault; a higher count would mean that one mistake is reported twice.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains("Data file \"inline.json\": object \"Truck\": unknown component type \"NoSuchComponent\""));
    EXPECT_TRUE(log.Contains("object \"Truck\", component \"Test.Crate\": unknown field \"weigth\""));
    EXPECT_TRUE(log.Contains("component \"Test.Crate\", field \"count\": the value does not fit"));
}

// Each number is valid JSON but too large for its field: 3000000000 is above the int limit of
// 2147483647, and 1e300 and 1e39 are beyond the float limit of about 3.4e38. The fields keep their
// defaults instead of taking a wrapped or infinite value.
TEST_F(SceneFile, NumbersAFieldCannotHoldDoNotFitIt) {
    Scene* s = LoadText(R"({ "objects": [ { "name": "Truck", "components": [
        { "type": "Test.Crate", "fields": { "count": 3000000000, "weight": 1e300, "offset": [1, -1e39, 0], "mood": 99999999999 } } ] } ] })");
    ASSERT_NE(s, nullptr);
    auto* crate = s->GetRootGameObjects()[0]->GetComponent<Crate>();
    EXPECT_EQ(crate->count, 0);
    EXPECT_EQ(crate->weight, 1.5f);
    // One bad component rejects the whole vector: the 1 before it must not be stored on its own.
    EXPECT_EQ(crate->offset, Vector3(0, 0, 0));
    EXPECT_EQ(crate->mood, CrateMood::Calm);
    EXPECT_EQ(t.log().Count(LogLevel::Warning), 4u);
}

// Paths in data stay inside the assets folder.
TEST_F(SceneFile, AssetPathsOutsideTheAssetsFolderAreRefused) {
    // Three ways out: climbing from the start, an absolute path, and a path that begins inside,
    // where the first ".." returns to the assets root and the second leaves it.
    for (const char* path : {"../../../etc/passwd", "/etc/passwd", "Resources/../../secret.json"}) {
        t.log().Clear();
        Scene* s = LoadText(std::string(R"({ "objects": [ { "name": "Truck", "components": [
            { "type": "Test.Crate", "fields": { "prefab": { "asset": ")") + path + R"(" } } } ] } ] })");
        // The refusal concerns the one field; the scene itself is still built, with the reference
        // left unset.
        ASSERT_NE(s, nullptr) << path;
        EXPECT_FALSE(s->GetRootGameObjects()[0]->GetComponent<Crate>()->prefab.IsSet()) << path;
        EXPECT_TRUE(t.log().Contains(std::string("The asset path \"") + path + "\" leads out of the assets folder", LogLevel::Error))
            << path;
    }
    // Asked directly, the path lookup answers with an empty string, and the scene reader refuses
    // such a path as well.
    EXPECT_EQ(Assets::FilePath("../BuildList.json"), "");
    EXPECT_FALSE(SceneFileReader::BuildFile("../data/Scenes/Start.json"));
}

// A chain of parents 20,000 deep (a 540 KB file) builds, and what a message names of an object's
// place stays short however deep it lies.
TEST_F(SceneFile, ADeepParentChainBuildsAndNamesItsPlacesBriefly) {
    constexpr int kDepth = 20000;
    std::string text = R"({"objects":[)";
    for (int i = 1; i <= kDepth; ++i) {
        if (i > 1) text += ",";
        text += R"({"id":)" + std::to_string(i) + R"(,"name":"n)" + std::to_string(i) + "\"";
        // Each object names the one before it as parent, so the file describes a single chain with
        // n1 at its root.
        if (i > 1) text += R"(,"parent":)" + std::to_string(i - 1);
        text += R"(,"transform":{"fields":{"localPosition":[0,1,0]}})";
        // Only the deepest object carries the unknown type, so there is exactly one message, and
        // its place is the longest that the chain can give.
        if (i == kDepth) text += R"(,"components":[{"type":"NoSuchComponent"}])";
        text += "}";
    }
    text += "]}";
    std::vector<GameObject*> roots;
    ASSERT_TRUE(SceneFileReader::Build("deep.json", text, nullptr, &roots));
    ASSERT_EQ(roots.size(), 1u);
    Transform* t2 = roots[0]->transform();
    int depth = 1;
    // Walks down in a loop, as a recursive helper would need 20,000 nested calls.
    while (t2->childCount() == 1) {
        t2 = t2->GetChild(0);
        ++depth;
    }
    EXPECT_EQ(depth, kDepth);
    // Every link lifts its object by 1, so the last one ends at a height of 20,000, give or take
    // float rounding.
    EXPECT_NEAR(t2->position().y, static_cast<float>(kDepth), 1.0f);
    ASSERT_EQ(t.log().entries().size(), 1u);
    const std::string line = t.log().entries().back().text;
    EXPECT_LT(line.size(), 200u) << line;
    // The place keeps the last eight names, n19993 to n20000, and shortens what lies above to
    // three dots.
    EXPECT_NE(line.find("object \".../n19993/n19994/n19995/n19996/n19997/n19998/n19999/n20000\""), std::string::npos) << line;
    Object::DestroyImmediate(roots[0]);
}

TEST_F(SceneFile, AMalformedFileIsOneErrorWithItsPlaceAndBuildsNothing) {
    struct Case {
        const char* text;
        // A piece of the message that tells where the fault lies, either as a line and column or
        // as a path through the file.
        const char* where;
    };
    // Text that is not JSON is located by position: in the first case column 33 is the bracket
    // after the trailing comma. Text that parses but has the wrong shape is located by path, with
    // the object's name added once it is known, as in objects[0] ("A").layer.
    const Case cases[] = {
        {"{ \"objects\": [ { \"name\": \"A\" }, ] }", "line 1, column 33"},
        {"[1, 2]", "at the top"},
        {"{ \"things\": [] }", "\"objects\""},
        {"{ \"objects\": [ 3 ] }", "objects[0]"},
        {"{ \"objects\": [ { \"name\": 4 } ] }", "objects[0].name"},
        {"{ \"objects\": [ { \"name\": \"A\", \"layer\": 40 } ] }", "objects[0] (\"A\").layer"},
        {"{ \"objects\": [ { \"name\": \"A\", \"parent\": 9 } ] }", "objects[0] (\"A\").parent: no object with the id 9"},
        {"{ \"objects\": [ { \"id\": 1, \"name\": \"A\" }, { \"id\": 1, \"name\": \"B\" } ] }", "objects[1] (\"B\").id: the id 1 is used twice"},
        {"{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"fields\": {} } ] } ] }", "objects[0] (\"A\").components[0].type"},
        {"{ \"objects\": [ { \"name\": \"A\", \"components\": [ { \"type\": \"Test.Crate\", \"fields\": [] } ] } ] }",
         "components[0].fields"},
        {"{ \"objects\": [ { \"name\": \"A\", \"transform\": 1 } ] }", "objects[0] (\"A\").transform"},
    };
    for (const Case& c : cases) {
        t.log().Clear();
        // Some texts are wrong only in a later part, after objects could already have been made.
        // Comparing the live count before and after shows that none is left over.
        const std::size_t before = ObjectTable::Instance().LiveCount();
        std::vector<GameObject*> roots;
        const bool ok = SceneFileReader::Build("broken.json", c.text, nullptr, &roots);
        EXPECT_FALSE(ok) << c.text;
        EXPECT_TRUE(roots.empty());
        EXPECT_EQ(ObjectTable::Instance().LiveCount(), before) << "nothing half-built stays: " << c.text;
        // An assertion and not an expectation, because the next line takes the last log entry and
        // needs one to exist.
        ASSERT_EQ(t.log().Count(LogLevel::Error), 1u) << c.text;
        const std::string line = t.log().entries().back().text;
        EXPECT_NE(line.find("Data file \"broken.json\" is malformed"), std::string::npos) << line;
        EXPECT_NE(line.find(c.where), std::string::npos) << line;
    }
}

TEST_F(SceneFile, AMalformedSceneFileLeavesNoSceneBehind) {
    const std::size_t scenes = t.world().sceneCount();
    EXPECT_EQ(Load("Scenes/Broken.json"), nullptr);
    // The scene made for the load must be taken away again, so the count returns to what it was
    // before.
    EXPECT_EQ(t.world().sceneCount(), scenes);
    EXPECT_TRUE(WakeJournal().empty());
    EXPECT_TRUE(t.log().Contains("Data file \"Scenes/Broken.json\" is malformed: parse error at line 4", LogLevel::Error));
}

TEST_F(SceneFile, BuildingCanBeSpreadOverSteps) {
    Scene holding("holding", -1);
    // The reader is given this scene as its target, so it has to stay alive until the reader has
    // been aborted.
    SceneFileReader reader("Scenes/Start.json", *Files::ReadAllText(Assets::FilePath("Scenes/Start.json")), &holding);
    // Parsing comes first: it finds out how many objects there are, and the steps work from that.
    ASSERT_TRUE(reader.Parse());
    EXPECT_EQ(reader.objectCount(), 4u);
    std::vector<float> progress;
    while (!reader.Step(3)) progress.push_back(reader.progress());
    // The work comes to 8 units for the 4 objects, taken 3 at a time: 3 of 8, then 6 of 8. The
    // third call finishes and returns true, so its progress is not recorded. These fractions are
    // exact in binary, which allows a plain comparison.
    EXPECT_EQ(progress, (std::vector<float>{3.0f / 8, 6.0f / 8}));
    EXPECT_EQ(holding.rootCount(), 2u);
    EXPECT_TRUE(WakeJournal().empty()) << "nothing wakes in a scene that is not loaded";
    // Aborting takes back what was built even though every step is done, and leaves the target
    // scene empty.
    reader.Abort();
    EXPECT_EQ(holding.rootCount(), 0u);
}

}  // namespace
