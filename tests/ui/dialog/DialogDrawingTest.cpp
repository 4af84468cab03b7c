// The dialogs' templates as a player sees them, drawn through OpenGL on the offscreen driver.
// Each test keeps its picture under <build>/screenshots.

#include <gtest/gtest.h>

#include "platform/backend/GlFixture.h"
#include "platform/base/Application.h"
#include "platform/ui/Canvas.h"
#include "ui/PiecesFixture.h"
#include "ui/dialog/FinalPosition.h"
#include "ui/dialog/InfoWindowsCtrl.h"
#include "ui/dialog/MessageBox.h"

using namespace platform;

namespace pieces_test {
namespace {

class DialogDrawingTest : public platform::testing::GlFixture {
protected:
    // Configure takes a whole settings object, so the current one is copied and just dataPath is
    // changed before it goes back. The background colour is fixed here because the dimmed corner
    // tested below is worked out from it.
    DialogDrawingTest() : GlFixture(RegisterInterfaceTypes, 800, 600) {
        ApplicationSettings s = Application::settings();
        s.dataPath = GameAssets();
        Application::Configure(s);
        camera->backgroundColor = Color(0.3f, 0.45f, 0.3f, 1);
    }
    // Corners 0 and 2 lie opposite each other, so their average is the middle whatever the pivot.
    // The result is used as a pixel position, which needs one world unit to equal one pixel.
    static Vector2 Centre(RectTransform* rt) {
        Vector3 c[4];
        rt->GetWorldCorners(c);
        return Vector2((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
    }
    // The casts cut off fractions of a pixel. The offset moves the probe off a button's label onto
    // its plain face; the sum must stay inside the picture.
    static Color Under(const Texture2D& shot, Vector2 at, Vector2 offset = Vector2::zero()) {
        return shot.GetPixel(static_cast<int>(at.x + offset.x), static_cast<int>(at.y + offset.y));
    }
};

TEST_F(DialogDrawingTest, MessageBoxShowsItsQuestionAndTwoAnswersOverADimmedScreen) {
    if (!window) GTEST_SKIP();
    MessageBox::ShowYesNoDialog("Are you enjoying Truck Parking ?", "Yes", [] {}, "No", [] {});
    MessageBox* box = MessageBox::Instance();
    t.Step();
    Texture2D* shot = Frame();
    Keep(*shot, "messagebox_yes_no");
    // Beside the button labels: the buttons' own colours; the corner: the background dimmed.
    EXPECT_TRUE(Near(Under(*shot, Centre(box->yesButton->rectTransform()), {-60, 0}), Color(0.2f, 0.65f, 0.35f)));
    EXPECT_TRUE(Near(Under(*shot, Centre(box->noButton->rectTransform()), {-60, 0}), Color(0.75f, 0.3f, 0.3f)));
    // The expected colour is the background (0.3, 0.45, 0.3) times 0.4, with a wider tolerance of
    // 0.03 for the blending.
    EXPECT_TRUE(Near(Under(*shot, {10, 10}), Color(0.12f, 0.18f, 0.12f), 0.03f));
    EXPECT_FALSE(box->okButton->gameObject()->activeInHierarchy());
}

TEST_F(DialogDrawingTest, InfoWindowTipHangsUnderItsAnchor) {
    if (!window) GTEST_SKIP();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    // No FinalPosition is added, so the info window has to find this object by its name.
    RectTransform* anchor = RectTransform::Create("FWindow", canvas->transform());
    anchor->sizeDelta({800, 600});
    InfoWindowsCtrl::AddInfo(anchor->gameObject(), InfoWindowsCtrl::notAdCheckinternet, "", true, "", false);
    // This local hides the fixture's own window, so the skip test has to come before it.
    InfoWindowsCtrl* window = InfoWindowsCtrl::sington.get();
    t.Step();
    Texture2D* shot = Frame();
    Keep(*shot, "infowindow_tip");
    EXPECT_TRUE(Near(Under(*shot, Centre(RectTransform::Of(window->ok->transform())), {-80, 0}), Color(0.25f, 0.55f, 0.9f)));
    EXPECT_TRUE(Near(Under(*shot, {400, 440}), Color(0.15f, 0.19f, 0.27f))) << "the window's panel";
}

}  // namespace
}  // namespace pieces_test
