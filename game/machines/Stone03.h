#pragma once
// The stones in a truck bed (below the object named "Truck" or "Truck02"): hidden at first,
// shown one second after the digger's tip passes -30 degrees. Showing again only keeps them on.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

namespace platform {
class MeshRenderer;
}

class Stone03 : public platform::Behaviour {
    PLATFORM_OBJECT(Stone03, platform::Behaviour)
public:
    std::vector<platform::Ref<platform::MeshRenderer>> stones;
    // The entries of `stones`, counted at start.
    int count = 0;

    // Shows the stones a second from now (game time).
    void Show();
    void Hide();
    void ShowItem();

    void Start() override;

private:
    void Enable(bool on);
};
