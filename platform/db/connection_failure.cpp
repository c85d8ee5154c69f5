/*
 * Turns the status vector of a failed attach into one Portuguese sentence. ReadCodes sorts the
 * vector's codes into Firebird and operating system lists, Reason picks the first case that
 * matches, and ConnectionFailureText puts the server in front unless the database is embedded.
 */
#include "platform/db/connection_failure.h"

#include <cerrno>
#include <initializer_list>

namespace platform::db::detail {

namespace {

struct StatusCodes {
    QList<intptr_t> gds;
    QList<intptr_t> unixErrors;

    bool Has(std::initializer_list<intptr_t> codes) const {
        for (intptr_t c : codes)
            if (gds.contains(c))
                return true;
        return false;
    }
    bool HasUnix(std::initializer_list<intptr_t> codes) const {
        for (intptr_t c : codes)
            if (unixErrors.contains(c))
                return true;
        return false;
    }
};

// Entries take two slots, a tag and its value, except isc_arg_cstring, which takes three: tag,
// length and pointer. A wrong step would read a value as the next tag. A null vector gives empty
// lists.
StatusCodes ReadCodes(const intptr_t* v) {
    StatusCodes codes;
    while (v && *v != isc_arg_end) {
        switch (v[0]) {
            case isc_arg_gds:
                codes.gds.append(v[1]);
                v += 2;
                break;
            case isc_arg_unix:
                codes.unixErrors.append(v[1]);
                v += 2;
                break;
            case isc_arg_cstring:
                v += 3;
                break;
            default:
                v += 2;
                break;
        }
    }
    return codes;
}

// One failure can carry several codes, so the order of the tests decides: a vector holding both
// isc_net_lookup_err and isc_network_error reports the unknown server name, not the silent server.
QString Reason(const StatusCodes& c, bool embedded) {
    if (c.Has({isc_already_opened}))
        return "O banco de dados está aberto por outro programa que não permite o uso "
               "simultâneo (por exemplo, um servidor Firebird na mesma máquina). Feche esse "
               "programa ou conecte-se pelo servidor.";
    if (c.Has({isc_login}))
        return "O usuário ou a senha do banco de dados não conferem.";
    if (c.Has({isc_net_lookup_err}))
        return "O nome do servidor não foi encontrado na rede.";
    if (c.Has({isc_network_error, isc_net_connect_err, isc_conn_lost}))
        return "O servidor não respondeu. Verifique se o servidor Firebird está em execução "
               "e se o endereço e a porta estão corretos.";
    if (c.Has({isc_shutdown}))
        return "O banco de dados está desligado para manutenção.";
    if (c.Has({isc_bad_db_format}))
        return "O arquivo informado não é um banco de dados Firebird.";
    if (c.Has({isc_wrong_ods}))
        return "O banco de dados é de uma versão do Firebird que esta instalação não abre.";
    if (c.Has({isc_lock_dir_access}))
        return "A pasta de bloqueios do Firebird não pode ser usada.";
    if (c.Has({isc_io_error, isc_io_open_err, isc_io_access_err})) {
        // The I/O codes only say that opening failed; the operating system's error tells a missing
        // file from a refused one. Without a known one the general sentence stands.
        if (c.HasUnix({ENOENT, ENOTDIR}))
            return "O arquivo do banco de dados não foi encontrado.";
        if (c.HasUnix({EACCES, EPERM, EROFS}))
            return "Sem permissão para abrir o arquivo do banco de dados.";
        return "O arquivo do banco de dados não pôde ser aberto.";
    }
    if (c.Has({isc_unavailable}))
        return embedded ? "O Firebird embarcado não está disponível nesta instalação."
                        : "O servidor Firebird não está disponível.";
    if (c.Has({isc_no_priv}))
        return "O usuário não tem permissão de acesso ao banco de dados.";
    // A vector without any Firebird code reports 0.
    return QString("O Firebird recusou a conexão (código %1).")
        .arg(c.gds.isEmpty() ? 0 : c.gds.first());
}

}  // namespace

QString ConnectionFailureText(const intptr_t* statusVector, const ConnectionParams& params) {
    const QString reason = Reason(ReadCodes(statusVector), params.Embedded());
    if (params.Embedded())
        return reason;
    QString server = QString("Servidor \"%1\"").arg(params.server);
    // Port 3050 goes unmentioned; port 1 on "srv" gives: Servidor "srv" (porta 1).
    if (params.port != 3050)
        server += QString(" (porta %1)").arg(params.port);
    return server + ": " + reason;
}

}  // namespace platform::db::detail
