// The workshop order list offscreen at 1366x768 over a real database with a scripted message
// service: the default 30 days of entries, the filters and their messages as a table (a plate
// typed with "-" included), clearing without re-querying, columns, colours and formats, the
// actions by situation and rights, the editor for new, open and closed orders with the reload
// after a save, the export's three outcomes, the print tab and its preview, and deletion.
#include "serviceorders/lists/ui/frm_ordem_servico_manutencao.h"

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "registrations/registries/ui/editores_registro.h"
#include "serviceorders/general/store/transacao_os_geral.h"
#include "serviceorders/workshop/testing/banco_ficha_os_mecanica_teste.h"
#include "serviceorders/workshop/ui/frm_ordem_servico_cadastro.h"
#include "serviceorders/workshop/ui/frm_ordem_servico_impressao.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace serviceorders {
namespace {

namespace msg = mensagens_manutencao_os_mecanica;
using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;

// Dates are counted from today, so the orders fall on the same side of the 30-day period whatever
// day the tests run. With today at 2024-03-01, Momento(-1, "15:30:00") gives "2024-02-29
// 15:30:00".
QString Momento(int dias, const char* hora = "10:00:00") {
    return QDate::currentDate().addDays(dias).toString(Qt::ISODate) + QLatin1Char(' ') +
           QLatin1String(hora);
}

// The constructor makes the changes the suite needs once (company, tax rule, product, customer
// document), while Recriar rebuilds the orders and is called again before each test, since tests
// edit, export and delete them.
class BancoLista : public teste::BancoFichaOSMecanica {
public:
    BancoLista() {
        Exec("update TBEMPRESA set EMP_RAZAOSOCIAL = 'LOJA', EMP_NFSERIE = '1'");
        Exec(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA) values "
            "('000001', 'REGRA', '2020-01-01')");
        Exec("update TBPRODUTO set CCLASSTRIB = '000001', PROD_ICMS = 18");
        // The eleven digits are stored without punctuation; the first test expects the grid to
        // show them as 529.982.247-25.
        Exec("update TBCLIENTE set CLI_CNPJCPF = '52998224725' where CLI_IDCLIENTE = 5");
        Recriar();
    }
    // number, situation, customer, entry (days from today), closing, requisition, plate, goods
    void Recriar() {
        // The database refuses to delete a closed order, so the orders go back to "A" first.
        // Without this step the delete below would fail on order 2, or on an order that a test
        // closed by exporting it.
        Exec("update TB_ORDEMSERVICO set FL_SITUACAO = 'A'");
        Exec("delete from TB_ORDEMSERVICO");
        // Notes left by an export in an earlier test are cleared too, items before their headers.
        Exec("delete from TBNFSAIDAITEM");
        Exec("delete from TBNFSAIDA");
        // The six orders cover the cases between them: 1 and 6 are open, 2 is closed, 4 and 5 have
        // the other two coloured situations. Order 3 is 45 days old, so the default period misses
        // it, and order 5 sits at midnight of the first day of that period, so it tests the lower
        // edge. Order 6 has no goods, and the export test uses it for the error outcome.
        Ordem(1, "A", 5, Momento(0), {}, "R1", "ABC1234", true);
        Ordem(2, "F", 5, Momento(-2), Momento(-1, "15:30:00"), "R2", "XYZ9A87", true);
        Ordem(3, "A", 6, Momento(-45), {}, "R3", "ABC1234", true);
        Ordem(4, "E", 6, Momento(-1), {}, "R4", "ABC1234", false);
        Ordem(5, "C", 6, Momento(-29, "00:00:00"), {}, "R5", "ABC1234", false);
        Ordem(6, "A", 5, Momento(0), {}, "R6", "ABC1234", false);
    }
    // Inserts the order as open, adds its car, goods and service rows, and sets the wanted
    // situation only at the end, so the dependent rows are written while the order is still open.
    // The entry moment also serves as the registration date, and an empty closing text is stored
    // as null rather than as an empty string.
    void Ordem(int n, const char* situacao, int cliente, const QString& entrada,
               const QString& fechamento, const char* requisicao, const char* placa, bool goods) {
        Exec(
            "insert into TB_ORDEMSERVICO (ID_ORDEMSERVICO, FL_SITUACAO, REQUISICAO, ID_CLIENTE, "
            "DT_ENTRADA, DT_CADASTRO, DT_FECHAMENTO) values (?, 'A', ?, ?, ?, ?, ?)",
            {n, QString::fromLatin1(requisicao), cliente, entrada, entrada,
             fechamento.isEmpty() ? QVariant() : QVariant(fechamento)});
        Exec("insert into TB_OS_CARRO (ID_ORDEMSERVICO, PLACA) values (?, ?)",
             {n, QString::fromLatin1(placa)});
        // Goods are optional but the service of 80 is always added. An order with goods therefore
        // totals 1234.5 + 80 = 1314.5, and one without them totals 80.
        if (goods)
            Exec(
                "insert into TB_OSITEM (ID_ORDEMSERVICO, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, "
                "VL_UNITARIO) values (?, 10, 'UN', 1, 1234.5)",
                {n});
        Exec(
            "insert into TB_OSSERVICO (ID_ORDEMSERVICO, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, "
            "VL_UNITARIO) values (?, 12, 'HR', 1, 80)",
            {n});
        Exec("update TB_ORDEMSERVICO set FL_SITUACAO = ? where ID_ORDEMSERVICO = ?",
             {QString::fromLatin1(situacao), n});
    }
};

