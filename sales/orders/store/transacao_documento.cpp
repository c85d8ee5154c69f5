/*
 * Gives a document's writer a connection and a transaction that last for one call, and formats
 * quantities for display. What the caller receives depends on when the failure happens: before the
 * commit the outcome is known and the original exception goes on, while a failed commit may or may
 * not have stored the data and becomes a different error.
 */
#include "sales/orders/store/transacao_documento.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <memory>

namespace sales {

void ExecutarEmTransacaoDocumento(const QString& Definicao, platform::db::Isolation Isolamento,
                                  const std::function<QString()>& TextoIndeterminado,
                                  const std::function<void(platform::db::Connection&)>& Escrever,
                                  const std::function<void()>& AntesDeConfirmar) {
    std::unique_ptr<platform::db::Connection> conexao =
        framework::CriarConexaoTransacional(Definicao);
    platform::db::TransactionOptions o = conexao->DefaultTransactionOptions();
    o.isolation = Isolamento;
    o.wait = false;
    try {
        conexao->StartTransaction(o);
        Escrever(*conexao);
        // A copy: the step may replace itself while it runs.
        if (const std::function<void()> passo = AntesDeConfirmar)
            passo();
    } catch (const std::exception&) {
        try {
            if (conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // The refusal is what is reported; the server drops the transaction with the link.
        }
        throw;
    }
    // Kept outside the try above: a rollback cannot settle a commit whose answer was lost.
    platform::db::CommitOrThrowIndeterminate(*conexao, [&](const std::exception& e) {
        return platform::db::DbError(TextoIndeterminado() + QStringLiteral("\r\n") +
                                     platform::db::ErrorText(e));
    });
    conexao->Close();
}

QString FormatarQuantidadeDocumento(platform::base::Currency Valor) {
    QString t = Valor.ToString(2, QLatin1Char(','));
    const bool negativo = t.startsWith(QLatin1Char('-'));
    // With the sign left in, -123,00 would become -.123,00.
    if (negativo)
        t.remove(0, 1);
    const int virgula = t.indexOf(QLatin1Char(','));
    // Going leftwards keeps the positions still to visit valid: 1234567,50 has its comma at 7 and
    // gets dots at 4 and 1, giving 1.234.567,50.
    for (int i = virgula - 3; i > 0; i -= 3)
        t.insert(i, QLatin1Char('.'));
    return negativo ? QStringLiteral("-") + t : t;
}

}  // namespace sales
