#!/usr/bin/env bash
# Lays out a program folder (default dist/): the executables, SCRIPTS/, a config.ini that
# points at the embedded DADOS.FDB, and that database, created when missing.
# The key of the stored user passwords is a setting of the installation ("chavesenhas" in
# the owner-only secrets file); a random one is written when there is none. A new database
# gets the built-in account KOVRAL with the password of BACKOFFICE_SENHA_KOVRAL (1 to 6
# digits), or a random one of 6 digits printed once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BO_BUILD_DIR:-$root/build}
dest=${1:-$root/dist}
mkdir -p "$dest/SCRIPTS" "$dest/LOG"
# The copy keeps the file date: the version shown is the executable's date, so the same
# build shows the same version at every start.
for exe in "$build_dir"/bin/*; do
    [ -f "$exe" ] && [ -x "$exe" ] && cp -fpu "$exe" "$dest/"
done
# The official XML schemas (SCHEMAS/NFe/4.00, SCHEMAS/NFSe) copied by the build.
if [ -d "$build_dir/bin/SCHEMAS" ]; then
    mkdir -p "$dest/SCHEMAS"
    cp -rf "$build_dir/bin/SCHEMAS/." "$dest/SCHEMAS/"
    rm -f "$dest/SCHEMAS/.copiado"
fi
# The ICP-Brasil authorities, against which documents received from outside are checked.
if [ -d "$build_dir/bin/ICP-Brasil" ]; then
    mkdir -p "$dest/ICP-Brasil"
    cp -rf "$build_dir/bin/ICP-Brasil/." "$dest/ICP-Brasil/"
    rm -f "$dest/ICP-Brasil/.copiado"
fi
cp -f "$root"/db/SCRIPTS/*.[sS][qQ][lL] "$dest/SCRIPTS/" 2>/dev/null || true
if [ ! -f "$dest/config.ini" ]; then
    # An empty server opens the database file through the embedded engine.
    printf '[CONFIG]\r\nBancoServidor=\r\nBancoPorta=3050\r\nBancoCaminho=DADOS.FDB\r\n' >"$dest/config.ini"
fi
if ! grep -qi '^[[:space:]]*TokenExecucao[[:space:]]*=' "$dest/config.ini"; then
    # The launch token backoffice hands to the small programs: nine characters of this
    # installation, never built into the programs.
    token=$(head -c 512 /dev/urandom | LC_ALL=C tr -dc 'A-Za-z0-9')
    sed -i "s/^\[CONFIG\]\r\?\$/&\nTokenExecucao=${token:0:9}\r/" "$dest/config.ini"
fi
secrets=${BACKOFFICE_SECRETS_FILE:-${XDG_CONFIG_HOME:-$HOME/.config}/backoffice/secrets.conf}
if [ -z "${BACKOFFICE_CHAVE_SENHAS:-}" ] && ! grep -qi '^[[:space:]]*chavesenhas[[:space:]]*=' "$secrets" 2>/dev/null; then
    mkdir -p "$(dirname "$secrets")"
    (
        umask 077
        key=$(head -c 4096 /dev/urandom | LC_ALL=C tr -dc 'a-z0-9-')
        printf 'chavesenhas=%s\n' "${key:0:54}" >>"$secrets"
    )
    chmod 600 "$secrets"
fi
# The schema a database was made from: a digest of db/schema and db/seed, kept beside the
# database that dbinit made. Until the schema version moves, an older database says the same
# version and lacks the tables added since; it is named before the start, never changed.
esquema=$(cd "$root/db" && find schema seed -type f -name '*.sql' | LC_ALL=C sort | xargs sha256sum | sha256sum | cut -d' ' -f1)
if [ -f "$dest/DADOS.FDB" ]; then
    if [ "$(cat "$dest/DADOS.FDB.esquema" 2>/dev/null)" != "$esquema" ]; then
        echo "Aviso: $dest/DADOS.FDB foi criado por uma versão anterior do esquema e pode não ter as tabelas desta versão; veja \"Um banco de uma versão anterior\" no README." >&2
    fi
fi
if [ ! -f "$dest/DADOS.FDB" ]; then
    senha=${BACKOFFICE_SENHA_KOVRAL:-}
    if [ -z "$senha" ]; then
        # Digits only: the password dialog, where it is changed, takes nothing else.
        senha=$(head -c 512 /dev/urandom | LC_ALL=C tr -dc '0-9')
        senha=${senha:0:6}
        echo "Primeiro acesso: usuário KOVRAL, senha $senha (anote-a; ela não será mostrada de novo)" >&2
    fi
    BACKOFFICE_SENHA_KOVRAL=$senha "$dest/dbinit" "$dest/DADOS.FDB" >&2
    echo "$esquema" >"$dest/DADOS.FDB.esquema"
fi
echo "$dest"
