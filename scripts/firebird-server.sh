#!/usr/bin/env bash
# Starts or stops the local Firebird server on 127.0.0.1:3050 for the connection tests.
# start: a new SYSDBA password for this run, a database folder the server may write,
#        and an environment file (argument 2) that the tests read.
set -euo pipefail
action=${1:?start|stop}
env_file=${2:-}
conf=/etc/firebird/3.0/firebird.conf
security=/var/lib/firebird/3.0/system/security3.fdb
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

stop_server() {
    "${sudo_cmd[@]}" /etc/init.d/firebird3.0 stop >/dev/null 2>&1 || true
    "${sudo_cmd[@]}" pkill -x fbguard 2>/dev/null || true
    "${sudo_cmd[@]}" pkill -x firebird 2>/dev/null || true
    for _ in $(seq 50); do pgrep -x firebird >/dev/null || return 0; sleep 0.1; done
}

case "$action" in
start)
    stop_server
    password=$(openssl rand -hex 12)
    "${sudo_cmd[@]}" sed -i -E 's/^#?\s*RemoteBindAddress\s*=.*/RemoteBindAddress = 127.0.0.1/' "$conf"
    # The security database is changed through the embedded engine while the server is down.
    lockdir=$(mktemp -d)
    echo "create or alter user SYSDBA password '$password' using plugin Srp; commit;" |
        "${sudo_cmd[@]}" env FIREBIRD_LOCK="$lockdir" isql-fb -q -user SYSDBA "$security" >/dev/null
    "${sudo_cmd[@]}" rm -rf "$lockdir"
    "${sudo_cmd[@]}" /etc/init.d/firebird3.0 start >/dev/null
    for _ in $(seq 100); do
        (echo >/dev/tcp/127.0.0.1/3050) 2>/dev/null && break
        sleep 0.1
    done
    datadir=/var/lib/firebird/3.0/data/bo-tests
    "${sudo_cmd[@]}" mkdir -p "$datadir"
    "${sudo_cmd[@]}" chown firebird:firebird "$datadir"
    "${sudo_cmd[@]}" chmod 0770 "$datadir"
    if [ -n "$env_file" ]; then
        umask 077
        cat >"$env_file" <<ENV
export BO_TEST_FB_HOST=127.0.0.1
export BO_TEST_FB_PORT=3050
export BO_TEST_FB_USER=SYSDBA
export BO_TEST_FB_PASSWORD=$password
export BO_TEST_FB_DIR=$datadir
ENV
    fi
    ;;
stop)
    stop_server
    ;;
*)
    echo "usage: $0 start|stop [env-file]" >&2
    exit 2
    ;;
esac
