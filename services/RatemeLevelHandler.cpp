#include "services/RatemeLevelHandler.h"

#include "platform/base/Log.h"

RatemeLevelHandler& RatemeLevelHandler::GetInstance() {
    // Holds nothing yet, so one instance for the process is as good as a fresh one per run.
    static RatemeLevelHandler instance;
    return instance;
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, const std::function<void()>& callBack) {
    platform::Log::Info("RatemeLevelHandler.CompleteLevel -> " + levelId + " (no prompt is due)");
    // Unguarded, as the prompt's completion callback is.
    if (callBack) callBack();
}
