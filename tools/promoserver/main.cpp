// promo-server [--port N] [--folder DIR]: a promotion service for the desktop game, on
// 127.0.0.1 (HTTPS with a certificate of its own, written to the folder). It serves three
// promoted games with icons we draw and a short video we encode, and a page of other games.
// Point the game's Settings.json at it with the lines it prints, then run the game.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "support/TestVideo.h"
#include "tools/promoserver/Catalog.h"
#include "tools/promoserver/PromotionServer.h"

int main(int argc, char** argv) {
    int port = 8090;
    std::string folder = (std::filesystem::temp_directory_path() / "promo-server").string();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--port")
            port = std::atoi(argv[i + 1]);
        else if (key == "--folder")
            folder = argv[i + 1];
    }
    std::filesystem::create_directories(folder);
    const std::string clip = folder + "/clip.mp4";
    testvideo::Options video;
    video.seconds = 4.0;
    video.width = 320;
    video.height = 180;
    std::string error;
    std::vector<std::uint8_t> bytes;
    if (testvideo::Write(clip, video, &error)) {
        std::ifstream in(clip, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    } else {
        std::cerr << "no video: " << error << "\n";
    }

    // Stop on Ctrl-C or a termination request; the signals are taken synchronously below.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    promoserver::PromotionServer server(folder, port);
    if (!server.running()) {
        std::cerr << "cannot serve on 127.0.0.1:" << port << "\n";
        return 1;
    }
    promoserver::ServeCatalog(server, bytes);
    std::cout << "Promotion service on " << server.BaseUrl() << "\n"
              << "In assets/Settings.json:\n"
              << "  \"promotionHost\": \"127.0.0.1\",\n"
              << "  \"promotionPort\": " << server.port() << ",\n"
              << "  \"promotionTrustFile\": \"" << server.certificateFile() << "\"\n"
              << "Ctrl-C stops it." << std::endl;
    int signal = 0;
    sigwait(&stop, &signal);
    return 0;
}
