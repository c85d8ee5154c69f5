/*
 * Answers two questions asked while a consignment is edited: whether the customer's credit covers
 * it, and which product a typed or scanned text means. Each function opens its own connection from
 * the given definition and closes it before giving its answer. The credit check answers by
 * exception only, while the product search answers 0 when it finds nothing.
 */
#include "sales/consignments/store/operacoes_condicional_firedac.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "registrations/customers/store/consulta_clientes.h"
#include "sales/orders/store/transacao_documento.h"

namespace sales {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;
namespace msg = mensagens_condicional;

void ValidarLimiteCreditoCondicional(int Cliente, int Codigo, Currency Valor,
                                     const QString& Definicao, const QDate& Hoje) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    Currency consignado;
    {
        Query q(*conexao);
        // The consignment being saved is left out of the sum because its current value arrives in
        // Valor; its stored items would otherwise count twice. The coalesce gives 0 for a customer
        // with no other open consignment.
        q.Open(QStringLiteral(
                   "select coalesce(sum(cast(I.VALOR_UNITARIO * I.QUANTIDADE as numeric(18, "
                   "4))), 0)\r\n"
                   "from TB_CONDICIONAL_ITEM I\r\n"
                   "join TB_CONDICIONAL C on C.ID_CONDICIONAL = I.ID_CONDICIONAL\r\n"
                   "where C.ID_CLIENTE = ? and C.SITUACAO = 'A' and C.ID_CONDICIONAL <> ? and "
                   "I.DEVOLVIDO = 'N'"),
               {Cliente, Codigo});
        consignado = q.Fields(0).AsCurrency();
        q.Close();
    }
    // The receivables count by their open balance, as the customer credit window shows them.
    const registrations::TLimiteCreditoCliente limite =
        registrations::CarregarLimiteCredito(*conexao, Cliente, Hoje);
    conexao->Close();
    // With a limit of 1000, 300 on consignment and 500 in receivables, utilizado is 800. A Valor
    // of 200 reaches the limit exactly and passes; 250 is refused, and the message shows 1050 as
    // used and 200 as available.
    const Currency utilizado = consignado + limite.Utilizado;
    if (limite.Limite > Currency() && limite.Limite < utilizado + Valor)
        throw DbError(msg::kLimite + QStringLiteral("\r\n\r\nLIMITE DE CREDITO R$ ") +
                      FormatarQuantidadeDocumento(limite.Limite) +
                      QStringLiteral("\r\nLIMITE UTILIZADO  R$ ") +
                      FormatarQuantidadeDocumento(utilizado + Valor) +
                      QString::fromUtf8("\r\nLIMITE DISPONÍVEL R$ ") +
                      FormatarQuantidadeDocumento(limite.Limite - utilizado));
}

int LocalizarProdutoPorCodigo(const QString& Codigo, const QString& Definicao) {
    bool numero = false;
    const qint64 lido = Codigo.toLongLong(&numero);
    // A number beyond the product code's range matches no product.
    const qint64 codigo = numero && lido > 0 && lido <= 2147483647 ? lido : 0;
    // Texts that cannot be a barcode (13 characters) or a reference (60 at most) look for none.
    const QVariant barras = Codigo.size() == 13 ? QVariant(Codigo) : QVariant();
    const QVariant referencia = Codigo.size() <= 60 ? QVariant(Codigo) : QVariant();
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    int produto = 0;
    {
        Query q(*conexao);
        // A null parameter makes its comparison unknown, so that branch gives no row. PRIORIDADE
        // sorts before the code: if "10" is product 10's code and also a reference of product 3,
        // the answer is 10.
        q.Open(
            QStringLiteral(
                "select first 1 PRODUTO from (\r\n"
                "  select E.EAN_IDPRODUTO as PRODUTO, 1 as PRIORIDADE from TBEAN E\r\n"
                "   where E.EAN_CODEAN = ?\r\n"
                "  union all\r\n"
                "  select P.PROD_IDPRODUTO, 2 from TBPRODUTO P where P.PROD_IDPRODUTO = ?\r\n"
                "  union all\r\n"
                "  select R.ID_PRODUTO, 3 from TB_PRODUTO_REFERENCIA R where R.REFERENCIA = ?\r\n"
                ") order by PRIORIDADE, PRODUTO"),
            {barras, codigo, referencia});
        produto = q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger();
        q.Close();
    }
    conexao->Close();
    return produto;
}

}  // namespace sales
