/*
 * Takes screenshots, writes them to a folder and feeds the preview and the gallery. A capture
 * takes the lock, reads the pixels back, resizes and stamps them, saves the file and offers the
 * record to the preview. The lock is released when the preview closes, or at once if it does not
 * open. Screen captures finish in a coroutine at the end of the frame, while camera captures
 * return their record directly. The gallery's records are matched against the folder each time it
 * is shown.
 */
#include "screenshot/MobileScreenshotManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/TimeManager.h"
#include "platform/base/Application.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/LocalTime.h"
#include "platform/base/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/World.h"
#include "screenshot/MobileScreenshotAutoShow.h"
#include "screenshot/MobileScreenshotBrowerButton.h"
#include "screenshot/MobileScreenshotElement.h"
#include "screenshot/MobileScreenshotScrollView.h"
#include "screenshot/TextureUtility.h"

using namespace platform;

namespace MobileScreenshot {

namespace {

// An object marked for destruction can still be found for a while, so Instance has to pass over
// it.
bool Leaving(const MobileScreenshotManager* m) { return m->IsDestroyPending() || m->gameObject()->IsDestroyPending(); }

// An RGB24 picture has no alpha: what the read-back brings along (the screen's own alpha, which
// may be anything) must not reach a PNG file as transparency.
void MakeOpaque(Texture2D& tex) {
    // Changes the pixels only; both callers call Apply afterwards.
    std::vector<Color32> pixels = tex.GetPixels32();
    for (Color32& p : pixels) p.a = 255;
    tex.SwapPixels32(pixels);
}

// Lists the folder's entries, or says why it cannot.
bool ListFolder(const std::string& folder, std::vector<std::string>& out, std::string& error) {
    std::error_code ec;
    // Errors land in ec instead of being thrown, and the loop stops at the first one. The list may
    // then be half filled, so a caller must not use it after false.
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) out.push_back(it->path().string());
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

// Destroys a texture unless it is the one to keep or the caller's own. A null kept protects
// nothing, which is how a failed save frees its picture.
void FreeUnlessKept(Texture2D* made, const Texture2D* kept, const Texture2D* source) {
    if (made != nullptr && made != kept && made != source) Object::Destroy(made);
}

}  // namespace

std::string GetShortTypeName(std::string_view fullName) {
    // "MobileScreenshot.MobileScreenshotManager" becomes "MobileScreenshotManager"; a name without
    // a dot comes back whole.
    const std::size_t dot = fullName.rfind('.');
    return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
}

void MobileScreenshotManager::ResetStatics() {
    _instance.Reset();
    targetSaveFolderPath.clear();
}

// Tries the remembered manager, then one in the scene, and only then builds one from the template.
// It can still return null, so callers test the result.
MobileScreenshotManager* MobileScreenshotManager::Instance() {
    if (MobileScreenshotManager* m = _instance.get(); m != nullptr && !Leaving(m)) return m;
    _instance.Reset();
    for (MobileScreenshotManager* found : FindObjectsOfType<MobileScreenshotManager>()) {
        if (Leaving(found)) continue;
        _instance = found;
        return found;
    }
    auto* templ = Resources::Load<GameObject>("MobileScreenshotManager");
    if (templ == nullptr) {
        Log::Error("MobileScreenshotManager: no template at the resource path \"MobileScreenshotManager\"");
        return nullptr;
    }
    GameObject* copy = Instantiate(templ);
    MobileScreenshotManager* manager = copy != nullptr ? copy->GetComponent<MobileScreenshotManager>() : nullptr;
    if (manager == nullptr) {
        Log::Error("MobileScreenshotManager: the template \"MobileScreenshotManager\" has no manager on its root");
        // A copy without a manager would stay in the scene, and every further call would add
        // another.
        if (copy != nullptr) Object::Destroy(copy);
        return nullptr;
    }
    _instance = manager;
    // Init is called here as well as from Awake, so the manager is set up whichever comes first;
    // initFlag lets only the first call do the work.
    manager->Init();
    return manager;
}

void MobileScreenshotManager::Awake() { Init(); }

void MobileScreenshotManager::Reset() { gameObject()->name(GetShortTypeName(GetType().name())); }

void MobileScreenshotManager::Init() {
    if (initFlag) return;
    initFlag = true;
    if (MobileScreenshotScrollView* gallery = scrollViewCanvas.get()) gallery->gameObject()->SetActive(false);
    if (MobileScreenshotAutoShow* preview = screenshotAutoShow.get()) preview->gameObject()->SetActive(false);
    // The fitted size replaces the configured one, so it must be worked out only once.
    screenshotTargetSize = TextureUtility::GetFitScreenshotSize(screenshotTargetSize);
}

Vector2 MobileScreenshotManager::GetFitScreenSize(const Vector2&) {
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

// ---- the capture lock

void MobileScreenshotManager::LockScreenshotProcess(Button* evt) {
    screenshotButton = evt;
    // Without a button only the flag guards the capture. Unlocking later enables just the button
    // stored here.
    if (evt != nullptr) evt->enabled(false);
    inProcess = true;
}

void MobileScreenshotManager::UnlockScreenshotProcess() {
    if (Button* b = screenshotButton.get()) b->enabled(true);
    inProcess = false;
}

// Both switches count: a preview that never opens would never start the game again.
bool MobileScreenshotManager::PreviewFreezesTime() const {
    const MobileScreenshotAutoShow* preview = screenshotAutoShow.get();
    return preview != nullptr && preview->enableAutoShow && preview->setTimeScale;
}

// ---- capturing

void MobileScreenshotManager::GetScreenshot(Button* evt, ScreenshotCallback callback) {
    // A request during a running capture is dropped, and its callback is never called.
    if (inProcess) return;
    LockScreenshotProcess(evt);
    getScreenshotCallbackAction = std::move(callback);
    // The game stops before the wait for the end of the frame; GetScreenshotResult starts it again
    // if no preview opens.
    if (PreviewFreezesTime()) TimeManager::scale(0.0f);
    StartCoroutine(RenderScreenToTexture([this](const ScreenshotDataPtr& data) { GetScreenshotResult(data); }));
}

Routine MobileScreenshotManager::RenderScreenToTexture(ScreenshotCallback callback) {
    // The screen can be read only once the frame is fully drawn, interface included.
    co_await WaitForEndOfFrame();
    const int width = Screen::width(), height = Screen::height();
    Texture2D* screen = TextureUtility::CreateTexture(width, height, TextureFormat::RGB24, false);
    screen->ReadPixels(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    MakeOpaque(*screen);
    screen->Apply();
    ScreenshotDataPtr record = SaveReadBack(screen, GetFullFileName(pictureFormat));
    // Set before the callback runs, so code called from there already finds the new shot.
    currnetScreenshotData = record;
    if (callback) callback(record);
}

void MobileScreenshotManager::GetScreenshotResult(const ScreenshotDataPtr& data) {
    // The game was stopped for a preview that will not open (the shot was not saved): nothing
    // else would ever start it again.
    if (!CheckAutoShowScreenshotElement(data) && PreviewFreezesTime()) TimeManager::scale(1.0f);
    // Runs for failed shots too, so the receiver has to check whether the record has a path.
    if (getScreenshotCallbackAction) getScreenshotCallbackAction(data);
}

ScreenshotDataPtr MobileScreenshotManager::GetScreenshot(const std::vector<Camera*>& targetCameraList, Button* evt) {
    // Null means that the request was refused; a capture that ran but could not be saved returns a
    // record without path or picture.
    if (inProcess) return nullptr;
    LockScreenshotProcess(evt);
    // Rendering runs outside code that may destroy this manager, so the handle is tested before a
    // member is touched again.
    Ref<MobileScreenshotManager> self(this);
    ScreenshotDataPtr record = CaptureCameraScreenshot(targetCameraList, GetFullFileName(pictureFormat));
    if (!self) return record;
    currnetScreenshotData = record;
    // Only a preview that opened sets the time scale back when it closes, so only then is the
    // game stopped.
    const bool opened = CheckAutoShowScreenshotElement(record);
    if (self && opened && PreviewFreezesTime()) TimeManager::scale(0.0f);
    return record;
}

ScreenshotDataPtr MobileScreenshotManager::GetScreenshot(Camera* targetCamera, Button* evt) {
    // Leaves before the lock is taken, so the button stays enabled.
    if (targetCamera == nullptr) return nullptr;
    return GetScreenshot(std::vector<Camera*>{targetCamera}, evt);
}

ScreenshotDataPtr MobileScreenshotManager::CaptureCameraScreenshot(const std::vector<Camera*>& cameraList, const std::string& path) {
    return CaptureCameraScreenshot(cameraList, Screen::width(), Screen::height(), path);
}

ScreenshotDataPtr MobileScreenshotManager::CaptureCameraScreenshot(const std::vector<Camera*>& cameraList, int width, int height,
                                                                   const std::string& path) {
    RenderTexture* target = RenderTexture::Create(width, height, 24);
    // Rendering one camera may destroy another, so the cameras are held by handles and tested
    // before each use.
    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : cameraList)
        if (camera != nullptr) cameras.emplace_back(camera);
    for (const Ref<Camera>& camera : cameras) {
        if (!camera) continue;
        // All cameras draw into the same target in list order, so a later one draws on top of what
        // is already there.
        camera->targetTexture = target;
        camera->Render();
    }
    // ReadPixels takes its pixels from the active target, so this has to come before the read.
    RenderTexture::active(target);
    Texture2D* picture = TextureUtility::CreateTexture(width, height, TextureFormat::RGB24, false);
    picture->ReadPixels(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    MakeOpaque(*picture);
    picture->Apply();
    // The cameras must let go of the target before it is destroyed, or they would go on pointing
    // at it instead of the screen.
    for (const Ref<Camera>& camera : cameras)
        if (camera) camera->targetTexture.Reset();
    RenderTexture::active(nullptr);
    // Outside play mode the deferred Destroy is not available, so the target is removed at once.
    if (Application::isPlaying())
        Object::Destroy(target);
    else
        Object::DestroyImmediate(target);
    return SaveReadBack(picture, path);
}

Texture2D* MobileScreenshotManager::DealScreenShot(Texture2D* source) {
    // Remembers the caller's picture, because source may be replaced below. The result can be that
    // same picture, a resized copy or a stamped one; SaveReadBack compares pointers to tell which.
    Texture2D* original = source;
    if (limitScreenshotSize)
        source = TextureUtility::ScaleTexture(source, static_cast<int>(screenshotTargetSize.x), static_cast<int>(screenshotTargetSize.y));
    if (addLogo && screenshotLogo) {
        Texture2D* stamped = TextureUtility::CombineTexture(source, screenshotLogo.get(), screenshotLogotAnchor, screenshotLogoAlpha);
        // The resampled copy was only a step on the way; the caller's own picture is left alone.
        FreeUnlessKept(source, stamped, original);
        return stamped;
    }
    return source;
}

// Owns the read-back from here on. Afterwards at most one of the two pictures is left, the one in
// the record: an unchanged shot is kept, a changed one replaces the read-back, and a failed save
// frees both.
ScreenshotDataPtr MobileScreenshotManager::SaveReadBack(Texture2D* readBack, const std::string& path) {
    Texture2D* shot = DealScreenShot(readBack);
    ScreenshotDataPtr record = TextureToFile(shot, path);
    // A shot that was not saved keeps no picture either.
    if (!record->tex && shot != readBack && shot != nullptr) Object::Destroy(shot);
    FreeUnlessKept(readBack, record->tex ? shot : nullptr, nullptr);
    return record;
}

bool MobileScreenshotManager::CheckAutoShowScreenshotElement(const ScreenshotDataPtr& data) {
    MobileScreenshotAutoShow* preview = screenshotAutoShow.get();
    if (preview != nullptr && preview->ShowWithCheck(data)) return true;
    // With no preview there will be no Hide to release the lock, so it is released here.
    UnlockScreenshotProcess();
    return false;
}

// ---- files

std::string MobileScreenshotManager::FolderSeparatedStr(const std::string& path) {
    const std::string& probe = path.empty() ? Application::persistentDataPath() : path;
    // "/data/files" gives a slash and "C:\files" a backslash, as does a path with neither. An
    // empty path is judged by the persistent data folder.
    return probe.find('/') != std::string::npos ? "/" : "\\";
}

std::string MobileScreenshotManager::RemoveInvlidFileNameChar(std::string filename) {
    for (const std::string& bad : invalidCharList) {
        // The search goes on from the place of the cut, so repeated characters go too: with ":" in
        // the list, "a:b:c" becomes "abc". An empty entry in the list would match forever and must
        // not occur.
        for (std::size_t at = filename.find(bad); at != std::string::npos; at = filename.find(bad, at)) filename.erase(at, bad.size());
    }
    return filename;
}

std::string MobileScreenshotManager::GetScreenshotFolder() {
    // The folder is worked out once and kept until ResetStatics, the fallback included.
    if (!targetSaveFolderPath.empty()) return targetSaveFolderPath;
    const std::string p = Application::persistentDataPath();
    std::string base = p;
    if (Application::platform() == RuntimePlatform::Android) {
        // Keeps the part in front of "Android": "/storage/emulated/0/Android/data/app/files" leads
        // to "/storage/emulated/0/Pictures/Screenshots". A path without that word is used as it
        // stands.
        if (const std::size_t at = p.find("Android"); at != std::string::npos) {
            const std::string s = p.substr(0, at);
            base = s + "Pictures" + FolderSeparatedStr(s) + "Screenshots";
        }
    }
    const std::string separator = FolderSeparatedStr(base);
    // Adds a separator only where none stands, so the product name never runs into the folder's
    // name.
    if (base.size() < separator.size() || base.compare(base.size() - separator.size(), separator.size(), separator) != 0)
        base += separator;
    std::string folder = base + RemoveInvlidFileNameChar(Application::productName()) + FolderSeparatedStr(base);
    std::vector<std::string> listing;
    std::string error;
    // Creating the folder is not enough; it must also be possible to list it, because the gallery
    // reads it back.
    if (!Files::CreateDirectory(folder) || !ListFolder(folder, listing, error)) {
        Log::Error("ScreenShot --> Save Folder:" + folder + " Access Denied! --> Use Self persistentDataPath Folder:" + p);
        folder = p + FolderSeparatedStr(p);
    }
    Log::Info("ScreenShot Folder: " + folder);
    targetSaveFolderPath = folder;
    return folder;
}

std::string MobileScreenshotManager::GetFullFileName(const std::string& formatStr) {
    const LocalDateTime now = LocalTime::Now();
    const std::string folder = GetScreenshotFolder();
    // An empty format or "jpg" gives .jpg, and any other text gives .png.
    std::string extension = formatStr.empty() || formatStr == "jpg" ? "jpg" : "png";
    extension = "." + extension;
    // The folder already ends in a separator. The digits run from year to second at fixed width,
    // so sorting the names also sorts the shots by time.
    return folder + Format::Composite("{0:D4}{1:D2}{2:D2}{3:D2}{4:D2}{5:D2}{6}", now.year, now.month, now.day, now.hour, now.minute,
                                      now.second, extension);
}

ScreenshotDataPtr MobileScreenshotManager::TextureToFile(Texture2D* tex, const std::string& path) {
    auto record = std::make_shared<ScreenshotData>();
    if (path.empty()) {
        Log::Info("invalid file path");
        return record;
    }
    if (tex == nullptr) {
        Log::Error("no picture to save");
        return record;
    }
    // A shot of the same second replaces the earlier file as a whole; the earlier one is kept
    // until the new one is safely written, so a failed write loses neither.
    const std::vector<std::uint8_t> bytes = path.find("png") != std::string::npos ? tex->EncodeToPNG() : tex->EncodeToJPG(100);
    // The bytes for the file are already encoded, so this lossy step affects only the picture kept
    // in memory.
    tex->Compress(false);
    tex->Apply();
    const std::string separator = FolderSeparatedStr(path);
    const std::size_t cut = path.rfind(separator);
    if (cut != std::string::npos && !Files::CreateDirectory(path.substr(0, cut))) {
        Log::Error(Files::LastError());
        return record;
    }
    if (!Files::WriteAllBytes(path, bytes)) {
        Log::Error(Files::LastError());
        return record;
    }
    Log::Info("Save Screenshot " + path);
    // Path and picture are filled in only after the write has succeeded; callers take them as the
    // sign of a saved shot.
    record->path = path;
    record->tex = tex;
    return record;
}

std::vector<std::string> MobileScreenshotManager::LoadScreenshotPaths() {
    const std::string folder = GetScreenshotFolder();
    std::vector<std::string> paths;
    std::string error;
    if (!Files::CreateDirectory(folder)) {
        Log::Error("Search screenshots path error :" + Files::LastError());
    } else if (!ListFolder(folder, paths, error)) {
        Log::Error("Search screenshots path error :" + error);
        // Half a listing would make the gallery drop shots that still exist in the folder, so none
        // is used.
        paths.clear();
    }
    // Descending names put the newest shot first, the order that Show relies on when it merges.
    std::sort(paths.begin(), paths.end(), std::greater<>());
    return paths;
}

void MobileScreenshotManager::ClearAllScreenshots() {
    for (const std::string& path : LoadScreenshotPaths()) {
        // The first file that cannot be deleted ends the loop, and the rest stay on disk.
        if (!Files::DeleteFile(path)) {
            Log::Error("Clear Screenshot Error : " + Files::LastError());
            break;
        }
    }
    MobileScreenshotScrollView* gallery = scrollViewCanvas.get();
    // Only an open gallery is redrawn here; Show reads the folder again the next time it opens.
    if (gallery != nullptr && gallery->gameObject()->activeSelf()) {
        dataList.clear();
        gallery->Load(dataList, -1);
    }
    MobileScreenshotBrowerButton::ClearElementCount();
}

bool MobileScreenshotManager::CheckPreloadScreenshotFlag(const std::vector<Ref<MobileScreenshotElement>>& preloadList,
                                                         const ScreenshotDataPtr& data) const {
    // Destroyed pages are skipped; one page holding the same record is enough.
    for (const Ref<MobileScreenshotElement>& page : preloadList)
        if (page && ScreenshotData::Same(page->data.get(), data.get())) return true;
    return false;
}

// ---- the gallery

void MobileScreenshotManager::Show(int index) {
    MobileScreenshotBrowerButton::ClearElementCount();
    screenshotFilePathList = LoadScreenshotPaths();
    if (screenshotFilePathList.size() != dataList.size()) {
        // Records whose file is gone are dropped first, and null ones with them, since the loop
        // below reads each path untested. The others survive as objects and keep whatever they
        // have loaded.
        std::erase_if(dataList, [this](const ScreenshotDataPtr& d) {
            return d == nullptr || std::find(screenshotFilePathList.begin(), screenshotFilePathList.end(), d->path) == screenshotFilePathList.end();
        });
        // Walks both lists in step and fills the gaps: with files C, B, A and records B, A, the
        // first comparison fails, C is inserted in front, and B and A then match.
        for (std::size_t i = 0; i < screenshotFilePathList.size(); ++i) {
            if (i >= dataList.size() || dataList[i]->path != screenshotFilePathList[i])
                dataList.insert(dataList.begin() + static_cast<std::ptrdiff_t>(i), std::make_shared<ScreenshotData>(screenshotFilePathList[i]));
        }
    }
    MobileScreenshotScrollView* gallery = scrollViewCanvas.get();
    if (gallery == nullptr) return;
    // Loading may destroy the gallery, so it is tested again before it is switched on.
    Ref<MobileScreenshotScrollView> keep(gallery);
    gallery->Load(dataList, index);
    if (keep) keep->gameObject()->SetActive(true);
}

void MobileScreenshotManager::Hide() {
    MobileScreenshotScrollView* gallery = scrollViewCanvas.get();
    if (gallery == nullptr) return;
    gallery->gameObject()->SetActive(false);
    // Time is set going again only if the gallery is the kind that stops it.
    if (gallery->setTimeScale) TimeManager::scale(1.0f);
}

}  // namespace MobileScreenshot
