#!/usr/bin/env bash
# The first-day journey from a program folder as scripts/run.sh lays it out: the folder made
# by scripts/prepare-program-folder.sh from this build (the shipped programs, SCHEMAS,
# ICP-Brasil, SCRIPTS, config.ini and a DADOS.FDB made by dbinit), the journey's test program
# put in it beside the shipped programs, and the journey run from there, so that the menu's
# small programs are the folder's own; another journey (its gtest filter) runs there too.
# usage: jornada_pasta_runsh.sh <build dir> <source dir> <test program> [<journey filter>]
set -euo pipefail
build_dir=$1
source_dir=$2
programa=$3
jornada=${4:-JornadaBackoffice.*}
# A scratch folder of each journey, so that two of them never share one.
base="$build_dir/jornada-runsh-${jornada%%.*}"
rm -rf "$base"
mkdir -p "$base"
dest="$base/dist"
# The installation's secrets and the built-in account's password stay in the scratch folder.
BO_BUILD_DIR="$build_dir" BACKOFFICE_SECRETS_FILE="$base/secrets.conf" \
    BACKOFFICE_SENHA_KOVRAL=123456 \
    bash "$source_dir/scripts/prepare-program-folder.sh" "$dest" >/dev/null
ln -f "$programa" "$dest/" 2>/dev/null || cp -f "$programa" "$dest/"
cd "$dest"
status=0
BO_JORNADA_PASTA_RUNSH="$dest" "./$(basename "$programa")" \
    --gtest_filter="$jornada" >"$base/saida.txt" 2>&1 || status=$?
cat "$base/saida.txt"
# A filter that matched nothing would pass without a journey.
if [ $status -eq 0 ] && ! grep -q '^\[  PASSED  \] 1 test' "$base/saida.txt"; then
    echo "the journey did not run" >&2
    status=1
fi
cd /
rm -rf "$base"
exit $status
