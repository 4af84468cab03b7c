// The manager's parked view requests and its statistics queues.

#include <exception>

#include "outreach/OutreachManagers.h"
#include "outreach/PromotDebug.h"
#include "outreach/PromotDetailFillItem.h"
#include "outreach/ServerConnector.h"
#include "platform/runtime/Time.h"

using namespace platform;

namespace Outreach {

// Parks requests for game lists until the data is there, and gathers click and display events
// until they may be sent. A view request is put on its list and tried at once; if it cannot be
// answered it stays there until one of the Invoke methods walks the list again. Events move from a
// current queue to an in-sending queue when a request goes out, and the reply either clears them
// or moves them back. Both halves expect objects to vanish while they wait, so requests check
// their item and replies check the manager.
GetGameInfoRequestRef OutreachManagers::CreateInvokRequestList(GameObject* item, std::vector<GetGameInfoRequestRef>& requestcallbackList,
                                                               const std::function<void()>& checkInvokeAction, GameCallback callback,
                                                               int targetIndex) {
    auto request = std::make_shared<GetGameInfoRequest>();
    request->item = item;
    request->callback = std::move(callback);
    request->targetIndex = targetIndex;
    request->state = PromotResourceInfoLoaderState::InRequesting;
    requestcallbackList.push_back(request);
    if (checkInvokeAction) checkInvokeAction();
    return request;
}

void OutreachManagers::InvokRequestList(std::vector<GetGameInfoRequestRef>& requestcallbackList, const InvokRequestMethod& method) {
    // A callback may park a new request on the same list: walk a copy.
    const std::vector<GetGameInfoRequestRef> walk = requestcallbackList;
    for (const auto& request : walk) {
        // The order of the tests matters: a request whose item is gone is dropped before its
        // callback can run for it.
        const bool drop = !request || !request->item || method(request);
        // Erasing from the live list, not replacing it with the copy, keeps requests that were
        // added by a callback during the walk.
        if (drop) std::erase(requestcallbackList, request);
    }
}

GetGameInfoRequestRef OutreachManagers::GetPromotGameInfos(GameObject* item, GameCallback callback) {
    return CreateInvokRequestList(item, cacheGetPromotGameInfosCallbacks, [this] { InvokePromotGameInfosCallback(); }, std::move(callback), 0);
}

GetGameInfoRequestRef OutreachManagers::GetUnPromotGameInfos(GameObject* item, GameCallback callback, int startIndex) {
    auto request = CreateInvokRequestList(item, cacheGetUnPromotGameInfosCallbacks, [this] { InvokeUnPromotGameInfosCallback(); },
                                          std::move(callback), startIndex);
    // The request has already been tried above. The server is asked only if no action is running
    // and the page is not yet fully known; otherwise the request just stays parked.
    if (!inActioning() && NeedLoadMore(static_cast<int>(unPromotGames.size()), startIndex, unPromotGamesPageElementCount))
        RequestUnPromotListFromServer();
    return request;
}

bool OutreachManagers::NeedLoadMore(int currentCount, int targetIndex, int targetCount) const {
    // With 20 games known, a start of 16 and a page of 10, 26 games are needed, so more are
    // loaded. At the end of the list no more are asked for, even if the page is short.
    return !HasReachUnPromotListEnd() && currentCount < targetIndex + targetCount;
}

void OutreachManagers::InvokePromotGameInfosCallback() {
    // With no games yet the requests stay parked; walking them now would only drop those whose
    // item is gone.
    if (promotGames.empty()) return;
    InvokRequestList(cacheGetPromotGameInfosCallbacks, [this](const GetGameInfoRequestRef& r) { return InvokePromotGameInfosCallback(r); });
}

bool OutreachManagers::InvokePromotGameInfosCallback(const GetGameInfoRequestRef& request) {
    if (!promotGames.empty() && request->callback) {
        request->state = PromotResourceInfoLoaderState::Success;
        auto callback = std::move(request->callback);
        // The callback is taken out before it is called, so one that leads back here is not run
        // twice. The explicit null is needed because a moved-from std::function is not guaranteed
        // to be empty.
        request->callback = nullptr;
        // The callback gets a pointer to this local copy, so it may cause changes to promotGames
        // while reading. The pointer is valid only during the call, and a view that needs the
        // games later must copy them.
        const PromotGameList copy = promotGames;
        try {
            callback(&copy);
        } catch (const std::exception& e) {
            PromotDebug::LogError(std::string("Invoke PromotGameInfosCallback Error:") + e.what(), this);
        }
    }
    return request->isDone();
}

void OutreachManagers::InvokeUnPromotGameInfosCallback() {
    // An empty list still goes on once the end is reached, so that waiting views learn there is
    // nothing to come.
    if (unPromotGames.empty() && !HasReachUnPromotListEnd()) return;
    InvokRequestList(cacheGetUnPromotGameInfosCallbacks, [this](const GetGameInfoRequestRef& r) { return InvokeUnPromotGameInfosCallback(r); });
}

bool OutreachManagers::InvokeUnPromotGameInfosCallback(const GetGameInfoRequestRef& request) {
    const int index = request->targetIndex;
    const int pageSize = unPromotGamesPageElementCount;
    const int known = static_cast<int>(unPromotGames.size());
    // A page is handed out only when it is complete, or short because the list has ended.
    if (index < 0 || pageSize <= 0 || !request->callback || (known < index + pageSize && !HasReachUnPromotListEnd())) return request->isDone();
    // With 23 games known, a page of 10 and the end reached, index 20 gives 3 games. Index 30
    // would give -7, which is raised to 0.
    const int count = std::max(0, std::min(pageSize, known - index));
    request->state = PromotResourceInfoLoaderState::Success;
    auto callback = std::move(request->callback);
    request->callback = nullptr;
    try {
        // The start is held to the number of known games, so an index past the end yields an empty
        // page and not an iterator outside the list.
        const PromotGameList copy(unPromotGames.begin() + std::min(index, known), unPromotGames.begin() + std::min(index, known) + count);
        callback(&copy);
        // A second call with null tells the view that no page follows. It comes after the last
        // games, also when these fill the page exactly: 10 + 10 >= 20.
        if (index + count >= known && HasReachUnPromotListEnd()) callback(nullptr);
    } catch (const std::exception& e) {
        PromotDebug::LogError(std::string("Invoke UnPromotGameInfosCallBack Error:") + e.what(), this);
    }
    return request->isDone();
}

void OutreachManagers::SendGameStartEventToServer() {
    Ref<OutreachManagers> self(this);
    StartCoroutine(ServerConnector::SendGameStartEvent(
        bundle(), platform(),
        [](std::shared_ptr<PromotResponseBodyMessage> reply) { PromotDebug::PrintMessage("SendGameStartEventSuccess:" + reply->ToString()); },
        [](const std::string& why) { PromotDebug::LogError("SendGameStartEventFail:" + why); }, false));
}

void OutreachManagers::AddPromotEvents(std::vector<PromotEventBodyPromotIDs>& currentEventIds, PromotDetailFillItem* item) {
    if (item == nullptr || !item->gameInfo) return;
    // An event without resource ids is logged and not queued, but the callers still go on to their
    // send step.
    if (!item->resource_ids || item->resource_ids->empty()) {
        const std::string& name = item->gameInfo->name;
        PromotDebug::LogError(name + " -> Null Promot Event Resource Ids of " + name + ", ", item);
        return;
    }
    currentEventIds.emplace_back(item->gameInfo->game_id, item->resource_ids);
}

void OutreachManagers::AddClickEvent(PromotDetailFillItem* item) {
    AddPromotEvents(currentClickEventIds, item);
    SendClickEventToServer();
}

void OutreachManagers::AddDisplayedEvent(PromotDetailFillItem* item, bool checkSendCondition) {
    AddPromotEvents(currentDisplayedEventIds, item);
    // Without checkSendCondition the event only waits in the queue and goes out with a later send,
    // which lets a caller add several and send them together.
    if (checkSendCondition) SendDisplayedEventToServer();
}

void OutreachManagers::SendClickEventToServer() {
    SendPromotEventsToServer(preSendClickEventTime, currentClickEventIds, inSendingClickEventIds, true);
}

void OutreachManagers::SendDisplayedEventToServer() {
    SendPromotEventsToServer(preSendDisplayEventTime, currentDisplayedEventIds, inSendingDisplayedEventIds, false);
}

void OutreachManagers::SendPromotEventsToServer(float& preSendTime, std::vector<PromotEventBodyPromotIDs>& currentEventIds,
                                                std::vector<PromotEventBodyPromotIDs>& inSendingEventIds, bool click) {
    const float now = Time::unscaledTime();
    // Too early a call leaves the events queued. With a gap of 5 and a last send at 10, a call at
    // 12 returns because 10 > 7, and a call at 15 sends. No timer is set here, so queued events
    // wait for the next call.
    if (preSendTime > now - minSendEventOffsetTime) return;
    // The time is noted before the outcome is known, so a failed attempt also has to wait out the
    // gap before the next one.
    preSendTime = now;
    inSendingEventIds.insert(inSendingEventIds.end(), currentEventIds.begin(), currentEventIds.end());
    currentEventIds.clear();
    Ref<OutreachManagers> self(this);
    const std::string successName = click ? "SendClickEventSuccess" : "SendDisplayedEventSuccess";
    const std::string failName = click ? "SendClickEventFail" : "SendDisplayedEventFail";
    // The replies arrive later, so they hold a Ref to test whether the manager still exists, and
    // find the queues through it by the click flag, not through this method's reference
    // parameters.
    auto success = [self, click, successName](std::shared_ptr<PromotResponseBodyMessage> reply) {
        OutreachManagers* m = self.get();
        if (m == nullptr) return;
        (click ? m->inSendingClickEventIds : m->inSendingDisplayedEventIds).clear();
        PromotDebug::Log(successName + ":" + reply->ResponeState());
    };
    auto fail = [self, click, failName](const std::string& why) {
        OutreachManagers* m = self.get();
        if (m == nullptr) return;
        auto& queue = click ? m->currentClickEventIds : m->currentDisplayedEventIds;
        auto& sending = click ? m->inSendingClickEventIds : m->inSendingDisplayedEventIds;
        // Failed events go back behind those that were queued meanwhile and leave with the next
        // permitted send; nothing is sent again from here.
        queue.insert(queue.end(), sending.begin(), sending.end());
        sending.clear();
        PromotDebug::LogError(failName + ":" + why);
    };
    if (click)
        StartCoroutine(ServerConnector::SendClickEvenst(success, fail, false, inSendingEventIds));
    else
        StartCoroutine(ServerConnector::SendDisplayedEvenst(success, fail, false, inSendingEventIds));
}

}  // namespace Outreach
