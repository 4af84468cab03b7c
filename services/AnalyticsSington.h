#pragma once
// Brings the analytics service up: on its first frame it asks the service to check its
// dependencies and, when they are available, switches collection on and sets the user
// property, the user id and the visit durations. Kept across scene loads for the whole run;
// the ad facade makes it at start, and a send makes it when it is missing.
//
// The service's answer may come from another thread on a phone: the continuation only stores
// the status, configures the service and sets the flag, and nothing waits for it.

#include <atomic>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/services/AnalyticsService.h"

class AnalyticsSington : public platform::Behaviour {
    PLATFORM_OBJECT(AnalyticsSington, platform::Behaviour)
public:
    inline static platform::Ref<AnalyticsSington> _sington;

    std::atomic<platform::AnalyticsDependencyStatus> dependencyStatus{platform::AnalyticsDependencyStatus::Other};
    std::atomic<bool> analyticsInitialized{false};

    static AnalyticsSington* Sington();
    void InitializeAnalytics();

    void Start() override;
    void Update() override;

    static void ResetStatics() { _sington.Reset(); }
};
