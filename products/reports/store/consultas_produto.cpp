#include "products/reports/store/consultas_produto.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "products/reports/core/curva_abc.h"
#include "products/reports/store/cabecalho_empresa.h"

namespace products {

using platform::db::Query;

TDadosPrecoAlterado TConsultaPrecoAlteradoFireDAC::Consultar(const TPeriodoPrecoAlterado& Periodo) {
    ValidarPeriodoRelatorio(Periodo.Inicio, Periodo.Fim);
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const TCabecalhoEmpresaRelatorio e = LerCabecalhoEmpresaObrigatorio(*conexao);
    TDadosPrecoAlterado d{e.RazaoSocial, e.Endereco, e.Numero, e.Complemento, {}};
    // The price in force: the promotion valid after today with the latest validity, else the
    // product's unit price (the rule the scale load applies too).
    Query q(*conexao);
    q.Open(QStringLiteral(
               "select P.PROD_IDPRODUTO, (select first 1 E.EAN_CODEAN from TBEAN E where "
               "E.EAN_IDPRODUTO = P.PROD_IDPRODUTO order by E.EAN_CODEAN), P.PROD_DESCRICAO, "
               "coalesce((select first 1 I.PRMI_VLRPROMOCIONAL from TBPROMOCAO_ITEM I inner join "
               "TBPROMOCAO M on M.PRM_IDPROMOCAO = I.PRMI_IDPROMOCAO where I.PRMI_IDPRODUTO = "
               "P.PROD_IDPRODUTO and M.PRM_DTVALIDADE > current_date and I.PRMI_VLRPROMOCIONAL is "
               "not null order by M.PRM_DTVALIDADE desc), P.PROD_VLRUNITARIO), "
               "P.PROD_VLUNITARIO_ANT, P.PROD_DTALTERAVENDA from TBPRODUTO P where "
               "P.PROD_DTALTERAVENDA >= :Inicio and P.PROD_DTALTERAVENDA < :FimExclusivo order by "
               "P.PROD_DESCRICAO"),
           {Periodo.Inicio, Periodo.Fim.addDays(1)});
    while (!q.Eof()) {
        d.Itens.append({q.Fields(0).AsInteger(), q.Fields(1).AsString().trimmed(),
                        q.Fields(2).AsString(), q.Fields(3).AsCurrency(), q.Fields(4).AsCurrency(),
                        q.Fields(5).AsDateTime()});
        q.Next();
    }
    if (d.Itens.isEmpty())
        throw framework::EInvalidOpException(
            QStringLiteral("Nenhum produto com preço alterado no período informado."));
    return d;
}

TDadosRelatorioKits TConsultaRelatorioKitsFireDAC::Consultar(bool Analitico) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const TCabecalhoEmpresaRelatorio e = LerCabecalhoEmpresa(*conexao);
    TDadosRelatorioKits d{e.RazaoSocial, e.Endereco, e.Numero, e.Complemento, {}};
    Query q(*conexao);
    q.Open(QStringLiteral(
        "select K.PROD_IDPRODUTO, K.PROD_DESCRICAO, K.PROD_VLRUNITARIO, (select count(*) from "
        "TB_PRODUTO_KIT C where C.ID_PRODUTO = K.PROD_IDPRODUTO), (select "
        "coalesce(sum(cast(C.QUANTIDADE "
        "* P.PROD_VLRUNITARIO as numeric(18, 4))), 0) from TB_PRODUTO_KIT C inner join TBPRODUTO P "
        "on P.PROD_IDPRODUTO = C.ID_PRODUTO_KIT where C.ID_PRODUTO = K.PROD_IDPRODUTO) from "
        "TBPRODUTO K where K.PROD_PERMITE_KIT = 'S' order by K.PROD_DESCRICAO, K.PROD_IDPRODUTO"));
    while (!q.Eof()) {
        TProdutoRelatorioKit k;
        k.Codigo = q.Fields(0).AsInteger();
        k.Descricao = q.Fields(1).AsString();
        k.Preco = q.Fields(2).AsCurrency();
        k.TotalRegistros = q.Fields(3).AsInteger();
        k.TotalVenda = q.Fields(4).AsCurrency();
        // A kit without components shows 0 for all three.
        k.Diferenca = k.TotalRegistros == 0 ? platform::base::Currency() : k.Preco - k.TotalVenda;
        d.Kits.append(k);
        q.Next();
    }
    q.Close();
    if (!Analitico)
        return d;
    // The component rows in the kits' order, attached by walking both lists together.
    q.Open(QStringLiteral(
        "select C.ID_PRODUTO, C.ID_PRODUTO_KIT, P.PROD_DESCRICAO, P.PROD_IDUNIDADE, "
        "cast(C.QUANTIDADE as double precision), cast(C.QUANTIDADE * P.PROD_VLRCOMPRA as "
        "numeric(18, 4)), cast(C.QUANTIDADE * P.PROD_VLRUNITARIO as numeric(18, 4)) from "
        "TB_PRODUTO_KIT C inner join TBPRODUTO K on K.PROD_IDPRODUTO = C.ID_PRODUTO inner join "
        "TBPRODUTO P on P.PROD_IDPRODUTO = C.ID_PRODUTO_KIT where K.PROD_PERMITE_KIT = 'S' order "
        "by K.PROD_DESCRICAO, K.PROD_IDPRODUTO, C.ID_PRODUTO_KIT"));
    int kit = 0;
    while (!q.Eof() && kit < d.Kits.size()) {
        const int dono = q.Fields(0).AsInteger();
        if (d.Kits[kit].Codigo != dono) {
            ++kit;
            continue;
        }
        d.Kits[kit].Componentes.append({q.Fields(1).AsInteger(), q.Fields(2).AsString(),
                                        q.Fields(3).AsString().trimmed(), q.Fields(4).AsFloat(),
                                        q.Fields(5).AsCurrency(), q.Fields(6).AsCurrency()});
        q.Next();
    }
    return d;
}

}  // namespace products
