// The general order list tab offscreen at 1366x768 over the embedded database with a scripted
// message service: the opening filter, columns and formats, the filter panel's rules, the
// action states by situation and right, and each action through the built pieces.
#include "serviceorders/lists/ui/frm_os_geral_manutencao.h"

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "serviceorders/general/core/fechamento_os_geral.h"
#include "serviceorders/general/store/transacao_os_geral.h"
#include "serviceorders/general/testing/banco_os_geral_teste.h"
#include "serviceorders/general/ui/frm_os_geral_cadastro.h"
#include "serviceorders/general/ui/frm_os_geral_fechamento.h"
#include "serviceorders/general/ui/imprimir_os_geral.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace serviceorders {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;
namespace m = mensagens_lista_os_geral;

// Builds a timestamp text relative to today, so the seeded orders keep their distance from the
// opening period on any run date. With today as 2024-03-10, Dia(-2, "08:30") gives "2024-03-08
// 08:30".
QString Dia(int deslocamento, const char* hora = "10:00") {
    return QDate::currentDate().addDays(deslocamento).toString(Qt::ISODate) + QChar(' ') +
           QString::fromLatin1(hora);
}

// The embedded database with product 100 added, which the service and item rows of the tests refer
// to, and a short way to insert an order.
class BancoLista : public teste::BancoOSGeral {
public:
    BancoLista()
        : BancoOSGeral(testsupport::BancoTeste::Modo::Embarcado, framework::kDefinicaoConexao) {
        Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (100, 'PECA')");
    }
    // Every order has the same customer 5, attendant 2 and technician 3, so only number,
    // situation, dates and payment form tell them apart. Registration is at 10:00 and entry at
    // 08:30 of the same day; without the last argument the closing date is null.
    void Ordem(int id, const char* situacao, int dias, const char* aPrazo = "N",
               QVariant fechamento = {}) {
        Exec(
            "insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE, ID_USUARIO, ID_TECNICO, SITUACAO, "
            "APRAZO, DT_CADASTRO, DT_ENTRADA, DT_FECHAMENTO) values (?, 5, 2, 3, ?, ?, ?, ?, ?)",
            {id, QString::fromLatin1(situacao), QString::fromLatin1(aPrazo), Dia(dias),
             Dia(dias, "08:30"), fechamento});
    }
};

