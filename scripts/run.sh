#!/usr/bin/env bash
# Installs, builds, prepares the program folder and starts backoffice on the embedded
# default database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# Only what the program folder needs: every program of bin/, the official schemas and the
# ICP-Brasil authorities (not the tests and benchmarks).
"$root/scripts/build.sh" pasta_programas
dest=$("$root/scripts/prepare-program-folder.sh" | tail -n 1)
cd "$dest"
exec ./backoffice "$@"
