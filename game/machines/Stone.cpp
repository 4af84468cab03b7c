/*
 * The scoop's touch schedules the removal and remembers the digger's loads; when the delay ends,
 * the shovel load is shown and the pile destroyed.
 */
#include "game/machines/Stone.h"

#include "game/machines/Stone02.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

using namespace platform;

void Stone::OnTriggerEnter(Collider* other) {
    if (other == nullptr || !other->gameObject()->CompareTag("sssh")) return;
    Invoke("DestorySelf", 2.0f);
    // Setting this after the Invoke is fine, since the call comes 2 s later.
    ss = other->GetComponentInParent<Stone02>();
}

void Stone::DestorySelf() {
    if (Stone02* loads = ss.get())
        if (GameObject* inShovel = loads->obj.get()) inShovel->SetActive(true);
    // A stone set down on its own is its own pile.
    Transform* pile = transform()->parent();
    // Destroying the shared parent takes the pile's other stones with it.
    Object::Destroy(pile != nullptr ? static_cast<Object*>(pile->gameObject()) : gameObject());
}
