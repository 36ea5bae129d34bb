#!/usr/bin/env bash
# A short headless game under valgrind's memcheck: no memory error and no leak.
set -euo pipefail
cd "$(dirname "$0")/../.."
script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat > "$script" <<'SCRIPT'
set gold 100000
tap 360 600
step 30
back
step
state
step 200
SCRIPT
valgrind --quiet --error-exitcode=1 --leak-check=full --show-leak-kinds=definite,indirect,possible \
  --errors-for-leak-kinds=definite,indirect,possible build/orvanelle-headless --seed 3 "$script" >/dev/null
echo "valgrind: no errors, no leaks"
