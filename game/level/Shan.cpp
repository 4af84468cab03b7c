/*
 * Drives a lamp by two methods that paint the material and schedule each other by name. Start sets
 * the loop going, so it needs no Update.
 */
#include "game/level/Shan.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

void Shan::Start() {
    mr = GetComponent<MeshRenderer>();
    if (!mr) Log::Warning("Shan: no mesh renderer to blink", this);
    // Kept in a field because ShowColor02 goes back to it in every cycle, 1.2 s apart.
    color = Color(0.3f, 0.3f, 0.3f, 1.0f);
    Paint(color);
    ShowColor01();
}

void Shan::Paint(const Color& c) {
    MeshRenderer* renderer = mr.get();
    Material* material = renderer != nullptr ? renderer->material() : nullptr;
    if (material != nullptr) material->color = c;
}

void Shan::ShowColor01() {
    Paint(Color(1.0f, 0.0f, 0.0f, 1.0f));
    Invoke("ShowColor02", 0.6f);
}

void Shan::ShowColor02() {
    Paint(color);
    Invoke("ShowColor01", 0.6f);
}