// The database is shared by the whole suite, while the window, the settings folder and the
// recorded previews belong to one test. Dialogs don't wait for a user: they are recorded in
// janelas_->Dialogos, and a test scripts an answer with ResponderDialogo before the action that
// asks.
class ListaOSMecanicaTest
    : public framework::teste::TesteComBanco<BancoLista, framework::ServicoMensagensTest> {
protected:
    static void SetUpTestSuite() {
        // The base set-up has to run first, because the next line already reads the parameters of
        // banco_.
        TesteComBanco::SetUpTestSuite();
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_->Params());
    }
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        // Settings go to a temporary folder. GoogleTest builds a new fixture object for each test,
        // so what one test stores there doesn't reach the next.
        framework::UsarArquivoConfigINI(pasta_.path() + "/config.ini");
        banco_->Recriar();
        // The preview is replaced by a recorder, so printing opens no preview tab. The lambda
        // holds this fixture's pointer inside a static hook, which is why TearDown must remove it
        // before the object goes away.
        TfrmOrdemServicoManutencao::DefinirPrevia([this](int c, TFormatoImpressaoOrdemServico f) {
            previas_.append({c, int(f)});
        });
    }
    // The hooks and the connection definition outlive a single test, so they are put back here
    // even when an assertion ended the test early. The window is destroyed before the base
    // tear-down runs.
    void TearDown() override {
        DefinirAntesDeConfirmarOSGeral({});
        lista_.reset();
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_->Params());
        TfrmOrdemServicoManutencao::DefinirPrevia({});
        framework::ServicoMensagensTest::TearDown();
    }
    // Opens a new window with the given rights, and with exporting allowed. The previous window is
    // destroyed first, so a reference returned by an earlier call must not be used after another
    // call.
    TfrmOrdemServicoManutencao& Abrir(
        TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        lista_.reset();
        lista_ = std::make_unique<TfrmOrdemServicoManutencao>(nullptr, banco_->Definicao());
        // The unique_ptr owns the window. If Qt also deleted it on close, it would be freed twice.
        lista_->setAttribute(Qt::WA_DeleteOnClose, false);
        lista_->Abrir(p, true);
        lista_->resize(1366, 768);
        lista_->show();
        return *lista_;
    }
    // Reads the rows the form holds in memory, not the database, so a test can tell whether the
    // list was queried again. The numbers are sorted to make the comparison independent of the
    // list's order; an empty list gives an empty text.
    QString Numeros() {
        QList<int> n;
        for (int i = 0; i < lista_->Lista.RecordCount(); ++i)
            n << lista_->Lista.ValueAt(i, lista_->Lista.FieldIndex("ID_ORDEMSERVICO")).toInt();
        std::sort(n.begin(), n.end());
        QStringList t;
        for (int i : n)
            t << QString::number(i);
        return t.join(',');
    }
    // Moves the list to an order, then refreshes the grid and the actions explicitly, so the
    // checks that follow see the state for that order. ASSERT_TRUE leaves only this helper: when
    // the order isn't in the list, the test is marked as failed but its next lines still run.
    void Focar(int n) {
        ASSERT_TRUE(lista_->Lista.Locate({"ID_ORDEMSERVICO"}, {n}));
        lista_->gridDados->Recarregar();
        lista_->AtualizarAcoes();
    }
    // Joins title and message so that one comparison checks both, as in "Filtros | Placa não
    // informada."
    QStringList Dialogos() const {
        QStringList d;
        for (const framework::TPedidoDialogo& p : janelas_->Dialogos)
            d << p.Titulo + QStringLiteral(" | ") + p.Mensagem;
        return d;
    }
    // Asks the database directly, whatever the list shows. A deleted order gives an empty text,
    // which the deletion test relies on.
    QString Situacao(int n) {
        return banco_
            ->Scalar("select FL_SITUACAO from TB_ORDEMSERVICO where ID_ORDEMSERVICO = ?", {n})
            .toString();
    }

    QTemporaryDir pasta_;
    std::unique_ptr<TfrmOrdemServicoManutencao> lista_;
    // Order number and print format of each preview requested, in the order they came.
    QList<QPair<int, int>> previas_;
};