// Each test gets the five seeded orders and a session for user 2. Printing and receipt calls are
// recorded as text instead of opening previews, and dialogs are answered by the scripted message
// service.
class ListaOSGeralTabTest
    : public framework::teste::TesteComBanco<BancoLista, framework::ServicoMensagensTest> {
protected:
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        // Settings and layout go to the temporary folder, so a test neither reads nor changes
        // those of the machine it runs on.
        framework::UsarArquivoConfigINI(pasta_.filePath("config.ini"));
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta_.filePath("layout.ini"));
        framework::UsuarioSessao().SetCodigo(2);
        banco_->Limpar();
        // Orders 1 to 3 (open, closed, cancelled) entered within the last 30 days and show at
        // opening. Orders 4 and 5, from 40 and 50 days ago, appear only when the filter is
        // widened; order 5, closed 45 days ago, is also the one too old to reopen.
        banco_->Ordem(1, "A", -2);
        banco_->Ordem(2, "F", -3, "N", Dia(-1));
        banco_->Ordem(3, "C", -4, "S");
        banco_->Ordem(4, "A", -40);
        banco_->Ordem(5, "F", -50, "N", Dia(-45));
        banco_->Exec(
            "insert into TB_OSGERAL_SERVICO (ID_OSGERAL, ID_PRODUTO, QUANTIDADE, "
            "VL_UNITARIO, VL_TOTAL) values (1, 100, 1, 1234.5, 1234.5)");
        // DT_ENTREGA is left null: this undelivered object is what blocks the closing of order 1
        // and its receipt.
        banco_->Exec(
            "insert into TB_OSGERAL_OBJETO (ID_OSGERAL, ID_CLIENTE_OBJETO, PROBLEMA) "
            "values (1, 1, 'NAO LIGA')");
        // Recorded as "order/format" and "order/object", so a test can compare a single text.
        TfrmOSGeralManutencao::DefinirVisualizacoes(
            [this](int o, int f) { previa_ = QStringLiteral("%1/%2").arg(o).arg(f); },
            [this](int o, int b) { recibo_ = QStringLiteral("%1/%2").arg(o).arg(b); });
    }
    void TearDown() override {
        // The tab goes first, while the session and the message service still exist. The
        // replacements are then emptied because they are static and capture this fixture, which is
        // about to be destroyed.
        lista_.reset();
        TfrmOSGeralManutencao::DefinirVisualizacoes({}, {});
        framework::EncerrarUsuarioSessao();
        framework::ServicoMensagensTest::TearDown();
    }
    // Builds a new tab and destroys the one from an earlier call, so a reference kept from that
    // call must not be used afterwards.
    TfrmOSGeralManutencao& Abrir(
        TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        lista_ = std::make_unique<TfrmOSGeralManutencao>();
        // The unique_ptr owns the tab; deletion on close would destroy it a second time.
        lista_->setAttribute(Qt::WA_DeleteOnClose, false);
        lista_->Abrir(p, true);
        lista_->resize(1366, 768);
        lista_->show();
        QApplication::processEvents();
        return *lista_;
    }
    // The order numbers in the row order of the table, joined by commas, so content and sequence
    // are compared together.
    QString Codigos() const {
        QStringList v;
        const auto& t = lista_->Lista;
        for (int i = 0; i < t.RecordCount(); ++i)
            v << t.ValueAt(i, t.FieldIndex("ID_OSGERAL")).toString();
        return v.join(',');
    }
    // Selects an order as a user would. The second Locate restores the position in case the grid's
    // reload moved it, and the signal is emitted by hand so that whatever follows the focused row
    // runs too. A failed assertion returns from this helper only; the test itself goes on.
    void Focar(int ordem) {
        ASSERT_TRUE(lista_->Lista.Locate({"ID_OSGERAL"}, {ordem}));
        lista_->gridDados->Recarregar();
        ASSERT_TRUE(lista_->Lista.Locate({"ID_OSGERAL"}, {ordem}));
        lista_->AtualizarAcoes();
        emit lista_->gridDados->registroFocado(lista_->Lista.RecNo(), lista_->Lista.RecordCount());
    }
    // Empty when no dialog was shown, so a comparison fails cleanly instead of reading the last
    // item of an empty list.
    QString Ultima() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }

    QTemporaryDir pasta_;
    std::unique_ptr<TfrmOSGeralManutencao> lista_;
    QString previa_, recibo_;
};

