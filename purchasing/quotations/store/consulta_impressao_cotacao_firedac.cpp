/*
 * Reads from the database what the quotation prints need. The print, the assessment and the map
 * all start from the same header read, and a header code of 0 tells them that the quotation was
 * not found and that nothing more is to be read. The map builds on the assessment, then opens a
 * second connection for the offers, earlier purchases, ties and missing prices. Row helpers shared
 * by the queries read columns by name, so the select lists must keep the names the helpers ask
 * for.
 */
#include "purchasing/quotations/store/consulta_impressao_cotacao_firedac.h"

#include "platform/db/query.h"

#include <QSet>

namespace purchasing {

using platform::db::Query;

namespace {

// The header; false (Dados left with code 0) when the quotation is not found.
bool LerCabecalho(platform::db::Connection& c, int Codigo, TDadosImpressaoCotacao& Dados) {
    Query q(c);
    // The left join keeps the quotation when the company row is missing; the print then has a
    // header without company data.
    q.Open(QStringLiteral("select C.ID_COTACAO, C.DT_CADASTRO, C.DESCRICAO, C.OBSERVACAO,\r\n"
                          "  E.EMP_RAZAOSOCIAL, E.EMP_ENDERECO, E.EMP_NUMERO, "
                          "E.EMP_COMPLEMENTO\r\n"
                          "from VW_COTACAO C\r\n"
                          "left join TBEMPRESA E on E.EMP_IDEMPRESA = 1\r\n"
                          "where C.ID_COTACAO = :Codigo"),
           {Codigo});
    // Cleared before the row is tested, so a quotation that is not found leaves code 0 and no data
    // of an earlier call.
    Dados = {};
    if (q.Eof())
        return false;
    Dados.Codigo = q.FieldByName("ID_COTACAO").AsInteger();
    Dados.Cadastro = q.FieldByName("DT_CADASTRO").AsDate();
    Dados.Descricao = q.FieldByName("DESCRICAO").AsString();
    Dados.Observacao = q.FieldByName("OBSERVACAO").AsString();
    Dados.EmpresaNome = q.FieldByName("EMP_RAZAOSOCIAL").AsString();
    Dados.EmpresaEndereco = q.FieldByName("EMP_ENDERECO").AsString();
    Dados.EmpresaNumero = q.FieldByName("EMP_NUMERO").AsString();
    Dados.EmpresaComplemento = q.FieldByName("EMP_COMPLEMENTO").AsString();
    return true;
}

QString Texto(const Query& q, const char* campo) {
    return q.FieldByName(QString::fromLatin1(campo)).AsString();
}

// The product columns the quotation's views share.
template <class TLinha>
void LerProduto(const Query& q, TLinha& l) {
    // Any query passed here must select all six of these columns by these names. The product list,
    // the assessment and the map's offers do.
    l.Produto = q.FieldByName("ID_PRODUTO").AsInteger();
    l.Referencia = Texto(q, "PRODUTO_REFERENCIA");
    l.Descricao = Texto(q, "PRODUTO_DESCRICAO");
    l.Quantidade = q.FieldByName("QT_PEDIDA").AsFloat();
    l.Unidade = Texto(q, "ID_UNIDADE");
    l.Embalagem = q.FieldByName("QT_EMBALAGEM").AsFloat();
}

// The supplier columns of the assessment and of the map.
template <class TLinha>
void LerFornecedor(const Query& q, TLinha& l) {
    // The query must select these five columns. The ties query of the map has no ID_FORNECEDOR, so
    // its rows are filled by hand.
    l.Fornecedor = q.FieldByName("ID_FORNECEDOR").AsInteger();
    l.RazaoSocial = Texto(q, "FORNECEDOR_RAZAOSOCIAL");
    l.PrazoEntrega = Texto(q, "FORNECEDOR_PRAZOENTREGA");
    l.PrazoPagamento = Texto(q, "FORNECEDOR_PRAZOPAGAMENTO");
    l.ValorCotado = q.FieldByName("VL_COTADO_DIGITADO").AsCurrency();
}

}  // namespace

TConsultaImpressaoCotacaoFireDAC::TConsultaImpressaoCotacaoFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

void TConsultaImpressaoCotacaoFireDAC::Consultar(int Codigo, TDadosImpressaoCotacao& Dados) {
    // The connection belongs to this call and is released on each way out, including the early
    // return and an exception.
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    if (!LerCabecalho(*c, Codigo, Dados))
        return;
    Query q(*c);
    // Sorted by description for the reader; the product code settles equal descriptions, so the
    // order is the same on each print.
    q.Open(QStringLiteral("select ID_PRODUTO, PRODUTO_REFERENCIA, PRODUTO_DESCRICAO, QT_PEDIDA,\r\n"
                          "  ID_UNIDADE, QT_EMBALAGEM, OBSERVACAO\r\n"
                          "from VW_COTACAO_PRODUTO\r\n"
                          "where ID_COTACAO = :Codigo\r\n"
                          "order by PRODUTO_DESCRICAO, ID_PRODUTO"),
           {Codigo});
    for (; !q.Eof(); q.Next()) {
        TItemImpressaoCotacao i;
        LerProduto(q, i);
        i.Observacao = Texto(q, "OBSERVACAO");
        Dados.Itens.append(i);
    }
}

void TConsultaImpressaoCotacaoFireDAC::ConsultarApuracao(int Codigo, TDadosApuracaoCotacao& Dados) {
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    // Clears the winners too. LerCabecalho resets only the header part, so without this the items
    // of an earlier call would stay in the list.
    Dados = {};
    if (!LerCabecalho(*c, Codigo, Dados.Cotacao))
        return;
    Query q(*c);
    // The order puts a supplier's products next to each other, by description; the codes at the
    // end settle equal names.
    q.Open(QStringLiteral(
               "select ID_FORNECEDOR, FORNECEDOR_RAZAOSOCIAL, FORNECEDOR_PRAZOENTREGA, "
               "FORNECEDOR_PRAZOPAGAMENTO,\r\n"
               "  ID_PRODUTO, PRODUTO_REFERENCIA, PRODUTO_DESCRICAO, QT_PEDIDA,\r\n"
               "  ID_UNIDADE, QT_EMBALAGEM, VL_COTADO_DIGITADO, VL_TOTAL\r\n"
               "from PR_COTACAO_APURACAO(:Codigo)\r\n"
               "order by FORNECEDOR_RAZAOSOCIAL, PRODUTO_DESCRICAO, ID_FORNECEDOR, ID_PRODUTO"),
           {Codigo});
    for (; !q.Eof(); q.Next()) {
        TItemApuracaoCotacao i;
        // Both helpers read from the same row, because the procedure returns supplier and product
        // columns side by side.
        LerFornecedor(q, i);
        LerProduto(q, i);
        i.Total = q.FieldByName("VL_TOTAL").AsCurrency();
        Dados.Itens.append(i);
    }
}

void TConsultaImpressaoCotacaoFireDAC::ConsultarMapa(int Codigo, TDadosMapaCotacao& Dados) {
    Dados = {};
    ConsultarApuracao(Codigo, Dados.Apuracao);
    // ConsultarApuracao reports a missing quotation only through code 0, so it is tested here
    // before the other reads are started.
    if (Dados.Apuracao.Cotacao.Codigo == 0)
        return;
    // ConsultarApuracao has already finished on a connection of its own, so the transaction below
    // covers only the reads that follow.
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    // One transaction for the map's reads, not one for each product's purchases.
    c->StartTransaction();
    Query q(*c);
    // The price condition drops offers at zero and those with a null price. Within a description
    // the lowest price comes first: offers of 5.20 and 4.90 are listed as 4.90, 5.20.
    q.Open(QStringLiteral(
               "select ID_PRODUTO, PRODUTO_DESCRICAO, PRODUTO_REFERENCIA, QT_PEDIDA, ID_UNIDADE, "
               "QT_EMBALAGEM, ID_FORNECEDOR,\r\n"
               "  FORNECEDOR_RAZAOSOCIAL, FORNECEDOR_FONE, FORNECEDOR_PRAZOENTREGA, "
               "FORNECEDOR_PRAZOPAGAMENTO,\r\n"
               "  VL_COTADO_DIGITADO\r\n"
               "from VW_COTACAO_ITEM\r\n"
               "where ID_COTACAO = :Codigo and VL_COTADO_DIGITADO > 0\r\n"
               "  order by PRODUTO_DESCRICAO, VL_COTADO_DIGITADO, ID_PRODUTO, ID_FORNECEDOR"),
           {Codigo});
    for (; !q.Eof(); q.Next()) {
        TOfertaMapaCotacao o;
        LerProduto(q, o);
        LerFornecedor(q, o);
        o.Telefone = Texto(q, "FORNECEDOR_FONE");
        Dados.Ofertas.append(o);
    }
    q.Close();

    // Offers hold one row per product and supplier, so a product quoted by three suppliers comes
    // up three times. The set makes its purchases be read once; without it they would be appended
    // three times.
    QSet<int> lidos;
    // The text is set once and only the parameter changes from product to product.
    q.SetSQL(
        QStringLiteral("select DT_ENTRADA, RAZAO_SOCIAL, ID_UNIDADE, QT_DIGITADA, "
                       "QT_EMBALAGEM, VL_DIGITADO\r\n"
                       "from PR_PRODUTO_ULTIMAS3COMPRAS(:Codigo)"));
    for (const TOfertaMapaCotacao& o : Dados.Ofertas) {
        if (lidos.contains(o.Produto))
            continue;
        lidos.insert(o.Produto);
        q.ParamByName("Codigo").SetAsInteger(o.Produto);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            TCompraAnteriorCotacao a;
            // Purchases of all products go into one flat list, and this code is what ties a
            // purchase to its product.
            a.Produto = o.Produto;
            a.Entrada = q.FieldByName("DT_ENTRADA").AsDate();
            a.Fornecedor = Texto(q, "RAZAO_SOCIAL");
            a.Unidade = Texto(q, "ID_UNIDADE");
            a.Quantidade = q.FieldByName("QT_DIGITADA").AsFloat();
            a.Embalagem = q.FieldByName("QT_EMBALAGEM").AsFloat();
            a.Valor = q.FieldByName("VL_DIGITADO").AsCurrency();
            Dados.ComprasAnteriores.append(a);
        }
        // The result is closed before the next product's code is set and the query opened again.
        q.Close();
    }

