/*
 * Runs the read-only inventory queries and copies their rows into plain structures for the
 * callers. Each function opens its own connection from the given definition and releases it on
 * return. Fields are read by position, so the order of a select list and the indexes below it must
 * change together.
 */
#include "products/inventory/store/consultas_inventario.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/inscricao_estadual.h"

namespace products {

using platform::db::Query;

// Appends to Produtos without clearing it, so rows already in the list stay. An inventory without
// items adds nothing.
void CarregarProdutosInventario(const QString& Definicao, int Codigo,
                                QVector<TProdutoInventario>& Produtos) {
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    Query q(*conexao);
    q.Open(QStringLiteral("select I.INVI_IDPRODUTO, P.PROD_DESCRICAO, I.INVI_IDUNIDADE, "
                          "cast(I.INVI_QUANTIDADE as double precision), I.INVI_VLRUNITARIO, "
                          "I.INVI_IDSITTRIBUTARIA, P.PROD_CODNCM from TBINVENTARIOITEM I inner "
                          "join TBPRODUTO P on P.PROD_IDPRODUTO = I.INVI_IDPRODUTO where "
                          "I.INVI_IDINVENTARIO = :Codigo"),
           {Codigo});
    while (!q.Eof()) {
        TProdutoInventario p;
        p.Codigo = q.Fields(0).AsInteger();
        p.Descricao = q.Fields(1).AsString();
        p.Unidade = q.Fields(2).AsString().trimmed();
        p.Quantidade = q.Fields(3).AsFloat();
        p.VlrUnitario = q.Fields(4).AsCurrency();
        p.Tipo = TipoItemDaSituacao(q.Fields(5).AsString().trimmed());
        p.Aquisicao = TTipoAquisicao::tpaNaoInformado;
        // Keeps only the digits of the NCM code, so "8471.30.12" becomes "84713012".
        for (const QChar c : q.Fields(6).AsString())
            if (c.isDigit())
                p.ClassFiscal += c;
        Produtos.append(p);
        q.Next();
    }
}

QVector<TProdutoCargaLeitores> TConsultaCargaLeitoresFireDAC::Listar() {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*conexao);
    // The left join keeps products without a barcode, and coalesce then gives them their own code
    // as text. A product with several barcodes appears once for each. The stock is entries minus
    // exits.
    q.Open(QStringLiteral(
        "select P.PROD_IDPRODUTO, coalesce(E.EAN_CODEAN, cast(P.PROD_IDPRODUTO as varchar(14))), "
        "P.PROD_DESCRICAO, P.PROD_QTENTRADAS - P.PROD_QTSAIDAS, P.PROD_VLRCOMPRA from TBPRODUTO P "
        "left join TBEAN E on E.EAN_IDPRODUTO = P.PROD_IDPRODUTO"));
    QVector<TProdutoCargaLeitores> r;
    while (!q.Eof()) {
        r.append({q.Fields(0).AsInteger(), q.Fields(1).AsString().trimmed(), q.Fields(2).AsString(),
                  q.Fields(3).Value(), q.Fields(4).Value()});
        q.Next();
    }
    return r;
}

TDadosRelatorioInventario TConsultaRelatorioInventarioFireDAC::Consultar(int Codigo) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    TDadosRelatorioInventario d;
    Query e(*conexao);
    e.Open(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, EMP_UF from TBEMPRESA "
                       "where EMP_IDEMPRESA = 1"));
    // Without a company row 1 the report header stays blank and the items are still read.
    if (!e.Eof()) {
        d.RazaoSocial = e.Fields(0).AsString();
        d.CNPJ = platform::fxutil::FormatarCPFouCNPJ(e.Fields(1).AsString());
        d.InscricaoEstadual =
            platform::fxutil::FormatarIE(e.Fields(2).AsString(), e.Fields(3).AsString());
    }
    e.Close();
    Query q(*conexao);
    // The inner join leaves out items whose product is not in TBPRODUTO. Sorting by description
    // fixes the order in which the report receives the items.
    q.Open(
        QStringLiteral("select I.INVI_IDPRODUTO, P.PROD_CODNCM, P.PROD_DESCRICAO, "
                       "I.INVI_IDUNIDADE, I.INVI_QUANTIDADE, I.INVI_VLRUNITARIO, I.INVI_VLRTOTAL "
                       "from TBINVENTARIOITEM I inner join TBPRODUTO P on P.PROD_IDPRODUTO = "
                       "I.INVI_IDPRODUTO where I.INVI_IDINVENTARIO = :Codigo order by "
                       "P.PROD_DESCRICAO"),
        {Codigo});
    while (!q.Eof()) {
        TItemRelatorioInventario i;
        i.Produto = q.Fields(0).AsInteger();
        i.NCM = q.Fields(1).AsString();
        i.Descricao = q.Fields(2).AsString();
        i.Unidade = q.Fields(3).AsString().trimmed();
        i.Quantidade = q.Fields(4).AsCurrency();
        i.Unitario = q.Fields(5).AsCurrency();
        // Takes the stored total instead of multiplying quantity by unit price, so the report
        // shows what was saved, rounding included.
        i.Total = q.Fields(6).Value();
        d.Itens.append(i);
        q.Next();
    }
    return d;
}

}  // namespace products
