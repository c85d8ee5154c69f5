/*
 * Reads the term commission report: it builds one statement for either form, runs it with the
 * filter's dates and seller, and copies the rows into the report's data. The synthetic and
 * analytic forms return the same column names, so a single reading loop serves both. The company
 * header is read first on the same connection. The rows are gathered in a local list and handed
 * over at the end, so a failure while reading leaves the caller's earlier items in place, though
 * the header may already be new.
 */
#include "analytics/commission/store/consulta_comissao_prazo_firedac.h"

#include "framework/common/store/cabecalho_empresa.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {

namespace {

// %1: the note column, %2: the note in the grouping and ordering. Ordered by seller so that
// the layout's group per seller holds each seller's lines together.
const char* const kComissaoPrazo =
    "select P.DATA_QUITACAO, %1, U.USU_NOME USUARIO,\n"
    "  sum(cast(P.VALOR as double precision) / P.PARCELAS) VALOR_PARA_PAGAMENTO,\n"
    "  sum(cast(P.VALOR as double precision) / P.PARCELAS * coalesce(U.USU_COMISSAOAP, 0) / 100) "
    "COMISSAO\n"
    "from PR_COMISSAO_CONTAR(:Emissao, :Inicio, :Fim) P\n"
    "inner join TBUSUARIO U on U.USU_IDUSUARIO = P.ID_VENDEDOR\n"
    "where (:TodosVendedores = 1 or U.USU_NOME = :Vendedor)\n"
    "group by U.USU_NOME, P.DATA_QUITACAO%2\n"
    "order by U.USU_NOME, P.DATA_QUITACAO%2";

}  // namespace

// The synthetic form selects a typed null under the name NOTA_SAIDA, so Consultar can read that
// column in both forms. The analytic form also adds the note to the grouping and ordering; two
// notes settled on one day are then two lines instead of one sum.
QString SQLComissaoPrazo(bool Analitico) {
    return QString::fromLatin1(kComissaoPrazo)
        .arg(Analitico ? QStringLiteral("P.NOTA_SAIDA")
                       : QStringLiteral("cast(null as integer) NOTA_SAIDA"),
             Analitico ? QStringLiteral(", P.NOTA_SAIDA") : QString());
}

void TConsultaComissaoPrazoFireDAC::Consultar(const TFiltroComissaoPrazo& Filtro,
                                              TDadosComissaoPrazo& Dados) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    // Declared after the connection it uses, so it is destroyed before it.
    auto q = framework::CriarConsultaFireDAC(*conexao);
    const framework::TCabecalhoEmpresaRelatorio e = framework::LerCabecalhoEmpresa(*conexao);
    Dados.RazaoSocial = e.RazaoSocial;
    Dados.Endereco = e.Endereco;
    Dados.Numero = e.Numero;
    Dados.Complemento = e.Complemento;
    q->SetSQL(SQLComissaoPrazo(Filtro.Analitico));
    q->ParamByName(QStringLiteral("Emissao")).SetAsDate(Filtro.EmissaoInicial);
    q->ParamByName(QStringLiteral("Inicio")).SetAsDate(Filtro.QuitacaoInicial);
    q->ParamByName(QStringLiteral("Fim")).SetAsDate(Filtro.QuitacaoFinal);
    // With 1 the condition holds for every row and the name is not needed; with 0 the name must
    // match exactly.
    q->ParamByName(QStringLiteral("TodosVendedores"))
        .SetAsInteger(Filtro.Vendedor.isEmpty() ? 1 : 0);
    // Bound even when empty, because the statement names the parameter in both cases.
    q->ParamByName(QStringLiteral("Vendedor")).SetAsString(Filtro.Vendedor);
    q->Open();
    QVector<TItemComissaoPrazo> itens;
    while (!q->Eof()) {
        TItemComissaoPrazo i;
        i.Quitacao = q->FieldByName(QStringLiteral("DATA_QUITACAO")).Value();
        // Null in the synthetic form, which is how a reader tells a day's sum from a single note.
        i.NotaSaida = q->FieldByName(QStringLiteral("NOTA_SAIDA")).Value();
        i.Vendedor = q->FieldByName(QStringLiteral("USUARIO")).AsString();
        i.BasePagamento = q->FieldByName(QStringLiteral("VALOR_PARA_PAGAMENTO")).Value();
        i.Comissao = q->FieldByName(QStringLiteral("COMISSAO")).Value();
        itens.append(i);
        q->Next();
    }
    q->Close();
    Dados.Itens = std::move(itens);
}

}  // namespace analytics