TEST_F(ListaOSGeralTabTest, OpensOnTheLastThirtyDaysWithItsColumnsAndFormats) {
    TfrmOSGeralManutencao& l = Abrir();
    EXPECT_EQ(l.windowTitle(), QString::fromUtf8("Ordens de Serviço"));
    EXPECT_EQ(Codigos(), "1,2,3");
    EXPECT_TRUE(l.FiltroAplicado().UsarPeriodo);
    // Both ends count: from 29 days ago to today makes 30 days.
    EXPECT_EQ(l.edtDataInicial->Data(), QDate::currentDate().addDays(-29));
    EXPECT_EQ(l.edtDataFinal->Data(), QDate::currentDate());
    const platform::ui::TModeloTabelaMemoria& g = *l.gridDados->Modelo();
    QStringList titulos;
    for (int c = 0; c < g.columnCount(); ++c)
        titulos << g.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, QStringList({"ID", QString::fromUtf8("À vista"),
                                    QString::fromUtf8("Situação"), "Cadastro", "Entrada",
                                    "Fechada em", QString::fromUtf8("Razão Social"), "CNPJ / CPF",
                                    "Atendente", QString::fromUtf8("Técnico"), "Valor Total R$"}));
    // Column 1 is the opposite of APRAZO: "S" (order 3, row 2) reads as not paid at sight, and "N"
    // (order 1, row 0) as paid at sight.
    EXPECT_EQ(g.Texto(2, 1), QString::fromUtf8("Não")) << "APRAZO S";
    EXPECT_EQ(g.Texto(0, 1), "Sim");
    // Entry shows a two-digit year and the time; the closing date below shows a four-digit year
    // and no time.
    EXPECT_EQ(g.Texto(0, 4),
              QDate::currentDate().addDays(-2).toString("dd/MM/yy") + QStringLiteral(" 08:30"));
    EXPECT_EQ(g.Texto(0, 5), "") << "no closing date";
    EXPECT_EQ(g.Texto(1, 5), QDate::currentDate().addDays(-1).toString("dd/MM/yyyy"));
    // The single service of 1234.5 seeded for order 1, written with a point for thousands and a
    // comma for decimals.
    EXPECT_EQ(g.Texto(0, 10), "1.234,50");
    EXPECT_EQ(g.Texto(0, 2), "Aberto");
    // The colour of an open order is not fixed here; it only has to differ from those of closed
    // and cancelled orders, which are checked exactly.
    const QColor aberta = g.data(g.index(0, 0), Qt::ForegroundRole).value<QColor>();
    EXPECT_NE(aberta, QColor(0x17, 0x64, 0x47));
    EXPECT_NE(aberta, QColor(0xAB, 0x28, 0x36));
    EXPECT_EQ(g.data(g.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(0x17, 0x64, 0x47));
    EXPECT_EQ(g.data(g.index(2, 0), Qt::ForegroundRole).value<QColor>(), QColor(0xAB, 0x28, 0x36));
    EXPECT_TRUE(l.lbLegenda->text().contains("Abertas"));
    EXPECT_TRUE(l.lbLegenda->text().contains("Fechadas"));
    EXPECT_TRUE(l.lbLegenda->text().contains("Canceladas"));
    // The details of the first order.
    EXPECT_EQ(l.qryObjeto.RecordCount(), 1);
    EXPECT_EQ(l.qryObjeto.Value("PROBLEMA").toString(), "NAO LIGA");
}

TEST_F(ListaOSGeralTabTest, FilterPanelRules) {
    TfrmOSGeralManutencao& l = Abrir();
    // The cases run in sequence on one tab, and each changes only some editors, so it depends on
    // what the previous ones left there. Reordering or removing a case changes the meaning of
    // those after it.
    const struct {
        const char* nome;
        std::function<void()> preparar;
        QString mensagem;  // empty: applied
        const char* codigos;
    } casos[] = {
        {"number 0 and no period: the whole table",
         [&] {
             l.rbNumero->setChecked(true);
             l.edtNumeroOS->setText("0");
             l.chkPeriodo->setChecked(false);
         },
         {},
         "1,2,3,4,5"},
        {"a number", [&] { l.edtNumeroOS->setText("4"); }, {}, "4"},
        {"a customer name matching nobody",
         [&] {
             // A refused filter must leave the list as it was, hence the expected "4" from the
             // case before.
             l.rbCliente->setChecked(true);
             l.edtCliente->setEditText("NINGUEM");
         },
         m::kClienteNaoInformado, "4"},
        {"a customer", [&] { l.edtCliente->setEditText("CLIENTE LIVRE"); }, {}, "1,2,3,4,5"},
        {"date field cleared: no period",
         [&] {
             // The box is ticked but no date field is chosen, which counts as no period: the
             // orders of 40 and 50 days ago still appear.
             l.chkPeriodo->setChecked(true);
             l.cbCampoData->setCurrentIndex(-1);
         },
         {},
         "1,2,3,4,5"},
        {"start date missing",
         [&] {
             // The period is in force again from here on, so a missing date is now an error.
             l.cbCampoData->setCurrentIndex(0);
             l.edtDataInicial->Limpar();
         },
         m::kDataInicial, "1,2,3,4,5"},
        {"end date missing",
         [&] {
             // This start date of today also serves the next case, where an end date of yesterday
             // comes before it.
             l.edtDataInicial->DefinirData(QDate::currentDate());
             l.edtDataFinal->Limpar();
         },
         m::kDataFinal, "1,2,3,4,5"},
        {"dates reversed", [&] { l.edtDataFinal->DefinirData(QDate::currentDate().addDays(-1)); },
         m::kDataOrdem, "1,2,3,4,5"},
        {"closing period",
         [&] {
             // Index 2 filters by closing date. From 46 days ago to today it takes in order 2
             // (closed yesterday) and order 5 (45 days ago); orders 1, 3 and 4 have no closing
             // date and drop out.
             l.cbCampoData->setCurrentIndex(2);
             l.edtDataInicial->DefinirData(QDate::currentDate().addDays(-46));
             l.edtDataFinal->DefinirData(QDate::currentDate());
         },
         {},
         "2,5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        // A copy, taken before applying, to compare with the filter in force after a refusal.
        const TFiltroOSGeral antes = l.FiltroAplicado();
        try {
            l.AplicarFiltros();
            // Reached only when nothing was thrown, so a case that expects a message fails here. A
            // case that expects none fails in the catch instead, where its empty text is compared
            // with the message.
            EXPECT_TRUE(c.mensagem.isEmpty()) << "applied";
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
            EXPECT_EQ(l.FiltroAplicado().Ordem, antes.Ordem) << "the filter in force stays";
            EXPECT_EQ(l.FiltroAplicado().Cliente, antes.Cliente);
        }
        // Checked after both outcomes: the new rows when applied, the former ones when refused.
        EXPECT_EQ(Codigos(), QString::fromLatin1(c.codigos));
    }
    // Through the panel's Apply, a refusal is the warning "Filtros".
    l.rbCliente->setChecked(true);
    l.edtCliente->setEditText("NINGUEM");
    // AplicarFiltros lets the exception out to its caller, while the button turns the same refusal
    // into a dialog.
    l.btAplicarFiltros->click();
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, "Filtros");
    EXPECT_TRUE(Ultima().contains(m::kClienteNaoInformado));
}

