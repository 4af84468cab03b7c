/*
 * Presses the piece down once at start, then leaves it white. Its blink is a loop of two methods
 * that each paint the material and schedule the other after 0.6 s, so calling either one starts
 * it.
 */
#include "game/level/Rubbish.h"

#include "platform/physics/ConstantForce.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"

using namespace platform;

void Rubbish::Start() {
    if (auto* push = GetComponent<ConstantForce>())
        push->force(Vector3(0.0f, -100.0f, 0.0f));
    else
        Log::Warning("Rubbish: no constant force on this piece; it falls by gravity alone", this);
    mr = GetComponent<MeshRenderer>();
    Paint(1.0f);
}

void Rubbish::Paint(float grey) {
    MeshRenderer* renderer = mr.get();
    Material* material = renderer != nullptr ? renderer->material() : nullptr;
    if (material != nullptr) material->color = Color(grey, grey, grey, 1.0f);
}

void Rubbish::ShowColor01() {
    Paint(0.7f);
    // Invoke takes the method by name, so renaming either blink method means changing the string
    // in the other.
    Invoke("ShowColor02", 0.6f);
}

void Rubbish::ShowColor02() {
    Paint(1.0f);
    Invoke("ShowColor01", 0.6f);
}
