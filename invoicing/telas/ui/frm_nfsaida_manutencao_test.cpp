// The outgoing-note list offscreen on a real database: the default 30 days and a number found
// at any date, the filter panel's checks, a note without its client row never listed, the
// enabling of the commands and each right checked again where its command runs, delete, copy,
// the pending-send question of "Editar", and the send and query outcomes of a scripted flow.
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/report/core/dfe_report_fortes.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/servico_teste.h"
#include "invoicing/nfe_dm/store/nf_eletronica.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "invoicing/telas/ui/frm_nfeletronica_abas.h"
#include "invoicing/telas/ui/frm_nfeletronica_email.h"
#include "invoicing/telas/ui/frm_nfeletronica_operacoes.h"
#include "invoicing/telas/ui/frm_previa_espelho_nfsaida.h"
#include "platform/net/testing/mime_reader.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

namespace invoicing {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;

// The emission flow as the list sees it: each call recorded, each answer scripted.
class FluxoRoteirizado : public IFluxoEmissaoNFSaida {
public:
    // What Enviar hands back. A test sets Estado and the text fields that go with it before
    // clicking the send button, then changes them again for its next case, so one object serves
    // several outcomes.
    TResultadoEnvioNFSaida envio;
    // Consultar answers with the first and Reenviar with the second. They are kept apart so that a
    // query and the re-send that follows it can be scripted with different results inside one
    // click.
    TResultadoConsultaNFSaida consulta, reenvio;
    // The calls in the order they arrived, as readable text. A test compares the last entry, the
    // whole list, or its emptiness when a command must have stopped before it reached the flow.
    QStringList chamadas;
    // The answer of RecuperarXML. It starts as "nothing found", so a test that wants the follow-up
    // query has to switch it on.
    bool recuperar = false;

    // Records the note's number, reports one progress step and returns the scripted result at
    // once. The lot generator and the last callback are accepted but not called.
    TResultadoEnvioNFSaida Enviar(const TNotaEnvioNFSaida& d, const QString&, const QString&,
                                  const TGerarLoteNFSaida&, const TExibirProgressoNFSaida& p,
                                  const std::function<void()>&) override {
        chamadas << QStringLiteral("Enviar %1").arg(d.Nota.Numero);
        // The progress callback may be an empty std::function, and calling an empty one throws
        // std::bad_function_call, hence the test before the call.
        if (p)
            p(QStringLiteral("Enviando..."));
        return envio;
    }
    // Writes the XML and the re-send flag into the record, so a test can see both which stored XML
    // was sent to the query and whether the user's rights allowed a re-send, as in "Consultar 40
    // <NFe/> com reenvio".
    TResultadoConsultaNFSaida Consultar(const TNotaEnvioNFSaida& d, const QString& xml,
                                        const QString&, const QString&, bool reenvio) override {
        chamadas << QStringLiteral("Consultar %1 %2 %3")
                        .arg(d.Nota.Numero)
                        .arg(xml)
                        .arg(reenvio ? "com reenvio" : "sem reenvio");
        return consulta;
    }
    // Records the lot as well as the number, because the re-send must go out under the lot that
    // the query reported: a query answering lot 7 has to end in "Reenviar 40 lote 7".
    TResultadoConsultaNFSaida Reenviar(const TIdentidadeNFSaida& n, const QString&,
                                       const QString& lote, const QString&,
                                       const QString&) override {
        chamadas << QStringLiteral("Reenviar %1 lote %2").arg(n.Numero).arg(lote);
        return reenvio;
    }
    bool RecuperarXML(const TNotaEnvioNFSaida& d) override {
        chamadas << QStringLiteral("Recuperar %1").arg(d.Nota.Numero);
        return recuperar;
    }
    // Records that the request arrived and returns a value-initialised result. The cancellation
    // test looks at the arrival alone, so there is no scripted field for this answer.
    TCancelamentoConsultadoNFSaida Cancelar(const TSolicitacaoCancelamentoNFSaida&, const QString&,
                                            const QString&, const TGerarLoteNFSaida&,
                                            const std::function<void()>&) override {
        chamadas << QStringLiteral("Cancelar");
        return {};
    }
};

// A 44-digit access key shared by the tests. Where several notes need distinct keys, the two
// digits at position 40 are replaced: with "81" the final group 0107 becomes 8107, and the length
// stays 44.
const QString kChave = QStringLiteral("35260311222333000181550010000000101000000107");

// One database serves the whole suite, while notes, NF-e settings and the list's services are
// reset around each test. The dialogs come from the base fixture: a test queues the answers first,
// runs the command, then reads what was shown from janelas_->Dialogos.
class FrmNFSaidaManutencao : public framework::ServicoMensagensTest {
protected:
    // Creates the database and the two clients the tests lean on: client 5 has an 11-digit
    // document (CPF) and client 6 a 14-digit one (CNPJ). Client 99 is deliberately absent from
    // here, since one test needs a note whose client row does not exist.
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoNotas>(testsupport::BancoTeste::Modo::Embarcado,
                                                     framework::kDefinicaoConexao);
        banco_->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_SITUACAO) "
            "values (5, 'CLIENTE CINCO', '12345678909', 'L')");
        banco_->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_SITUACAO) "
            "values (6, 'CLIENTE SEIS', '11222333000181', 'L')");
    }
    // Releases the database when the suite ends instead of leaving it to the destruction of static
    // objects at program exit, whose order across source files is not defined.
    static void TearDownTestSuite() { banco_.reset(); }

    // The base fixture goes first, then the tables are emptied. Without a row in
    // TB_NFELETRONICA_CFG a test starts with the NF-e commands hidden, so each test that needs
    // them inserts the row itself.
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        banco_->Exec("delete from TBNFSAIDA");
        banco_->Exec("delete from TB_NFELETRONICA_CFG");
        TfrmNFSaidaManutencao::DefinirServicos({});
    }
    // The services are static and the lambdas put in them capture locals of the test by reference.
    // They are emptied here so that none of them is left pointing at variables that went away with
    // the test body.
    void TearDown() override {
        TfrmNFSaidaManutencao::DefinirServicos({});
        ServicoMensagensTest::TearDown();
    }

    // A note of the client, `dias` before today.
    static void Nota(int numero, int cliente, const char* situacao, int dias, int serie = 1,
                     const QString& extra = {}, const QVariantList& valores = {}) {
        // The order of these five values must match the five fixed columns of the insert below.
        // The date is counted back from the real current day, at 10:00, because the list's default
        // period also follows the current day.
        QVariantList v{serie, numero, QString::fromLatin1(situacao), cliente,
                       QDateTime(QDate::currentDate().addDays(-dias), QTime(10, 0))};
        // `extra` names further columns and `valores` gives their values in the same order, and
        // both must have the same count. "NFS_NFE_CHAVE, NFS_NFE_XML" with two values adds two
        // names to the column list and ", ?, ?" to the markers; the values themselves are bound,
        // not written into the text.
        v << valores;
        banco_->Exec(QStringLiteral("insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, "
                                    "NFS_SITUACAO, NFS_IDCLIENTE, NFS_DTEMISSAO, NFS_TIPO%1) "
                                    "values (?, ?, ?, ?, ?, 'S'%2)")
                         .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra,
                              QString(", ?").repeated(valores.size())),
                     v);
    }

    // Builds and shows a list with the given rights, all of them by default. Showing it matters:
    // isVisible() of a child widget is false while its window has not been shown, so the
    // visibility checks would mean nothing.
    std::unique_ptr<TfrmNFSaidaManutencao> Abrir(
        TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        auto l = std::make_unique<TfrmNFSaidaManutencao>();
        // The unique_ptr owns the list. If closing the window also deleted it, the pointer would
        // delete it a second time.
        l->setAttribute(Qt::WA_DeleteOnClose, false);
        l->Abrir(p, true);
        l->resize(1366, 768);
        l->show();
        return l;
    }
    // Joins the note numbers in the order the list holds them, so an expected "13,10" checks the
    // sorting as well as the content. An empty list gives an empty string.
    static QString Numeros(TfrmNFSaidaManutencao& l) {
        QStringList r;
        for (int n = 0; n < l.Lista.RecordCount(); ++n)
            r << l.Lista.ValueAt(n, l.Lista.FieldIndex("NFS_IDNFSAIDA")).toString();
        return r.join(',');
    }
    // Selects one note as a user would: finds the record, reloads the grid so that earlier marks
    // go, selects the record's row and refreshes the enabling of the commands. A test calls it
    // again whenever it wants to get back to a single selected note.
    static void Focar(TfrmNFSaidaManutencao& l, int numero, int serie = 1) {
        // The key joins series and number: series 1 and number 10 give 1000000010, series 2 and
        // number 13 give 2000000013. The product is made in 64 bits because series 3 would already
        // pass the limit of a 32-bit int. The assertion leaves this helper, not the calling test.
        ASSERT_TRUE(l.Lista.Locate({"CHAVE_LISTA"}, {qint64(serie) * 1000000000 + numero}));
        l.gridDados->Recarregar();
        l.gridDados->SelecionarPosicoes({l.Lista.RecNo()});
        l.AtualizarAcoesNota();
    }
    // The text of the latest dialog, or an empty string if none was shown. Earlier dialogs stay in
    // the list, which lets a test count them or look one further back.
    QString UltimaMensagem() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }
    QString UltimoTitulo() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Titulo;
    }

    static std::unique_ptr<teste::BancoNotas> banco_;
};

std::unique_ptr<teste::BancoNotas> FrmNFSaidaManutencao::banco_;