TEST_F(ListaOSGeralTabTest, ActionStatesBySituationAndRight) {
    // Orders 1, 2 and 3 stand for open, closed and cancelled. With the insert and delete rights
    // but not edit, an open order can only be cancelled; with insert alone, a closed one cannot be
    // reopened.
    const struct {
        TPermissoesCadastroSimples permissoes;
        int ordem;
        bool editar, cancelar, fechar, exportar, retornar;
    } casos[] = {
        {TPermissoesCadastroSimples::Todas(), 1, true, true, true, true, false},
        {TPermissoesCadastroSimples::Todas(), 2, false, false, false, false, true},
        {TPermissoesCadastroSimples::Todas(), 3, false, false, false, false, false},
        {{TAcaoCadastroSimples::csIncluir, TAcaoCadastroSimples::csExcluir},
         1,
         false,
         true,
         false,
         false,
         false},
        {{TAcaoCadastroSimples::csIncluir}, 2, false, false, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ordem);
        TfrmOSGeralManutencao& l = Abrir(c.permissoes);
        Focar(c.ordem);
        EXPECT_EQ(l.cad_Editar->isEnabled(), c.editar);
        EXPECT_EQ(l.cad_Excluir->isEnabled(), c.cancelar);
        EXPECT_EQ(l.cad_fecharOS->isEnabled(), c.fechar);
        EXPECT_EQ(l.cad_Exportar_NF->isEnabled(), c.exportar);
        EXPECT_EQ(l.cad_RetornaOS->isEnabled(), c.retornar);
        // Expected in every case, since printing depends on neither the situation nor a right.
        EXPECT_TRUE(l.cad_imprimir->isEnabled());
        EXPECT_EQ(l.cad_Excluir->text(), "Cancelar OS");
    }
    // A handler called directly without its right does nothing.
    TfrmOSGeralManutencao& l = Abrir({TAcaoCadastroSimples::csEditar});
    // Order 1 is open, so its situation allows cancellation and only the missing rights can stop
    // the two calls below.
    Focar(1);
    l.cad_NovoExecute();
    EXPECT_EQ(l.Ficha(), nullptr);
    // With Yes already scripted, a question asked by mistake would go on to cancel the order, and
    // the situation read below would show it.
    janelas_->ResponderDialogo(framework::mrYes);
    l.cad_ExcluirExecute();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << "no question without the delete right";
    EXPECT_EQ(banco_->Scalar("select SITUACAO from TB_OSGERAL where ID_OSGERAL = 1").toString(),
              "A");
}

