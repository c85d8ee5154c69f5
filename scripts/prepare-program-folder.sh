#!/usr/bin/env bash
# Lays out a program folder (default dist/): the executables, SCRIPTS/, a config.ini that
# points at the embedded DADOS.FDB, and that database, created when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BO_BUILD_DIR:-$root/build}
dest=${1:-$root/dist}
mkdir -p "$dest/SCRIPTS" "$dest/LOG"
for exe in "$build_dir"/bin/*; do
    [ -x "$exe" ] && cp -f "$exe" "$dest/"
done
cp -f "$root"/db/SCRIPTS/*.[sS][qQ][lL] "$dest/SCRIPTS/" 2>/dev/null || true
if [ ! -f "$dest/config.ini" ]; then
    # An empty server opens the database file through the embedded engine.
    printf '[CONFIG]\r\nBancoServidor=\r\nBancoPorta=3050\r\nBancoCaminho=DADOS.FDB\r\n' >"$dest/config.ini"
fi
if [ ! -f "$dest/DADOS.FDB" ]; then
    "$dest/dbinit" "$dest/DADOS.FDB"
fi
echo "$dest"
