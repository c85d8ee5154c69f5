#!/usr/bin/env bash
# Starts or stops the tests' own Firebird server: a private root (its own firebird.conf, its
# own security database with a random SYSDBA password, its own lock folder), listening on a
# free port of 127.0.0.1 and run as the calling user, so that the tests can put their
# database files straight into its data folder. The system's Firebird configuration and any
# other server on the machine are left alone.
#   start ENV_FILE   starts it (or reuses the one this root already runs) and writes the
#                    BO_TEST_FB_* variables the tests read into ENV_FILE
#   stop  [ENV_FILE] stops the server of that root by its own pid
# The root is the folder "firebird-test" beside ENV_FILE (BO_FB_TEST_ROOT overrides it).
set -euo pipefail
action=${1:?start|stop}
env_file=${2:-}
if [ -n "${BO_FB_TEST_ROOT:-}" ]; then
    root=$BO_FB_TEST_ROOT
elif [ -n "$env_file" ]; then
    root=$(cd "$(dirname "$env_file")" && pwd)/firebird-test
else
    echo "usage: $0 start|stop ENV_FILE" >&2
    exit 2
fi
pid_file=$root/server.pid
state=$root/server.env

server_alive() {
    [ -f "$pid_file" ] && kill -0 "$(cat "$pid_file")" 2>/dev/null
}

stop_server() {
    server_alive || { rm -f "$pid_file"; return 0; }
    local pid
    pid=$(cat "$pid_file")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || { rm -f "$pid_file"; return 0; }
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$pid_file"
}

write_env() {
    [ -n "$env_file" ] || return 0
    (umask 077 && cp "$state" "$env_file")
}

engine_dir() {
    local d
    for d in /usr/lib/*/firebird/3.0 /usr/lib/firebird/3.0 /opt/firebird; do
        [ -f "$d/firebird.msg" ] && { echo "$d"; return 0; }
    done
    echo "error: the Firebird engine files (firebird.msg, plugins, intl) were not found" >&2
    return 1
}

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

login_works() {
    # shellcheck disable=SC1090
    (. "$state" && FIREBIRD_LOCK=$root/client-lock fbsvcmgr "$BO_TEST_FB_HOST/$BO_TEST_FB_PORT:service_mgr" \
        user "$BO_TEST_FB_USER" password "$BO_TEST_FB_PASSWORD" info_server_version >/dev/null 2>&1)
}

case "$action" in
start)
    # A server of this root still running with a login that works is reused, so that
    # several test runs in one build folder share it.
    if server_alive && [ -f "$state" ] && login_works; then
        write_env
        exit 0
    fi
    stop_server
    engine=$(engine_dir)
    server_bin=$(command -v firebird || true)
    [ -n "$server_bin" ] || server_bin=/usr/sbin/firebird
    [ -x "$server_bin" ] || { echo "error: $server_bin not found" >&2; exit 1; }
    rm -rf "$root"
    mkdir -p "$root/lock" "$root/client-lock" "$root/tmp" "$root/data"
    chmod 0700 "$root"
    for item in firebird.msg plugins lib UDF; do
        [ -e "$engine/$item" ] && ln -s "$engine/$item" "$root/$item"
    done
    # The character sets' module is copied, not linked: the engine takes a module whose real
    # path is not the one its configuration names for another one, and drops the sets.
    mkdir "$root/intl"
    cp -L "$engine"/intl/* "$root/intl/"
    port=$(free_port)
    cat >"$root/firebird.conf" <<CONF
# The tests' private server: loopback only, its own port and security database.
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $port
SecurityDatabase = $root/security3.fdb
ServerMode = Super
TempDirectories = $root/tmp
CONF
    : >"$root/databases.conf"
    if [ -f "$engine/plugins.conf" ]; then
        cp "$engine/plugins.conf" "$root/plugins.conf"
    else
        : >"$root/plugins.conf"
    fi
    password=$(openssl rand -hex 12)
    # The security database is made through the embedded engine of the private root, before
    # the server starts: the tables of the installation's script, then the one login.
    sec_sql=$(ls /usr/share/firebird/3.0/security.sql 2>/dev/null || true)
    [ -n "$sec_sql" ] || { echo "error: security.sql of Firebird 3 not found" >&2; exit 1; }
    export FIREBIRD=$root FIREBIRD_LOCK=$root/lock FIREBIRD_TMP=$root/tmp
    echo "create database '$root/security3.fdb';" | isql-fb -q -user SYSDBA >/dev/null
    isql-fb -q -user SYSDBA -i "$sec_sql" "$root/security3.fdb" >/dev/null
    echo "create or alter user SYSDBA password '$password' using plugin Srp; commit;" |
        isql-fb -q -user SYSDBA "$root/security3.fdb" >/dev/null
    (
        cd "$root"
        setsid "$server_bin" </dev/null >"$root/server.log" 2>&1 &
        echo $! >"$pid_file"
    )
    unset FIREBIRD FIREBIRD_LOCK FIREBIRD_TMP
    (
        umask 077
        cat >"$state" <<ENV
export BO_TEST_FB_HOST=127.0.0.1
export BO_TEST_FB_PORT=$port
export BO_TEST_FB_USER=SYSDBA
export BO_TEST_FB_PASSWORD=$password
export BO_TEST_FB_DIR=$root/data
ENV
    )
    for _ in $(seq 200); do
        login_works && break
        server_alive || break
        sleep 0.1
    done
    if ! login_works; then
        echo "error: the test Firebird server did not answer on 127.0.0.1:$port" >&2
        cat "$root/server.log" >&2 2>/dev/null || true
        stop_server
        exit 1
    fi
    write_env
    ;;
stop)
    stop_server
    rm -f "$state"
    [ -d "$root/data" ] && find "$root/data" -maxdepth 1 -name '*.fdb' -delete 2>/dev/null || true
    ;;
*)
    echo "usage: $0 start|stop ENV_FILE" >&2
    exit 2
    ;;
esac