TEST_F(ListaOSMecanicaTest, TheDefaultListColumnsColoursAndFormats) {
    TfrmOrdemServicoManutencao& l = Abrir();
    EXPECT_EQ(l.windowTitle(), "Ordens de Serviço Mecânica");
    // Entries of the last 30 days, today included.
    EXPECT_EQ(Numeros(), "1,2,4,5,6");
    EXPECT_TRUE(l.rbtData->isChecked());
    EXPECT_EQ(l.edtDataTipo->currentText(), "Entrada");
    // Both ends count, so going back 29 days makes a period of 30 days. Order 5, entered at
    // 00:00:00 of that first day, is in the list.
    EXPECT_EQ(l.edtDataInicial->Data(), QDate::currentDate().addDays(-29));
    EXPECT_EQ(l.edtDataFinal->Data(), QDate::currentDate());
    EXPECT_FALSE(l.edtNumeroOS->isEnabled());
    EXPECT_TRUE(l.edtDataInicial->isEnabled());

    platform::ui::TModeloTabelaMemoria* m = l.gridDados->Modelo();
    QStringList colunas;
    for (int c = 0; c < m->columnCount(); ++c)
        colunas << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(colunas, QStringList({"Número", "Situação", "Requisição", "Cliente", "CNPJ / CPF",
                                    "Total", "Endereço", "Entrada", "Cadastro", "Entrega",
                                    "Fechamento", "Placa", "Veículo"}));
    // Finds a row by the number as displayed, padded to six digits: order 1 is looked up as
    // "000001". The result is -1 when no row matches.
    const auto linha = [&](int n) {
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->Texto(r, 0) == QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')))
                return r;
        return -1;
    };
    const int r1 = linha(1);
    ASSERT_GE(r1, 0);
    EXPECT_EQ(m->Texto(r1, 4), "529.982.247-25");
    // Goods of 1234.5 plus the service of 80, in Brazilian format.
    EXPECT_EQ(m->Texto(r1, 5), "1.314,50");
    EXPECT_EQ(m->Texto(r1, 12), "FIAT UNO PRATA 2010/");
    // The address is hidden until the user shows it from the header's "Colunas" menu.
    EXPECT_FALSE(l.gridDados->ColunaVisivel(6));
    EXPECT_TRUE(l.gridDados->ColunaVisivel(5));
    {
        QMenu menu;
        l.gridDados->PreencherMenuCabecalho(menu, 0);
        QMenu* colunasMenu = nullptr;
        for (QAction* a : menu.actions())
            if (a->menu() && a->text() == "Colunas")
                colunasMenu = a->menu();
        ASSERT_NE(colunasMenu, nullptr);
        // The submenu follows the order of the columns, so position 6 is the address, as in the
        // grid. value() gives a null pointer when the position doesn't exist, which lets the next
        // assertion fail cleanly instead of crashing.
        QAction* endereco = colunasMenu->actions().value(6);
        ASSERT_NE(endereco, nullptr);
        EXPECT_EQ(endereco->text(), "Endereço");
        EXPECT_FALSE(endereco->isChecked());
        endereco->trigger();
    }
    EXPECT_TRUE(l.gridDados->ColunaVisivel(6));
    EXPECT_EQ(m->Texto(linha(2), 1), "Fechada");
    const auto cor = [&](int n) {
        return m->data(m->index(linha(n), 0), Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(cor(4), QColor(0, 0, 128));
    EXPECT_EQ(cor(2), QColor(0, 128, 0));
    EXPECT_EQ(cor(5), QColor(Qt::red));
    // An open order has no colour of its own to compare with, so the test only rules out the
    // cancelled and closed ones.
    EXPECT_NE(cor(1), QColor(Qt::red));
    EXPECT_NE(cor(1), QColor(0, 128, 0));
    EXPECT_EQ(l.btnImprimir->statusTip(), "Prepara a impressão da ordem de serviço selecionada.");
    EXPECT_EQ(l.cad_Exportar_NF->text(), "Exportar para Nota de Saída");
}

TEST_F(ListaOSMecanicaTest, FiltersAndTheirMessages) {
    TfrmOrdemServicoManutencao& l = Abrir();
    // Each case sets the filter editors and then the apply button is clicked. An empty mensagem
    // means the filter is accepted and lista holds the expected numbers; otherwise the message is
    // expected and the list must stay as it was. The cases share one window and run in order, so
    // editors that a case doesn't touch keep their earlier values. Finding order 3 by number also
    // shows that this criterion ignores the period, as that order is 45 days old.
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        const char* lista;  // empty: refused, the list kept
        QString mensagem;
    } casos[] = {
        {"number 0", [&] { l.rbtNumeroOS->setChecked(true), l.edtNumeroOS->setValue(0); }, "",
         msg::kNumeroNaoInformado},
        {"number", [&] { l.rbtNumeroOS->setChecked(true), l.edtNumeroOS->setValue(3); }, "3", {}},
        {"requisition empty",
         [&] { l.rbtNumeroRequisicao->setChecked(true), l.edtNumeroRequisicao->clear(); }, "",
         msg::kRequisicaoNaoInformada},
        {"requisition",
         [&] { l.rbtNumeroRequisicao->setChecked(true), l.edtNumeroRequisicao->setText("R3"); },
         "3",
         {}},
        {"plate empty", [&] { l.rbtPlacaCarro->setChecked(true), l.edtPlacaCarro->setText(" "); },
         "", msg::kPlacaNaoInformada},
        {"plate with hyphen",
         [&] { l.rbtPlacaCarro->setChecked(true), l.edtPlacaCarro->setText("XYZ-9A87"); },
         "2",
         {}},
        {"customer empty", [&] { l.rbtCliente->setChecked(true), l.edtCliente->Selecionar({}); },
         "", msg::kClienteNaoInformado},
        {"customer",
         [&] { l.rbtCliente->setChecked(true), l.edtCliente->Selecionar(5); },
         "1,2,6",
         {}},
        {"closing day",
         [&] {
             l.rbtData->setChecked(true);
             // Position 3 selects the closing date. Order 2 was closed yesterday at 15:30, so a
             // period that starts and ends yesterday must reach to the end of its last day to find
             // it.
             l.edtDataTipo->setCurrentIndex(3);
             l.edtDataInicial->DefinirData(QDate::currentDate().addDays(-1));
             l.edtDataFinal->DefinirData(QDate::currentDate().addDays(-1));
         },
         "2",
         {}},
        {"inverted period",
         [&] {
             l.rbtData->setChecked(true);
             l.edtDataInicial->DefinirData(QDate::currentDate());
             l.edtDataFinal->DefinirData(QDate::currentDate().addDays(-1));
         },
         "", msg::kPeriodoInvalido},
        {"empty date",
         [&] {
             l.rbtData->setChecked(true);
             // Only the first date is emptied; the last one still holds yesterday from the case
             // before. One missing end is enough to refuse the period.
             l.edtDataInicial->Limpar();
         },
         "", msg::kPeriodoInvalido},
    };
    for (const Caso& c : casos) {
        // A refused filter must leave these same numbers in the list, so they are taken before the
        // editors change.
        const QString antes = Numeros();
        janelas_->Dialogos.clear();
        c.preparar();
        l.btAplicarFiltros->click();
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(janelas_->Dialogos.isEmpty())
                << c.nome << Dialogos().join("\n").toStdString();
            EXPECT_EQ(Numeros(), QString::fromLatin1(c.lista)) << c.nome;
        } else {
            EXPECT_EQ(Dialogos(), QStringList({"Filtros | " + c.mensagem})) << c.nome;
            EXPECT_EQ(Numeros(), antes) << c.nome;
        }
    }
    // Clearing puts the editors back to the last 30 days of entries without querying.
    l.rbtCliente->setChecked(true);
    l.edtCliente->Selecionar(6);
    l.btAplicarFiltros->click();
    const QString aplicada = Numeros();
    EXPECT_EQ(aplicada, "3,4,5");
    // Removes a listed order behind the form's back. If clearing the filters queried again, 5
    // would vanish from the list and the comparison below would fail.
    banco_->Exec("delete from TB_ORDEMSERVICO where ID_ORDEMSERVICO = 5");
    l.btLimparFiltros->click();
    EXPECT_TRUE(l.rbtData->isChecked());
    EXPECT_EQ(l.edtCliente->CodigoInteiro(), 0);
    EXPECT_EQ(l.edtDataTipo->currentText(), "Entrada");
    EXPECT_EQ(l.edtDataInicial->Data(), QDate::currentDate().addDays(-29));
    EXPECT_EQ(Numeros(), aplicada);
    // The editors are reset but the applied filter is still customer 6, the one that matches the
    // rows on screen.
    EXPECT_EQ(l.Filtro().Cliente, 6);
}

