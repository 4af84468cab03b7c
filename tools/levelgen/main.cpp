// level-gen <assets folder> [routes folder]
// Writes the game scene and its screens, the loading scene and the level templates from the
// vehicles' one source (Resources/Vehicles/*.json, copied into each level):
//   Scenes/LevelAll.json
//   Resources/UI_Pause.json, Resources/UI_Win.json, Resources/UI_Lose.json
//   Resources/Level/Level1.json to Level24.json, and with a routes folder the autopilot's
//   route through each level, <routes>/Level<N>.json
//   Materials/Level/*.json, Meshes/Arrow.obj, Meshes/Cone.obj
//   the machines and hazard pieces (Machines.h), from the same vehicles
// The same vehicles give the same files, so a changed vehicle is picked up by running it again.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/levelgen/Display.h"
#include "tools/levelgen/Levels.h"
#include "tools/levelgen/Machines.h"
#include "tools/levelgen/Props.h"
#include "tools/levelgen/Screens.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: level-gen <assets folder> [routes folder]\n");
        return 2;
    }
    const std::filesystem::path assets(argv[1]);
    try {
        levelgen::WriteMaterialsAndMeshes(assets);
        levelgen::WriteGameScene(assets);
        levelgen::WriteScreens(assets);
        levelgen::WriteMachines(assets);
        levelgen::WriteLevels(assets, argc == 3 ? std::filesystem::path(argv[2]) : std::filesystem::path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "level-gen: %s\n", e.what());
        return 1;
    }
    std::printf("level-gen: %s\n", assets.string().c_str());
    return 0;
}
