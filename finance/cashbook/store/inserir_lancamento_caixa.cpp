/*
 * Writes a cash-book entry with one SQL statement and answers the key the database gave it. Both
 * functions run on the caller's open transaction, and the one taking a text id forwards to the one
 * taking a variant.
 */
#include "finance/cashbook/store/inserir_lancamento_caixa.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace finance {

std::int64_t InserirLancamentoCaixaComOrigem(platform::db::Connection& Conexao,
                                             const TLancamentoCaixa& l, const QString& Origem,
                                             const QVariant& OrigemId) {
    if (!Conexao.InTransaction())
        throw platform::db::DbError(mensagens_caixa::kSemTransacao);
    platform::db::Query q(Conexao);
    q.SetSQL(QStringLiteral(
        "insert into TBCAIXA (CXA_TIPO, CXA_IDNATLANCAMENTO, CXA_DTEMISSAO, CXA_DTCADASTRO,\r\n"
        "  CXA_VALOR, CXA_HISTORICO, CXA_ORIGEM_MODULO, CXA_ORIGEM_MODULO_ID)\r\n"
        "values (:TIPO, :NATUREZA, :EMISSAO, current_timestamp, :VALOR, :HISTORICO, :ORIGEM, "
        ":ORIGEM_ID)\r\n"
        "returning CXA_IDCAIXA"));
    q.ParamByName("TIPO").SetAsString(l.Tipo);
    q.ParamByName("NATUREZA").SetAsInteger(l.Natureza);
    if (l.Emissao.isValid())
        q.ParamByName("EMISSAO").SetAsDate(l.Emissao.date());
    else
        q.ParamByName("EMISSAO").Clear();
    q.ParamByName("VALOR").SetAsCurrency(l.Valor);
    q.ParamByName("HISTORICO").SetAsString(l.Historico);
    q.ParamByName("ORIGEM").SetAsString(Origem);
    // A null id becomes a database null, while an empty text stays an empty text.
    if (OrigemId.isNull())
        q.ParamByName("ORIGEM_ID").Clear();
    else
        q.ParamByName("ORIGEM_ID").SetAsString(OrigemId.toString());
    q.Open();
    const std::int64_t codigo = q.Eof() ? 0 : q.Fields(0).AsLargeInt();
    q.Close();
    // The statement has already run here, so the caller must roll back to undo the row.
    if (codigo < 1)
        throw platform::db::DbError(mensagens_caixa::kSemCodigo);
    return codigo;
}

std::int64_t InserirLancamentoCaixa(platform::db::Connection& Conexao, const TLancamentoCaixa& l,
                                    const QString& Origem, const QString& OrigemId) {
    // A null QString is replaced by an empty one that is not null, so it cannot be taken for the
    // null id of the other function.
    return InserirLancamentoCaixaComOrigem(
        Conexao, l, Origem, OrigemId.isNull() ? QString(QLatin1String("")) : OrigemId);
}

}  // namespace finance
