#!/usr/bin/env bash
# Installs, builds, prepares the program folder and starts backoffice on the embedded
# default database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# Only what the program folder needs: the programs and the official schemas (not the tests
# and benchmarks).
"$root/scripts/build.sh" backoffice dbinit nfeimport sintegragen fiscalexport efdicmsipi efdcontrib \
    scaleload pricecheck shortcutcfg scriptrunner dbbackup xmlexport dfe_schemas
dest=$("$root/scripts/prepare-program-folder.sh" | tail -n 1)
cd "$dest"
exec ./backoffice "$@"
