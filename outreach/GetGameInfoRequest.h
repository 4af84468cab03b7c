#pragma once
// A view's parked wish for one of the manager's game lists: answered once, with a copy of the
// games, as soon as the list can satisfy it; dropped when the view's object is gone.

#include <functional>
#include <memory>

#include "outreach/PromotResourceInfoLoader.h"
#include "outreach/PromotResponseRecords.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace Outreach {

struct GetGameInfoRequest {
    // The list handed over; null marks the end of the other games.
    using Callback = std::function<void(const PromotGameList*)>;

    platform::Ref<platform::GameObject> item;
    Callback callback;
    int targetIndex = 0;
    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::None;

    bool isDone() const { return state == PromotResourceInfoLoaderState::Success; }
    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting || state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
};

using GetGameInfoRequestRef = std::shared_ptr<GetGameInfoRequest>;
using InvokRequestMethod = std::function<bool(const GetGameInfoRequestRef&)>;

}  // namespace Outreach
