#pragma once
// The publisher's Facebook page. Until the ad facade with the publisher's links is in, opening
// it writes one information line and does nothing else.

class FaceBookButton {
public:
    static void OpenFacebook();
};
