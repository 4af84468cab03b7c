#include "outreach/PromotMoregames.h"

#include "platform/runtime/GameObject.h"

namespace Outreach {

void PromotMoregames::Close() {
    if (destroyToClose)
        platform::Object::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}

}  // namespace Outreach
