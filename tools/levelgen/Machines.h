#pragma once
// The working machines and the pieces of the rubbish and hazard levels, as templates that a
// level copies in (DataDoc::Copy) and wires:
//   Resources/Vehicles/Digger.json      the wheeled excavator (drivable, tagged "Car")
//   Resources/Vehicles/DumpTruck.json   the truck with the tipping carriage (tagged "Car02")
//   Resources/Machines/StonePile.json   stones the digger scoops
//   Resources/Machines/Loader.json      the wheel loader on its path, with its two buttons
//   Resources/Machines/RubbishArm.json  a shovel on a jib, mounted on a vehicle
//   Resources/Machines/ArmButtons.json, ArmSliders.json   the arm's controls on the display
//   Resources/Machines/RubbishBox.json, RubbishPiece.json
//   Resources/Machines/BarrierArm.json, Blinker.json, River.json, Obstacle.json,
//   Resources/Machines/MovingObstacle.json
// with their materials under Materials/Machines and meshes under Meshes/Machines. The digger
// and the dump truck start from the trucks' templates, so run this again after a truck changes.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/levelgen/DataDoc.h"

namespace levelgen {

void WriteMachines(const std::filesystem::path& assets);

using Copied = std::vector<std::pair<std::string, int>>;

// The arm's buttons drive the joints of one arm: points the buttons' CollectOrOutRubbish at the
// shovel and jib of a copied RubbishArm.
void WireArmButtons(DataDoc& d, const Copied& buttons, const Copied& arm);

}  // namespace levelgen
