/*
 * Pages through the saved shots by moving one root and reusing a small ring of page objects. Load
 * comes first: it stores the list, has Init build the pages and places the root. The arrows and
 * drag handlers set a target position and a speed; Update then slides the root, carries pages
 * round by whole laps and gives each its shot. Page numbers come from the root's x and may be
 * negative or run past the list; Element and Data wrap them to a page object and a shot.
 */
#include "screenshot/MobileScreenshotScrollView.h"

#include <cmath>
#include <cstdlib>

#include "core/TimeManager.h"
#include "platform/base/Format.h"
#include "platform/base/Mathf.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Time.h"
#include "screenshot/MobileScreenshotElement.h"
#include "screenshot/MobileScreenshotManager.h"

using namespace platform;

namespace MobileScreenshot {

namespace {

// The sign is dropped before counting; 0 has one digit, 10 has two.
int Digits(int n) { return static_cast<int>(std::to_string(std::abs(n)).size()); }

void SetArrow(const Ref<Button>& arrow, bool on) {
    if (Button* b = arrow.get()) {
        b->interactable(on);
        b->gameObject()->SetActive(on);
    }
}

}  // namespace

void MobileScreenshotScrollView::Reset() { gameObject()->name(GetShortTypeName(GetType().name())); }

// ---- geometry

float MobileScreenshotScrollView::pageDistance() const {
    const MobileScreenshotElement* templ = elementPrefab.get();
    return (templ != nullptr ? templ->Width() : 0.0f) + pagesOffset;
}

float MobileScreenshotScrollView::PagePosition() {
    // Without a page root the last stored x is returned, and the setter below changes nothing.
    if (RectTransform* root = pageRoot.get()) pageLocalPositionVector = root->localPosition();
    return pageLocalPositionVector.x;
}

void MobileScreenshotScrollView::PagePosition(float x) {
    RectTransform* root = pageRoot.get();
    if (root == nullptr) return;
    // Read afresh so that only x changes and the root keeps its y and z.
    pageLocalPositionVector = root->localPosition();
    pageLocalPositionVector.x = x;
    root->localPosition(pageLocalPositionVector);
}

int MobileScreenshotScrollView::RepeatIndex(int index, int Count) {
    if (Count == 0) return 0;
    // In C++ % keeps the sign of the left side, hence the added Count: -1 of 5 gives -1, then 4.
    return ((index % Count) + Count) % Count;
}

// The integer nearest to -p / d, exact halves going toward zero.
int MobileScreenshotScrollView::CaculatePageIndex(float p) const {
    // The sign flips because the root moves left to show higher pages. With d = 100, p = -250
    // gives a = -2 and is not below -250, so page 2; p = -260 is below it, so 1 - (-2) = 3.
    const float d = pageDistance();
    if (d == 0.0f) return 0;
    if (p > 0) {
        const int q = static_cast<int>(p / d);
        return p > static_cast<float>(q) * d + d / 2 ? -(q + 1) : -q;
    }
    const int a = static_cast<int>(p / d);
    return p < static_cast<float>(a) * d - d / 2 ? 1 - a : -a;
}

// The range closes round the ends of the list: with 10 shots, h = 2 and shot 0 shown, shot 9
// passes since 10 - 9 = 1, while shot 7 is 3 away and fails. Both indexes must already be wrapped.
bool MobileScreenshotScrollView::InPreLoadRange(int index, int showedIndex) const {
    const int h = half();
    const int gap = std::abs(index - showedIndex);
    return index == showedIndex || gap <= h || count() - gap <= h;
}

// Page k belongs to object k modulo the ring size, because Init puts object i at i * d and
// scrolling moves it by whole laps.
MobileScreenshotElement* MobileScreenshotScrollView::Element(int index) const {
    if (screenshotElementList.empty()) return nullptr;
    return screenshotElementList[static_cast<std::size_t>(RepeatIndex(index, static_cast<int>(screenshotElementList.size())))].get();
}

ScreenshotDataPtr MobileScreenshotScrollView::Data(int index) const {
    if (dataList.empty()) return ScreenshotData::Empty();
    return dataList[static_cast<std::size_t>(RepeatIndex(index, count()))];
}

int MobileScreenshotScrollView::DataIndex(const MobileScreenshotElement* elemet) const {
    if (elemet == nullptr) return -1;
    // Compared by path from the end, so the highest index wins if a path occurs twice.
    for (int i = count() - 1; i >= 0; --i)
        if (ScreenshotData::Same(dataList[static_cast<std::size_t>(i)].get(), elemet->data.get())) return i;
    return -1;
}

void MobileScreenshotScrollView::CurrentDataIndex(int v) {
    TargetDataIndex(v);
    _currentDataIndex = v;
    // The root is put straight on the target, which leaves no distance to slide.
    PagePosition(targetPagePosition);
}

void MobileScreenshotScrollView::TargetDataIndex(int v) {
    targetPagePosition = -static_cast<float>(v) * pageDistance();
    _targetDataIndex = v;
    // A slide takes pageMoveDuration seconds whatever its length: 300 units in 1 second gives a
    // speed of 300.
    pageMoveSpeed = std::fabs(targetPagePosition - PagePosition()) / pageMoveDuration;
}

// ---- set-up and lists

void MobileScreenshotScrollView::Init() {
    // Runs on each Load but settles the first time. A limit of 4 with 2 pages a side is under 5,
    // so the side count drops to 1 and the limit becomes 5, odd so that equal numbers lie on both
    // sides of the shown shot.
    if (preLoadDataLimit != -1) {
        if (preLoadDataLimit < 2 * preLoadCountInSidee + 1) preLoadCountInSidee = (preLoadDataLimit - 1) / 2;
        preLoadDataLimit = preLoadDataLimit / 2 * 2 + 1;
    }
    // Pages are made once and reused by later loads.
    if (!screenshotElementList.empty()) return;
    MobileScreenshotElement* templ = elementPrefab.get();
    if (templ == nullptr) return;
    Transform* tt = templ->transform();
    templ->gameObject()->SetActive(false);
    const int width = Digits(2 * preLoadCountInSidee + 1);
    const float d = pageDistance();
    for (int i = 0; i <= 2 * preLoadCountInSidee; ++i) {
        GameObject* copy = Instantiate(templ->gameObject(), tt->position(), tt->rotation());
        if (copy == nullptr) continue;
        copy->SetActive(true);
        copy->transform()->SetParent(tt->parent(), true);
        // Element finds a page's object by index alone, which holds only if object i starts at i *
        // d.
        copy->transform()->localPosition(Vector3(static_cast<float>(i) * d, 0, 0));
        copy->transform()->localRotation(tt->localRotation());
        copy->transform()->localScale(tt->localScale());
        auto* page = copy->GetComponent<MobileScreenshotElement>();
        copy->name("Element_" + Format::Composite("{0:D" + std::to_string(width) + "}", i));
        if (page == nullptr) continue;
        page->emptyColor = elementEmptyColor;
        screenshotElementList.emplace_back(page);
    }
}

void MobileScreenshotScrollView::Load(const std::vector<ScreenshotDataPtr>& list, int showIndex) {
    dataList = list;
    Init();
    const int n = count();
    SetArrow(leftButton, n > 1);
    SetArrow(rightButton, n > 1);
    if (GameObject* tip = emptyListTip.get()) tip->SetActive(n == 0);
    // A negative index leaves the strip where it stands.
    if (showIndex >= 0) {
        TargetDataIndex(showIndex);
        _currentDataIndex = showIndex;
        PagePosition(targetPagePosition);
    }
    for (const Ref<MobileScreenshotElement>& page : screenshotElementList)
        if (page) page->Clear();
    LoadAllSprites();
    const int k = CaculatePageIndex(PagePosition());
    _currentDataIndex = k;
    // Brings a page from another lap back into the list: page 7 of 5 shots becomes page 2, which
    // shows the same shot.
    int shown = RepeatIndex(k, n);
    if (shown < 0) shown = 0;
    if (shown > n - 1) shown = n - 1;
    ShowPageElement(shown, true);
}

void MobileScreenshotScrollView::LoadAllSprites() {
    // The manager only supplies the starting texture size; ScreenshotData::Load accepts a null
    // one.
    const MobileScreenshotManager* owner = manager ? manager.get() : MobileScreenshotManager::Instance();
    for (const ScreenshotDataPtr& data : dataList)
        if (data) data->Load(owner);
}

// ---- paging

void MobileScreenshotScrollView::ShowPageElement(int t, bool withoutTween) {
    const int n = count();
    const float d = pageDistance();
    // With 4 shots and loopClampCount 5, t = 21 exceeds 20: root and target move by 20 pages and t
    // becomes 1, so positions stay small however long the user loops.
    if (n > 1 && std::abs(t) > n * loopClampCount) {
        // Whole laps apart, pages show the same shot: carry target and strip back unseen.
        const int s = t >= 0 ? 1 : -1;
        const float shift = d * static_cast<float>(n * loopClampCount * s);
        targetPagePosition += shift;
        PagePosition(PagePosition() + shift);
        t -= n * loopClampCount * s;
    }
    if (!loop && n > 1) {
        if (Button* left = leftButton.get()) left->interactable(t != 0);
        if (Button* right = rightButton.get()) right->interactable(t < n - 1);
    }
    targetPagePosition = -static_cast<float>(t) * d;
    _targetDataIndex = t;
    // A jump moves the root before the speed is worked out, so the speed comes out as 0.
    if (withoutTween) {
        _currentDataIndex = t;
        PagePosition(targetPagePosition);
    }
    pageMoveSpeed = std::fabs(targetPagePosition - PagePosition()) / pageMoveDuration;
    _targetDataIndex = CaculatePageIndex(targetPagePosition);
    // The counter names the target page at once, not when the slide ends.
    FreshIndexTextInfo(_targetDataIndex);
}

void MobileScreenshotScrollView::PageStep(int step, bool withoutTween) {
    // Counting from the target, not from where the strip is, lets quick taps add up: two taps
    // during one slide go two pages.
    _targetDataIndex = CaculatePageIndex(targetPagePosition);
    ShowPageElement(_targetDataIndex + step, withoutTween);
}

void MobileScreenshotScrollView::OnBeginDrag() {
    // The flag stops Update from sliding the strip against the finger, and the new target drops an
    // unfinished slide.
    onDraging = true;
    _currentDataIndex = CaculatePageIndex(PagePosition());
    TargetDataIndex(_currentDataIndex);
}

void MobileScreenshotScrollView::OnEndDrag() {
    onDraging = false;
    // With d = 100, a release at x = -130 picks page 1 and slides back 30 units to -100.
    TargetDataIndex(CaculatePageIndex(PagePosition()));
}

void MobileScreenshotScrollView::FreshIndexTextInfo(int index) {
    Text* text = pageIndexText.get();
    if (text == nullptr) return;
    const int n = count();
    // Numbers are zero-padded to the width of the total: index 2 of 12 shots reads "03 / 12", an
    // empty list "0 / 0".
    pageIndexFormat = "D" + std::to_string(Digits(n));
    const std::string item = "{0:" + pageIndexFormat + "}";
    text->text(Format::Composite(item, n == 0 ? 0 : RepeatIndex(index, n) + 1) + " / " + Format::Composite(item, n));
}

// ---- per frame

void MobileScreenshotScrollView::Update() {
    // Set again each frame, so a scale changed elsewhere lasts no longer than the next update.
    if (setTimeScale) TimeManager::scale(0.0f);
    FreshPagePosition();
}

void MobileScreenshotScrollView::FreshPagePosition() {
    const float dt = Time::unscaledDeltaTime();
    if (onDraging) {
        _currentDataIndex = CaculatePageIndex(PagePosition());
        FreshIndexTextInfo(_currentDataIndex);
    } else {
        PagePosition(Mathf::MoveTowards(PagePosition(), targetPagePosition, pageMoveSpeed * dt));
    }
    const float d = pageDistance();
    const float side = static_cast<float>(preLoadCountInSidee);
    const float lap = d * static_cast<float>(screenshotElementList.size());
    const float root = PagePosition();
    // A lap of 0 could keep the loops below from ever ending.
    if (lap > 0) {
        // With 3 pages, d = 100 and the root at -200, object 0 at x = 0 lies beyond -125, so it
        // gains a lap of 300 and stands on page 3. The quarter-page margin keeps pages resting at
        // the edge from being moved by rounding.
        for (const Ref<MobileScreenshotElement>& ref : screenshotElementList) {
            MobileScreenshotElement* page = ref.get();
            if (page == nullptr) continue;
            float x = page->Position();
            while (x + root < -0.25f * d - side * d) x += lap;
            while (x + root > side * d + 0.25f * d) x -= lap;
            if (x != page->Position()) page->Position(x);
        }
    }
    const int k = CaculatePageIndex(root);
    if (Transform* spinner = loadingFlag.get()) {
        const MobileScreenshotElement* page = Element(k);
        const ScreenshotDataPtr shot = Data(k);
        // Judged before the pages get their shots below, so a picture loaded there hides the
        // spinner on the next frame.
        const bool waiting = !dataList.empty() && page != nullptr &&
                             ((page->image ? page->image->sprite() == nullptr : true) || shot == nullptr || !shot->sprite);
        if (waiting) {
            spinner->localScale(Vector3::one());
            spinner->Rotate(0, 0, rotationSpeed * dt);
        } else {
            spinner->localScale(Vector3::zero());
        }
    }
    _currentDataIndex = k;
    FreshElementDatas(k);
}

void MobileScreenshotScrollView::FreshElementDatas(int t) {
    Ref<MobileScreenshotScrollView> self(this);
    // The shown page is served first, then its neighbours outward.
    for (int offset = 0; offset <= preLoadCountInSidee; ++offset) {
        if (MobileScreenshotElement* page = Element(t + offset)) page->Load(Data(t + offset));
        if (offset == 0 || !self) continue;
        if (MobileScreenshotElement* page = Element(t - offset)) page->Load(Data(t - offset));
    }
    if (!self) return;
    const int n = count();
    if (preLoadDataLimit == -1 || 2 * preLoadCountInSidee + 1 >= preLoadDataLimit || preLoadDataLimit >= n) return;
    // With 10 shots, a limit of 5 and shot 0 shown, shots 0, 1, 2, 8 and 9 stay decoded and 3 to 7
    // are freed.
    const int shown = RepeatIndex(t, n);
    for (int i = 0; i < n; ++i)
        if (!InPreLoadRange(i, shown) && dataList[static_cast<std::size_t>(i)]) dataList[static_cast<std::size_t>(i)]->Dispose();
}

}  // namespace MobileScreenshot