    // These rows carry no supplier code, reference, quantity or unit, so LerProduto and
    // LerFornecedor cannot read them. Only the fields set below come from the database.
    q.Open(QStringLiteral("select ID_PRODUTO, PRODUTO_DESCRICAO, FORNECEDOR_RAZAOSOCIAL, "
                          "FORNECEDOR_PRAZOENTREGA, FORNECEDOR_PRAZOPAGAMENTO,\r\n"
                          "  VL_COTADO_DIGITADO\r\n"
                          "from PR_COTACAO_PRODUTO_EMPATE(:Codigo)\r\n"
                          "order by PRODUTO_DESCRICAO, ID_PRODUTO, FORNECEDOR_RAZAOSOCIAL"),
           {Codigo});
    for (; !q.Eof(); q.Next()) {
        TOfertaMapaCotacao e;
        e.Produto = q.FieldByName("ID_PRODUTO").AsInteger();
        e.Descricao = Texto(q, "PRODUTO_DESCRICAO");
        e.RazaoSocial = Texto(q, "FORNECEDOR_RAZAOSOCIAL");
        e.PrazoEntrega = Texto(q, "FORNECEDOR_PRAZOENTREGA");
        e.PrazoPagamento = Texto(q, "FORNECEDOR_PRAZOPAGAMENTO");
        e.ValorCotado = q.FieldByName("VL_COTADO_DIGITADO").AsCurrency();
        Dados.Empates.append(e);
    }
    q.Close();

