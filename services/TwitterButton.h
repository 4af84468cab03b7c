#pragma once
// The publisher's Twitter page. Until the ad facade with the publisher's links is in, opening
// it writes one information line and does nothing else.

class TwitterButton {
public:
    static void OpenTwitter();
};