TEST_F(FrmNFSaidaManutencao, TheDefaultPeriodTheNumberSearchAndTheFilterPanel) {
    // Four cases for one default search: 10 is of today, 13 sits on the oldest day still included
    // (29 days back) and in series 2, 11 is 40 days old and falls outside, and 12 is recent but
    // has no client row.
    Nota(10, 5, "A", 0);
    Nota(13, 6, "E", 29, 2);
    Nota(11, 5, "E", 40);
    Nota(12, 99, "A", 0);  // its client row is missing
    auto l = Abrir();
    EXPECT_EQ(l->windowTitle(), QString::fromUtf8("Manutenção de Notas Fiscais"));
    EXPECT_EQ(l->pgNotas->tabText(0), QStringLiteral("Notas Fiscais"));
    EXPECT_EQ(l->pgNotas->tabText(1), QStringLiteral("Eventos da nota eletronica"));
    // The last 30 days (today and the 29 before), newest number first.
    EXPECT_EQ(Numeros(*l), "13,10");
    EXPECT_EQ(l->lbStatusNotas->text(), "2 nota(s)");
    EXPECT_EQ(l->edBusca->placeholderText(), QStringLiteral("Buscar pelo número da nota"));
    // Display hooks: nine digits, three-digit series, the type, the CPF punctuated.
    Focar(*l, 10);
    // The grid's model is read instead of the data set, because the formatting exists only in what
    // the grid displays. RecNo serves directly as the model's row, and columns 0 to 2 are number,
    // series and type.
    auto* modelo = l->gridDados->Modelo();
    const QStringList esperado{"000000010", "001", QString::fromUtf8("Saída")};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(modelo->data(modelo->index(l->Lista.RecNo(), c)).toString(), esperado[c]);
    // Column 10 shows the client's document. The stored 12345678909 has 11 digits and comes out
    // with the punctuation of a CPF.
    EXPECT_EQ(modelo->data(modelo->index(l->Lista.RecNo(), 10)).toString(), "123.456.789-09");

    // A number typed without a period from the panel is found at any date.
    l->edBusca->setText("11");
    l->AplicarBuscaClick();
    EXPECT_EQ(Numeros(*l), "11");
    // Zero is a number but not a valid note number, so it is refused with a message of its own and
    // the previous result, note 11, stays on screen.
    l->edBusca->setText("0");
    l->AplicarBuscaClick();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Informe um número de nota válido."));
    EXPECT_EQ(UltimoTitulo(), QString::fromUtf8("Busca da Nota de Saída"));
    EXPECT_EQ(Numeros(*l), "11") << "a refused search loads nothing";

    // The panel: one date alone, or the start after the end, is refused.
    l->edBusca->clear();
    l->AlternarFiltrosClick();
    EXPECT_TRUE(l->pnFiltros->isVisible());
    // The panel opens with the default period already filled in: today minus 29 days up to today,
    // which is 30 days counting both ends.
    EXPECT_EQ(l->edDataInicial->Data(), QDate::currentDate().addDays(-29));
    // Clears the end date alone, leaving a period with a start and no end.
    l->edDataFinal->Limpar();
    l->AplicarFiltrosClick();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Informe um período de emissão válido."));
    EXPECT_EQ(UltimoTitulo(), QString::fromUtf8("Filtros da Nota de Saída"));
    // Both dates are present now, but the start is one day after the end.
    l->edDataInicial->DefinirData(QDate::currentDate());
    l->edDataFinal->DefinirData(QDate::currentDate().addDays(-1));
    l->AplicarFiltrosClick();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Informe um período de emissão válido."));
    // Clearing the panel takes out the dates too, so applying it straight afterwards leaves no
    // condition at all. That is refused, and the list still shows note 11 from the earlier search,
    // so clearing loads nothing by itself.
    l->LimparFiltrosClick();
    l->AplicarFiltrosClick();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Informe ao menos uma condição de busca."));
    EXPECT_EQ(Numeros(*l), "11");

    // A client and today only: the period applied, so a number is searched within it.
    l->cbxCliente->Selecionar(5);
    l->edDataInicial->DefinirData(QDate::currentDate());
    l->edDataFinal->DefinirData(QDate::currentDate());
    l->AplicarFiltrosClick();
    EXPECT_EQ(Numeros(*l), "10");
    EXPECT_FALSE(l->pnFiltros->isVisible());
    EXPECT_EQ(l->btFiltros->text(), QStringLiteral("Filtros ativos"));
    EXPECT_TRUE(l->PeriodoAplicado());
    // The same number 11 was found earlier with no period applied. With today's period in force it
    // gives an empty list, while 10, which lies inside the period, is still found.
    l->edBusca->setText("11");
    l->AplicarBuscaClick();
    EXPECT_EQ(Numeros(*l), "");
    l->edBusca->setText("10");
    l->AplicarBuscaClick();
    EXPECT_EQ(Numeros(*l), "10");
}

// Without NF-e settings a line above the list says where to save them; saved meanwhile in
// another tab, the NF-e commands show when the user comes back to this one.
TEST_F(FrmNFSaidaManutencao, WithoutNFeSettingsTheListSaysWhereToSaveThemAndFollowsThem) {
    Nota(20, 5, "A", 0, 1, "NFS_APRAZO", {"S"});
    auto l = Abrir();
    auto* aviso = l->findChild<QLabel*>(QStringLiteral("lblNFeDesabilitada"));
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->text(),
              QString::fromUtf8("Os comandos da NF-e aparecem depois que as configurações da "
                                "NF-e forem gravadas em Configurações e suporte > Central de "
                                "Configurações > NF-e."));
    EXPECT_FALSE(l->btnNFEletronicaEnviar->isVisible());

    // The row is written behind the open list's back, as another screen would do. The same object
    // is then checked, so the change has to be noticed without opening the list again.
    banco_->Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    // Another tab in front, then this one again.
    l->hide();
    // Hiding and showing stands for the change of tabs. The events are processed before the checks
    // so that anything posted by the show has already run.
    l->show();
    QApplication::processEvents();
    EXPECT_TRUE(l->UtilizaNFe());
    EXPECT_FALSE(aviso->isVisible());
    // The commands being visible is one matter and being enabled another: the second depends on
    // the selected note, so an open note is focused before the send button is checked.
    Focar(*l, 20);
    EXPECT_TRUE(l->btnNFEletronicaEnviar->isVisible());
    EXPECT_TRUE(l->btnNFEletronicaEnviar->isEnabled());
}

TEST_F(FrmNFSaidaManutencao, CommandsFollowTheNoteAndEachRightIsCheckedWhereItRuns) {
    // Three states of a note: 20 is open and on credit, 21 is issued with protocol, key and XML,
    // and 22 is still open but carries lot 7, which marks a send whose answer has not come.
    Nota(20, 5, "A", 0, 1, "NFS_APRAZO", {"S"});
    Nota(21, 5, "E", 0, 1, "NFS_NFE_PROTOCOLO, NFS_NFE_CHAVE, NFS_NFE_XML",
         {"135260000000001", kChave, QByteArray("<nfeProc/>")});
    Nota(22, 5, "A", 0, 1, "NFS_NFE_LOTE", {QVariant(qint64(7))});
    auto l = Abrir();
    // Without an NF-e configuration row the NF-e commands are hidden and the letter is off.
    EXPECT_FALSE(l->UtilizaNFe());
    EXPECT_FALSE(l->btnNFEletronicaEnviar->isVisible());
    Focar(*l, 21);
    // Cancelling an issued note does not depend on the NF-e settings, so it is enabled here, while
    // the correction letter needs them. Deleting is off because the note has been issued.
    EXPECT_TRUE(l->nf_Cancelar->isEnabled());
    EXPECT_FALSE(l->btnNFEletronicaCartaCorrecao->isEnabled());
    EXPECT_FALSE(l->cad_Excluir->isEnabled());

    // With a configuration row.
    banco_->Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    // The new list is built before the old one is destroyed, and it reads the settings row while
    // opening.
    l = Abrir();
    EXPECT_TRUE(l->UtilizaNFe());
    Focar(*l, 21);
    EXPECT_TRUE(l->btnNFEletronicaCartaCorrecao->isEnabled());
    EXPECT_TRUE(l->btnNFEletronicaSalvar->isEnabled());
    // An issued note can be corrected by letter and saved as XML, but not sent again.
    EXPECT_FALSE(l->btnNFEletronicaEnviar->isEnabled());
    // The event panel shows the key of the focused note in eleven groups of four digits.
    EXPECT_EQ(l->edEventoChave->text(), "3526 0311 2223 3300 0181 5500 1000 0000 1010 0000 0107");
    Focar(*l, 20);
    EXPECT_TRUE(l->btnNFEletronicaEnviar->isEnabled());
    EXPECT_TRUE(l->btnImprimirDuplicata->isEnabled());
    EXPECT_TRUE(l->cad_Excluir->isEnabled());
    Focar(*l, 22);
    // A lot awaiting its answer: neither sent nor deleted; "Editar" asks to consult first.
    EXPECT_FALSE(l->btnNFEletronicaEnviar->isEnabled());
    EXPECT_FALSE(l->cad_Excluir->isEnabled());
    EXPECT_TRUE(l->cad_Editar->isEnabled());
    EXPECT_EQ(l->cad_Editar->toolTip(),
              QString::fromUtf8("Editar|Conferir o envio pendente antes de abrir a correção da "
                                "nota."));
    // The answer is queued before the command, since the dialog is asked and answered inside the
    // call. Answering No must leave the editor closed, which Ficha() shows by being null.
    janelas_->ResponderDialogo(framework::mrNo);
    l->cad_EditarExecute();
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Conferir envio antes de editar"));
    EXPECT_EQ(l->Ficha(), nullptr);
    // Yes consults; the note has no XML, so the query refuses and the editor stays shut.
    auto fluxo = std::make_shared<FluxoRoteirizado>();
    l->DefinirFluxoEmissao(fluxo);
    janelas_->ResponderDialogo(framework::mrYes);
    EXPECT_THROW(l->cad_EditarExecute(), std::exception);
    EXPECT_EQ(l->Ficha(), nullptr);
    EXPECT_TRUE(fluxo->chamadas.isEmpty());

    // Each right refused where the command runs, whatever the button says.
    auto semEditar = Abrir({TAcaoCadastroSimples::csIncluir, TAcaoCadastroSimples::csExcluir});
    semEditar->DefinirFluxoEmissao(fluxo);
    Focar(*semEditar, 20);
    EXPECT_FALSE(semEditar->btnNFEletronicaEnviar->isEnabled());
    semEditar->btnNFEletronicaEnviar->setEnabled(true);
    semEditar->btnNFEletronicaEnviarClick();
    EXPECT_TRUE(fluxo->chamadas.isEmpty()) << "no send without the edit right";
    // The same method for deletion: the button is forced on, the command is run, and the row is
    // then counted in the database, since that shows whether anything was really deleted.
    auto semExcluir = Abrir({TAcaoCadastroSimples::csIncluir, TAcaoCadastroSimples::csEditar});
    Focar(*semExcluir, 20);
    semExcluir->cad_Excluir->setEnabled(true);
    semExcluir->cad_ExcluirExecute();
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNFSAIDA where NFS_IDNFSAIDA = 20").toInt(), 1);
    // Without the insert right the copy must add nothing: the table still holds the three notes
    // created at the start.
    auto semIncluir = Abrir({TAcaoCadastroSimples::csEditar, TAcaoCadastroSimples::csExcluir});
    Focar(*semIncluir, 20);
    EXPECT_FALSE(semIncluir->cad_Clonar->isEnabled());
    semIncluir->cad_Clonar->setEnabled(true);
    semIncluir->cad_ClonarClick();
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNFSAIDA").toInt(), 3);
}

