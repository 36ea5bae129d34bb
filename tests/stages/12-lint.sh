#!/usr/bin/env bash
# The project's JavaScript and Python through linters that catch faults, not style: a name
# used and never defined, one defined and never used, unreachable code, a duplicate key (ESLint
# with its recommended rules, tests/e2e/web/eslint.config.js; pyflakes). Nothing is rewritten.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/deps.sh lint
(cd tests/e2e/web && npm ci --no-audit --no-fund --loglevel=error)
readarray -t scripts < <(git ls-files '*.js')
tests/e2e/web/node_modules/.bin/eslint --no-warn-ignored --config tests/e2e/web/eslint.config.js \
  "${scripts[@]}"
# The art scripts share their drawing words through star imports, where pyflakes cannot tell
# a name from a missing one: those two notices are left out, every other finding counts.
readarray -t programs < <(git ls-files '*.py')
found=$(pyflakes3 "${programs[@]}" 2>&1 | grep -v -e "may be undefined, or defined from star imports" \
  -e "import \*' used; unable to detect undefined names" || true)
if [ -n "$found" ]; then
  printf '%s\n' "$found" >&2
  exit 1
fi
echo "lint: ${#scripts[@]} JavaScript and ${#programs[@]} Python files clean"