TEST_F(ListaOSMecanicaTest, ActionsTheEditorAndTheReloadAfterSaving) {
    TfrmOrdemServicoManutencao& l = Abrir();
    Focar(2);
    EXPECT_FALSE(l.cad_Exportar_NF->isEnabled());
    EXPECT_TRUE(l.btnImprimir->isEnabled());
    EXPECT_TRUE(l.cad_Editar->isEnabled());
    Focar(1);
    EXPECT_TRUE(l.cad_Exportar_NF->isEnabled());

    // A closed order opens read-only; closing the editor forgets it.
    Focar(2);
    l.EditarClick();
    ASSERT_NE(l.Ficha(), nullptr);
    EXPECT_TRUE(l.Ficha()->Consulta());
    // The handler is called while the read-only editor is open. Had it opened a new order in its
    // place, Consulta() would no longer be true.
    l.NovoClick();  // one editor at a time
    EXPECT_TRUE(l.Ficha()->Consulta());
    l.Ficha()->btCancela->click();
    EXPECT_EQ(l.Ficha(), nullptr);

    // Edit an open order and save: the list is read again, on the number.
    Focar(6);
    l.EditarClick();
    ASSERT_NE(l.Ficha(), nullptr);
    EXPECT_EQ(l.Ficha()->lbDescTela->text(), "Editar ordem de serviço");
    l.Ficha()->REQUISICAO->setText("NOVA");
    l.Ficha()->btConfirma->click();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << Dialogos().join("\n").toStdString();
    EXPECT_EQ(l.Ficha(), nullptr);
    // The reload after the save returns to the edited order, and the new requisition is read from
    // the reloaded row.
    EXPECT_EQ(l.OrdemAtual(), 6);
    EXPECT_EQ(l.Lista.Value("REQUISICAO").toString(), "NOVA");

    // A new order; the reload after the save fails: "Ordem gravada".
    l.NovoClick();
    ASSERT_NE(l.Ficha(), nullptr);
    EXPECT_EQ(l.Ficha()->lbDescTela->text(), "Nova ordem de serviço");
    l.Ficha()->REQUISICAO->setText("R9");
    // The customer is written straight into the header's row in memory, without going through the
    // lookup on the screen.
    l.Ficha()->Cabecalho.Edit();
    l.Ficha()->Cabecalho.SetValue("ID_CLIENTE", 5);
    l.Ficha()->Cabecalho.Post();
    l.Ficha()->PLACA->setText("ABC1234");
    // A copy of the good parameters that points to a database file that doesn't exist, so a
    // connection opened with it fails.
    platform::db::ConnectionParams perdido = banco_->Params();
    perdido.database = pasta_.path() + "/inexistente.fdb";
    // The hook runs just before the save is confirmed. The save already has its connection and
    // completes, but the reload that follows finds the broken definition. That separates "saved,
    // but the list couldn't be read" from a save that failed.
    DefinirAntesDeConfirmarOSGeral(
        [&] { testsupport::RegistrarDefinicao(banco_->Definicao(), perdido); });
    l.Ficha()->btConfirma->click();
    DefinirAntesDeConfirmarOSGeral({});
    // The good definition must be back before the next window is opened, since Abrir uses this
    // same name.
    testsupport::RegistrarDefinicao(banco_->Definicao(), banco_->Params());
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, "Ordem gravada");
    EXPECT_TRUE(janelas_->Dialogos[0].Mensagem.startsWith(msg::kOrdemGravada));
    // Exactly one row shows that the order was stored once, although the reload failed.
    EXPECT_EQ(
        banco_->Scalar("select count(*) from TB_ORDEMSERVICO where REQUISICAO = 'R9'").toInt(), 1);

    // Without the rights nothing opens.
    TfrmOrdemServicoManutencao& s = Abrir(TPermissoesCadastroSimples{});
    s.NovoClick();
    Focar(1);
    s.EditarClick();
    EXPECT_EQ(s.Ficha(), nullptr);
    EXPECT_FALSE(s.cad_Exportar_NF->isEnabled());
}

