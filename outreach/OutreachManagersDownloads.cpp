// The manager's download queue: at most maxResourceLoading downloads at once, failed ones
// retried, files already in the shared cache read from the disk.

#include "outreach/OutreachManagers.h"
#include "outreach/PromotCache.h"
#include "outreach/PromotDebug.h"
#include "platform/net/WebRequest.h"

using namespace platform;

namespace Outreach {

// Runs resource downloads as coroutines, with running loaders in the in-requesting list, which
// counts against the cap, and parked or failed ones in the waiting list. A request enters through
// GetResourceLoader, which finds or creates the loader and hands it to StartLoadResourceDatas,
// where it is either parked or started. When a download ends, the coroutine first gives its slot
// back and then pulls the next waiting loader, so the queue keeps itself moving. Loaders whose
// link has expired are gathered apart until there are enough of them to call Init(false).
PromotLoaderRef OutreachManagers::GetResourceLoader(bool forceLoad, const PromotResourceRef& resourceInfo) {
    return GetResourceLoader(forceLoad, items, resourceInfo);
}

// forceLoad only decides whether a missing loader may be created. A loader that already exists is
// passed on to be started even when forceLoad is false, which is also how a failed download gets
// another try.
PromotLoaderRef OutreachManagers::GetResourceLoader(bool forceLoad, std::vector<PromotResourceInfoLoaderArray>& buckets,
                                                    const PromotResourceRef& resourceInfo) {
    if (!resourceInfo) return nullptr;
    PromotLoaderList& loaders = PromotResourceInfoLoaderArray::GetLoaders(buckets, resourceInfo->resource_type);
    const int at = PromotResourceInfoLoader::IndexOf(loaders, resourceInfo.get());
    PromotLoaderRef loader;
    if (at < 0) {
        if (!forceLoad) return nullptr;
        loader = std::make_shared<PromotResourceInfoLoader>(resourceInfo);
        loaders.push_back(loader);
    } else {
        loader = loaders[static_cast<std::size_t>(at)];
        // A new digest is a new file; the same digest keeps the loader's own record and link.
        if (!loader->resourceInfo || loader->resourceInfo->md5 != resourceInfo->md5) loader->ResetInfo(resourceInfo);
    }
    StartLoadResourceDatas(loader, 0.0f);
    return loader;
}

void OutreachManagers::StartLoadResourceDatas(const PromotLoaderRef& infoLoader, float delay) {
    if (!infoLoader) return;
    if (infoLoader->state == PromotResourceInfoLoaderState::Success) return;
    // The list membership matters as much as the state: a parked loader sits only in the waiting
    // list, so it gets past this test and can be started once a slot is free.
    if (infoLoader->InRequesting() && PromotResourceInfoLoader::Contains(inRequestingInfoLoaderList, infoLoader)) return;
    // A cap of zero or less means no limit. With a cap of 3 and three loaders in the list, a
    // fourth is parked here.
    if (maxResourceLoading > 0 && static_cast<int>(inRequestingInfoLoaderList.size()) >= maxResourceLoading) {
        infoLoader->state = PromotResourceInfoLoaderState::DelayInRequesting;
        PromotResourceInfoLoader::AddWithCheck(waitingInfoLoaderList, infoLoader);
        return;
    }
    PromotResourceInfoLoader::RemoveWithCheck(waitingInfoLoaderList, infoLoader);
    // The slot is taken before the coroutine starts, so the next call already counts this download
    // against the cap.
    PromotResourceInfoLoader::AddWithCheck(inRequestingInfoLoaderList, infoLoader);
    StartCoroutine(LoadResourceDatas(infoLoader, delay));
}

void OutreachManagers::StartLoadNextResourceDatas(bool reloadFail) {
    PromotLoaderRef next;
    {
        std::lock_guard lock(loaderListLockObj);
        if (waitingInfoLoaderList.empty()) return;
        if (maxResourceLoading > 0 && static_cast<int>(inRequestingInfoLoaderList.size()) >= maxResourceLoading) return;
        if (reloadFail) {
            next = waitingInfoLoaderList.front();
        } else {
            // A failed download at the head waits behind the first one that has not failed.
            auto failed = [](const PromotLoaderRef& l) { return l->state == PromotResourceInfoLoaderState::Failed; };
            // With waiting loaders F, A, B, where only F has failed, the order becomes A, B, F and
            // A is started. If F is alone it is left where it is, so a download that has just
            // failed does not restart itself from its own ending.
            if (failed(waitingInfoLoaderList.front()) && waitingInfoLoaderList.size() > 1 && !failed(waitingInfoLoaderList[1]))
                std::rotate(waitingInfoLoaderList.begin(), waitingInfoLoaderList.begin() + 1, waitingInfoLoaderList.end());
            if (!failed(waitingInfoLoaderList.front())) next = waitingInfoLoaderList.front();
        }
    }
    // The lock covers only the choice of loader; the start happens after it is released.
    if (next) StartLoadResourceDatas(next, 0.0f);
}

// The loader is taken by value so that the coroutine frame owns a reference of its own across the
// waits.
Routine OutreachManagers::LoadResourceDatas(PromotLoaderRef infoLoader, float delay) {
    if (delay > 0.0f) {
        infoLoader->state = PromotResourceInfoLoaderState::DelayInRequesting;
        co_await WaitForSeconds(delay);
    }
    infoLoader->state = PromotResourceInfoLoaderState::InRequesting;
    const std::string cached = infoLoader->GetCachesDirFilePath();
    auto request = cached.empty() ? WebRequest::Get(infoLoader->resourceInfo->url) : WebRequest::GetLocalFile(PromotCache::filePathHead + cached);
    WebRequestAbortGuard abortOnDrop{request};
    request->Send();
    // The frame keeps the request alive; the wait looks at it through a plain pointer (a shared
    // pointer captured in an awaited temporary is released twice by one widely used compiler).
    const WebRequest* waiting = request.get();
    co_await WaitUntil([waiting] { return waiting->isDone(); });

    std::vector<std::uint8_t> bytes;
    if (request->error().empty() && !request->data().empty()) bytes = request->data();
    // After an error or an empty reply the loader is handed an empty vector, and the state it is
    // left in decides everything below.
    infoLoader->SetData(std::move(bytes));
    if (infoLoader->state == PromotResourceInfoLoaderState::Success) AddNewResourceLoad(infoLoader->resourceInfo->resource_type);
    // This has to come before the next loader is pulled: until the finished one leaves the
    // in-requesting list it still fills a slot, and a full list would turn the next one away.
    EndLoadResourceDatas(infoLoader);
    if (CheckExpireResourceUrl(*request))
        AddExpireResourceUrl(infoLoader);
    else
        StartLoadNextResourceDatas(false);
}

void OutreachManagers::EndLoadResourceDatas(const PromotLoaderRef& infoLoader) {
    if (infoLoader->state != PromotResourceInfoLoaderState::Success && infoLoader->state != PromotResourceInfoLoaderState::Failed) return;
    std::lock_guard lock(loaderListLockObj);
    if (infoLoader->state == PromotResourceInfoLoaderState::Failed && !PromotResourceInfoLoader::Contains(waitingInfoLoaderList, infoLoader))
        waitingInfoLoaderList.insert(waitingInfoLoaderList.begin(), infoLoader);
    PromotResourceInfoLoader::RemoveWithCheck(inRequestingInfoLoaderList, infoLoader);
}

// Both the error code in the error text and the keyword in the reply body must be present, so
// another failure with the same code is not taken for an expired link.
bool OutreachManagers::CheckExpireResourceUrl(const WebRequest& request) const {
    return request.error().find(expireErrorCode) != std::string::npos && request.text().find(expireErrorKeyWord) != std::string::npos;
}

void OutreachManagers::AddExpireResourceUrl(const PromotLoaderRef& infoLoader) {
    expiresUrlInfoLoaderList.push_back(infoLoader);
    // With a limit of 3, two expired links only wait in the list and the third one calls
    // Init(false).
    if (static_cast<int>(expiresUrlInfoLoaderList.size()) >= maxExpiresResourceUrlCount) Init(false);
}

void OutreachManagers::ClampCacheResourceCount() { PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount); }

}  // namespace Outreach
