#pragma once
// Settings of the build: the keys and hosts of the services the game talks to. They are read
// once, at start-up, from the settings file (Settings.json in the assets folder; the README lists
// its keys) and fixed after that. No key or secret is written into the code: where the game was
// given a literal key, it is the default here.
//
// A missing file means the defaults. A malformed one (not JSON, not an object, a value of the
// wrong kind) is one error naming the file and the place, and the game does not start. Neither
// message ever shows a value: keys and the signing secret never reach the log.

#include <string>

struct BuildSettings {
    // The ads-mediation SDK's application key, and the user id given to it at start-up.
    std::string adsAppKey = "b2e4a91c";
    std::string adsUserId = "demo_user";
    // The promotion service: host, port, the application key sent with every request and the
    // secret mixed into every signature (never sent).
    std::string promotionHost = "localhost";
    int promotionPort = 8090;
    std::string promotionAppKey = "7c3f9a2e58b14d06e1a7c9f3b25d8e40";
    std::string promotionSecret;
    // Certificates (a PEM file) trusted in place of the system's, for a promotion service run on
    // this machine with a certificate of its own; empty: the system's store.
    std::string promotionTrustFile;
    // The web hosts of the two stores (publisher pages, store links) and the share page link.
    std::string androidStoreHost;
    std::string iosStoreHost;
    std::string shareLink;
    // The publisher in the store (its developer id and name) and its social pages.
    std::string androidPublisherId;
    std::string androidPublisherName = "Pallix Games";
    std::string facebookWebsiteLink;
    std::string twitterWebsiteLink;

    // The settings of this run: the defaults until the file is read.
    static const BuildSettings& Current();
    // Reads the settings file once at start-up; false (after one error line) when it is
    // malformed, and the defaults stay.
    static bool Load(const std::string& filePath);
    // For tests: the settings a test runs with.
    static void UseForTests(const BuildSettings& settings);
};