TEST_F(FrmNFSaidaManutencao, DeleteAndCopy) {
    Nota(30, 5, "A", 0);
    Nota(31, 5, "A", 0);
    Nota(32, 5, "E", 0, 1, "NFS_NFE_PROTOCOLO", {"135260000000001"});
    auto l = Abrir();
    // Two notes selected.
    Focar(*l, 31);
    // The list is ordered 32, 31, 30, so position 0 is note 32. It joins note 31, which Focar had
    // selected, and two notes are now marked.
    l->gridDados->SelecionarPosicoes({0});
    ASSERT_EQ(l->QuantidadeSelecionada(), 2);
    l->cad_ExcluirExecute();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Selecione somente um registro."));
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Excluir"));
    // The two commands refuse a double selection in different ways: deletion shows a dialog and
    // returns, the copy throws. ADD_FAILURE marks the test as failed if the copy comes back
    // without throwing.
    try {
        l->cad_ClonarClick();
        ADD_FAILURE() << "a copy of two notes";
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::db::ErrorText(e),
                  QString::fromUtf8("opção permitida para até 1 nota(s) fiscal(is)."));
    }
    // One: answered No nothing goes, Yes deletes it.
    Focar(*l, 31);
    janelas_->ResponderDialogo(framework::mrNo);
    l->cad_ExcluirExecute();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Deseja excluir a nota fiscal selecionada?"));
    EXPECT_EQ(Numeros(*l), "32,31,30");
    janelas_->ResponderDialogo(framework::mrYes);
    l->cad_ExcluirExecute();
    EXPECT_EQ(Numeros(*l), "32,30");
    // The copy of an emitted note is a new open note.
    Focar(*l, 32);
    janelas_->ResponderDialogo(framework::mrYes);
    // Note 32 is issued, but its copy must not inherit that. Afterwards there are three notes: 30
    // still open, 32 issued, and the copy, which makes the second note in state 'A'.
    l->cad_ClonarClick();
    EXPECT_EQ(UltimoTitulo(), QString::fromUtf8("Criar Cópia"));
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNFSAIDA where NFS_SITUACAO = 'A'").toInt(), 2);
    EXPECT_EQ(l->Lista.RecordCount(), 3);
}

TEST_F(FrmNFSaidaManutencao, SendOutcomesAndQueryTitles) {
    banco_->Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    // The stored XML is a bare marker. The scripted flow never parses it, and it turns up in the
    // recorded calls as proof that the query was given the note's own XML.
    Nota(40, 5, "A", 0, 1, "NFS_NFE_CHAVE, NFS_NFE_XML", {kChave, QByteArray("<NFe/>")});
    auto l = Abrir();
    auto fluxo = std::make_shared<FluxoRoteirizado>();
    l->DefinirFluxoEmissao(fluxo);
    QStringList validacoes;
    TfrmNFSaidaManutencao::TServicos s;
    // Takes the place of the validation window and joins its two texts with a bar, so both the
    // values and their order can be compared.
    s.Validacao = [&](const QString& d, const QString& m) { validacoes << d + "|" + m; };
    // The services are set after the list was opened, so the list has to look them up when a
    // command runs, not when it is created.
    TfrmNFSaidaManutencao::DefinirServicos(s);
    Focar(*l, 40);

    // eeConcluido: the result tab with only the pages that have notes.
    fluxo->envio.Estado = TEstadoEnvioNFSaida::eeConcluido;
    fluxo->envio.Denegadas = QStringLiteral("000000040 - Uso denegado");
    l->btnNFEletronicaEnviarClick();
    auto* resultado = qobject_cast<TfrmNFEletronicaConfirmacaoEnvio*>(l->CadastroExibido());
    ASSERT_NE(resultado, nullptr);
    // Just the denied text was filled in, so page 0 is hidden, page 2 is shown and it is also the
    // page in front.
    EXPECT_FALSE(resultado->pgResultado->isTabVisible(0));
    EXPECT_TRUE(resultado->pgResultado->isTabVisible(2));
    EXPECT_EQ(resultado->pgResultado->currentIndex(), 2);
    EXPECT_EQ(resultado->memDenegadas->toPlainText(), QStringLiteral("000000040 - Uso denegado"));
    // Confirming the result closes its tab. CadastroExibido() going back to null is how these
    // tests see that no tab is left open inside the list.
    resultado->btConfirma->click();
    EXPECT_EQ(l->CadastroExibido(), nullptr);

    // eeValidacao: the validation window with the short and the full text.
    fluxo->envio = {};
    fluxo->envio.Estado = TEstadoEnvioNFSaida::eeValidacao;
    fluxo->envio.Detalhe = QStringLiteral("curto");
    fluxo->envio.Mensagem = QStringLiteral("completo");
    l->btnNFEletronicaEnviarClick();
    // The short text, Detalhe, comes first and the full one, Mensagem, second.
    EXPECT_EQ(validacoes, QStringList{"curto|completo"});

    // eeErro: the error text.
    fluxo->envio.Estado = TEstadoEnvioNFSaida::eeErro;
    fluxo->envio.Mensagem = QStringLiteral("Rejeição: teste");
    l->btnNFEletronicaEnviarClick();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Ocorreu o seguinte erro ao tentar enviar a "
                                                  "nota fiscal eletrônica:\r\n\r\nRejeição: "
                                                  "teste"));

    // eeConsultar and every query status: its title.
    const QString chave = QStringLiteral(
        "Chave de acesso: 3526 0311 2223 3300 0181 5500 1000 "
        "0000 1010 0000 0107");
    // Groups the statuses by the title they lead to: 100 and 150 are authorised, 101 is cancelled,
    // and 110, 301, 302 and 303 are denied. In all seven the message is the formatted key alone,
    // without the motive or message given in the answer.
    struct Caso {
        int status;
        const char* titulo;
    } casos[] = {{100, "Nota fiscal autorizada para uso"},
                 {150, "Nota fiscal autorizada para uso"},
                 {101, "Nota fiscal cancelada"},
                 {110, "Nota fiscal denegada"},
                 {301, "Nota fiscal denegada"},
                 {302, "Nota fiscal denegada"},
                 {303, "Nota fiscal denegada"}};
    for (const Caso& c : casos) {
        fluxo->envio.Estado = TEstadoEnvioNFSaida::eeConsultar;
        // The members are status, key, motive, message and lot, in that order. This answer travels
        // inside the result of the send, so Consultar is not what provides it here.
        fluxo->envio.Consulta = {c.status, kChave, QStringLiteral("motivo"),
                                 QStringLiteral("mensagem"), QString()};
        l->btnNFEletronicaEnviarClick();
        EXPECT_EQ(UltimoTitulo(), QString::fromUtf8(c.titulo)) << c.status;
        EXPECT_EQ(UltimaMensagem(), chave) << c.status;
    }
    // Any other status shows the error with the key.
    fluxo->consulta = {204, kChave, QStringLiteral("Duplicidade"), QStringLiteral("Duplicidade"),
                       QString()};
    l->btnNFEletronicaConsultarClick();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Ocorreu o seguinte erro ao consultar a nota "
                                                  "fiscal eletrônica\r\n\r\nDuplicidade\r\n\r\n") +
                                    chave);
    // The query was told "com reenvio" because this list was opened with all rights. The
    // counterpart without the edit right is at the end of the test.
    EXPECT_EQ(fluxo->chamadas.last(), QStringLiteral("Consultar 40 <NFe/> com reenvio"));

    // 217 without a lot only shows the motive; with one it offers the re-send, and No stops it.
    fluxo->consulta = {217, kChave, QStringLiteral("NF-e não consta na base"), QString(),
                       QString()};
    l->btnNFEletronicaConsultarClick();
    EXPECT_EQ(UltimoTitulo(), QString::fromUtf8("Consulta de situação"));
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("NF-e não consta na base"));
    // The lot is the one thing changed from the previous answer, and it is what turns a plain
    // notice into the offer to re-send.
    fluxo->consulta.Lote = QStringLiteral("7");
    janelas_->ResponderDialogo(framework::mrNo);
    l->btnNFEletronicaConsultarClick();
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Reenvio de NF-e"));
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("A SEFAZ não localizou a NF-e 40, série 1 "
                                                  "(217). Deseja reenviar o XML assinado "
                                                  "original do lote 7?"));
    // After No the latest call is still the query, so nothing was sent.
    EXPECT_FALSE(fluxo->chamadas.last().startsWith("Reenviar"));
    // Yes re-sends; a second 217 with the lot asks again.
    fluxo->reenvio = {217, kChave, QString(), QString(), QStringLiteral("7")};
    // The answers are used in the order they were queued: Yes accepts the first offer, the re-send
    // answers 217 with lot 7 again, and No declines the second offer. Without that No the question
    // and the re-send could go on repeating.
    janelas_->ResponderDialogo(framework::mrYes);
    janelas_->ResponderDialogo(framework::mrNo);
    l->btnNFEletronicaConsultarClick();
    EXPECT_EQ(fluxo->chamadas.last(), QStringLiteral("Reenviar 40 lote 7"));
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Reenvio de NF-e"));
    // The query of a user without the edit right offers no re-send.
    auto semEditar = Abrir({TAcaoCadastroSimples::csIncluir});
    semEditar->DefinirFluxoEmissao(fluxo);
    Focar(*semEditar, 40);
    // Status 100 brings no question, so the one thing that matters here is the flag in the
    // recorded call: without the edit right the query is told not to offer a re-send.
    fluxo->consulta = {100, kChave, QString(), QString(), QString()};
    semEditar->btnNFEletronicaConsultarClick();
    EXPECT_EQ(fluxo->chamadas.last(), QStringLiteral("Consultar 40 <NFe/> sem reenvio"));
}

