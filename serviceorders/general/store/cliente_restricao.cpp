/*
 * Decides whether a customer is restricted with a single count on a short-lived connection.
 */
#include "serviceorders/general/store/cliente_restricao.h"

#include "platform/db/connection.h"

namespace serviceorders {

bool ClienteComRestricao(int Cliente, const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(Definicao);
    // A null CLI_SITUACAO is read as '', which differs from 'L', so it counts as restricted.
    const QVariant n =
        c->ExecScalar(QStringLiteral("select count(*) from TBCLIENTE where CLI_IDCLIENTE = ? and "
                                     "coalesce(CLI_SITUACAO, '') <> 'L'"),
                      {Cliente});
    c->Close();
    return n.toInt() > 0;
}

}  // namespace serviceorders
