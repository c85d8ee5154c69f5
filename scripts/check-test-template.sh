#!/usr/bin/env bash
# Checks that the tests' template database follows db/seed: in a scratch copy of the tree,
# builds the template, changes one seed row, builds again and reads the row from a new test
# database (a copy of the template, as the tests get it); a build with nothing changed must
# leave the template alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$scratch" -xf -
export CCACHE_BASEDIR=$scratch CCACHE_NOHASHDIR=true
cmake -S "$scratch" -B "$scratch/build" -G Ninja -DBO_BENCH=OFF >/dev/null
build() { cmake --build "$scratch/build" --parallel "${BO_JOBS:-$(nproc)}" --target banco_teste_modelo >/dev/null; }
modelo=$scratch/build/testdb/modelo.fdb
ler() {
    local copia=$scratch/copia.fdb
    cp "$modelo" "$copia"
    echo "select TPF_DESCRICAO from TBTIPOFONE where TPF_IDTIPOFONE = 'L';" |
        FIREBIRD_LOCK=$scratch/lock isql-fb -q -user SYSDBA "$copia" | sed -n 4p | sed "s/ *$//"
    rm -f "$copia"
}
build
antes=$(ler)
carimbo=$(stat -c %y "$modelo")
build
[ "$(stat -c %y "$modelo")" = "$carimbo" ] ||
    { echo "FALHOU: o modelo foi refeito sem mudança em db/"; exit 1; }
sed -i "s/'L', 'Telefone fixo')/'L', 'Telefone fixo (alterado)')/" "$scratch/db/seed/03-registrations.sql"
build
depois=$(ler)
echo "antes: $antes"
echo "depois: $depois"
[ "$antes" = "Telefone fixo" ] && [ "$depois" = "Telefone fixo (alterado)" ] ||
    { echo "FALHOU: o modelo não seguiu a mudança de db/seed"; exit 1; }
echo "ok: o modelo segue db/seed e não é refeito sem mudança"
