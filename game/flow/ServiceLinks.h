#pragma once

// Connects the services to the game (the run's level, the scene road, quitting) and to the
// cross-promotion manager and its more-games page.
void InstallServiceLinks();
