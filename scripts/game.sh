#!/usr/bin/env bash
# Installs what is missing, builds and runs the game. Arguments go to the game, e.g. --frames 300.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$root/build/app/truckgame" --assets "$root/assets" "$@"