TEST_F(ListaOSMecanicaTest, TheExportsThreeOutcomes) {
    TfrmOrdemServicoManutencao& l = Abrir();
    // An error: a dialog and no reload.
    Focar(6);
    // The answer is scripted before the click handler runs, because the question is asked and
    // answered inside that call.
    janelas_->ResponderDialogo(framework::mrYes);
    l.cad_Exportar_NFClick();
    ASSERT_EQ(janelas_->Dialogos.size(), 2);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, "Exportação");
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, msg::kPerguntaExportar);
    EXPECT_EQ(janelas_->Dialogos[1].Tipo, framework::TTipoMensagem::tmErro);
    EXPECT_EQ(Situacao(6), "A");
    // Answered No: nothing.
    janelas_->Dialogos.clear();
    Focar(1);
    // No answer is scripted this time, and the export must not go ahead without a Yes.
    l.cad_Exportar_NFClick();
    EXPECT_EQ(Situacao(1), "A");
    // Indeterminate: the command stays off for every order until Atualizar.
    DefinirAntesDeConfirmarOSGeral([] {
        platform::db::ConnectionLostError e(QStringLiteral("link lost"));
        // Marks the link as lost during the commit, when the client can't know whether the server
        // recorded the work. This is what makes the outcome indeterminate instead of a plain
        // error.
        e.SetDuringCommit(true);
        throw e;
    });
    janelas_->Dialogos.clear();
    janelas_->ResponderDialogo(framework::mrYes);
    l.cad_Exportar_NFClick();
    DefinirAntesDeConfirmarOSGeral({});
    ASSERT_EQ(janelas_->Dialogos.size(), 2);
    EXPECT_EQ(janelas_->Dialogos[1].Titulo, "Exportação");
    EXPECT_TRUE(janelas_->Dialogos[1].Mensagem.startsWith("Não foi possível confirmar"));
    EXPECT_TRUE(l.ExportacaoIndeterminada());
    EXPECT_FALSE(l.cad_Exportar_NF->isEnabled());
    // Order 6 is open as well, so its situation isn't what keeps the command off.
    Focar(6);
    EXPECT_FALSE(l.cad_Exportar_NF->isEnabled());
    // Reading the list again lifts the block. The exception was raised before the commit, so order
    // 1 is still open and can be exported.
    l.cad_Atualizar->trigger();
    Focar(1);
    EXPECT_TRUE(l.cad_Exportar_NF->isEnabled());
    // Success: the list is read again and the exported order is closed.
    janelas_->Dialogos.clear();
    janelas_->ResponderDialogo(framework::mrYes);
    l.cad_Exportar_NFClick();
    // The only dialog is the question: a successful export shows no message of its own.
    EXPECT_EQ(janelas_->Dialogos.size(), 1) << Dialogos().join("\n").toStdString();
    EXPECT_EQ(Situacao(1), "F");
    EXPECT_EQ(l.OrdemAtual(), 1);
    EXPECT_EQ(l.Lista.Value("FL_SITUACAO").toString(), "F");
    EXPECT_FALSE(l.cad_Exportar_NF->isEnabled());
}

