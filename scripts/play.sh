#!/usr/bin/env bash
# Sets up, builds and runs the game headless for a minute of game time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
data_dir="${QUENCHOLA_DATA_DIR:-$HOME/.local/share/quenchola}"
mkdir -p "$data_dir"
exec build/release/quenchola-headless --data-dir "$data_dir" --seconds "${1:-60}"
