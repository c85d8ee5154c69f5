// The quotation list offscreen over a real database: the last 30 days on opening, the period
// with its end day and its refusals, the command rules, delete refused for two rows and asked
// first, the prints, pivot and report routed for the current quotation, the spreadsheet
// written and opened, and a new quotation saved shown even outside the search text.
#include "purchasing/quotations/ui/frm_cotacao_manutencao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "purchasing/quotations/testing/banco_cotacao_teste.h"
#include "purchasing/quotations/testing/telas_cotacao_teste.h"
#include "purchasing/quotations/ui/frm_cotacao_cadastro.h"
#include "purchasing/quotations/ui/frm_cotacao_demonstrativo.h"
#include "registrations/registries/ui/editores_registro.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace purchasing {
namespace {

namespace msg = mensagens_lista_cotacao;

// Each test gets its own database with quotations 1 to 3 and a scripted dialog display. The
// prints, the pivot, the report and the opening of the spreadsheet are replaced by functions that
// only note the call, so a test checks the routing by reading two string lists.
class ManutencaoCotacaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // The replacements are static in the window class and capture this fixture, so they
        // outlive any one window. TearDown has to take them out again before the fixture goes.
        TfrmCotacaoManutencao::DefinirImpressao([this](int c, TFormatoRelatorioCotacao f) {
            impressoes << QStringLiteral("%1:%2").arg(c).arg(int(f));
        });
        TfrmCotacaoManutencao::DefinirDemonstrativo(
            [this](int c) { impressoes << QStringLiteral("demonstrativo:%1").arg(c); });
        TfrmCotacaoManutencao::DefinirRelatorioSugestao(
            [this] { impressoes << QStringLiteral("sugestao"); });
        TfrmCotacaoManutencao::DefinirAberturaPlanilha(
            [this](const QString& a) { planilhas << a; });
        // The dates sit on both sides of the default period's edge. Thirty days counting today
        // start at today minus 29, so quotation 2 is the first one inside and quotation 1, a day
        // older, is just outside.
        const QDate hoje = QDate::currentDate();
        banco.ProdutoCotacao(10, "ARROZ 5KG");
        banco.Fornecedor(1, "ATACADO NORTE");
        banco.Cotacao(1, hoje.addDays(-30), "FORA DO PERIODO");
        banco.Cotacao(2, hoje.addDays(-29), "PRIMEIRO DIA");
        banco.Cotacao(3, hoje, "HOJE");
        banco.Exec("update TB_COTACAO set OBSERVACAO = 'LIGAR ANTES' where ID_COTACAO = 3");
        banco.ProdutoNaCotacao(3, 10, "4");
        banco.FornecedorNaCotacao(3, 1);
    }
    void TearDown() override {
        // The display and the functions are process-wide. Left in place, they would carry over to
        // the next test, and the functions would write to lists that no longer exist.
        framework::TMensagemControl::DefinirExibidor(nullptr);
        TfrmCotacaoManutencao::DefinirImpressao({});
        TfrmCotacaoManutencao::DefinirDemonstrativo({});
        TfrmCotacaoManutencao::DefinirRelatorioSugestao({});
        TfrmCotacaoManutencao::DefinirAberturaPlanilha({});
    }
    // The codes in the list's own record order, so a comparison checks both which quotations are
    // shown and their order.
    QList<int> Codigos(const TfrmCotacaoManutencao& l) const {
        QList<int> r;
        for (int n = 0; n < l.Lista.RecordCount(); ++n)
            r << l.Lista.ValueAt(n, l.Lista.FieldIndex(QStringLiteral("ID_COTACAO"))).toInt();
        return r;
    }
    teste::BancoCotacao banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    QStringList impressoes;
    QStringList planilhas;
};

