/*
 * Keeps one shared component reachable through _sington and uses it to start the analytics
 * service. Sington creates it on demand, Start requests the dependency check, and a good answer
 * leads to InitializeAnalytics.
 */
#include "services/AnalyticsSington.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/runtime/GameObject.h"

using namespace platform;

AnalyticsSington* AnalyticsSington::Sington() {
    if (AnalyticsSington* live = _sington.get()) return live;
    GameObject* go = GameObject::Create("AnalyticsSington");
    AnalyticsSington* created = go->AddComponent<AnalyticsSington>();
    // Stored at once, so later calls find this object and do not create a second one.
    _sington = created;
    Object::DontDestroyOnLoad(go);
    return created;
}

void AnalyticsSington::Start() {
    Ref<AnalyticsSington> self(this);
    AnalyticsService::Current().CheckAndFixDependencies([self](AnalyticsDependencyStatus status) {
        AnalyticsSington* me = self.get();
        // The answer can come after the component is gone, so it is looked up again before its
        // fields are touched.
        if (me == nullptr) return;
        me->dependencyStatus = status;
        if (status == AnalyticsDependencyStatus::Available)
            me->InitializeAnalytics();
        else
            Log::Error(std::string("Could not resolve all analytics dependencies: ") + AnalyticsDependencyStatusName(status));
    });
}

void AnalyticsSington::InitializeAnalytics() {
    AnalyticsService& service = AnalyticsService::Current();
    Log::Info("Enabling data collection.");
    service.SetCollectionEnabled(true);
    Log::Info("Set user properties.");
    service.SetSignUpMethod("Google");
    service.SetUserId("rciw_hhpz_161");
    service.SetMinimumVisitDuration(10.0);
    service.SetVisitTimeout(30.0 * 60.0);
    // Set last, so a reader that sees true knows the settings above have been passed on.
    analyticsInitialized = true;
}

void AnalyticsSington::Update() {
    // Fills the slot only when it is empty, for instance after ResetStatics; a live entry is never
    // replaced.
    if (!_sington) _sington = this;
}
