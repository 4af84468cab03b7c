/*
 * Shows one shot record in an image. Load decides whether anything has to change, ReLoad fetches
 * the sprite through the record, and Clear falls back to the empty colour. Position and ShowedFlag
 * tell where the page stands.
 */
#include "screenshot/MobileScreenshotElement.h"

#include <cmath>

#include "screenshot/MobileScreenshotManager.h"
#include "screenshot/MobileScreenshotScrollView.h"

using namespace platform;

namespace MobileScreenshot {

void MobileScreenshotElement::Reset() { image = gameObject()->GetComponent<Image>(); }

float MobileScreenshotElement::Width() const {
    const Image* img = image.get();
    return img != nullptr ? img->rectTransform()->rect().width : 0.0f;
}

float MobileScreenshotElement::Position() {
    positionVector = transform()->localPosition();
    return positionVector.x;
}

void MobileScreenshotElement::Position(float x) {
    positionVector = transform()->localPosition();
    positionVector.x = x;
    transform()->localPosition(positionVector);
}

void MobileScreenshotElement::Load(const ScreenshotDataPtr& targetData) {
    if (!manager) manager = MobileScreenshotManager::Instance();
    if (ScreenshotData::Same(data.get(), targetData.get())) {
        if (targetData == nullptr) return;
        const Image* img = image.get();
        // The same record is skipped only while the image still shows its sprite; if the sprite
        // has been replaced or cleared since, the page loads again.
        if (img != nullptr && img->sprite() == targetData->sprite.get()) return;
    }
    data = targetData;
    ReLoad();
}

void MobileScreenshotElement::ReLoad() {
    Image* img = image.get();
    if (ScreenshotData::IsNullOrEmpty(data)) {
        Clear();
        return;
    }
    // The record loads its picture even when this page has no image to put it on.
    Sprite* shot = data->Load(manager.get());
    if (img == nullptr) return;
    img->sprite(shot);
    // Undoes the tint that Clear leaves behind, which would otherwise colour the picture.
    img->color(Color::white());
}

void MobileScreenshotElement::Clear() {
    Image* img = image.get();
    if (img == nullptr) return;
    // Only the image is emptied; data keeps its record.
    img->sprite(nullptr);
    img->color(emptyColor);
}

bool MobileScreenshotElement::ShowedFlag() const {
    const Image* img = image.get();
    const MobileScreenshotScrollView* view = scrollView.get();
    if (img == nullptr || view == nullptr || !view->showPosition) return false;
    // A width of 1080 allows 540 to either side, the edge included.
    return std::fabs(img->transform()->position().x - view->showPosition->position().x) <= Width() / 2;
}

}  // namespace MobileScreenshot