TEST_F(ListaOSGeralTabTest, EachActionThroughTheBuiltPieces) {
    TfrmOSGeralManutencao& l = Abrir();
    // Cancellation: the question with the user's name, No by default.
    Focar(1);
    // No answer is scripted, so the question gets its default of No and order 1 stays open for the
    // steps that follow.
    l.cad_ExcluirExecute();
    EXPECT_EQ(Ultima(), m::kCancelar.arg("U2"));
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, "Cancelamento");
    EXPECT_EQ(janelas_->Respostas.last(), framework::mrNo);
    // Closing refused before its dialog: an object not delivered.
    try {
        // The call must throw; reaching the next line is a failure.
        l.cad_fecharOSClick();
        ADD_FAILURE();
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_fechamento_os_geral::kObjetoPendente);
    }
    EXPECT_EQ(l.Fechamento(), nullptr);
    // The receipt of an undelivered object is refused.
    EXPECT_THROW(l.cad_reciboClick(), framework::EInvalidOpException);
    EXPECT_FALSE(l.cad_recibo->isEnabled());
    banco_->Exec("update TB_OSGERAL_OBJETO set DT_ENTREGA = current_timestamp");
    l.RecarregarLista();
    // Moving to another order and back makes the focus on order 1 a real change, so its objects
    // are shown with the delivery date just written.
    Focar(2);
    Focar(1);
    EXPECT_TRUE(l.cad_recibo->isEnabled());
    l.cad_reciboClick();
    EXPECT_EQ(recibo_, "1/1");
    l.cad_fecharOSClick();
    ASSERT_NE(l.Fechamento(), nullptr) << "the closing dialog";
    EXPECT_FALSE(l.cad_imprimir->isEnabled()) << "one embedded tab at a time";
    // Called directly although the command is disabled: the handler's own test for an embedded tab
    // must stop it.
    l.cad_imprimirClick();
    EXPECT_EQ(l.SeletorImpressao(), nullptr);
    l.Fechamento()->btCancela->click();
    QApplication::processEvents();
    EXPECT_EQ(l.Fechamento(), nullptr);

    // Printing: the dialog with its title, then the preview of the chosen format.
    l.cad_imprimirClick();
    ASSERT_NE(l.SeletorImpressao(), nullptr);
    EXPECT_EQ(l.SeletorImpressao()->lbDescTela->text(),
              QString::fromUtf8("Ordem de serviço 000001"));
    // Index 1 corresponds to format 1 here, so the replacement records "1/1": order 1, format 1.
    l.SeletorImpressao()->cbFormato->setCurrentIndex(1);
    l.SeletorImpressao()->btVisualizar->click();
    QApplication::processEvents();
    EXPECT_EQ(previa_, "1/1");
    EXPECT_EQ(l.SeletorImpressao(), nullptr);

    // Reopening refused by its rule shows the reason (closed 45 days ago).
    l.chkPeriodo->setChecked(false);
    // Without the period, order 5 comes into the list; it entered 50 days ago.
    l.AplicarFiltros();
    Focar(5);
    // The command looks only at the situation and the right. The age of the closing is tested when
    // the handler runs.
    ASSERT_TRUE(l.cad_RetornaOS->isEnabled());
    const int antes = janelas_->Dialogos.size();
    l.cad_RetornaOSClick();
    // Exactly one more dialog: the refusal itself. The confirmation question was never reached.
    ASSERT_EQ(janelas_->Dialogos.size(), antes + 1);
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, "Retornar OS");
    EXPECT_EQ(banco_->Scalar("select SITUACAO from TB_OSGERAL where ID_OSGERAL = 5").toString(),
              "F");

    // New: the editor embedded; its save reloads the list positioned on the new number.
    l.cad_NovoExecute();
    TfrmOSGeralCadastro* f = l.Ficha();
    ASSERT_NE(f, nullptr);
    f->Cabecalho.SetValue("ID_CLIENTE", 5);
    f->Cabecalho.SetValue("ID_TECNICO", 3);
    f->btConfirma->click();
    QApplication::processEvents();
    EXPECT_EQ(l.Ficha(), nullptr);
    // The five seeded orders make the new one number 6, and the list must be standing on it after
    // the reload.
    EXPECT_EQ(l.OrdemSelecionada(), 6);
    EXPECT_TRUE(Codigos().endsWith(",6"));
    // Edit of the open order, cancelled.
    l.cad_EditarExecute();
    ASSERT_NE(l.Ficha(), nullptr);
    EXPECT_EQ(l.Ficha()->Original().Codigo, 6);
    l.Ficha()->btCancela->click();
    QApplication::processEvents();
    EXPECT_EQ(l.Ficha(), nullptr);
    // Reports and commission tabs open under the right of "btnOrdemServicos".
    banco_->Exec(
        "update or insert into TBUSUARIODIREITO (USD_IDUSUARIO, USD_MENU, USD_ATIVO) "
        "values (2, 'btnOrdemServicos', 'S') matching (USD_IDUSUARIO, USD_MENU)");
    framework::UsuarioSessao().SetCodigo(2);
    for (QAction* a : {l.cad_relatorio, l.cad_relatorio_itens, l.cad_relatorio_objetos,
                       l.dxBarButton5, l.cad_comissao_itens, l.dxBarButton3}) {
        // Counts the report tabs open at that moment. Those from earlier commands are still open,
        // so each command is judged by the difference of one and not by the total.
        const auto abas = [] {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                n += qobject_cast<framework::TfrmBasicaRelatorioAba*>(w) ? 1 : 0;
            return n;
        };
        const int antes = abas();
        a->trigger();
        QApplication::processEvents();
        EXPECT_EQ(abas(), antes + 1) << a->text().toStdString();
    }
    // Collected first and deleted afterwards, so the walk over the top-level widgets is not
    // disturbed. A QPointer turns null if its widget is destroyed along with another, and deleting
    // null does nothing.
    QList<QPointer<QWidget>> relatorios;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<framework::TfrmBasicaRelatorioAba*>(w))
            relatorios << w;
    for (const QPointer<QWidget>& w : relatorios)
        delete w.data();
    banco_->Exec("delete from TBUSUARIODIREITO where USD_IDUSUARIO = 2");
    framework::UsuarioSessao().SetCodigo(2);
    // Cancellation on Yes.
    janelas_->ResponderDialogo(framework::mrYes);
    // The new order 6 is still selected; the edit cancelled above left the list alone.
    l.cad_ExcluirExecute();
    EXPECT_EQ(banco_->Scalar("select SITUACAO from TB_OSGERAL where ID_OSGERAL = 6").toString(),
              "C");
}

