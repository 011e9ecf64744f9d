#!/usr/bin/env bash
# Sets up, builds and starts the game in its own folder, beside its stage set
# and help page.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
cd build/game
exec ./pikotaru