TEST_F(ManutencaoCotacaoTest, PeriodCommandsDeletePrintsAndExport) {
    TfrmCotacaoManutencao lista(nullptr, banco.Definicao());
    // The window lives on the stack. Deleting itself on close would free memory that the scope
    // destroys again at its end.
    lista.setAttribute(Qt::WA_DeleteOnClose, false);
    lista.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
    lista.resize(1300, 700);
    lista.show();
    // The last 30 days including today.
    EXPECT_EQ(Codigos(lista), (QList<int>{2, 3}));
    EXPECT_EQ(lista.edDataIni->Data(), QDate::currentDate().addDays(-29));

    // The current row's remark; commands that need a row.
    lista.Lista.Locate({"ID_COTACAO"}, {3});
    lista.AtualizarAcoes();
    EXPECT_EQ(lista.memoObservacao->toPlainText(), "LIGAR ANTES");
    for (QAction* a : {lista.btnDigitacao, lista.btnImprimirCotacao, lista.btnImprimirMapaPreco,
                       lista.btnImprimirApuracaoFornecedor, lista.btnCotacaoDemonstrativo,
                       lista.btnExportarCotacaoExcel, lista.cad_Editar, lista.cad_Excluir})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    lista.btnImprimirCotacaoClick();
    lista.btnImprimirApuracaoFornecedorClick();
    lista.btnImprimirMapaPrecoClick();
    lista.btnCotacaoDemonstrativoClick();
    lista.btnRelSugestaoCompraClick();
    // The number after the colon is the format's enum value: 0 for the quotation, 1 for the
    // supplier count and 2 for the price map, in the order of the clicks above. The report takes
    // no quotation, so it notes no code.
    EXPECT_EQ(impressoes, (QStringList{"3:0", "3:1", "3:2", "demonstrativo:3", "sugestao"}));

    // The spreadsheet: asked, written, opened.
    exibidor->ResponderDialogo(framework::mrYes);
    lista.btnExportarCotacaoExcelClick();
    ASSERT_EQ(planilhas.size(), 1);
    EXPECT_EQ(planilhas.first(), TfrmCotacaoManutencao::ArquivoPlanilha(3));
    EXPECT_TRUE(QFile::exists(planilhas.first()));
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, msg::kExportar.arg(3));
    // Removing the file also keeps the existence check honest, since a later run can't pass on a
    // file left by this one.
    QFile::remove(planilhas.first());

    // A period with its end day; the refusals.
    lista.edDataIni->DefinirData(QDate::currentDate().addDays(-30));
    lista.edDataFim->DefinirData(QDate::currentDate().addDays(-29));
    lista.AplicarPeriodo();
    EXPECT_EQ(Codigos(lista), (QList<int>{1, 2}));
    // The message is held by reference, which works because the texts are namespace constants that
    // outlive the cases.
    struct Caso {
        QDate inicio, fim;
        const QString& mensagem;
    };
    const QDate hoje = QDate::currentDate();
    // A null date stands for an emptied editor. The third case has both dates and fails only on
    // their order, with an end one day before the start.
    for (const Caso& c :
         {Caso{QDate(), hoje, msg::kInformeInicial}, Caso{hoje, QDate(), msg::kInformeFinal},
          Caso{hoje, hoje.addDays(-1), msg::kInicialMaior}}) {
        lista.edDataIni->DefinirData(c.inicio);
        lista.edDataFim->DefinirData(c.fim);
        try {
            lista.AplicarPeriodo();
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
    }
    // The start is still the one applied before the three refusals, so a refused period leaves the
    // applied one alone although the editors show other dates.
    EXPECT_EQ(lista.Inicio(), hoje.addDays(-30));
    lista.LimparFiltrosClick();
    EXPECT_EQ(lista.edDataIni->Data(), hoje.addDays(-29));
    EXPECT_EQ(lista.edDataFim->Data(), hoje);
    lista.AplicarPeriodo();
    EXPECT_EQ(Codigos(lista), (QList<int>{2, 3}));

    // Delete: two rows selected are refused; No keeps it; Yes deletes.
    lista.gridDados->Visao()->selectAll();
    lista.Lista.Locate({"ID_COTACAO"}, {2});
    lista.ExcluirClick();
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, "Excluir");
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, msg::kSomenteUm);
    lista.gridDados->Visao()->clearSelection();
    lista.gridDados->Visao()->selectRow(0);
    lista.Lista.Locate({"ID_COTACAO"}, {2});
    exibidor->ResponderDialogo(framework::mrNo);
    lista.ExcluirClick();
    // The count covers the whole table, including quotation 1 outside the period: three rows after
    // No, two after Yes.
    EXPECT_EQ(banco.Inteiro("select count(*) from TB_COTACAO"), 3);
    exibidor->ResponderDialogo(framework::mrYes);
    lista.ExcluirClick();
    EXPECT_EQ(banco.Inteiro("select count(*) from TB_COTACAO"), 2);
    EXPECT_EQ(Codigos(lista), (QList<int>{3}));

    // Without rows nothing that needs one is offered.
    lista.edDataIni->DefinirData(hoje.addDays(-400));
    lista.edDataFim->DefinirData(hoje.addDays(-399));
    lista.AplicarPeriodo();
    EXPECT_TRUE(lista.Lista.IsEmpty());
    EXPECT_FALSE(lista.btnImprimirMapaPreco->isEnabled());
    EXPECT_FALSE(lista.btnDigitacao->isEnabled());
    EXPECT_FALSE(lista.cad_Editar->isEnabled());
    EXPECT_TRUE(lista.cad_Novo->isEnabled());
}