// The mirror read from the database and printed to PDF, read back with pdftotext: an empty
// note still has its title, headers and totals; the recipient's document labelled by its
// length; the item's ICMS is the stored amount of the line.
TEST_F(FrmNFSaidaManutencao, TheMirrorAsPDF) {
    banco_->Exec(
        "update TBEMPRESA set EMP_RAZAOSOCIAL = 'LOJA MODELO', EMP_CIDADE = 'CAMPINAS', EMP_UF = "
        "'SP'");
    // "X123" has neither the 11 characters of a CPF nor the 14 of a CNPJ. It shows what the mirror
    // does with a document of odd length: the CPF label, and the text printed as it is stored. The
    // row is updated if it already exists, so the insert does not trip over its key.
    banco_->Exec(
        "update or insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, "
        "CLI_SITUACAO) values (7, 'CLIENTE SETE', 'X123', 'L') matching (CLI_IDCLIENTE)");
    banco_->Exec(
        "update or insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM) values "
        "(31, 'CADEIRA', '94016100') matching (PROD_IDPRODUTO)");
    // Three notes for three recipients: 50 has no items and a CPF, 51 gets the item and a CNPJ,
    // and 52 has the document of odd length.
    Nota(50, 5, "A", 0);
    Nota(51, 6, "A", 0);
    Nota(52, 7, "A", 0);
    banco_->Exec(
        "update TBNFSAIDA set NFS_VLRICMS = 18, NFS_VLRNOTAFISCAL = 100 where NFS_IDNFSAIDA = 51");
    // The amounts are chosen to tell two calculations apart: 2 x 50 = 100 as the base, a rate of
    // 18 and a stored ICMS of 18. Applying the rate to the stored amount would print 3,24, which
    // is checked for below.
    banco_->Exec(
        "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_IDCFOP, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, "
        "NFSI_VLRTOTAL, NFSI_BASEICMS, NFSI_VLRALIQUOTA, NFSI_VLRICMS) values (51, 1, 1, 31, "
        "5102, 'UN', 2, 50, 100, 100, 18, 18)");
    QTemporaryDir pasta;
    // Takes the whole path for one note: read it from the database, build the report, lay it out,
    // export it to PDF and extract the text. Every note here must fit on one page.
    const auto texto = [&](int numero) {
        TConsultaEspelhoNFSaidaFireDAC consulta(framework::kDefinicaoConexao);
        const framework::TRelatorioPtr r =
            TdmRelatorioEspelhoNFSaida().Carregar(ConsultarEspelhoNFSaida(consulta, numero, 1));
        const platform::report::PreparedReport p =
            platform::report::PrepareReport(r->Definicao, r->Dados);
        EXPECT_EQ(p.PageCount(), 1);
        const QString arquivo = pasta.filePath(QStringLiteral("espelho%1.pdf").arg(numero));
        platform::report::ExportPdf(p, arquivo);
        // Runs of spaces and line breaks become a single space, so the expected texts can be
        // written with plain spaces whatever the layout put between the columns.
        return platform::report::testing::PdfText(arquivo).simplified();
    };
    const QString vazia = texto(50);
    // Note 50 has no items, so these texts come from the fixed parts and the note's header: number
    // padded to nine digits, series to three, client code to six, and the CPF punctuated.
    for (const char* t :
         {"ESPELHO DA NOTA FISCAL",
          "NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO GARANTIA DE MERCADORIA", "NÚMERO: 000000050",
          "SÉRIE: 001", "LOJA MODELO - CNPJ: 11.222.333/0001-81",
          "CLIENTE : 000005 - CLIENTE CINCO", "CPF : 123.456.789-09",
          "DADOS DOS PRODUTOS / SERVIÇOS", "TOTALIZAÇÃO", "VLR. TOTAL NOTA", "Página 1 de 1",
          "É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO"})
        EXPECT_TRUE(vazia.contains(QString::fromUtf8(t))) << t << "\n" << vazia.toStdString();
    const QString cnpj = texto(51);
    EXPECT_TRUE(cnpj.contains(QStringLiteral("CNPJ : 11.222.333/0001-81"))) << cnpj.toStdString();
    // The line: code, description, NCM, CFOP; then the ICMS base (100% of 100) and the
    // stored ICMS 18,00 (not 18 x 18%).
    EXPECT_TRUE(cnpj.contains(QStringLiteral("000031 CADEIRA 94016100 5102 UN 2,00")))
        << cnpj.toStdString();
    EXPECT_TRUE(cnpj.contains(QStringLiteral("50,00 0,00 100,00 100,00 18,00 18,00")))
        << cnpj.toStdString();
    // 3,24 is 18% of 18, the figure that would appear if the stored ICMS were taken as a base.
    EXPECT_FALSE(cnpj.contains(QStringLiteral("3,24")));
    const QString outro = texto(52);
    EXPECT_TRUE(outro.contains(QStringLiteral("CPF : X123"))) << outro.toStdString();
    // A note that is gone, and no note at all.
    TConsultaEspelhoNFSaidaFireDAC consulta(framework::kDefinicaoConexao);
    // Two different refusals: 99 is a number that is not in the table, while 0 stands for no note
    // selected and gets its own message.
    EXPECT_EQ(teste::Erro([&] { ConsultarEspelhoNFSaida(consulta, 99, 1); }),
              QString::fromUtf8("Nota não localizada para gerar o espelho."));
    EXPECT_EQ(teste::Erro([&] { ConsultarEspelhoNFSaida(consulta, 0, 1); }),
              QString::fromUtf8("Selecione uma nota para visualizar o espelho."));
}

// The cancellation: the deadline question, the user's question, the tab's checks in order
// (15 blanks count as characters, the stored protocol must have 15), the request the flow
// gets; without an NF-e configuration confirming does nothing.
TEST_F(FrmNFSaidaManutencao, CancellationChecks) {
    // A fixed clock for the deadline. The protocol is dated 25 hours earlier, 3 May 11:00, so the
    // elapsed time in the message is the same on any day the test runs. The note's issue date
    // still follows the real day, so the list finds it.
    const QDateTime agora(QDate(2026, 5, 4), QTime(12, 0));
    Nota(
        60, 5, "E", 0, 1,
        "NFS_NFE_PROTOCOLO, NFS_NFE_CHAVE, NFS_NFE_XML, NFS_NFE_DTHR_PROTOCOLO, "
        "NFS_GERA_FINANCEIRO, NFS_VLRNOTAFISCAL",
        {"135260000000001", kChave, QByteArray("<nfeProc/>"), agora.addSecs(-25 * 3600), "S", 250});
    auto fluxo = std::make_shared<FluxoRoteirizado>();
    TfrmNFSaidaManutencao::TServicos s;
    s.Agora = [agora] { return agora; };
    TfrmNFSaidaManutencao::DefinirServicos(s);
    {
        // No configuration: the questions, then nothing.
        auto l = Abrir();
        l->DefinirFluxoEmissao(fluxo);
        Focar(*l, 60);
        // Two Yes answers, one for the deadline and one for the cancellation itself. With both
        // accepted, the missing settings row is what keeps the tab from opening.
        janelas_->ResponderDialogo(framework::mrYes);
        janelas_->ResponderDialogo(framework::mrYes);
        l->nf_CancelarClick();
        EXPECT_EQ(l->CadastroExibido(), nullptr);
    }
    banco_->Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    auto l = Abrir();
    l->DefinirFluxoEmissao(fluxo);
    Focar(*l, 60);
    // 25 hours after the authorisation: the deadline question first; No cancels nothing.
    janelas_->ResponderDialogo(framework::mrNo);
    l->nf_CancelarClick();
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Prazo de cancelamento"));
    EXPECT_TRUE(UltimaMensagem().contains(QStringLiteral("Prazo decorrido: 25 hora(s).")));
    EXPECT_EQ(l->CadastroExibido(), nullptr);
    // Accepting both questions is what it takes to reach the tab. The deadline notice stays a
    // question and does not forbid the cancellation.
    janelas_->ResponderDialogo(framework::mrYes);
    janelas_->ResponderDialogo(framework::mrYes);
    l->nf_CancelarClick();
    EXPECT_TRUE(UltimaMensagem().endsWith(
        QString::fromUtf8(", deseja realmente cancelar a Nota Fiscal selecionada?")));
    auto* aba = qobject_cast<TfrmNFEletronicaCancelamento*>(l->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->edNumero->text(), "000000060");
    EXPECT_EQ(aba->edProtocolo->text(), "135260000000001");
    // Types a justification, tries to send and returns the error text. An empty result means that
    // no check objected; it does not by itself say that the request was sent.
    const auto recusa = [&](const QString& justificativa) {
        aba->edJustificativa->setPlainText(justificativa);
        try {
            framework::TAoProgressoFiscal p;
            aba->EnviarCancelamento(p);
        } catch (const std::exception& e) {
            return platform::db::ErrorText(e);
        }
        return QString();
    };
    EXPECT_EQ(recusa("   "), QStringLiteral("Informe a justificativa do cancelamento."));
    // "ERRO DE DIGITAC" has exactly 15 characters, the smallest length accepted, and "ERRO DE
    // DIGITA" below has 14. Both sides of the limit are checked.
    EXPECT_EQ(recusa("ERRO DE DIGITAC"), QString())
        << "15 characters are accepted (answered No below)";
    EXPECT_EQ(recusa("ERRO DE DIGITA"),
              QString::fromUtf8("A justificativa deve possuir no mínimo 15 caracteres."));
    // Blanks count towards the 15 characters; only the empty check trims.
    janelas_->ResponderDialogo(framework::mrYes);
    EXPECT_EQ(recusa(QStringLiteral("ERRO") + QString(11, ' ')), QString());
    EXPECT_TRUE(fluxo->chamadas.contains("Cancelar"));
    // An extemporaneous protocol may be typed; a stored protocol of another length blocks.
    auto* curto = new TfrmNFEletronicaCancelamento;
    curto->DefinirNota(fluxo, 1, 60, kChave, "13526000000001", "<nfeProc/>", {});
    curto->chkExtemporaneo->setChecked(true);
    EXPECT_TRUE(curto->edProtocolo->isEnabled());
    // What is typed here has the right 15 characters and the justification is long enough, so the
    // refusal can come from the stored protocol alone.
    curto->edProtocolo->setText("135260000000002");
    curto->edJustificativa->setPlainText("ERRO DE DIGITACAO NO PEDIDO");
    try {
        framework::TAoProgressoFiscal p;
        curto->EnviarCancelamento(p);
        ADD_FAILURE() << "a protocol of 14 characters";
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::db::ErrorText(e),
                  QString::fromUtf8("Número do protocolo inválido, o número do protocolo deve "
                                    "ter 15 caracteres."));
    }
    // Unticking the box throws away what was typed and brings the stored protocol back.
    curto->chkExtemporaneo->setChecked(false);
    EXPECT_EQ(curto->edProtocolo->text(), "13526000000001");
    delete curto;
}