TEST_F(ListaOSMecanicaTest, PrintingAndDeleting) {
    TfrmOrdemServicoManutencao& l = Abrir();
    Focar(1);
    l.btnImprimirClick();
    ASSERT_NE(l.SeletorImpressao(), nullptr);
    EXPECT_EQ(l.SeletorImpressao()->lbDescTela->text(), "Ordem de serviço 000001");
    // Printing stays off while the print tab is open, so a second one can't be started from the
    // action.
    EXPECT_FALSE(l.btnImprimir->isEnabled());
    // Position 1 is the half-sheet format, which the recorded preview must carry along with order
    // 1. Asking for the preview also closes the print tab.
    l.SeletorImpressao()->cbFormato->setCurrentIndex(1);
    l.SeletorImpressao()->btVisualizar->click();
    EXPECT_EQ(l.SeletorImpressao(), nullptr);
    ASSERT_EQ(previas_.size(), 1);
    EXPECT_EQ(previas_[0], qMakePair(1, int(TFormatoImpressaoOrdemServico::foMeiaFolha)));

    // Two rows selected: nothing asked, nothing deleted.
    const int p1 = l.Lista.Find({"ID_ORDEMSERVICO"}, {1});
    const int p6 = l.Lista.Find({"ID_ORDEMSERVICO"}, {6});
    l.gridDados->SelecionarPosicoes({p1, p6});
    janelas_->Dialogos.clear();
    // Calls the handler itself, so the refusal of a multiple selection is checked there whatever
    // the state of the action.
    l.ExcluirClick();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    l.gridDados->SelecionarPosicoes({});
    // A closed order: asked, then refused by the database through the exception handler.
    Focar(2);
    janelas_->ResponderDialogo(framework::mrYes);
    // The form asks and tries; the refusal comes from the database. The first dialog is the
    // question, the second the structured error whose details carry the database's text.
    l.cad_Excluir->trigger();
    ASSERT_EQ(janelas_->Dialogos.size(), 2);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, "Excluir ordem");
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, msg::kPerguntaExcluir);
    ASSERT_TRUE(janelas_->Dialogos[1].Estruturada.has_value());
    EXPECT_TRUE(janelas_->Dialogos[1].Estruturada->Detalhes.contains(
        "Uma ordem de serviço fechada não pode ser excluída."))
        << janelas_->Dialogos[1].Estruturada->Detalhes.toStdString();
    EXPECT_EQ(Situacao(2), "F");
    // An open one is deleted and the list read again.
    Focar(6);
    janelas_->Dialogos.clear();
    janelas_->ResponderDialogo(framework::mrYes);
    l.cad_Excluir->trigger();
    // The empty text means the row is gone from the database, and the next line checks that the
    // list has dropped it too.
    EXPECT_EQ(Situacao(6), "");
    EXPECT_EQ(Numeros(), "1,2,4,5");
    // Without the delete right the handler does nothing.
    TfrmOrdemServicoManutencao& s =
        Abrir({TAcaoCadastroSimples::csIncluir, TAcaoCadastroSimples::csEditar});
    Focar(1);
    janelas_->Dialogos.clear();
    s.ExcluirClick();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    EXPECT_EQ(Situacao(1), "A");
}

TEST_F(ListaOSMecanicaTest, TheListingReportFromTheReportsMenu) {
    TfrmOrdemServicoManutencao& l = Abrir();
    EXPECT_EQ(l.barRelatorio->title(), "Relatórios");
    EXPECT_EQ(l.barRelatorio->menuAction()->statusTip(),
              "Mostra os relatórios de ordens de serviço da oficina.");
    EXPECT_EQ(l.btnOrdensServico->text(), "Ordens de serviço");
    EXPECT_EQ(l.btnOrdensServico->statusTip(),
              "Abre o relatório das ordens de serviço da oficina.");
    // Counts the openings, with the hook standing in for the tab the report would open in.
    int aberturas = 0;
    TfrmOrdemServicoManutencao::DefinirAberturaListagem([&] { ++aberturas; });
    l.btnOrdensServico->trigger();
    // Removed at once, because the static hook refers to a local variable of this test and
    // TearDown doesn't clear this one.
    TfrmOrdemServicoManutencao::DefinirAberturaListagem({});
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(kMenuOrdemServicoMecanica, "btnOrdemServico");
}

}  // namespace
}  // namespace serviceorders
