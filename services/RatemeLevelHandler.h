#pragma once
// The rate-me step after a won level. Its contract with the win screen: the callback runs
// exactly once, when the step is done. Until the prompt itself is in, the step is never due, so
// the callback runs at once, inside CompleteLevel.

#include <functional>
#include <string>

class RatemeLevelHandler {
public:
    static RatemeLevelHandler& GetInstance();

    void CompleteLevel(const std::string& levelId, const std::function<void()>& callBack);
};
