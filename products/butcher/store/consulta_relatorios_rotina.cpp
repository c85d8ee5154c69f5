/*
 * Reads the data of two butcher reports and turns bad input or an empty result into messages for
 * the user. The analytic report follows one routine: header and revenue first, then the company,
 * then the cuts from the recipe procedure. The synthetic report sums weight and loss by product
 * over a period. The consultation class does the reading on a connection opened for each call,
 * while the free functions at the end wrap the interface with the checks, so those work with
 * another implementation too.
 */
#include "products/butcher/store/consulta_relatorios_rotina.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "products/documents/core/documento_estoque.h"

namespace products {

using platform::base::Currency;
using platform::db::Query;

namespace {

// A null column becomes an invalid QDateTime, so a routine still open has a Fechamento that fails
// isValid().
QDateTime DataHora(const platform::db::Field& f) {
    return f.IsNull() ? QDateTime() : f.AsDateTime();
}

// Borrows the caller's connection. Without a company row numbered 1 the four texts stay empty and
// the report is still built.
TEmpresaRelatorioRotina LerEmpresa(platform::db::Connection& c) {
    Query q(c);
    q.Open(
        "select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO from TBEMPRESA where "
        "EMP_IDEMPRESA = 1");
    if (q.Eof())
        return {};
    return {q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
            q.Fields(3).AsString()};
}

}  // namespace

// A cost of 1000 and gross revenue of 2600 give 1600 and 160 percent; revenue of 900 gives -100
// and -10. A zero or negative cost skips the division and leaves the percentage at its default.
// Multiplying by 100 first keeps the quotient's rounding from being scaled up with it.
TResultadoReceitaRotinaAcougue CalcularResultadoReceita(Currency Custo, Currency ReceitaBruta) {
    TResultadoReceitaRotinaAcougue r;
    r.Receita = ReceitaBruta - Custo;
    if (Custo > Currency())
        r.Percentual = r.Receita * Currency::FromInt(100) / Custo;
    return r;
}

TDadosRotinaAnalitica TConsultaRelatoriosRotinaAcougueFireDAC::ConsultarAnalitico(int Codigo) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    TDadosRotinaAnalitica d;
    Query q(*conexao);
    // The revenue is worked out from the products' present sale prices, not from a value kept with
    // the routine, so it moves when a price changes. Without items the coalesce makes it 0 rather
    // than null.
    q.Open(
        "select R.ID_PRODUTO_DESMEMBRAVEL, R.DT_FABRICACAO, R.DT_FECHAMENTO, R.ID_PRODUTO, "
        "P.PROD_DESCRICAO, R.QUANT_TOTAL, R.CUSTO_TOTAL, R.CUSTO_UNIT, (select "
        "coalesce(sum(cast(I.QUANTIDADE * C.PROD_VLRUNITARIO as numeric(18, 4))), 0) from "
        "TB_PRODUTO_DESMEMBRAVEL_ITEM I inner join TBPRODUTO C on C.PROD_IDPRODUTO = "
        "I.ID_PRODUTO where I.ID_PRODUTO_DESMEMBRAVEL = R.ID_PRODUTO_DESMEMBRAVEL) from "
        "TB_PRODUTO_DESMEMBRAVEL R inner join TBPRODUTO P on P.PROD_IDPRODUTO = R.ID_PRODUTO "
        "where R.ID_PRODUTO_DESMEMBRAVEL = :Codigo",
        {Codigo});
    // A missing routine returns before the company is read, with Codigo still 0.
    if (q.Eof())
        return d;
    d.Codigo = q.Fields(0).AsInteger();
    d.Fabricacao = DataHora(q.Fields(1));
    d.Fechamento = DataHora(q.Fields(2));
    d.Produto = q.Fields(3).AsInteger();
    d.Descricao = q.Fields(4).AsString();
    d.Quantidade = q.Fields(5).AsFloat();
    d.CustoTotal = q.Fields(6).AsCurrency();
    d.CustoUnitario = q.Fields(7).AsCurrency();
    d.Receita = CalcularResultadoReceita(d.CustoTotal, q.Fields(8).AsCurrency());
    q.Close();
    d.Empresa = LerEmpresa(*conexao);
    q.Open(
        "select ID_PRODUTO, DESCRICAO, QUANTIDADE, VLR_CUSTO_UNITARIO, VLR_CUSTO_TOTAL, "
        "VLR_VENDA_UNITARIO, VLR_VENDA_TOTAL, MARGEM_KG, MARGEM_VALOR from "
        "PR_RECEITA_PRODUTO_DESMEMBRAVEL(:Codigo)",
        {Codigo});
    while (!q.Eof()) {
        // The values fill TItemRotinaAnalitica by position, so the select list, these indexes and
        // the order of the struct's members must change together.
        d.Itens.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsFloat(),
                        q.Fields(3).AsCurrency(), q.Fields(4).AsCurrency(),
                        q.Fields(5).AsCurrency(), q.Fields(6).AsCurrency(),
                        q.Fields(7).AsCurrency(), q.Fields(8).AsCurrency()});
        q.Next();
    }
    return d;
}

