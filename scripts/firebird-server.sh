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

state=/run/backoffice-firebird-test.env

write_env() {
    [ -n "$env_file" ] || return 0
    (umask 077 && cp "$state" "$env_file")
}

case "$action" in
start)
    # A server already started by this script with a login that still works is reused, so
    # that several test runs on one machine share it.
    if pgrep -x firebird >/dev/null && [ -f "$state" ]; then
        # shellcheck disable=SC1090
        if (. "$state" && fbsvcmgr 127.0.0.1:service_mgr user "$BO_TEST_FB_USER" \
            password "$BO_TEST_FB_PASSWORD" info_server_version >/dev/null 2>&1); then
            write_env
            exit 0
        fi
    fi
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
    (
        umask 077
        "${sudo_cmd[@]}" tee "$state" >/dev/null <<ENV
export BO_TEST_FB_HOST=127.0.0.1
export BO_TEST_FB_PORT=3050
export BO_TEST_FB_USER=SYSDBA
export BO_TEST_FB_PASSWORD=$password
export BO_TEST_FB_DIR=$datadir
ENV
    )
    "${sudo_cmd[@]}" chown "$(id -u)" "$state"
    write_env
    ;;
stop)
    stop_server
    "${sudo_cmd[@]}" rm -f "$state"
    ;;
*)
    echo "usage: $0 start|stop [env-file]" >&2
    exit 2
    ;;
esac