TEST_F(ManutencaoCotacaoTest, ANewQuotationIsShownSelectedEvenOutsideTheSearchText) {
    TfrmCotacaoManutencao lista(nullptr, banco.Definicao());
    lista.setAttribute(Qt::WA_DeleteOnClose, false);
    lista.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
    lista.resize(1300, 700);
    lista.show();
    // The search leaves only quotation 3. The new one will be called NOVA, which doesn't contain
    // this text.
    lista.edBusca->setText(QStringLiteral("HOJE"));
    lista.btBusca->click();
    EXPECT_EQ(Codigos(lista), (QList<int>{3}));
    lista.NovoClick();
    TfrmCotacaoCadastro* ficha = lista.Ficha();
    ASSERT_TRUE(ficha);
    // With the register tab open over the list, the typing command is off; it comes back once the
    // tab has saved and closed.
    EXPECT_FALSE(lista.btnDigitacao->isEnabled());
    ficha->DESCRICAO->setText(QStringLiteral("NOVA"));
    ficha->btItemNovoClick();
    EXPECT_TRUE(teste::Escolher(ficha->EditorItem()->SeletorProduto, 10));
    ficha->ConfirmarItem();
    lista.SalvarFicha();
    EXPECT_FALSE(lista.Ficha());
    // Codes 1 to 3 are taken, so the new quotation gets 4. Being current proves that the list
    // moved to it in spite of the search for HOJE.
    EXPECT_EQ(lista.CotacaoAtual(), 4);
    EXPECT_TRUE(lista.btnDigitacao->isEnabled());

    // Without the insert right the new quotation is not stored.
    TfrmCotacaoManutencao restrita(nullptr, banco.Definicao());
    restrita.setAttribute(Qt::WA_DeleteOnClose, false);
    // This window has the edit right alone, which refuses a new quotation but is enough to open
    // the typing tab below.
    restrita.Abrir({framework::TAcaoCadastroSimples::csEditar}, false);
    restrita.NovoClick();
    EXPECT_FALSE(restrita.Ficha());
    // The typing tab of the current quotation opens with the window's rights.
    restrita.Lista.Locate({"ID_COTACAO"}, {3});
    restrita.btnDigitacaoClick();
    ASSERT_TRUE(restrita.Digitacao());
    EXPECT_EQ(restrita.Digitacao()->Fornecedores.RecordCount(), 1);
}

// Quotation 3 gets a second product and a second supplier, and each supplier prices a different
// product. The grid is then two by two with prices on one diagonal only.
TEST_F(ManutencaoCotacaoTest, ThePivotListsProductsBySuppliers) {
    banco.Fornecedor(2, "CEREAIS LESTE");
    banco.ProdutoCotacao(11, "FEIJAO 1KG");
    banco.ProdutoNaCotacao(3, 11, "1");
    banco.FornecedorNaCotacao(3, 2);
    banco.Preco(3, 1, 10, "21.5");
    banco.Preco(3, 2, 11, "7.25");
    TfrmCotacaoDemonstrativo d(nullptr, banco.Definicao());
    d.Carregar(3);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Demonstrativo da cotação 3"));
    const QAbstractItemModel* m = d.gridDemonstrativo->model();
    ASSERT_EQ(m->rowCount(), 2);
    ASSERT_EQ(m->columnCount(), 2);
    EXPECT_EQ(m->headerData(0, Qt::Vertical).toString(), "ARROZ 5KG");
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "ATACADO NORTE");
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "CEREAIS LESTE");
    EXPECT_EQ(m->index(0, 0).data().toString(), "21,50");
    // CEREAIS LESTE has no price for ARROZ 5KG, and the missing price shows as 0,00 and not as a
    // blank cell.
    EXPECT_EQ(m->index(0, 1).data().toString(), "0,00");
    EXPECT_EQ(m->index(1, 1).data().toString(), "7,25");
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(d.gridDemonstrativo->isSortingEnabled());
}

}  // namespace
}  // namespace purchasing
