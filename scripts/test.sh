#!/usr/bin/env bash
# Installs, builds and runs every test: the embedded engine for most of them and a local
# Firebird server of the tests' own (a private root on a free port of 127.0.0.1) for the
# connection tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BO_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

export TZ=America/Sao_Paulo LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
env_file="$build_dir/firebird-server.env"
server_started=0
if "$root/scripts/firebird-server.sh" start "$env_file"; then
    server_started=1
    # shellcheck disable=SC1090
    . "$env_file"
elif [ "${CI:-}" = true ]; then
    echo "error: the Firebird server did not start" >&2
    exit 1
else
    echo "warning: the Firebird server did not start; the TCP connection tests are skipped" >&2
fi
status=0
ctest --test-dir "$build_dir" --output-on-failure -j "${BO_JOBS:-$(nproc)}" --timeout 300 "$@" || status=$?
if [ "$server_started" = 1 ]; then
    "$root/scripts/firebird-server.sh" stop "$env_file" || true
    rm -f "$env_file"
fi
exit $status
