/*
 * Feeds the workshop order editor: it fills memory tables with units, mechanics and the four
 * catalogues, and answers small lookups on plates and products. The functions that take a
 * connection definition run their work as a callback of NaConexaoFireDAC, which hands them a
 * query. The table loads all pass through CopiarConsultaParaTabela, so one query can be used for
 * several loads in a row.
 */
#include "serviceorders/workshop/store/consultas_ficha_mecanica_firedac.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace serviceorders {

using platform::db::MemoryTable;
using platform::db::Query;

namespace {

// Ends in "from " on purpose: each catalogue appends its own view and conditions, and all four
// keep the same three columns.
const QString kSelectCatalogo =
    QStringLiteral("select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO from ");

// The code breaks ties between mechanics of the same name, so the list has a stable order.
const QString kSelectMecanicos = QStringLiteral(
    "select ID_MECANICO, DESCRICAO from TB_MECANICO order by DESCRICAO, ID_MECANICO");

}  // namespace

void CopiarConsultaParaTabela(Query& Consulta, MemoryTable& Tabela, const QString& SQL) {
    // The query may arrive open from an earlier read. The new text is opened before the table is
    // emptied, so if opening throws, the table keeps its old rows.
    Consulta.Close();
    Consulta.Open(SQL);
    Tabela.Close();
    Tabela.Clear();
    Tabela.CopyFrom(Consulta);
    Consulta.Close();
}

void CarregarCatalogosOSMecanica(Query& Consulta, MemoryTable& Produtos, MemoryTable& Servicos,
                                 MemoryTable& ProdutosTerceiros, MemoryTable& ServicosTerceiros) {
    // Only this catalogue asks for active products; the other three rely on what their views
    // return.
    CopiarConsultaParaTabela(
        Consulta, Produtos,
        kSelectCatalogo + QStringLiteral("VW_PRODUTO_BUSCA where PROD_ATIVO = 'S'"));
    CopiarConsultaParaTabela(Consulta, Servicos,
                             kSelectCatalogo + QStringLiteral("VW_SERVICO_BUSCA"));
    // The tax status column splits third-party entries: 'S' marks a service, any other value
    // goods. In SQL a null satisfies neither test, so such a row enters neither list.
    CopiarConsultaParaTabela(
        Consulta, ProdutosTerceiros,
        kSelectCatalogo + QStringLiteral("VW_PRODUTO_BUSCA where PROD_TERCEIROS = 'S' and "
                                         "PROD_IDSITTRIBUTARIA <> 'S'"));
    CopiarConsultaParaTabela(
        Consulta, ServicosTerceiros,
        kSelectCatalogo + QStringLiteral("VW_SERVICO_BUSCA where PROD_TERCEIROS = 'S' and "
                                         "PROD_IDSITTRIBUTARIA = 'S'"));
}

void CarregarMecanicos(const QString& Definicao, MemoryTable& Mecanicos) {
    framework::NaConexaoFireDAC(Definicao, [&](Query& q) {
        CopiarConsultaParaTabela(q, Mecanicos, kSelectMecanicos);
        // The 0 only gives the callback a result; it is not used here.
        return 0;
    });
}

void AtualizarCatalogosOSMecanica(const QString& Definicao, MemoryTable& Produtos,
                                  MemoryTable& Servicos, MemoryTable& ProdutosTerceiros,
                                  MemoryTable& ServicosTerceiros) {
    framework::NaConexaoFireDAC(Definicao, [&](Query& q) {
        CarregarCatalogosOSMecanica(q, Produtos, Servicos, ProdutosTerceiros, ServicosTerceiros);
        return 0;
    });
}

void CarregarListasFichaOSMecanica(const QString& Definicao, MemoryTable& Unidades,
                                   MemoryTable& Mecanicos, MemoryTable& Produtos,
                                   MemoryTable& Servicos, MemoryTable& ProdutosTerceiros,
                                   MemoryTable& ServicosTerceiros) {
    // One connection serves all six loads, so opening the editor does not connect once per list.
    framework::NaConexaoFireDAC(Definicao, [&](Query& q) {
        CopiarConsultaParaTabela(
            q, Unidades,
            QStringLiteral(
                "select UNI_IDUNIDADE, UNI_DESCRICAO from TBUNIDADE order by UNI_IDUNIDADE"));
        CopiarConsultaParaTabela(q, Mecanicos, kSelectMecanicos);
        CarregarCatalogosOSMecanica(q, Produtos, Servicos, ProdutosTerceiros, ServicosTerceiros);
        return 0;
    });
}

bool DescricaoVeiculoPlaca(const QString& Placa, QString& Descricao, const QString& Definicao) {
    return framework::NaConexaoFireDAC(Definicao, [&](Query& q) {
        q.Open(QStringLiteral("select CARRO_DESCRICAO from PR_CARRO_DESCRICAO_CON(:PLACA)"),
               {Placa});
        // The outcome is taken while the row is still open; Descricao is written only on a hit, so
        // a miss leaves the caller's text alone.
        const bool achou = !q.Eof();
        if (achou)
            Descricao = q.Fields(0).AsString();
        q.Close();
        return achou;
    });
}

QVector<int> ProcurarProdutosReferencia(const QString& Referencia, products::TTipoProdutoBusca Tipo,
                                        const QString& Definicao) {
    return framework::NaConexaoFireDAC(Definicao, [&](Query& q) {
        // The alias given here must be the one used in the query text, "Busca", since the
        // condition is written against it. An empty condition means no restriction, and the
        // "where" is left out with it.
        const QString tipo = products::CondicaoTipoProdutoBusca(Tipo, QStringLiteral("Busca"));
        q.Open(QStringLiteral("select distinct Busca.PROD_IDPRODUTO from "
                              "SP_TBPRODUTO_PROCURA(:REFERENCIA, null) Busca") +
                   (tipo.isEmpty() ? QString() : QStringLiteral(" where ") + tipo),
               {Referencia});
        QVector<int> codigos;
        // No match gives an empty list, not an error.
        for (; !q.Eof(); q.Next())
            codigos.append(q.Fields(0).AsInteger());
        q.Close();
        return codigos;
    });
}

bool LerDescricaoProduto(int Produto, QString& Descricao, bool& Ativo, const QString& Definicao) {
    return framework::NaConexaoFireDAC(Definicao, [&](Query& q) {
        q.Open(QStringLiteral("select PROD_DESCRICAO, PROD_ATIVO from TBPRODUTO where "
                              "PROD_IDPRODUTO = :PRODUTO"),
               {Produto});
        const bool achou = !q.Eof();
        // Both outputs keep their former values when the product does not exist, so the caller
        // must look at the result first. An inactive product is still found, with Ativo false.
        if (achou) {
            Descricao = q.Fields(0).AsString();
            Ativo = q.Fields(1).AsString() == QLatin1String("S");
        }
        q.Close();
        return achou;
    });
}

}  // namespace serviceorders
