#!/usr/bin/env bash
# A long random game (SOAK_STEPS, default 1,000,000 steps: over 9 hours of play) with every
# invariant and the save file checked after every step.
set -euo pipefail
cd "$(dirname "$0")/../.."
build/tests/orvanelle-soak --steps "${SOAK_STEPS:-1000000}" --seed "${SOAK_SEED:-1}"