// The correction letter: 20 letters refuse another, 19 open the tab with the last text and
// sequence 20; the inutilização's checks come before any question.
TEST_F(FrmNFSaidaManutencao, CorrectionLetterAndInutilizacaoChecks) {
    banco_->Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    // Both notes need their own key, so the two digits at position 40 become 70 and 71.
    for (int n : {70, 71})
        Nota(n, 5, "E", 0, 1, "NFS_NFE_PROTOCOLO, NFS_NFE_CHAVE, NFS_NFE_XML",
             {"135260000000001", QString(kChave).replace(40, 2, QString::number(n)),
              QByteArray("<nfeProc/>")});
    // Rounds 1 to 19 give note 70 its letters, with sequence and text numbered alike. Round 20
    // goes to note 71 as its sequence 1, and the next loop adds sequences 2 to 20, so 70 ends with
    // 19 letters and 71 with 20.
    for (int i = 1; i <= 20; ++i)
        banco_->Exec(
            "insert into TB_NFELETRONICA_EVENTO (ID_NFSAIDA, SERIE, SEQUENCIA, TIPO, OBSERVACAO) "
            "values (?, 1, ?, 'CCE', ?)",
            {i <= 19 ? 70 : 71, i <= 19 ? i : 1, QStringLiteral("CORRECAO NUMERO %1").arg(i)});
    for (int i = 2; i <= 20; ++i)
        banco_->Exec(
            "insert into TB_NFELETRONICA_EVENTO (ID_NFSAIDA, SERIE, SEQUENCIA, TIPO) values "
            "(71, 1, ?, 'CCE')",
            {i});
    auto l = Abrir();
    Focar(*l, 71);
    try {
        l->btnNFEletronicaCartaCorrecaoClick();
        ADD_FAILURE() << "a 21st letter";
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::db::ErrorText(e),
                  QString::fromUtf8("Número máximo de correções (20) permitidos para uma nota "
                                    "fiscal eletrônica foi atigindo, não é possível continuar."));
    }
    Focar(*l, 70);
    l->btnNFEletronicaCartaCorrecaoClick();
    auto* carta = qobject_cast<TfrmNFEletronicaCartaCorrecao*>(l->CadastroExibido());
    ASSERT_NE(carta, nullptr);
    // Nineteen letters exist, so the next sequence is 20, the last one allowed. The text starts
    // from the latest letter, number 19, not from the first.
    EXPECT_EQ(carta->edSequencia->value(), 20);
    EXPECT_EQ(carta->edCorrecao->toPlainText(), QStringLiteral("CORRECAO NUMERO 19"));
    // Fourteen characters counting the two full stops, one short of the minimum.
    carta->edCorrecao->setPlainText("CURTA DEMAIS..");
    framework::TAoProgressoFiscal p;
    try {
        carta->Enviar(p);
        ADD_FAILURE() << "14 characters";
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::db::ErrorText(e),
                  QString::fromUtf8("O texto da carta de correção deve ter ao menos 15 "
                                    "caracteres."));
    }
    carta->btCancela->click();
    EXPECT_EQ(l->CadastroExibido(), nullptr);

    l->btnNFEletronicaInutilizarClick();
    auto* inut = qobject_cast<TfrmNFEletronicaInutilizacao*>(l->CadastroExibido());
    ASSERT_NE(inut, nullptr);
    EXPECT_EQ(inut->edAno->value(), QDate::currentDate().year());
    // Tries to send the tab as it stands and returns the error text, or an empty string when
    // nothing was refused.
    const auto erro = [&] {
        try {
            inut->EnviarInutilizacao(p);
        } catch (const std::exception& e) {
            return platform::db::ErrorText(e);
        }
        return QString();
    };
    // The count of dialogs is kept so that the four refusals below can be shown to come as errors,
    // before the user is asked to confirm anything.
    const int dialogos = janelas_->Dialogos.size();
    EXPECT_EQ(erro(), QString::fromUtf8("Informe o número inicial."));
    // Each step fills in one field and so uncovers the next check, which fixes their order: first
    // number, last number, last not below first (9 against 10), justification.
    inut->edNumeroInicial->setValue(10);
    EXPECT_EQ(erro(), QString::fromUtf8("Informe o número final."));
    inut->edNumeroFinal->setValue(9);
    EXPECT_EQ(erro(), QString::fromUtf8("O número final deve ser maior ou igual ao inicial."));
    inut->edNumeroFinal->setValue(12);
    EXPECT_EQ(erro(), QString::fromUtf8("Informe a justificativa da inutilização."));
    EXPECT_EQ(janelas_->Dialogos.size(), dialogos) << "refused before any question";
    inut->edJustificativa->setPlainText("NUMERACAO PULADA");
    // With all the fields valid the question is finally asked. No ends the command without an
    // error, so the empty text and the question's wording are checked together.
    janelas_->ResponderDialogo(framework::mrNo);
    EXPECT_EQ(erro(), QString());
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Deseja realmente inutilizar a numeração de nota fiscal "
                                "informada?"));
}

// The saved XML files: issued and cancelled notes only, named by their key, the stored bytes
// unchanged and then CR LF.
TEST_F(FrmNFSaidaManutencao, SavedXMLFilesAreTheStoredBytes) {
    banco_->Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    // The bytes are UTF-8 with two accented letters, so any conversion of the stored XML on its
    // way to the file would show up in the comparison.
    const QByteArray xml("<nfeProc>a\xc3\xa7\xc3\xa3o</nfeProc>");
    const QString k1 = kChave, k2 = QString(kChave).replace(40, 2, "81");
    // The same XML in three states: issued, cancelled and open. The open note also has a key and
    // an XML, so its state is the one reason for leaving it out.
    Nota(80, 5, "E", 0, 1, "NFS_NFE_CHAVE, NFS_NFE_XML", {k1, xml});
    Nota(81, 5, "C", 0, 1, "NFS_NFE_CHAVE, NFS_NFE_XML", {k2, xml});
    Nota(82, 5, "A", 0, 1, "NFS_NFE_CHAVE, NFS_NFE_XML",
         {QString(kChave).replace(40, 2, "82"), xml});
    QTemporaryDir pasta;
    TfrmNFSaidaManutencao::TServicos s;
    // Stands in for the folder dialog and gives back a temporary folder, which is removed with its
    // files when the test ends.
    s.EscolherPasta = [&](const QString& titulo) {
        EXPECT_EQ(titulo, QStringLiteral("Salvar notas fiscais"));
        return pasta.path();
    };
    TfrmNFSaidaManutencao::DefinirServicos(s);
    auto l = Abrir();
    Focar(*l, 80);
    l->gridDados->MarcarTudo();
    ASSERT_EQ(l->QuantidadeSelecionada(), 3);
    l->btnNFEletronicaSalvarClick();
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Arquivo(s) XML salvo(s) no diretório \"%1\"").arg(pasta.path()));
    // Three notes were marked and two files are expected. The count covers all the files of the
    // folder, so a file for the open note would be noticed under any name.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 2);
    for (const QString& k : {k1, k2}) {
        QFile f(QDir(pasta.path()).filePath(k + "-procNFe.xml"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << k.toStdString();
        // Read in binary mode, so the CR LF at the end is compared exactly and not translated.
        EXPECT_EQ(f.readAll(), xml + "\r\n");
    }
    // A key of another shape never names a file.
    banco_->Exec("update TBNFSAIDA set NFS_NFE_CHAVE = '../../x' where NFS_IDNFSAIDA = 80");
    // The key was changed directly in the table, so the list has to be loaded again before it can
    // see the new value.
    l->RecarregarNotas();
    l->gridDados->MarcarTudo();
    l->btnNFEletronicaSalvarClick();
    EXPECT_TRUE(UltimaMensagem().startsWith(
        QString::fromUtf8("Ocorreu o seguinte erro ao tentar salvar as notas fiscais:")));
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath("../x-procNFe.xml")));
}

