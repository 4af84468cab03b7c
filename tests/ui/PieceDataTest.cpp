/*
 * Builds a UI object from scene JSON, copies it with Instantiate, and checks that the original and
 * the copy hold the same layout, loop mode and gradient. One loop runs the same checks on both
 * objects, so a value lost while reading fails on the first pass and one lost only while copying
 * fails on the second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/Instantiate.h"
#include "platform/runtime/SceneFileReader.h"
#include "support/MathAssertions.h"
#include "ui/PiecesFixture.h"
#include "platform/ui/Image.h"
#include "ui/animation/ColorAniamtion.h"

using namespace platform;
using testsupport::Near;

namespace pieces_test {
namespace {

// What scenes and templates say about the pieces reaches them, and copies keep it.
class PieceDataTest : public PiecesFixture {};

// Component 4 names component 3 by id, so the reader has to resolve the reference to the Image
// built from the same text.
constexpr const char* kFace = R"({"objects": [
  {"id": 1, "name": "LoadingFace",
   "transform": {"id": 2, "type": "RectTransform",
                 "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                            "anchoredPosition": [0, -20], "sizeDelta": [-40, 60]}},
   "components": [
     {"id": 3, "type": "Image"},
     {"id": 4, "type": "ColorAniamtion",
      "fields": {"item": {"ref": 3}, "duration": 2, "loopType": "Yoyo", "easeType": "InOutSine",
                 "colorGradient": {"mode": "Fixed",
                                   "colorKeys": [{"color": [1, 0, 0, 1], "time": 0}, {"color": [0, 0, 1, 1], "time": 0.5}],
                                   "alphaKeys": [{"alpha": 0.5, "time": 0}]}}}]}]})";

TEST_F(PieceDataTest, LayoutAndGradientComeFromDataAndSurviveACopy) {
    std::vector<GameObject*> roots;
    ASSERT_TRUE(SceneFileReader::Build("face.json", kFace, nullptr, &roots));
    ASSERT_EQ(roots.size(), 1u);
    GameObject* copy = Instantiate(roots[0]);
    for (GameObject* go : {roots[0], copy}) {
        auto* rect = RectTransform::Of(go->transform());
        ASSERT_NE(rect, nullptr);
        EXPECT_TRUE(Near(rect->anchorMin(), Vector2(0, 1)));
        EXPECT_TRUE(Near(rect->anchorMax(), Vector2(1, 1)));
        EXPECT_TRUE(Near(rect->pivot(), Vector2(0.5f, 1)));
        EXPECT_TRUE(Near(rect->anchoredPosition(), Vector2(0, -20)));
        EXPECT_TRUE(Near(rect->sizeDelta(), Vector2(-40, 60)));
        auto* anim = go->GetComponent<ColorAniamtion>();
        ASSERT_NE(anim, nullptr);
        // The copy's item must be its own Image. A reference copied as it stands would still point
        // at the original's Image and fail here.
        EXPECT_EQ(anim->item.get(), static_cast<Graphic*>(go->GetComponent<Image>())) << "the reference points inside the copy";
        EXPECT_EQ(anim->loopType, tween::LoopType::Yoyo);
        EXPECT_EQ(anim->colorGradient.mode(), GradientMode::Fixed);
        // Fixed mode does not blend: a time between two keys takes the colour of the later one, so
        // 0.25 gives the blue key at 0.5. The single alpha key holds 0.5 over the whole range.
        EXPECT_TRUE(Near(anim->colorGradient.Evaluate(0.25f), Color(0, 0, 1, 0.5f)));
        EXPECT_TRUE(Near(anim->colorGradient.Evaluate(0.0f), Color(1, 0, 0, 0.5f)));
    }
}

}  // namespace
}  // namespace pieces_test