TDadosRotinaSintetica TConsultaRelatoriosRotinaAcougueFireDAC::ConsultarSintetico(
    const TPeriodoRotinaAcougue& p) {
    // The date column is one of three fixed names, never the caller's text.
    static const char* const colunas[] = {"R.DT_CADASTRO", "R.DT_FABRICACAO", "R.DT_FECHAMENTO"};
    // The array follows the order of TDataRelatorioRotinaAcougue. A value outside the enumeration
    // is clamped to the nearest end, which keeps the index within the three entries.
    const QLatin1String coluna(colunas[qBound(0, static_cast<int>(p.TipoData), 2)]);
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    TDadosRotinaSintetica d;
    d.Empresa = LerEmpresa(*conexao);
    Query q(*conexao);
    // The end is exclusive: for 1 to 31 May the bounds are 1 May 00:00 and 1 June 00:00, so a
    // routine at 23:59 on the 31st still counts. Rows whose chosen date is null fail the
    // comparison, which leaves open routines out of a report by closing date.
    q.Open(QStringLiteral(
               "select R.ID_PRODUTO, P.PROD_DESCRICAO, sum(R.QUANT_TOTAL), sum(R.QUANT_PERCA) "
               "from TB_PRODUTO_DESMEMBRAVEL R inner join TBPRODUTO P on P.PROD_IDPRODUTO = "
               "R.ID_PRODUTO where %1 >= :Inicio and %1 < :DiaSeguinte group by R.ID_PRODUTO, "
               "P.PROD_DESCRICAO order by R.ID_PRODUTO, P.PROD_DESCRICAO")
               .arg(coluna),
           {QDateTime(p.Inicio, QTime(0, 0)), QDateTime(p.Fim.addDays(1), QTime(0, 0))});
    while (!q.Eof()) {
        d.Itens.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsFloat(),
                        q.Fields(3).AsFloat()});
        q.Next();
    }
    return d;
}

// ConsultarAnalitico signals a missing routine by returning defaults, not by throwing, so the
// messages for both refusals are handed over together with the lookup.
TDadosRotinaAnalitica ConsultarRotinaAnalitica(IConsultaRelatoriosRotinaAcougue& Consulta,
                                               int Codigo) {
    return ConsultarDocumentoGravado<TDadosRotinaAnalitica>(
        Codigo, [&Consulta](int c) { return Consulta.ConsultarAnalitico(c); },
        QStringLiteral("Selecione uma rotina gravada."),
        QString::fromUtf8("Rotina não encontrada."));
}

void ValidarPeriodoRotina(const TPeriodoRotinaAcougue& p) {
    // Day zero of the Delphi date type: a date field left blank can arrive as this day, so it
    // counts as not filled in, as does any earlier date.
    const QDate zero(1899, 12, 30);
    if (!p.Inicio.isValid() || !p.Fim.isValid() || p.Inicio <= zero || p.Fim <= zero)
        throw framework::EArgumentException(QStringLiteral("Informe as datas inicial e final."));
    // Equal dates pass and mean a report of a single day.
    if (p.Inicio > p.Fim)
        throw framework::EArgumentException(
            QString::fromUtf8("A data final deve ser igual ou posterior à data inicial."));
}

TDadosRotinaSintetica ConsultarRotinasSinteticas(IConsultaRelatoriosRotinaAcougue& Consulta,
                                                 const TPeriodoRotinaAcougue& Periodo) {
    // Checking first means that a bad period never opens a connection. An empty result is a
    // different kind of failure from a bad argument, hence the other exception type below.
    ValidarPeriodoRotina(Periodo);
    TDadosRotinaSintetica d = Consulta.ConsultarSintetico(Periodo);
    if (d.Itens.isEmpty())
        throw framework::EInvalidOpException(
            QString::fromUtf8("Nenhuma rotina encontrada no período."));
    return d;
}

}  // namespace products
