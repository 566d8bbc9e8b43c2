#!/usr/bin/env bash
# Sets up, builds and plays the game: in a window when a display is there, else headless for a minute
# of game time (or the seconds given). QUENCHOLA_FRONT_END=desktop or =headless picks one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
front_end="${QUENCHOLA_FRONT_END:-}"
if [ -z "$front_end" ]; then
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/release/quenchola ]; then
        front_end=desktop
    else
        front_end=headless
    fi
fi
# The user's data folder, as the desktop front end picks it by itself.
default_dir="$HOME/.local/share/quenchola"
if [[ "${XDG_DATA_HOME:-}" == /* ]]; then default_dir="$XDG_DATA_HOME/quenchola"; fi
data_dir="${QUENCHOLA_DATA_DIR:-$default_dir}"
# The headless run plays faster than the wall clock: its savegame is dated ahead of it, so it keeps
# to a folder of its own and the window never opens a game from the future.
headless_dir="${QUENCHOLA_HEADLESS_DATA_DIR:-$data_dir/headless}"
case "$front_end" in
    desktop) mkdir -p "$data_dir"; exec build/release/quenchola --data-dir "$data_dir" ;;
    headless) mkdir -p "$headless_dir"; exec build/release/quenchola-headless --data-dir "$headless_dir" --seconds "${1:-60}" ;;
    *) echo "QUENCHOLA_FRONT_END must be desktop or headless, not '$front_end'" >&2; exit 2 ;;
esac