// The note's e-mail through the SMTP test sink: the client's address, the carrier's copy, the
// subject and body lines, the read receipt; the choices kept in config.ini for the next one.
// An event's e-mail goes to the client alone with its own subject.
TEST_F(FrmNFSaidaManutencao, EmailOfTheNoteAndOfAnEvent) {
    platform::net::testing::SmtpSinkOptions o;
    o.mechanisms.clear();
    platform::net::testing::SmtpSink sink(o);
    banco_->Exec(
        "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, SMTP_SERVIDOR) values (1, "
        "'127.0.0.1')");
    banco_->Exec(
        "update or insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA, TRA_RAZAOSOCIAL, "
        "TRA_EMAIL) values (3, 'TRANSPORTES', 'frete@transportes.com') matching "
        "(TRA_IDTRANSPORTADORA)");
    // The address is stored with blanks around it; the tab must offer it, and the message must go
    // out, without them.
    banco_->Exec(
        "update TBCLIENTE set CLI_EMAIL = ' compras@cliente.com ' where CLI_IDCLIENTE = 5");
    // Builds a complete example NF-e with a protocol, because this time the stored XML is really
    // read back to make the message.
    dfe::nfe::TFxNFe gerador;
    dfe::nfe::NotaFiscal& n = gerador.NotasFiscais().Add();
    dfe::nfe::testing::PreencherNFe(n.NFe());
    n.NFe().procNFe.nProt = QStringLiteral("135260000000001");
    const QString xml = n.GerarXML();
    Nota(90, 5, "E", 0, 1, "NFS_NFE_CHAVE, NFS_NFE_XML, NFS_IDTRANSPORTADORA",
         {kChave, xml.toUtf8(), 3});
    TfrmNFSaidaManutencao::TServicos s;
    // Each e-mail gets a new session pointed at the sink's port. The server address comes from the
    // settings row inserted above, and a single attempt keeps a failed delivery from being
    // repeated.
    s.CriarSessao = [&] {
        auto sessao = std::make_unique<TSessaoNFeFx>();
        platform::net::SmtpSettings smtp;
        smtp.port = sink.port();
        smtp.attempts = 1;
        sessao->DIZeVavi.setSettings(smtp);
        sessao->DIZeVavi.message().from = {QStringLiteral("loja@loja.com"), QString()};
        return sessao;
    };
    TfrmNFSaidaManutencao::DefinirServicos(s);
    framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
    // The two choices live in a configuration shared by the whole program. They are kept here, set
    // to a known start, and put back at the end so that later tests find what was there before.
    const bool pdf0 = ini.AnexarPDF(), leitura0 = ini.ConfirmarLeitura();
    ini.SetAnexarPDF(false);
    ini.SetConfirmarLeitura(false);
    auto l = Abrir();
    Focar(*l, 90);
    l->btnNFEletronicaEmailClick();
    auto* aba = qobject_cast<TfrmNFEletronicaEnviarEmail*>(l->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->edDestinatario->text(), "compras@cliente.com");
    EXPECT_EQ(aba->edTransportadora->text(), "frete@transportes.com");
    EXPECT_TRUE(aba->rbRetrato->isChecked());
    EXPECT_FALSE(aba->chkAnexarPDF->isChecked());
    // The one choice changed by hand. It shows up twice further on: as a header of the message and
    // as the new value kept in the configuration.
    aba->chkConfirmarLeitura->setChecked(true);
    aba->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Enviado com sucesso!"));
    EXPECT_EQ(l->CadastroExibido(), nullptr);
    ASSERT_EQ(sink.sessions().size(), 1);
    const auto& sessao = sink.sessions()[0];
    // One delivery carries both addresses, the client's first and the carrier's second.
    EXPECT_EQ(sessao.recipients,
              (QList<QByteArray>{"compras@cliente.com", "frete@transportes.com"}));
    const platform::net::testing::MimePart m = platform::net::testing::ReadMime(sessao.data);
    EXPECT_EQ(platform::net::testing::DecodeHeader(m.Header("subject")),
              QString::fromUtf8("Nota Fiscal eletrônica: ") + n.NFe().Emit.xNome);
    EXPECT_FALSE(m.Header("disposition-notification-to").isEmpty());
    // The lines are built from the example NF-e, so the number expected below is its own 000000010
    // and not the 90 of the row in the list.
    const QStringList corpo = CorpoEmailNFe(n.NFe());
    EXPECT_EQ(corpo.size(), 38);
    EXPECT_EQ(corpo[3], QString::fromUtf8("Número:000000010"));
    EXPECT_EQ(corpo[4], QString::fromUtf8("Série: 001"));
    EXPECT_EQ(corpo[10], QString::fromUtf8("Número do protocolo: 135260000000001"));
    EXPECT_TRUE(corpo[19].contains(ini.PortalNacionalNFe()));
    EXPECT_EQ(corpo[30], QString(30, '-'));
    EXPECT_EQ(corpo[33], QStringLiteral("Morlan - Davudezoz Ovodivire"));
    // The choice made is the next e-mail's default.
    EXPECT_TRUE(ini.ConfirmarLeitura());
    EXPECT_FALSE(ini.AnexarPDF());

    // A blank recipient is refused before any session.
    l->btnNFEletronicaEmailClick();
    aba = qobject_cast<TfrmNFEletronicaEnviarEmail*>(l->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    // The new tab starts from the choice kept a moment ago, not from the value set before the
    // first e-mail.
    EXPECT_TRUE(aba->chkConfirmarLeitura->isChecked());
    aba->edDestinatario->setText("  ");
    framework::TAoProgressoFiscal p;
    EXPECT_THROW(aba->Enviar(p), std::exception);
    // The count is still one from the first e-mail, so the refused one did not reach the server.
    EXPECT_EQ(sink.sessions().size(), 1);
    aba->btCancela->click();

    // An event without XML cannot be sent; an event's e-mail hides the carrier and the DANFE.
    banco_->Exec(
        "insert into TB_NFELETRONICA_EVENTO (ID_NFSAIDA, SERIE, SEQUENCIA, TIPO, DESCRICAO) "
        "values (90, 1, 1, 'CCE', 'Carta de Correção')");
    l->RecarregarNotas();
    // The button is enabled although the event has no XML. The refusal comes from the command, as
    // an exception with its own text.
    ASSERT_TRUE(l->btnEventoEnviarEmail->isEnabled());
    try {
        l->btnEventoEnviarEmailClick();
        ADD_FAILURE() << "an event without XML";
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::db::ErrorText(e), QString::fromUtf8("Evento não possui arquivo XML."));
    }
    ini.SetAnexarPDF(pdf0);
    ini.SetConfirmarLeitura(leitura0);
}

// The certificate check on opening: only with a configuration naming a certificate, and a
// certificate that cannot be loaded is a warning while the list opens.
TEST_F(FrmNFSaidaManutencao, TheCertificateCheckWarnsAndTheListOpens) {
    Nota(95, 5, "A", 0);
    TNFEletronica modulo(framework::kDefinicaoConexao);
    // Opening the list uses the module registered here. It is a local object, so it has to be
    // unregistered before it goes out of scope.
    DefinirModuloNFeSessao(&modulo);
    banco_->Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    auto l = Abrir();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << "no certificate named: no check";
    banco_->Exec("update TB_NFELETRONICA_CFG set CERTIFICADO_NUMERO = 'NAOEXISTE'");
    l = Abrir();
    // Unregistered before the assertion below, which would leave the test at once and otherwise
    // skip this step.
    DefinirModuloNFeSessao(nullptr);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Certificado digital"));
    // The warning is meant for the user, so no database text may appear in it.
    EXPECT_FALSE(UltimaMensagem().contains(QStringLiteral("SQL")))
        << UltimaMensagem().toStdString();
    EXPECT_EQ(Numeros(*l), "95");
}

// The edit right is checked where the cancellation, the correction letter and the re-send
// after 217 run, whatever their buttons say.
TEST_F(FrmNFSaidaManutencao, TheEditRightIsCheckedWhereTheFiscalCommandsRun) {
    banco_->Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    Nota(96, 5, "E", 0, 1, "NFS_NFE_PROTOCOLO, NFS_NFE_CHAVE, NFS_NFE_XML",
         {"135260000000001", kChave, QByteArray("<nfeProc/>")});
    auto fluxo = std::make_shared<FluxoRoteirizado>();
    auto l = Abrir({TAcaoCadastroSimples::csIncluir, TAcaoCadastroSimples::csExcluir});
    l->DefinirFluxoEmissao(fluxo);
    Focar(*l, 96);
    EXPECT_FALSE(l->nf_Cancelar->isEnabled());
    EXPECT_FALSE(l->btnNFEletronicaCartaCorrecao->isEnabled());
    // The buttons are forced on so that the commands run and the right is tested inside them. The
    // two Yes answers queued next make sure that a tab staying closed is not the effect of a
    // question answered No.
    l->nf_Cancelar->setEnabled(true);
    l->btnNFEletronicaCartaCorrecao->setEnabled(true);
    janelas_->ResponderDialogo(framework::mrYes);
    janelas_->ResponderDialogo(framework::mrYes);
    l->nf_CancelarClick();
    l->btnNFEletronicaCartaCorrecaoClick();
    EXPECT_EQ(l->CadastroExibido(), nullptr);
    // The re-send offered and accepted: refused without the right.
    janelas_->ResponderDialogo(framework::mrYes);
    // Called directly, since the question normally comes after a query. The identity takes the
    // series first and the number second.
    l->ConfirmarReenvioNFe(TIdentidadeNFSaida::Criar(1, 96), kChave, QStringLiteral("7"));
    EXPECT_TRUE(fluxo->chamadas.isEmpty()) << fluxo->chamadas.join(';').toStdString();
}

// The print-format choice: the configured orientation compared exactly ("p" checks nothing),
// the choice applied to the DANFE.
TEST_F(FrmNFSaidaManutencao, PrintFormatChoice) {
    // "P" ticks landscape and "R" portrait.
    EXPECT_TRUE(TfrmNFeTipoImpressaoDFe(nullptr, "P").rbPaisagem->isChecked());
    EXPECT_TRUE(TfrmNFeTipoImpressaoDFe(nullptr, "R").rbRetrato->isChecked());
    TfrmNFeTipoImpressaoDFe minusculo(nullptr, "p");
    for (QRadioButton* r : {minusculo.rbRetrato, minusculo.rbPaisagem, minusculo.rbSimplificado,
                            minusculo.rbEtiqueta})
        EXPECT_FALSE(r->isChecked());
    // The choice applied to a DANFE.
    TSessaoNFeFx sessao;
    TfrmNFeTipoImpressaoDFe escolha(nullptr, "R");
    // The choice made by hand replaces the orientation the dialog was opened with.
    escolha.rbSimplificado->setChecked(true);
    escolha.AplicarFormato(sessao.FxNFeDANFeRL1);
    EXPECT_EQ(sessao.FxNFeDANFeRL1.TipoDANFE(), dfe::TFxTipoImpressao::tiSimplificado);
    // Labels are a flag of their own beside the print type, so it has to be off for the simplified
    // format and on after the label is chosen.
    EXPECT_FALSE(sessao.FxNFeDANFeRL1.Etiqueta);
    escolha.rbEtiqueta->setChecked(true);
    escolha.AplicarFormato(sessao.FxNFeDANFeRL1);
    EXPECT_TRUE(sessao.FxNFeDANFeRL1.Etiqueta);
}

// The example NF-e with this number, with its authorisation protocol.
QString XMLExemplo(int numero) {
    dfe::nfe::TFxNFe gerador;
    dfe::nfe::NotaFiscal& n = gerador.NotasFiscais().Add();
    dfe::nfe::testing::PreencherNFe(n.NFe());
    n.NFe().Ide.nNF = numero;
    n.NFe().procNFe.nProt = QStringLiteral("135260000000001");
    return n.GerarXML();
}

