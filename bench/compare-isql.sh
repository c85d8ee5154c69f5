#!/usr/bin/env bash
# Times the bulk insert and read of db_bench against isql-fb doing the same work on a fresh
# embedded database: 100,000 rows inserted in one transaction, then read back.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BO_BUILD_DIR:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FIREBIRD_LOCK="$work/lock"

"$build/bin/dbinit" "$work/isql.fdb" >/dev/null
echo "create table BENCH_ROWS (ID integer not null primary key, NOME varchar(60), VALOR numeric(15,2), DATA date); commit;" |
    isql-fb -q -user SYSDBA -ch ISO8859_1 "$work/isql.fdb"
{
    echo "set names ISO8859_1;"
    for i in $(seq 0 99999); do
        printf "insert into BENCH_ROWS values (%d, 'PRODUTO %d ACUCAR', %d.%04d, '2026-12-27');\n" \
            "$i" "$i" $((i * 125 / 10000)) $((i * 125 % 10000))
    done
    echo "commit;"
} >"$work/insert.sql"
echo "select ID, NOME, VALOR, DATA from BENCH_ROWS;" >"$work/read.sql"

ms() { date +%s%3N; }
t0=$(ms); isql-fb -q -user SYSDBA "$work/isql.fdb" -i "$work/insert.sql" >/dev/null; t1=$(ms)
isql-fb -q -user SYSDBA "$work/isql.fdb" -i "$work/read.sql" >/dev/null; t2=$(ms)
echo "isql-fb: insert 100000 rows $((t1 - t0)) ms, read them $((t2 - t1)) ms"
"$build/bench/db_bench" --benchmark_filter='Insert|Read|Factory'
# The CT-e list read beside the same select through isql-fb and the select of every column.
if [ -x "$build/bench/cte_lista_bench" ]; then
    "$build/bench/cte_lista_bench"
fi
# The report "Relação de CT-e" with every filter on, beside the same select through isql-fb.
if [ -x "$build/bench/cte_relacao_bench" ]; then
    "$build/bench/cte_relacao_bench"
fi
