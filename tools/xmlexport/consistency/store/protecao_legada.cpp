/*
 * Looks up three fixed trigger names in Firebird's catalogue and drops those it finds, so a
 * repeated run finds nothing to do.
 */
#include "tools/xmlexport/consistency/store/protecao_legada.h"

#include "platform/db/connection.h"

#include <QString>

namespace tools::xmlexport {

void RemoverProtecaoLegada(platform::db::Connection& conexao) {
    // Fixed names: the DROP text is built from these constants only.
    static const char* const kGatilhos[] = {"MRL_NFCE_UNICIDADE", "MRL_NFCE_AMBIENTE",
                                            "MRL_NFCE_LIBERAR"};
    for (const char* gatilho : kGatilhos) {
        const QString nome = QString::fromLatin1(gatilho);
        const int total =
            conexao
                .ExecScalar(QStringLiteral(
                                "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME=:NOME"),
                            {nome})
                .toInt();
        if (total > 0) {
            // An identifier cannot be bound as a parameter, so the name is joined to the text; the
            // count above avoids dropping an absent trigger, which would raise an error.
            conexao.ExecSQL(QStringLiteral("DROP TRIGGER ") + nome);
        }
    }
}

}  // namespace tools::xmlexport
