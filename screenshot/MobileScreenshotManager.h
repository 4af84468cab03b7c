#pragma once
// Takes screenshots on request and keeps them as files: the whole screen at the end of the
// frame, or a list of cameras drawn at once into an off-screen target; each shot is resampled
// to a size fitted to the screen, stamped with a logo, encoded as JPG or PNG and written under
// a name made from the local time into the game's own pictures folder. One capture runs at a
// time: the lock is taken with the capture and released when no preview opens, or by the
// preview panel when it closes. The manager also lists the saved shots newest first for the
// gallery and opens and closes it.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextAnchor.h"
#include "screenshot/ScreenshotData.h"

namespace MobileScreenshot {

class MobileScreenshotAutoShow;
class MobileScreenshotScrollView;

class MobileScreenshotManager : public platform::Behaviour {
    PLATFORM_OBJECT_NAMED(MobileScreenshotManager, platform::Behaviour, "MobileScreenshot.MobileScreenshotManager")
public:
    using ScreenshotCallback = std::function<void(const ScreenshotDataPtr&)>;

    platform::Ref<MobileScreenshotAutoShow> screenshotAutoShow;
    platform::Ref<platform::Texture2D> screenshotLogo;
    float screenshotLogoAlpha = 1.0f;
    platform::TextAnchor screenshotLogotAnchor = platform::TextAnchor::LowerRight;
    bool addLogo = true;
    bool limitScreenshotSize = true;
    // The requested size; set-up replaces it with the size fitted to the screen.
    platform::Vector2 screenshotTargetSize{1920, 1080};
    std::vector<std::string> screenshotFilePathList;
    // The gallery's records, newest first.
    std::vector<ScreenshotDataPtr> dataList;
    platform::Ref<MobileScreenshotScrollView> scrollViewCanvas;
    ScreenshotDataPtr currnetScreenshotData = std::make_shared<ScreenshotData>();
    // Empty or "jpg": JPG files; anything else: PNG.
    std::string pictureFormat = "jpg";
    bool inProcess = false;
    platform::Ref<platform::Button> screenshotButton;
    bool initFlag = false;
    ScreenshotCallback getScreenshotCallbackAction;

    inline static platform::Ref<MobileScreenshotManager> _instance;
    // Resolved at the first use in a run and then kept.
    inline static std::string targetSaveFolderPath;
    inline static const std::vector<std::string> invalidCharList{"\\", "/", ":", "*", "?", "\"", "|", "<", ">"};

    // The scene's manager: the cached one, else the first active one, else a copy of the
    // template "MobileScreenshotManager" (nullptr, logged, when that is missing).
    static MobileScreenshotManager* Instance();

    static std::vector<std::string> LoadScreenshotPaths();
    static std::string GetScreenshotFolder();
    static std::string GetFullFileName(const std::string& formatStr);
    static std::string FolderSeparatedStr(const std::string& path);
    static std::string RemoveInvlidFileNameChar(std::string filename);
    static ScreenshotDataPtr TextureToFile(platform::Texture2D* tex, const std::string& path);
    // The screen's size whatever is asked (kept for callers that want the plain screen size).
    static platform::Vector2 GetFitScreenSize(const platform::Vector2& initSize);

    // The screen as drawn at the end of this frame; `callback` (may be empty) gets the record.
    // Ignored, without a call back, while another capture runs.
    void GetScreenshot(platform::Button* evt, ScreenshotCallback callback);
    // The cameras drawn at once, saved within the call; nullptr while another capture runs.
    ScreenshotDataPtr GetScreenshot(const std::vector<platform::Camera*>& targetCameraList, platform::Button* evt);
    ScreenshotDataPtr GetScreenshot(platform::Camera* targetCamera, platform::Button* evt);
    void ClearAllScreenshots();
    void Init();
    void LockScreenshotProcess(platform::Button* evt);
    void UnlockScreenshotProcess();
    // True when the preview opened for the shot (it then releases the lock when it closes).
    bool CheckAutoShowScreenshotElement(const ScreenshotDataPtr& data);
    void GetScreenshotResult(const ScreenshotDataPtr& data);
    platform::Routine RenderScreenToTexture(ScreenshotCallback callback);
    ScreenshotDataPtr CaptureCameraScreenshot(const std::vector<platform::Camera*>& cameraList, const std::string& path);
    ScreenshotDataPtr CaptureCameraScreenshot(const std::vector<platform::Camera*>& cameraList, int width, int height,
                                              const std::string& path);
    // Resample and logo as configured; the source itself comes back when neither applies.
    platform::Texture2D* DealScreenShot(platform::Texture2D* source);
    bool CheckPreloadScreenshotFlag(const std::vector<platform::Ref<class MobileScreenshotElement>>& preloadList,
                                    const ScreenshotDataPtr& data) const;

    // The gallery: brought in step with the folder and opened on shot `index`; closed.
    void Show(int index);
    void Hide();

    void Awake() override;
    void Reset() override;

    static void ResetStatics();

private:
    // Post-processes and writes a picture the capture read back, then frees the read-back
    // unless it is the shot itself.
    ScreenshotDataPtr SaveReadBack(platform::Texture2D* readBack, const std::string& path);
    // The preview's switches that decide whether a capture stops the game's time.
    bool PreviewFreezesTime() const;
};

// The class's name after its last "." (scene objects of the gallery are named by it).
std::string GetShortTypeName(std::string_view fullName);

}  // namespace MobileScreenshot
