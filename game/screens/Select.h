#pragma once
// The vehicle pictures of the first level-select design. Picture N stands for levels 5N-4 to 5N
// and is lit once any of them is open, dimmed otherwise. The object that carries the five large
// pictures hands them to the run state and shows the one stored under "fiveCar".

#include <vector>

#include "platform/base/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class Select : public platform::Behaviour {
    PLATFORM_OBJECT(Select, platform::Behaviour)
public:
    int carIndex = 0;
    platform::Color oldColor = platform::Color::white();
    std::vector<platform::Ref<platform::GameObject>> fiveCars;
    int fiveCarsCount = 0;
    platform::Ref<platform::GameObject> curFiveCar;

    void FadeIn();
    void FadeOut();

    // The stored picture, written as 1 when missing.
    static int StoredPicture();

    void Start() override;
};

// The vehicle strip of the paged design: the pictures side by side, 12.8 units apart, all but
// the stored one hidden; the strip moves a picture left or right in a second.
class Select02 : public platform::Behaviour {
    PLATFORM_OBJECT(Select02, platform::Behaviour)
public:
    static constexpr float kPictureSpacing = 12.8f;

    platform::Color oldColor = platform::Color::white();
    std::vector<platform::Ref<platform::GameObject>> fiveCars;
    platform::Ref<platform::GameObject> curCar2Five;
    int fiveCarCount = 0;
    int curFiveCarIndex = 0;

    void MoveLeft();
    void MoveRight();
    void MoveComplete() {}
    void FadeIn();
    void FadeOut();

    void Start() override;
};
