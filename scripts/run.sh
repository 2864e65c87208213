#!/usr/bin/env bash
# Sets up the machine, builds the editor and starts it from the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_NOHASHDIR=1
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target orvane-editor
exec build/bin/orvane-editor "$@"
