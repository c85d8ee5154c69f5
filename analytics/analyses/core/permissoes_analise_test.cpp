// The centre's rights from the menu items, the drill-down definition of a row, and who may
// open which source document.
#include "analytics/analyses/core/permissoes_analise.h"

#include <gtest/gtest.h>

#include <QMap>

#include "analytics/analyses/core/detalhe_analise.h"
#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/origem_analise.h"

namespace analytics {
namespace {

// The rights of a user: per item, "A" access, "AX" access with the file right.
TDireitoMenuCentral Direitos(const QMap<QString, QString>& itens, bool master = false) {
    // The map and the flag are captured by copy, because the returned function outlives the
    // arguments. An item missing from the map reads as an empty string, so every right comes out
    // false. The letters are independent: "X" alone gives the file right without access, which one
    // of the cases below relies on.
    return [itens, master](const QString& menu) {
        framework::TPermissaoMenu p;
        // A master gets all five rights for any item, whatever the map holds.
        if (master) {
            p.Acessar = p.Inserir = p.Alterar = p.Excluir = p.GerarArquivo = true;
            return p;
        }
        const QString d = itens.value(menu);
        p.Acessar = d.contains(u'A');
        p.Inserir = d.contains(u'I');
        p.Alterar = d.contains(u'E');
        p.Excluir = d.contains(u'D');
        p.GerarArquivo = d.contains(u'X');
        return p;
    };
}

TEST(PermissoesCentralAnalisesTest, RightsFromTheMenuItems) {
    // Without the centre's own item nothing counts.
    const QMap<QString, QString> tudoMenosCentro = {
        {"btnRelResumoVenda", "AX"}, {"btnCadProduto", "AX"}, {"btnFinReceber", "AX"},
        {"btnFinPagar", "AX"},       {"btnCadCliente", "AX"}, {"btnRelMargemContribuicao", "AX"}};
    // Every module item listed here has access and file rights, so the equality with a default
    // record shows that the centre's item gates them all, the user number included.
    EXPECT_EQ(PermissoesCentralAnalises(Direitos(tudoMenosCentro), 7), TPermissoesAnalise());
    // An empty function stands for no logged-in user and gives the same cleared record.
    EXPECT_EQ(PermissoesCentralAnalises(nullptr, 7), TPermissoesAnalise());

    TPermissoesAnalise master = PermissoesCentralAnalises(Direitos({}, true), 3);
    EXPECT_EQ(master.Usuario, 3);
    EXPECT_EQ(master.Empresa, 1);
    // Lists the flags one by one, so a right added to the record has to be added here to be
    // covered.
    const bool todos[] = {master.Criar,
                          master.Editar,
                          master.Arquivar,
                          master.Compartilhar,
                          master.Exportar,
                          master.Vendas,
                          master.Estoque,
                          master.Clientes,
                          master.Financeiro,
                          master.Custos,
                          master.ConsultarCupom,
                          master.ConsultarVenda,
                          master.ConsultarNota,
                          master.ConsultarProduto,
                          master.ConsultarReceber,
                          master.ConsultarPagar,
                          master.ExportarVendas,
                          master.ExportarEstoque,
                          master.ExportarClientes,
                          master.ExportarFinanceiro};
    for (bool b : todos) {
        EXPECT_TRUE(b);
    }

    // Each case gives the item rights of user 7 and a predicate on the resulting record. The
    // predicates also check rights that must stay off, since a right derived from the wrong item
    // would otherwise go unnoticed.
    struct Caso {
        const char* nome;
        QMap<QString, QString> itens;
        std::function<bool(const TPermissoesAnalise&)> esperado;
    } casos[] = {
        {"centre only, insert and edit",
         {{"btnCentralAnalises", "AIE"}},
         [](const TPermissoesAnalise& p) {
             // Compartilhar is expected although no letter stands for it: it comes from "E", the
             // edit right.
             return p.Usuario == 7 && p.Criar && p.Editar && p.Compartilhar && !p.Arquivar &&
                    !p.Exportar && !p.Vendas;
         }},
        {"centre delete and file",
         {{"btnCentralAnalises", "ADX"}},
         [](const TPermissoesAnalise& p) {
             // Delete maps to Arquivar and the file right to Exportar; without "E" there is no
             // sharing.
             return p.Arquivar && p.Exportar && !p.Criar && !p.Compartilhar;
         }},
        {"sales without export",
         {{"btnCentralAnalises", "A"}, {"btnRelResumoVenda", "A"}, {"btnCadCliente", "AX"}},
         [](const TPermissoesAnalise& p) {
             // The customer item has its file right, but the customer export also needs that of
             // the sales report, which has access only.
             return p.Vendas && p.ConsultarVenda && p.Clientes && !p.ExportarVendas &&
                    !p.ExportarClientes;
         }},
        {"customers need sales",
         {{"btnCentralAnalises", "A"}, {"btnCadCliente", "AX"}},
         [](const TPermissoesAnalise& p) { return !p.Clientes && !p.ExportarClientes; }},
        {"stock, cost and product",
         {{"btnCentralAnalises", "A"}, {"btnCadProduto", "AX"}, {"btnRelMargemContribuicao", "A"}},
         [](const TPermissoesAnalise& p) {
             // Access to the margin report is enough to see costs, while the stock export fails
             // because that item lacks the file right.
             return p.Estoque && p.ConsultarProduto && p.Custos && !p.ExportarEstoque;
         }},
        {"stock export needs both files",
         {{"btnCentralAnalises", "A"}, {"btnCadProduto", "AX"}, {"btnRelMargemContribuicao", "AX"}},
         [](const TPermissoesAnalise& p) { return p.ExportarEstoque; }},
        {"finance needs both lists",
         {{"btnCentralAnalises", "A"}, {"btnFinReceber", "AX"}},
         [](const TPermissoesAnalise& p) {
             // The receivables item alone still opens receivable documents; the finance dataset
             // and its export need the payables item too.
             return !p.Financeiro && p.ConsultarReceber && !p.ConsultarPagar &&
                    !p.ExportarFinanceiro;
         }},
        {"finance and its export",
         {{"btnCentralAnalises", "A"}, {"btnFinReceber", "AX"}, {"btnFinPagar", "AX"}},
         [](const TPermissoesAnalise& p) { return p.Financeiro && p.ExportarFinanceiro; }},
        {"documents",
         {{"btnCentralAnalises", "A"}, {"BtnVendaPDV", "A"}, {"btnMovNFSaida", "A"}},
         [](const TPermissoesAnalise& p) {
             // The document rights are independent of the datasets: receipts and invoices open
             // here without any access to the sales report.
             return p.ConsultarCupom && p.ConsultarNota && !p.ConsultarVenda;
         }},
        {"an entry without access gives nothing",
         {{"btnCentralAnalises", "A"}, {"btnRelResumoVenda", "X"}},
         [](const TPermissoesAnalise& p) { return !p.Vendas && !p.ExportarVendas; }},
    };
    for (const auto& c : casos) {
        EXPECT_TRUE(c.esperado(PermissoesCentralAnalises(Direitos(c.itens), 7))) << c.nome;
    }
}

// Detailing a row keeps the definition's filters and adds one equality per grouping column, so the
// detail is limited to the documents behind that row.
TEST(DefinicaoDetalheAnaliseTest, OneEqualityFilterPerGroupingCell) {
    TDefinicaoAnalise d = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
    d.Linhas = {QStringLiteral("VENDEDOR"), QStringLiteral("DIA")};
    d.Filtros = {
        {QStringLiteral("MES"), TOperadorFiltroAnalise::ofIgual, QStringLiteral("2026-03"), false}};
    // The columns come from the same definition, so the first two are the grouping columns in the
    // order of d.Linhas and the measures follow.
    const QVector<TColunaResultadoAnalise> colunas = MontarColunasAnalise(d);
    QVector<TCelulaResultadoAnalise> celulas(colunas.size());
    // The filter must take the key "-2"; the text "Sem vendedor" is for display and differs on
    // purpose.
    celulas[0].Chave = QStringLiteral("-2");
    celulas[0].Texto = QStringLiteral("Sem vendedor");
    // A day key is a full timestamp, and the filter expects the date part alone, "2026-03-02".
    celulas[1].Chave = QStringLiteral("2026-03-02T00:00:00.000-03:00");
    const TDefinicaoAnalise r = DefinicaoDetalheAnalise(d, colunas, celulas);
    // One filter already present plus one for each of the two grouping cells.
    ASSERT_EQ(r.Filtros.size(), 3);
    EXPECT_EQ(r.Filtros[0], d.Filtros[0]);
    EXPECT_EQ(r.Filtros[1], (TFiltroAnalise{QStringLiteral("VENDEDOR"),
                                            TOperadorFiltroAnalise::ofIgual, "-2", false}));
    EXPECT_EQ(r.Filtros[2], (TFiltroAnalise{QStringLiteral("DIA"), TOperadorFiltroAnalise::ofIgual,
                                            "2026-03-02", false}));
    EXPECT_EQ(d.Filtros.size(), 1);  // the given definition is left alone

    // Returns the message of the refusal or an empty string; an exception of another type is not
    // caught and fails the test.
    const auto recusa = [&](const QVector<TCelulaResultadoAnalise>& c) {
        try {
            DefinicaoDetalheAnalise(d, colunas, c);
        } catch (const EArgumentoAnalise& e) {
            return e.Mensagem();
        }
        return QString();
    };
    // A total row has its label as text but empty keys, so there is nothing to filter by.
    QVector<TCelulaResultadoAnalise> total(colunas.size());
    total[0].Texto = QStringLiteral("Total do recorte");
    EXPECT_EQ(recusa(total), QString::fromUtf8("O total não identifica uma linha para detalhar."));
    // A subtotal still has the seller's key and lacks the day, and one missing grouping value is
    // enough to refuse it.
    QVector<TCelulaResultadoAnalise> subtotal = celulas;
    subtotal[1] = TCelulaResultadoAnalise{};
    subtotal[1].Nulo = true;
    EXPECT_EQ(recusa(subtotal),
              QString::fromUtf8("O total não identifica uma linha para detalhar."));
    // Dropping the first cell leaves one cell fewer than there are columns, so cells and columns
    // no longer pair up.
    EXPECT_EQ(recusa(celulas.mid(1)),
              QString::fromUtf8("Linha incompatível com o resultado da análise."));

    TPermissoesAnalise p;
    p.Usuario = p.Empresa = 1;
    p.Vendas = true;
    TDefinicaoAnalise fixa = r;
    // Replaces the period mode of the detail definition with the current month before it is run.
    fixa.ModoPeriodo = TModoPeriodoAnalise::mpMesAtual;
    TPaginaDetalheAnalise pagina;
    try {
        // The query is null as well, so the expected message shows that the position is checked
        // before the query.
        ExecutarDetalheAnalise(nullptr, p, fixa, pagina, {}, -1, {});
        ADD_FAILURE();
    } catch (const EArgumentoAnalise& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("A posição da página não pode ser negativa."));
    }
    // The same call with position 0 gets past that check and stops at the missing query.
    EXPECT_THROW(ExecutarDetalheAnalise(nullptr, p, fixa, pagina, {}, 0, {}),
                 EArgumentoAusenteAnalise);
}

// The first table covers the kind number and the form of the key, the second the rights per
// dataset and kind, and the last calls the order of the checks.
TEST(OrigemAnaliseTest, KindsAndWhoMayOpenThem) {
    struct CasoTipo {
        const char* origem;
        int serie;
        qint64 codigo;
        int tipo;
        // Null when the key is accepted. With a message, the -1 in tipo is a filler and is not
        // compared.
        const char* erro;
    } tipos[] = {
        {"CP", 0, 1, 0, nullptr},
        {"VD", 0, 5, 1, nullptr},
        {"NF", 1, 10, 2, nullptr},
        {"Receber", 0, 3, 3, nullptr},
        {"Pagar", 0, 3, 4, nullptr},
        {"PRODUTO", 0, 9, 5, nullptr},
        {"VD", 1, 5, -1, "Essa origem não utiliza série."},
        {"VD", 0, 0, -1, "A origem exige código positivo e série válida."},
        {"NF", -1, 3, -1, "A origem exige código positivo e série válida."},
        {"receber", 0, 3, -1, "Origem de documento desconhecida."},
        {"", 0, 3, -1, "Origem de documento desconhecida."},
    };
    for (const auto& c : tipos) {
        // The key's fields are origin, series and code, in that order, as in the table.
        const TChaveDocumentoAnalise k{QString::fromLatin1(c.origem), c.serie, c.codigo};
        if (c.erro) {
            try {
                // Only the exception matters here, so the returned number is dropped.
                TipoOrigemAnalise(k);
                ADD_FAILURE() << c.origem;
            } catch (const EArgumentoAnalise& e) {
                EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.erro)) << c.origem;
            }
        } else {
            EXPECT_EQ(TipoOrigemAnalise(k), c.tipo) << c.origem;
        }
    }

    // Three rights are left out on purpose: the customers dataset, receipts and payables. They
    // explain the refusals for CLIENTES, CP and Pagar; the other refused pairs fail because the
    // kind does not belong to the dataset.
    TPermissoesAnalise p;
    p.Usuario = p.Empresa = 1;
    p.Vendas = p.Estoque = p.Financeiro = true;
    p.ConsultarVenda = p.ConsultarNota = p.ConsultarProduto = p.ConsultarReceber = true;
    struct CasoPermissao {
        const char* conjunto;
        const char* origem;
        const char* erro;
    } permissoes[] = {
        {"VENDAS", "VD", nullptr},
        {"VENDAS", "NF", nullptr},
        {"VENDAS", "CP", "Sem permissão para abrir esse documento na origem."},  // no PDV right
        {"VENDAS", "Receber", "Sem permissão para abrir esse documento na origem."},
        {"VENDAS", "PRODUTO", "Sem permissão para abrir esse documento na origem."},
        {"ESTOQUE", "PRODUTO", nullptr},
        {"ESTOQUE", "VD", "Sem permissão para abrir esse documento na origem."},
        {"FINANCEIRO", "Receber", nullptr},
        {"FINANCEIRO", "Pagar", "Sem permissão para abrir esse documento na origem."},
        {"CLIENTES", "VD", "Sem permissão para consultar os dados desta análise."},
        {"PAINEL", "VD", "Sem permissão para abrir esse documento na origem."},
    };
    for (const auto& c : permissoes) {
        // NF gets series 1 and the other kinds 0, because a series on any other kind would raise
        // the key error instead of the permission error under test.
        const TChaveDocumentoAnalise k{QString::fromLatin1(c.origem),
                                       QLatin1String(c.origem) == QLatin1String("NF") ? 1 : 0, 4};
        try {
            VerificarOrigemPermitida(p, QString::fromLatin1(c.conjunto), k);
            // Reached only when the call accepted the key, so the case must expect no error.
            EXPECT_EQ(c.erro, nullptr) << c.conjunto << ' ' << c.origem;
        } catch (const EOperacaoAnalise& e) {
            // Stops the test when a refusal was not expected, before the null message is turned
            // into a string.
            ASSERT_NE(c.erro, nullptr) << c.conjunto << ' ' << c.origem;
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.erro)) << c.conjunto << ' ' << c.origem;
        }
    }
    TDocumentoOrigemAnalise d;
    // The sale is permitted, so the call gets as far as the missing query.
    EXPECT_THROW(ConsultarOrigemAnalise(nullptr, p, QStringLiteral("VENDAS"), d, {},
                                        {QStringLiteral("VD"), 0, 4}),
                 EArgumentoAusenteAnalise);
    // The query is missing here too, yet the permission error is expected: rights are checked
    // first, so a user without them learns nothing about the query.
    EXPECT_THROW(ConsultarOrigemAnalise(nullptr, p, QStringLiteral("VENDAS"), d, {},
                                        {QStringLiteral("CP"), 0, 4}),
                 EOperacaoAnalise);
}

}  // namespace
}  // namespace analytics
