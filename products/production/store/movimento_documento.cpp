/*
 * Writes one stock movement for a document and refuses fractions of products not sold by weight.
 * Both functions use the caller's transaction and report refusals as DbError, so a caller posting
 * several movements must roll back all of them together.
 */
#include "products/production/store/movimento_documento.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "products/production/core/ordem_producao.h"

namespace products {

using platform::base::Currency;
using platform::db::DbError;

bool LancarEstoqueDocumento(platform::db::Connection& c, int Produto, int Tipo, Currency Quantidade,
                            const QString& Usuario, const QString& Terminal,
                            const QString& Observacao, bool Verificar) {
    if (c.ExecScalar("select count(*) from TBTIPOMOVIMENTO where TPM_IDTIPOMOVIMENTO = :Tipo",
                     {Tipo})
            .toInt() != 1)
        throw DbError(mensagens_producao::kTipoMovimento.arg(Tipo));
    if (Verificar) {
        const QVariant saldo = c.ExecScalar(
            "select PROD_QTENTRADAS - PROD_QTSAIDAS from TBPRODUTO where PROD_IDPRODUTO = "
            ":Produto",
            {Produto});
        // A null balance, as from an unknown product, counts as no stock. An exact match is
        // enough: a balance of 5 covers a quantity of 5.
        if (saldo.isNull() || saldo.value<Currency>() < Quantidade)
            throw DbError(mensagens_producao::kSemEstoque.arg(Produto));
    }
    // The movement's direction, EST_TIPO, is copied from the type's row rather than passed in. The
    // values are listed in the order their placeholders appear in the statement, so Tipo and
    // Produto come last.
    const int linhas = c.ExecSQL(
        "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, EST_QUANTIDADE, "
        "EST_TIPO, EST_USUARIO, EST_DTLANCAMENTO, EST_TERMINAL, EST_OBSERVACAO) select "
        "P.PROD_IDPRODUTO, T.TPM_IDTIPOMOVIMENTO, current_date, :Quantidade, T.TPM_TIPO, "
        ":Usuario, current_timestamp, :Terminal, :Observacao from VWPRODUTO P inner join "
        "TBTIPOMOVIMENTO T on T.TPM_IDTIPOMOVIMENTO = :Tipo where P.PROD_IDPRODUTO = :Produto "
        "and P.PROD_TERCEIROS = 'N' and P.PROD_SITSERVICO = 'N'",
        {QVariant::fromValue(Quantidade), Usuario, Terminal, Observacao, Tipo, Produto});
    if (linhas > 0)
        c.ExecSQL("update TBPRODUTO set PROD_SINCRONIZADO = 'N' where PROD_IDPRODUTO = :Produto",
                  {Produto});
    return linhas > 0;
}

void VerificarFracionamento(platform::db::Connection& c, int Produto, Currency Quantidade) {
    // A whole quantity equals its truncated self and needs no query; 0.5 truncates to 0 and goes
    // on to the product check.
    if (Quantidade.Truncate(0) == Quantidade)
        return;
    if (c.ExecScalar("select PROD_PESADO from TBPRODUTO where PROD_IDPRODUTO = :Produto", {Produto})
            .toString() != QLatin1String("S"))
        throw DbError(mensagens_producao::kFracionado.arg(Produto));
}

}  // namespace products
