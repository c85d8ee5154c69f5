#!/usr/bin/env bash
# Installs, builds, prepares the program folder and starts backoffice on the embedded
# default database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
dest=$("$root/scripts/prepare-program-folder.sh" | tail -n 1)
cd "$dest"
exec ./backoffice "$@"