    q.Open(QStringLiteral("select ID_PRODUTO, PRODUTO_DESCRICAO, PRODUTO_REFERENCIA\r\n"
                          "from PR_COTACAO_PRODUTO_NAO_COTADO(:Codigo)"),
           {Codigo});
    // The values go in by position, so they must keep the order code, description, reference that
    // the row type expects.
    for (; !q.Eof(); q.Next())
        Dados.ProdutosSemCotacao.append({q.FieldByName("ID_PRODUTO").AsInteger(),
                                         Texto(q, "PRODUTO_DESCRICAO"),
                                         Texto(q, "PRODUTO_REFERENCIA")});
    q.Close();

    // The same pattern for suppliers: code first, then name.
    q.Open(QStringLiteral("select ID_FORNECEDOR, RAZAO_SOCIAL\r\n"
                          "from PR_COTACAO_FORNECEDOR_NAO_COTOU(:Codigo)"),
           {Codigo});
    for (; !q.Eof(); q.Next())
        Dados.FornecedoresSemCotacao.append(
            {q.FieldByName("ID_FORNECEDOR").AsInteger(), Texto(q, "RAZAO_SOCIAL")});
    q.Close();
    // Reached only when all the reads have worked; an exception leaves the method before it.
    c->Commit();
}

}  // namespace purchasing