// The print output of the tests: the jobs printed (pages, copies, printer, landscape) and the
// previews shown.
class SaidaGravada : public dfe::TSaidaRelatorios {
public:
    QStringList impressoes, previas;
    void Imprimir(const std::vector<const platform::report::PreparedReport*>& job,
                  const dfe::TRLReport&, const dfe::TFxDFeReport& config) override {
        // A job holds one prepared report per note, so its size tells how many notes went out
        // together. The orientation is worked out from the first report's page: wider than high is
        // landscape.
        impressoes << QStringLiteral("%1 nota(s) %2 copia(s) %3 %4")
                          .arg(job.size())
                          .arg(config.NumCopias())
                          .arg(config.Impressora, job[0]->Setup().width > job[0]->Setup().height
                                                      ? "paisagem"
                                                      : "retrato");
    }
    void Visualizar(const std::vector<const platform::report::PreparedReport*>& job,
                    const QString& titulo, const dfe::TRLPDFFilter*) override {
        previas << QStringLiteral("%1 %2 %3")
                       .arg(titulo)
                       .arg(job.size())
                       .arg(job[0]->Setup().width > job[0]->Setup().height ? "paisagem"
                                                                           : "retrato");
    }
};

// Installs the recording output for as long as the object lives and then puts the previous one
// back, also when a failed assertion leaves the test early.
class SaidaInstalada {
public:
    SaidaInstalada() : anterior_(dfe::TSaidaRelatorios::Instalada()) {
        dfe::TSaidaRelatorios::Instalar(&saida);
    }
    // The body of the destructor runs before the members are destroyed, so the previous output is
    // back in place before `saida` disappears.
    ~SaidaInstalada() { dfe::TSaidaRelatorios::Instalar(anterior_); }
    SaidaGravada saida;

private:
    dfe::TSaidaRelatorios* anterior_;
};

// "Imprimir faturamento": the note's number and series, duplicata by default; "Visualizar"
// and "Imprimir" hand the choice over and close the tab; a note not on credit has no billing.
TEST_F(FrmNFSaidaManutencao, BillingPrintTab) {
    // Two issued notes that differ in one flag: 100 is on credit and has billing to print, 101 is
    // not.
    Nota(100, 5, "E", 0, 1, "NFS_APRAZO", {"S"});
    Nota(101, 5, "E", 0, 1, "NFS_APRAZO", {"N"});
    QStringList pedidos;
    TfrmNFSaidaManutencao::TServicos s;
    // Writes down what the tab hands over: number, series, duplicata or carne, and preview or
    // print. Nothing is really printed.
    s.Faturamento = [&](int numero, int serie, bool duplicata, bool visualizar) {
        pedidos << QStringLiteral("%1/%2 %3 %4")
                       .arg(numero)
                       .arg(serie)
                       .arg(duplicata ? "duplicata" : "carne",
                            visualizar ? "visualizar" : "imprimir");
    };
    TfrmNFSaidaManutencao::DefinirServicos(s);
    auto l = Abrir();
    Focar(*l, 101);
    EXPECT_FALSE(l->btnImprimirDuplicata->isEnabled());
    // The handler is called although the button is disabled, so the check inside it is what keeps
    // the tab closed.
    l->btnImprimirDuplicataClick();
    EXPECT_EQ(l->CadastroExibido(), nullptr);
    Focar(*l, 100);
    ASSERT_TRUE(l->btnImprimirDuplicata->isEnabled());
    l->btnImprimirDuplicataClick();
    auto* aba = qobject_cast<TfrmNFSaidaImprimirCarneDuplicata*>(l->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->edNumero->text(), "000000100");
    EXPECT_EQ(aba->edSerie->text(), "001");
    EXPECT_TRUE(aba->rbDuplicata->isChecked());
    aba->rbCarne->setChecked(true);
    aba->btVisualizar->click();
    EXPECT_EQ(l->CadastroExibido(), nullptr);
    l->btnImprimirDuplicataClick();
    aba = qobject_cast<TfrmNFSaidaImprimirCarneDuplicata*>(l->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_TRUE(aba->rbDuplicata->isChecked()) << "each opening proposes the duplicata";
    // F12 in the tab does the work of "Imprimir", as the second entry of the recorded requests
    // shows.
    QTest::keyClick(aba, Qt::Key_F12);
    EXPECT_EQ(l->CadastroExibido(), nullptr);
    // Opened a third time and cancelled. The tab closes and no third request is recorded.
    l->btnImprimirDuplicataClick();
    ASSERT_NE(l->CadastroExibido(), nullptr);
    qobject_cast<TfrmNFSaidaImprimirCarneDuplicata*>(l->CadastroExibido())->btCancela->click();
    EXPECT_EQ(l->CadastroExibido(), nullptr);
    EXPECT_EQ(pedidos, (QStringList{"100/1 carne visualizar", "100/1 duplicata imprimir"}));
}

// DANFE print, preview and PDF of the selected notes through the print-format tab: only
// issued notes are printed, with the print dialog's copies and printer and the chosen format;
// the preview takes one note; the PDF files land in the chosen folder; a stored XML that does
// not load is named by its number.
TEST_F(FrmNFSaidaManutencao, DANFEPrintPreviewAndPDF) {
    platform::report::testing::EnsureApplication();
    banco_->Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    // Two issued notes and one cancelled, each with an XML that really loads and carries the
    // note's number.
    Nota(110, 5, "E", 0, 1, "NFS_NFE_CHAVE, NFS_NFE_XML", {kChave, XMLExemplo(110).toUtf8()});
    Nota(111, 5, "E", 0, 1, "NFS_NFE_CHAVE, NFS_NFE_XML",
         {QString(kChave).replace(40, 2, "11"), XMLExemplo(111).toUtf8()});
    Nota(112, 5, "C", 0, 1, "NFS_NFE_CHAVE, NFS_NFE_XML",
         {QString(kChave).replace(40, 2, "12"), XMLExemplo(112).toUtf8()});
    SaidaInstalada saida;
    QTemporaryDir pasta;
    int dialogos = 0;
    // One switch for both the print dialog and the folder dialog, so a later step can cancel
    // either of them without setting the services again.
    bool confirmar = true;
    QStringList pastas;
    TfrmNFSaidaManutencao::TServicos s;
    s.CriarSessao = [] { return std::make_unique<TSessaoNFeFx>(); };
    // The dialog returns its choices through the two references and its acceptance as the result.
    // They are filled in even when cancelled, so a cancelled print must go by the result.
    s.DialogoImpressao = [&](int& copias, QString& impressora) {
        ++dialogos;
        copias = 2;
        impressora = QStringLiteral("LASER");
        return confirmar;
    };
    s.EscolherPasta = [&](const QString& titulo) {
        pastas << titulo;
        return confirmar ? pasta.path() : QString();
    };
    TfrmNFSaidaManutencao::DefinirServicos(s);
    auto l = Abrir();
    // Runs one command through its format tab: opens it, ticks the wanted format, confirms with
    // F12 and checks that the tab has closed. The command comes as a pointer to a member and the
    // choice as a plain function, so print, preview and PDF share the same steps.
    const auto formato = [&](void (TfrmNFSaidaManutencao::*comando)(),
                             QRadioButton* (*escolha)(TfrmNFeTipoImpressaoDFe&)) {
        (l.get()->*comando)();
        auto* aba = qobject_cast<TfrmNFeTipoImpressaoDFe*>(l->CadastroExibido());
        ASSERT_NE(aba, nullptr);
        escolha(*aba)->setChecked(true);
        QTest::keyClick(aba, Qt::Key_F12);
        EXPECT_EQ(l->CadastroExibido(), nullptr);
    };
    // These two capture nothing, which is what lets them convert to the plain function pointer
    // expected by the helper.
    const auto paisagem = [](TfrmNFeTipoImpressaoDFe& a) { return a.rbPaisagem; };
    const auto retrato = [](TfrmNFeTipoImpressaoDFe& a) { return a.rbRetrato; };

    // Print: the three selected, the two issued ones in one job.
    Focar(*l, 110);
    l->gridDados->MarcarTudo();
    ASSERT_EQ(l->QuantidadeSelecionada(), 3);
    formato(&TfrmNFSaidaManutencao::btnNFEletronicaImprimirClick, paisagem);
    // The cancelled note 112 is left out of the job. The 2 copies and LASER come from the print
    // dialog, and landscape from the format tab.
    EXPECT_EQ(saida.saida.impressoes, QStringList{"2 nota(s) 2 copia(s) LASER paisagem"});
    // The print dialog cancelled prints nothing.
    confirmar = false;
    formato(&TfrmNFSaidaManutencao::btnNFEletronicaImprimirClick, retrato);
    EXPECT_EQ(saida.saida.impressoes.size(), 1);
    // The dialog did open this second time; it was the cancelled answer that stopped the printing.
    EXPECT_EQ(dialogos, 2);
    // A selection without issued notes asks nothing and shows nothing.
    confirmar = true;
    Focar(*l, 112);
    // Messages and print dialogs are counted separately: for the cancelled note alone both counts
    // must stay as they are, although the format tab was still shown and confirmed.
    const int mensagens = janelas_->Dialogos.size();
    formato(&TfrmNFSaidaManutencao::btnNFEletronicaImprimirClick, retrato);
    EXPECT_EQ(dialogos, 2);
    EXPECT_EQ(janelas_->Dialogos.size(), mensagens);
    EXPECT_EQ(saida.saida.impressoes.size(), 1);

    // Preview: one note only.
    Focar(*l, 111);
    formato(&TfrmNFSaidaManutencao::btnNFEletronicaVisualizarClick, retrato);
    EXPECT_EQ(saida.saida.previas, QStringList{"DANFe 1 retrato"});
    l->gridDados->MarcarTudo();
    // The limit of one note is checked before the format tab opens, which is why no tab is left to
    // close.
    EXPECT_EQ(teste::Erro([&] { l->btnNFEletronicaVisualizarClick(); }),
              QString::fromUtf8("opção permitida para até 1 nota(s) fiscal(is)."));
    EXPECT_EQ(l->CadastroExibido(), nullptr);

    // PDF: a file per issued note, named by its key, in the chosen folder.
    l->gridDados->MarcarTudo();
    formato(&TfrmNFSaidaManutencao::btnNFEletronicaPDFClick, paisagem);
    EXPECT_EQ(pastas.last(), QString::fromUtf8("Informe o diretório onde deseja salvar o PDF:"));
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Exportar DANFE"));
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Arquivo(s) PDF salvo(s) no diretório \"%1\".").arg(pasta.path()));
    // Just the PDF files are listed, sorted by name. Two are expected from the three marked notes,
    // the cancelled one being skipped.
    const QStringList pdfs = QDir(pasta.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), 2) << pdfs.join(' ').toStdString();
    for (const QString& arquivo : pdfs) {
        EXPECT_TRUE(arquivo.endsWith("-nfe.pdf")) << arquivo.toStdString();
        EXPECT_TRUE(platform::report::testing::PdfText(pasta.filePath(arquivo)).contains("DANFE"));
    }
    // The folder dialog cancelled writes nothing and says nothing.
    confirmar = false;
    // The count of messages is the evidence here: a cancelled folder dialog must not end in a
    // "saved" message.
    const int antes = janelas_->Dialogos.size();
    formato(&TfrmNFSaidaManutencao::btnNFEletronicaPDFClick, paisagem);
    EXPECT_EQ(janelas_->Dialogos.size(), antes);

    // A stored XML that does not load: print and PDF name the note.
    confirmar = true;
    // An element that is never closed, so the stored text is not well-formed XML and cannot be
    // loaded.
    banco_->Exec("update TBNFSAIDA set NFS_NFE_XML = '<nfeProc>' where NFS_IDNFSAIDA = 111");
    l->RecarregarNotas();
    Focar(*l, 111);
    formato(&TfrmNFSaidaManutencao::btnNFEletronicaImprimirClick, retrato);
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Ocorreu o seguinte erro ao tentar imprimir as notas fiscais:\r\n"
                                "Não foi possível ler a nota fiscal eletrônica número 000000111 "
                                "selecionada."));
    formato(&TfrmNFSaidaManutencao::btnNFEletronicaPDFClick, retrato);
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Ocorreu um erro ao salvar o DANFE em PDF:\r\nNão foi possível "
                                "ler a nota fiscal eletrônica número 000000111 selecionada."));
    // The preview deals with one note and so words its message without the number, unlike print
    // and PDF.
    formato(&TfrmNFSaidaManutencao::btnNFEletronicaVisualizarClick, retrato);
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Imprimir NF-e"));
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Não foi possível ler a nota fiscal eletrônica selecionada."));
    // The failed attempts reached neither the printer nor the preview: both counts are those of
    // the successful runs.
    EXPECT_EQ(saida.saida.impressoes.size(), 1);
    EXPECT_EQ(saida.saida.previas.size(), 1);
}

