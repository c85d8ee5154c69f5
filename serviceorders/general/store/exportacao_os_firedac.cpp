/*
 * Exports a service order to an outgoing note and closes it. The table, column and procedure names
 * come from a layout structure, so the same steps can serve another kind of order; the general
 * order's entry point supplies its own layout and exception. GravarOSGeral runs the steps on one
 * connection, and each failed check throws before the next step starts. A lost commit answer takes
 * the separate Indeterminada path, because the export may already have taken effect.
 */
#include "serviceorders/general/store/exportacao_os_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "serviceorders/general/store/transacao_os_geral.h"

namespace serviceorders {

namespace msg = mensagens_exportacao_os;
using platform::db::DbError;
using platform::db::Query;

void ExportarOrdemServico(const TLeiauteExportacaoOS& L, const QString& Definicao, int Numero,
                          const std::function<void(const QString&)>& Indeterminada) {
    // Rejected before any connection work begins.
    if (Numero < 1)
        throw framework::EArgumentException(msg::kSelecioneOrdem);
    GravarOSGeral(
        Definicao, {},
        [&](platform::db::Connection& c) {
            Query q(c);
            // Names cannot be bound as parameters, so they are placed in the text while the number
            // is bound. The lock holds the row until the transaction ends, so two exports of the
            // same order cannot both go on from an open state.
            q.Open(QStringLiteral("select %1 from %2 where %3 = ? with lock")
                       .arg(L.Situacao, L.Tabela, L.Chave),
                   {Numero});
            if (q.Eof())
                throw DbError(msg::kNaoEncontrada);
            const QString situacao = q.Fields(0).AsString().trimmed();
            q.Close();
            if (situacao != QStringLiteral("A"))
                throw DbError(msg::kNaoAberta);
            // A count returns a row even with no lines, hence no Eof test; lines with a null
            // product are not counted.
            q.Open(QStringLiteral("select count(ID_PRODUTO) from %1 where %2 = ?")
                       .arg(L.TabelaProdutos, L.Chave),
                   {Numero});
            const int produtos = q.Fields(0).AsInteger();
            q.Close();
            if (produtos == 0)
                throw DbError(msg::kSemProdutos);
            q.SetSQL(QStringLiteral("execute procedure %1(:CODIGO)").arg(L.Procedimento));
            q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(Numero);
            q.ExecSQL();
            q.Close();
            // The marker %2 is filled in twice. For a general order the text becomes: update
            // TB_OSGERAL set SITUACAO = 'F', DT_FECHAMENTO = current_date where ID_OSGERAL =
            // :CODIGO and SITUACAO = 'A'.
            q.SetSQL(
                QStringLiteral("update %1 set %2 = 'F'%3 where %4 = :CODIGO and %2 = 'A'")
                    .arg(L.Tabela, L.Situacao,
                         L.Fechamento.isEmpty() ? QString() : QStringLiteral(", ") + L.Fechamento,
                         L.Chave));
            q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(Numero);
            q.ExecSQL();
            // The procedure ran after the first check, so the state is tested again by the update
            // itself; zero rows means the order was no longer open.
            if (q.RowsAffected() != 1)
                throw DbError(msg::kSituacaoNaoAtualizada);
        },
        [&](const QString& erro) { Indeterminada(msg::kIndeterminada.arg(erro)); });
}

void ExportarOSGeral(const QString& Definicao, int Numero) {
    ExportarOrdemServico(
        {QStringLiteral("TB_OSGERAL"), QStringLiteral("ID_OSGERAL"), QStringLiteral("SITUACAO"),
         QStringLiteral("TB_OSGERAL_ITEM"), QStringLiteral("PR_NFSAIDA_IMPORTAR_OS_NORMAL"),
         QStringLiteral("DT_FECHAMENTO = current_date")},
        Definicao, Numero, [](const QString& m) { throw EExportacaoOSGeralIndeterminada(m); });
}

}  // namespace serviceorders