// An export or a reopening whose commit outcome is unknown disables its command for every
// order without reloading the list; a save whose reload fails warns "Ordem gravada".
TEST_F(ListaOSGeralTabTest, LostCommitsDisableTheirCommandAndAFailedReloadWarns) {
    // A second open order and a second closed one, to show that a lost commit blocks the command
    // beyond the order it happened on.
    banco_->Ordem(6, "A", -1);
    banco_->Ordem(7, "F", -2, "N", Dia(-1));
    TfrmOSGeralManutencao& l = Abrir();
    const QString antes = Codigos();
    // What the export needs to reach its commit: the company's series and a taxed product.
    banco_->Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NFSERIE, "
        "EMP_VENDESEMESTOQUE) values (1, 'LOJA', '1', 'S') matching (EMP_IDEMPRESA)");
    banco_->Exec(
        "update or insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA) values "
        "('000001', 'REGRA', '2020-01-01') matching (CCLASSTRIB)");
    banco_->Exec(
        "update TBPRODUTO set PROD_IDSITTRIBUTARIA = 'T', PROD_ICMS = 18, PROD_IDUNIDADE = "
        "'UN', CCLASSTRIB = '000001', PROD_QTENTRADAS = 100 where PROD_IDPRODUTO = 100");
    banco_->Exec(
        "insert into TB_OSGERAL_ITEM (ID_OSGERAL, ID_PRODUTO, QUANTIDADE, VL_UNITARIO, "
        "VL_TOTAL) values (1, 100, 1, 10, 10)");
    // Throws a lost connection marked as happening during the commit, which is what makes the
    // outcome unknown. It stays installed for both the export and the reopening, until it is
    // emptied below.
    DefinirAntesDeConfirmarOSGeral([] {
        platform::db::ConnectionLostError e(QStringLiteral("link lost"));
        e.SetDuringCommit(true);
        throw e;
    });
    janelas_->ResponderDialogo(framework::mrYes);
    Focar(1);
    ASSERT_TRUE(l.cad_Exportar_NF->isEnabled());
    l.cad_Exportar_NFClick();
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, "Exportação");
    EXPECT_TRUE(Ultima().startsWith("Não foi possível confirmar a exportação."))
        << Ultima().toStdString();
    EXPECT_FALSE(l.cad_Exportar_NF->isEnabled());
    EXPECT_EQ(Codigos(), antes) << "no reload after an unknown outcome";
    Focar(6);
    EXPECT_FALSE(l.cad_Exportar_NF->isEnabled()) << "nor for any other open order";
    const int dialogos = janelas_->Dialogos.size();
    // The count must stay the same: neither the question nor another warning may appear.
    l.cad_Exportar_NFClick();
    EXPECT_EQ(janelas_->Dialogos.size(), dialogos) << "a direct call does nothing either";

    janelas_->ResponderDialogo(framework::mrYes);
    // Order 2 was closed yesterday, recently enough to pass the reopening rule and get as far as
    // the commit.
    Focar(2);
    ASSERT_TRUE(l.cad_RetornaOS->isEnabled());
    l.cad_RetornaOSClick();
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, "Retornar OS");
    EXPECT_FALSE(l.cad_RetornaOS->isEnabled());
    EXPECT_EQ(Codigos(), antes);
    Focar(7);
    EXPECT_FALSE(l.cad_RetornaOS->isEnabled());
    // Emptied before the editor is used, so that the save below can commit.
    DefinirAntesDeConfirmarOSGeral({});
    // Nothing was in fact reopened in the database, although the tab could not know that.
    EXPECT_EQ(banco_->Scalar("select SITUACAO from TB_OSGERAL where ID_OSGERAL = 2").toString(),
              "F");

    // Saving the new order also gives order 3 services whose total the list cannot hold,
    // so the save commits and its reload fails.
    banco_->Exec(
        "create trigger TESTE_FALHA_RELEITURA for TB_OSGERAL after insert as begin if "
        "(new.ID_OSGERAL > 7) then begin insert into TB_OSGERAL_SERVICO (ID_OSGERAL, "
        "ID_PRODUTO, QUANTIDADE, VL_UNITARIO, VL_TOTAL) values (3, 100, 1, 1, "
        "900000000000000); insert into TB_OSGERAL_ITEM (ID_OSGERAL, ID_PRODUTO, QUANTIDADE, "
        "VL_UNITARIO, VL_TOTAL) values (3, 100, 1, 1, 900000000000000); end end");
    // Drops the trigger when the test ends, including when an ASSERT returns early, so that it
    // cannot make later inserts fail.
    struct Remover {
        teste::BancoOSGeral& b;
        ~Remover() { b.Exec("drop trigger TESTE_FALHA_RELEITURA"); }
    } remover{*banco_};
    // Seven orders exist, so the new one is number 8, above the limit of 7 in the trigger's
    // condition.
    l.cad_NovoExecute();
    TfrmOSGeralCadastro* f = l.Ficha();
    ASSERT_NE(f, nullptr);
    f->Cabecalho.SetValue("ID_CLIENTE", 5);
    f->Cabecalho.SetValue("ID_TECNICO", 3);
    f->btConfirma->click();
    QApplication::processEvents();
    // The editor closes even though the reload failed, since the order was saved; left open, it
    // would invite a second save.
    EXPECT_EQ(l.Ficha(), nullptr);
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, "Ordem gravada");
    EXPECT_TRUE(Ultima().startsWith(m::kAtualizeOrdem)) << Ultima().toStdString();
    EXPECT_GT(Ultima().size(), m::kAtualizeOrdem.size()) << "the database's reason follows";
    // Five orders from SetUp, two from this test and the one just saved: the failed reload did not
    // undo the save.
    EXPECT_EQ(banco_->Scalar("select count(*) from TB_OSGERAL").toInt(), 8);
}

}  // namespace
}  // namespace serviceorders
