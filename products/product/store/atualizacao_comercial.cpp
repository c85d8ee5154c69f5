/*
 * Changes margins or prices of products by department and section through stored procedures. Both
 * public functions only choose the statement and its values; ExecutarAtualizacao runs it on a
 * connection of its own and separates a failed statement, which is rolled back, from a failed
 * confirmation, whose outcome is unknown.
 */
#include "products/product/store/atualizacao_comercial.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace products {

namespace {

// One statement in a transaction of its own: rolled back and passed on when it fails, the
// commit's failure reported as not confirmed.
void ExecutarAtualizacao(const QString& SQL, const QVariantList& Valores, const QString& Definicao,
                         const std::function<void()>& AntesDeConfirmar) {
    std::unique_ptr<platform::db::Connection> conexao =
        framework::CriarConexaoTransacional(Definicao);
    try {
        conexao->StartTransaction();
        platform::db::Query q(*conexao);
        q.SetSQL(SQL);
        // Values are bound by position, so their order must follow the placeholders in the SQL.
        for (int i = 0; i < Valores.size(); ++i)
            q.Params(i).SetValue(Valores[i]);
        q.ExecSQL();
    } catch (...) {
        try {
            // StartTransaction itself may have failed, leaving nothing to roll back.
            if (conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // The statement's own error is the one to report.
        }
        throw;
    }
    // Kept apart from the block above because an error here no longer proves that nothing was
    // saved. An exception from the AntesDeConfirmar hook is reported the same way.
    try {
        if (AntesDeConfirmar)
            AntesDeConfirmar();
        conexao->Commit();
    } catch (const std::exception&) {
        throw EAtualizacaoComercialIndeterminada(kAtualizacaoNaoConfirmada);
    }
}

}  // namespace

void AtualizarMargemProdutos(int Departamento, int Secao, double Percentual,
                             const QString& Definicao,
                             const std::function<void()>& AntesDeConfirmar) {
    ExecutarAtualizacao(QStringLiteral("execute procedure SP_TBPRODUTO_ATUALIZAR_MARGEM(:MARGEM, "
                                       ":DEPARTAMENTO, :SECAO)"),
                        {Percentual, Departamento, Secao}, Definicao, AntesDeConfirmar);
}

void AtualizarPrecoProdutos(int Departamento, int Secao, int Operacao, double Percentual,
                            const QString& Definicao,
                            const std::function<void()>& AntesDeConfirmar) {
    // Percentual fills :MARGEM. Operacao 0 is sent as "A", any other value as "D".
    ExecutarAtualizacao(
        QStringLiteral("execute procedure SP_TBPRODUTO_ATUALIZAR_PRECO(:MARGEM, :DEPARTAMENTO, "
                       ":SECAO, :OPERACAO)"),
        {Percentual, Departamento, Secao,
         Operacao == 0 ? QStringLiteral("A") : QStringLiteral("D")},
        Definicao, AntesDeConfirmar);
}

}  // namespace products