// The print-format dialog of other screens, run modally and driven from the keyboard: F12
// applies the choice and closes it, Esc cancels ("Cancelado pelo usuário!"). Every wait is
// bounded: a dialog still open after 10 s is closed and the test fails.
TEST_F(FrmNFSaidaManutencao, PrintFormatDialogShownModally) {
    // Prepares the driver before the dialog opens. The modal call does not return until the dialog
    // closes, but its event loop still runs timers, so the timer finds the dialog from inside that
    // loop and acts on it. `visto` is the caller's variable and tells whether this happened.
    const auto conduzir = [](std::function<void(TfrmNFeTipoImpressaoDFe&)> acao, bool& visto) {
        auto* t = new QTimer;
        t->setInterval(20);
        // Shared with the timer's lambda, because this function returns long before the last tick.
        auto inicio = std::make_shared<QElapsedTimer>();
        inicio->start();
        QObject::connect(t, &QTimer::timeout, [t, acao, inicio, &visto] {
            auto* d = qobject_cast<TfrmNFeTipoImpressaoDFe*>(QApplication::activeModalWidget());
            if (d && !visto) {
                // Set before the action, so that a tick arriving while the action handles events
                // does not run it a second time.
                visto = true;
                acao(*d);
            }
            if (inicio->elapsed() > 10000) {
                // Never hang: whatever is still modal is closed.
                if (auto* w = QApplication::activeModalWidget())
                    w->hide();
                if (auto* dd = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    dd->done(QDialog::Rejected);
                t->stop();
                t->deleteLater();
            } else if (visto && !QApplication::activeModalWidget()) {
                // The normal end: the action has run and no modal window is left, so the timer
                // stops and frees itself, as it has no parent to do it.
                t->stop();
                t->deleteLater();
            }
        });
        t->start();
    };
    TSessaoNFeFx sessao;
    bool visto = false;
    QElapsedTimer relogio;
    relogio.start();
    // Started before the modal call for the reason above; after that call nothing here would run
    // until the dialog was closed.
    conduzir(
        [](TfrmNFeTipoImpressaoDFe& d) {
            EXPECT_TRUE(d.rbPaisagem->isChecked()) << "the configured orientation proposed";
            EXPECT_EQ(d.btConfirma->text(), QStringLiteral("Confirmar"));
            d.rbSimplificado->setChecked(true);
            QTest::keyClick(&d, Qt::Key_F12);
        },
        visto);
    TfrmNFeTipoImpressaoDFe::EscolherFormatoImpressaoNFe(sessao.FxNFeDANFeRL1, "P");
    EXPECT_TRUE(visto);
    EXPECT_LT(relogio.elapsed(), 10000) << "the dialog did not close by itself";
    EXPECT_EQ(sessao.FxNFeDANFeRL1.TipoDANFE(), dfe::TFxTipoImpressao::tiSimplificado);

    visto = false;
    // The clock starts again so that the second dialog has its own limit of 10 seconds.
    relogio.restart();
    conduzir(
        [](TfrmNFeTipoImpressaoDFe& d) {
            // A different format is ticked before Esc. If cancelling applied it, the type would
            // change from simplified to landscape, and the check at the end would show it.
            d.rbPaisagem->setChecked(true);
            QTest::keyClick(&d, Qt::Key_Escape);
        },
        visto);
    // Cancelling reaches the caller as an exception, so whatever was about to print does not go
    // on.
    EXPECT_EQ(teste::Erro([&] {
                  TfrmNFeTipoImpressaoDFe::EscolherFormatoImpressaoNFe(sessao.FxNFeDANFeRL1, "R");
              }),
              QString::fromUtf8("Cancelado pelo usuário!"));
    EXPECT_TRUE(visto);
    EXPECT_LT(relogio.elapsed(), 10000) << "the dialog did not close by itself";
    EXPECT_EQ(sessao.FxNFeDANFeRL1.TipoDANFE(), dfe::TFxTipoImpressao::tiSimplificado)
        << "a cancelled choice is not applied";
}

// "Editar" on a note whose send awaits its answer: the query runs first; while the note is
// still pending the editor stays shut, and a definitive rejection the query records opens it.
// "Procurar XML assinado" queries only after an XML was recovered.
TEST_F(FrmNFSaidaManutencao, EditingAPendingNoteAndRecoveringItsXML) {
    banco_->Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    // Lot 7 with no recorded outcome is what makes this note pending. It has an XML, unlike the
    // pending note of the commands test, so the query can really run.
    Nota(120, 5, "A", 0, 1, "NFS_NFE_LOTE, NFS_NFE_CHAVE, NFS_NFE_XML",
         {QVariant(qint64(7)), kChave, QByteArray("<NFe/>")});
    // Adds an action that runs just before the answer to a query, so a test can change the note in
    // the database at the moment a real query would record its result.
    class FluxoPendente : public FluxoRoteirizado {
    public:
        std::function<void()> aoConsultar;
        TResultadoConsultaNFSaida Consultar(const TNotaEnvioNFSaida& d, const QString& xml,
                                            const QString& u, const QString& t, bool r) override {
            if (aoConsultar)
                aoConsultar();
            return FluxoRoteirizado::Consultar(d, xml, u, t, r);
        }
    };
    auto fluxo = std::make_shared<FluxoPendente>();
    fluxo->consulta = {217, kChave, QString::fromUtf8("NF-e não consta na base"), QString(),
                       QString()};
    auto l = Abrir();
    l->DefinirFluxoEmissao(fluxo);
    Focar(*l, 120);
    janelas_->ResponderDialogo(framework::mrYes);
    l->cad_EditarExecute();
    EXPECT_EQ(fluxo->chamadas, QStringList{"Consultar 120 <NFe/> com reenvio"});
    ASSERT_GE(janelas_->Dialogos.size(), 2);
    // Two dialogs end the command: first the query's motive, then the notice that editing is not
    // released. The one before last is read directly, as the helpers see the latest alone.
    EXPECT_EQ(janelas_->Dialogos[janelas_->Dialogos.size() - 2].Titulo,
              QString::fromUtf8("Consulta de situação"));
    EXPECT_EQ(UltimoTitulo(), QString::fromUtf8("Edição ainda não liberada"));
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("O resultado do envio continua pendente. O XML "
                                                  "e o lote foram preservados para conferência."));
    EXPECT_EQ(l->Ficha(), nullptr);

    // The query records a definitive rejection of the lot: the note opens for correction.
    fluxo->consulta = {225, kChave, QStringLiteral("Rejeicao: Falha no Schema XML"),
                       QStringLiteral("Rejeicao: Falha no Schema XML"), QString()};
    // The scripted flow writes nothing to the database, so the hook stores status 225 on the note.
    // The list can then find the rejection on the stored note once the query returns.
    fluxo->aoConsultar = [] {
        banco_->Exec("update TBNFSAIDA set NFS_NFE_STATUS_CODIGO = 225 where NFS_IDNFSAIDA = 120");
    };
    janelas_->ResponderDialogo(framework::mrYes);
    l->cad_EditarExecute();
    EXPECT_NE(l->Ficha(), nullptr);

    // "Procurar XML assinado": nothing found, nothing more; found, the query follows.
    auto busca = std::make_shared<FluxoRoteirizado>();
    auto m = Abrir();
    m->DefinirFluxoEmissao(busca);
    Focar(*m, 120);
    m->dxBarButton2Click();
    EXPECT_EQ(busca->chamadas, QStringList{"Recuperar 120"});
    // With an XML found, the second click goes on to the query. The list then holds the first
    // click's search, the second one's, and the query after it.
    busca->recuperar = true;
    busca->consulta = {100, kChave, QString(), QString(), QString()};
    m->dxBarButton2Click();
    EXPECT_EQ(busca->chamadas,
              (QStringList{"Recuperar 120", "Recuperar 120", "Consultar 120 <NFe/> com reenvio"}));
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Nota fiscal autorizada para uso"));
}
}  // namespace
}  // namespace invoicing
