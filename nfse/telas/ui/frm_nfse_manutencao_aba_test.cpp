// The NFS-e list tab offscreen on Firebird with a scripted emission side: the default period,
// the search and filter checks, the selection re-check, the fiscal runner (one action at a time
// in the program, the tab restored when an action raises), the send outcomes, the cancellation
// with its request marker, the saved XML, and delete and copy.
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"

#include "framework/forms/ui/fra_filtro_cliente_periodo.h"
#include "framework/testing/servico_teste.h"
#include "nfse/editor/ui/frm_nfse_cadastro_aba.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "nfse/telas/core/emissao_lista_nfse.h"
#include "nfse/telas/ui/frm_nfse_cancelamento.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/registries/ui/editores_registro.h"
#include "testsupport/banco_teste.h"
#include "testsupport/janela_modal.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace nfse {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;
namespace t = textos_lista_nfse;

// Drives the real tab against a test database while EmissaoRoteirizada stands in for the fiscal
// service. The suite shares one database and one customer; SetUp empties TB_RPS, creates a new
// script object and installs the services before a tab is opened. A test inserts rows, opens the
// tab, selects a row and triggers the action, then compares the recorded calls, the dialogs
// captured in janelas_ and the table itself. Triggers run to their end before returning, so a
// modal dialog's answer has to be prepared beforehand.
const QString kDefinicao = QStringLiteral("ListaNFSeTeste");

// The emission side as the tab sees it: each call recorded, each answer scripted. Emitir and
// the cancellation write what the data module records, so the list reads it back.
class EmissaoRoteirizada : public IEmissaoListaNFSe {
public:
    // Holds a reference, so the suite's database must outlive this object.
    explicit EmissaoRoteirizada(teste::BancoRPS& banco) : banco_(banco) {}

    void Configurar() override { chamadas << QStringLiteral("Configurar"); }
    // Runs the hook first, so a test can raise before the row is written or act on the tab in
    // mid-action. The scripted answer and the written row are independent: a test must set both to
    // play a full authorisation.
    TResultadoEmissaoNFSe Emitir(int c) override {
        chamadas << QStringLiteral("Emitir %1").arg(c);
        if (aoEmitir)
            aoEmitir();
        // RPS 12 becomes NFS-e 912. The list reads this number from the table, not the one in the
        // scripted answer.
        if (autorizar)
            banco_.Exec(
                "update TB_RPS set ID_NFSE = 900 + ID_RPS, DTHR_EMISSAO = "
                "CURRENT_TIMESTAMP, XML_NFSE = '<NFSe>ok</NFSe>' where ID_RPS = :C",
                {c});
        return emissao;
    }
    void RecuperarAutorizacao(int c) override { chamadas << QStringLiteral("Recuperar %1").arg(c); }
    // The XML argument is ignored; only the call and its RPS are recorded.
    QString ConferirRTC(int c, const QString&) override {
        chamadas << QStringLiteral("ConferirRTC %1").arg(c);
        return divergencias;
    }
    // The application version is left out of the record, so expectations do not depend on the
    // build.
    TResultadoCancelamentoNFSe Cancelar(const QString& xml, const QString&, int motivo,
                                        const QString& justificativa) override {
        chamadas << QStringLiteral("Cancelar %1 %2 %3").arg(xml).arg(motivo).arg(justificativa);
        return cancelamento;
    }
    TResultadoCancelamentoNFSe ConsultarCancelamento(const QString& xml) override {
        chamadas << QStringLiteral("ConsultarCancelamento %1").arg(xml);
        return consultaCancelamento;
    }
    TResultadoVerificacaoNFSe VerificarStatus() override {
        chamadas << QStringLiteral("VerificarStatus");
        return status;
    }
    void Visualizar(const QString& xml, bool cancelada) override {
        // The flag is recorded as 0 or 1, hence the trailing 0 expected after a send.
        chamadas << QStringLiteral("Visualizar %1 %2").arg(xml).arg(cancelada);
    }
    void Limpar() override { chamadas << QStringLiteral("Limpar"); }
    // Keeps only whether a state callback is set, which is enough to see that the tab detached
    // itself after an action.
    void DefinirEventos(TAoMudarEstado e, TAoRegistrar) override { eventos = bool(e); }
    void EnviarPorEmail(const QString&, const QString& para, bool, bool) override {
        chamadas << QStringLiteral("EnviarPorEmail %1").arg(para);
    }

    // Calls in the order they arrive; tests compare the whole list or clear it between two clicks.
    QStringList chamadas;
    TResultadoEmissaoNFSe emissao;
    bool autorizar = false;
    // Runs inside Emitir, that is, while the tab's fiscal action is in progress.
    std::function<void()> aoEmitir;
    QString divergencias;
    // Left at their defaults they play a refusal without any error text.
    TResultadoCancelamentoNFSe cancelamento, consultaCancelamento;
    TResultadoVerificacaoNFSe status;
    bool eventos = false;

private:
    teste::BancoRPS& banco_;
};

// A complete positive answer, returned by Emitir in one test and carried by the "not recorded"
// exception in another.
TResultadoEmissaoNFSe Autorizado() {
    TResultadoEmissaoNFSe r;
    r.Sucesso = true;
    r.DataAutorizacao = 46000;
    r.NumeroNFSe = 901;
    r.XMLNFSe = QStringLiteral("<NFSe>ok</NFSe>");
    return r;
}

class FrmNFSeManutencaoAbaTest : public framework::ServicoMensagensTest {
protected:
    // Registers the database under the definition name that Abrir gives the tab, so the tab and
    // the test's own statements see the same data.
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoRPS>();
        testsupport::RegistrarDefinicao(kDefinicao, banco_->Params());
        // Customer 5 stays for the whole suite; SetUp clears only the RPS table.
        banco_->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_SITUACAO) "
            "values (5, 'CLIENTE CINCO', '11222333000181', 'L')");
    }
    static void TearDownTestSuite() { banco_.reset(); }

    void SetUp() override {
        ServicoMensagensTest::SetUp();
        banco_->Exec("delete from TB_RPS");
        emissao_ = std::make_unique<EmissaoRoteirizada>(*banco_);
        TfrmNFSeManutencaoAba::TServicos s;
        // Reads emissao_ at each action, so a test may replace the object while a tab is open.
        s.Emissao = [this] { return emissao_.get(); };
        // Keeps the proposed name and answers with arquivo_; left empty, it acts like a dismissed
        // file dialog.
        s.SalvarArquivoXML = [this](const QString& proposto) {
            proposto_ = proposto;
            return arquivo_;
        };
        s.AbrirFechamento = [this](QWidget*, const QString& menu) { fechamento_ = menu; };
        TfrmNFSeManutencaoAba::DefinirServicos(s);
    }
    void TearDown() override {
        // The installed lambdas capture this fixture, so they are removed before it is destroyed.
        TfrmNFSeManutencaoAba::DefinirServicos({});
        ServicoMensagensTest::TearDown();
    }

    // A draft registered now (or at the given time), or an authorised NFS-e with its XML.
    int RPS(const QVariant& nfse = {}, const QString& cadastro = {}) {
        // The e-mail is stored with blanks around it, as the tab has to trim it.
        const int id = banco_->NovoRPS(
            "ID_CLIENTE = 5, NFSE_TOMADOR_NOME = 'CLIENTE CINCO', "
            "NFSE_TOMADOR_CNPJCPF = '11222333000181', NFSE_TOMADOR_EMAIL = ' fiscal@cinco.com ', "
            "VLR_LIQUIDO = 150");
        // Without a number the row stays a draft; with one it also gets an issue time and an XML,
        // as an authorised NFS-e has.
        if (!nfse.isNull())
            banco_->Exec(
                "update TB_RPS set ID_NFSE = :N, DTHR_EMISSAO = CURRENT_TIMESTAMP, "
                "XML_NFSE = '<NFSe>autorizada</NFSe>' where ID_RPS = :ID",
                {nfse, id});
        // Moves the registration date, which the default period filters on.
        if (!cadastro.isEmpty())
            banco_->Exec("update TB_RPS set DTHR_CADASTRO = :C where ID_RPS = :ID", {cadastro, id});
        return id;
    }

    // An authorised RPS whose cancellation request left its marker.
    int RPSComCancelamentoPendente(int nfse) {
        // Only the marker is added: there is no cancellation date, so the row still counts as
        // issued and can be cancelled.
        const int id = RPS(nfse);
        banco_->Exec("update TB_RPS set NFSE_CANC_PENDENTE = CURRENT_TIMESTAMP where ID_RPS = :ID",
                     {id});
        return id;
    }
    // The next cancellation dialog confirmed with the first reason and a justification.
    static void ConfirmarCancelamentoNoDialogo() {
        // Call this before triggering: the trigger does not return until the dialog closes. The
        // first entry, index 0, reaches the service as reason 1.
        testsupport::QuandoModal<TfrmNFSEcancelamento>([](TfrmNFSEcancelamento& d) {
            d.EdtMotivo->setCurrentIndex(0);
            d.MemJustificativa->setPlainText(QString::fromUtf8("Erro na emissão do serviço"));
            d.btConfirma->click();
        });
    }

    // Opens with the insert, edit and delete rights unless told otherwise. The tab is shown
    // because the focus and visibility checks need a visible widget.
    std::unique_ptr<TfrmNFSeManutencaoAba> Abrir(TPermissoesCadastroSimples p = {
                                                     TAcaoCadastroSimples::csIncluir,
                                                     TAcaoCadastroSimples::csEditar,
                                                     TAcaoCadastroSimples::csExcluir}) {
        auto aba = std::make_unique<TfrmNFSeManutencaoAba>(nullptr, kDefinicao);
        aba->AbrirParaUsuario(p, true, 1);
        aba->resize(1366, 768);
        aba->show();
        return aba;
    }
    // Moves the dataset's cursor and refreshes the commands for the new row. False means the row
    // is not in the list under the current filter.
    static bool Selecionar(TfrmNFSeManutencaoAba& aba, int id) {
        const bool ok = aba.Lista.Locate({QStringLiteral("ID_RPS")}, {id});
        aba.AtualizarAcoes();
        return ok;
    }
    // Empty when no dialog came up, so comparing with an expected text fails instead of reading
    // past the list.
    QString UltimaMensagem() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }

    static inline std::unique_ptr<teste::BancoRPS> banco_;
    std::unique_ptr<EmissaoRoteirizada> emissao_;
    QString arquivo_, proposto_, fechamento_;
};

TEST_F(FrmNFSeManutencaoAbaTest, OpensOnTheLastThirtyDaysAndChecksTheSearchBeforeQuerying) {
    const int hoje = RPS();
    // Thirty days back lies just outside: the period starts 29 days back, which makes thirty days
    // counting today.
    RPS({}, QDate::currentDate().addDays(-30).toString(Qt::ISODate) + QStringLiteral(" 10:00"));
    const int antiga = RPS(77, QStringLiteral("2020-01-01 10:00"));
    auto aba = Abrir();
    EXPECT_EQ(aba->windowTitle(), QString::fromUtf8("Manutenção de Nota Fiscal de Serviço"));
    // Of the three rows only today's fits; the other two are too old.
    EXPECT_EQ(aba->Lista.RecordCount(), 1);
    EXPECT_EQ(aba->InicioAplicado(), QDate::currentDate().addDays(-29));
    EXPECT_EQ(aba->edBusca->placeholderText(), QString::fromUtf8("Número da NFS-e"));

    // Zero, a negative and a mixed text are each refused, and the list keeps its earlier row.
    for (const char* invalido : {"0", "-3", "12a"}) {
        janelas_->Dialogos.clear();
        aba->edBusca->setText(QString::fromLatin1(invalido));
        aba->ReaplicarBuscaPublica();
        EXPECT_EQ(UltimaMensagem(), t::kNumeroInvalido) << invalido;
        EXPECT_EQ(aba->Lista.RecordCount(), 1) << invalido;
        EXPECT_TRUE(aba->Lista.Locate({QStringLiteral("ID_RPS")}, {hoje}));
    }
    // A number ignores customer and period, and no period is shown.
    aba->edBusca->setText(QStringLiteral("77"));
    // Number 77 belongs to the row of 2020, which the default period had hidden.
    aba->ReaplicarBuscaPublica();
    ASSERT_EQ(aba->Lista.RecordCount(), 1);
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("ID_RPS")).toInt(), antiga);
    EXPECT_EQ(aba->NumeroAplicado(), 77);
    EXPECT_FALSE(aba->PeriodoAplicadoInicio().isValid());

    // The panel: only "De" refused; a customer without dates accepted.
    aba->edBusca->clear();
    janelas_->Dialogos.clear();
    EXPECT_FALSE(aba->ConsultarFiltros(0, QDate(2027, 1, 1), QDate()));
    EXPECT_EQ(UltimaMensagem(), t::kPeriodoInvalido);
    // Without dates no period applies, so the customer's three rows are all listed, the one from
    // 2020 included.
    EXPECT_TRUE(aba->ConsultarFiltros(5, QDate(), QDate()));
    EXPECT_EQ(aba->Lista.RecordCount(), 3);
}

// Compares a draft with an issued row: sending and deleting belong to the draft, cancelling and
// viewing to the issued one.
TEST_F(FrmNFSeManutencaoAbaTest, EachCommandFollowsTheRowAndIsRefusedWithoutItsRightEvenForcedOn) {
    const int rascunho = RPS();
    const int emitida = RPS(901);
    auto aba = Abrir();
    ASSERT_TRUE(Selecionar(*aba, rascunho));
    EXPECT_TRUE(aba->btnEnviarNFSe->isEnabled());
    EXPECT_FALSE(aba->btnCancelarNFSe->isEnabled());
    EXPECT_TRUE(aba->cad_Excluir->isEnabled());
    ASSERT_TRUE(Selecionar(*aba, emitida));
    EXPECT_FALSE(aba->btnEnviarNFSe->isEnabled());
    EXPECT_TRUE(aba->btnCancelarNFSe->isEnabled());
    EXPECT_TRUE(aba->btnVisualizarNFSe->isEnabled());
    EXPECT_FALSE(aba->cad_Excluir->isEnabled());

    // Without the edit right: the send is off, and forced on it still does nothing.
    auto leitura = Abrir({TAcaoCadastroSimples::csIncluir});
    ASSERT_TRUE(Selecionar(*leitura, rascunho));
    EXPECT_FALSE(leitura->btnEnviarNFSe->isEnabled());
    // Forcing the button on gets past the visible state, so only the check inside the click is
    // left to stop the send. No recorded call, not even Configurar, shows that it did.
    leitura->btnEnviarNFSe->setEnabled(true);
    leitura->btnEnviarNFSe->trigger();
    EXPECT_TRUE(emissao_->chamadas.isEmpty());
}

TEST_F(FrmNFSeManutencaoAbaTest, ASendAuthorisedIsComparedShownAndTheRowTurnsEmitted) {
    const int id = RPS();
    auto aba = Abrir();
    ASSERT_TRUE(Selecionar(*aba, id));
    emissao_->emissao = Autorizado();
    // Makes Emitir write the row as well, so that the reload finds it issued.
    emissao_->autorizar = true;
    emissao_->divergencias = QStringLiteral("IBS UF: 0,10 x 0,20");
    aba->btnEnviarNFSe->trigger();
    // The exact order matters: the comparison comes before the preview, and the documents are
    // cleared last. The XML shown is the stored one.
    EXPECT_EQ(
        emissao_->chamadas,
        (QStringList{QStringLiteral("Configurar"), QStringLiteral("Emitir %1").arg(id),
                     QStringLiteral("ConferirRTC %1").arg(id),
                     QStringLiteral("Visualizar <NFSe>ok</NFSe> 0"), QStringLiteral("Limpar")}));
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    // The first dialog is already the comparison, because the scripted answer carries no alerts.
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QStringLiteral("Conferencia RTC"));
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QStringLiteral("  NFS-e autorizada e gravada. Confira as divergencias RTC:\r\n"
                             "  IBS UF: 0,10 x 0,20"));
    ASSERT_TRUE(Selecionar(*aba, id));
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("ID_NFSE")).toInt(), 900 + id);
    EXPECT_FALSE(aba->btnEnviarNFSe->isEnabled());
    // The reservation and the callback are both gone once the click has returned.
    EXPECT_FALSE(OperacaoFiscalNFSeEmCurso());
    EXPECT_FALSE(emissao_->eventos);
}

TEST_F(FrmNFSeManutencaoAbaTest, ASendThatFailsSaysWhetherItWasAuthorisedAndRecorded) {
    const int id = RPS();
    auto aba = Abrir();
    // Each case sets up the emission side and names the full message the user must see; both use
    // the same draft and the same open tab.
    struct Caso {
        const char* nome;
        std::function<void()> roteiro;
        QString esperado;
    } casos[] = {
        {"final rejection",
         [this] {
             // Errors without an authorisation: both flags stay false, and the text comes out as a
             // plain send failure.
             emissao_->emissao = {};
             emissao_->emissao.MensagensErros = QStringLiteral("Erro(s): E0014");
         },
         QStringLiteral("Erro ao enviar NFS-e;\r\nErro(s): E0014")},
        {"authorised but not recorded",
         [this] {
             // Raised from the hook, before the row would be written, so the RPS remains a draft.
             emissao_->aoEmitir = [] {
                 throw EAutorizacaoNFSeNaoGravada(Autorizado(), QStringLiteral("lock"));
             };
         },
         QStringLiteral("  O servico informou autorizacao, mas nao foi possivel grava-la.\r\n"
                        "  Consulte o autorizador antes de tentar reenviar:\r\n  lock")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new script per case keeps the settings apart. It has to be in place before the case's
        // own setup runs, as that writes into emissao_.
        emissao_ = std::make_unique<EmissaoRoteirizada>(*banco_);
        janelas_->Dialogos.clear();
        c.roteiro();
        ASSERT_TRUE(Selecionar(*aba, id));
        aba->btnEnviarNFSe->trigger();
        EXPECT_EQ(UltimaMensagem(), c.esperado);
        // The tab is restored after the failure.
        EXPECT_FALSE(aba->AcaoFiscalEmCurso());
        // A reservation still held here would block fiscal actions in the whole program.
        EXPECT_FALSE(OperacaoFiscalNFSeEmCurso());
        EXPECT_TRUE(aba->gridDados->isEnabled());
    }
}

TEST_F(FrmNFSeManutencaoAbaTest, TheSelectionIsCheckedAgainAndOneActionRunsAtATime) {
    const int id = RPS();
    auto aba = Abrir();
    ASSERT_TRUE(Selecionar(*aba, id));
    // Sent by another workstation meanwhile.
    banco_->Exec("update TB_RPS set ID_NFSE = 55 where ID_RPS = :ID", {id});
    // The list still shows a draft, so the button is enabled; only the re-read inside the action
    // notices the number 55.
    aba->btnEnviarNFSe->trigger();
    EXPECT_EQ(UltimaMensagem(), t::kSituacaoMudou);
    // The refusal comes before the request, so nothing is sent twice.
    EXPECT_FALSE(emissao_->chamadas.contains(QStringLiteral("Emitir %1").arg(id)));
    // The list shows the change.
    ASSERT_TRUE(Selecionar(*aba, id));
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("ID_NFSE")).toInt(), 55);

    // Another tab holds the program-wide flag.
    janelas_->Dialogos.clear();
    emissao_->chamadas.clear();
    {
        // Lives only in this block. Once it is released, the same button works further down.
        TReservaOperacaoFiscalNFSe outraAba;
        aba->btnVerificarStatus->trigger();
    }
    EXPECT_EQ(UltimaMensagem(), t::kOperacaoEmAndamento);
    // Refused before the emission side is even configured.
    EXPECT_TRUE(emissao_->chamadas.isEmpty());
    emissao_->status.Sucesso = true;
    aba->btnVerificarStatus->trigger();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Webservice em operação!"));
}

TEST_F(FrmNFSeManutencaoAbaTest, TheTabRefusesToCloseWhileItsFiscalActionRuns) {
    const int id = RPS();
    auto aba = Abrir();
    ASSERT_TRUE(Selecionar(*aba, id));
    bool aberta = false;
    // Closes the tab from inside its own running action. The captured locals stay valid because
    // the trigger returns only after the action has ended.
    emissao_->aoEmitir = [&] {
        aba->close();
        aberta = aba->isVisible();
    };
    aba->btnEnviarNFSe->trigger();
    EXPECT_TRUE(aberta);
    bool avisou = false;
    // Searches all the dialogs, since the warning need not be the last one shown.
    for (const auto& d : janelas_->Dialogos)
        avisou = avisou || d.Mensagem.contains(t::kAguardeTermino);
    EXPECT_TRUE(avisou);
    // Once the action ended the tab closes.
    EXPECT_TRUE(aba->close());
}

TEST_F(FrmNFSeManutencaoAbaTest, CancellingSendsTheDialogsReasonAndRecordsIt) {
    const int id = RPS(901);
    auto aba = Abrir();
    ASSERT_TRUE(Selecionar(*aba, id));
    emissao_->cancelamento.Sucesso = true;
    emissao_->cancelamento.Protocolo = QStringLiteral("123");
    emissao_->cancelamento.XMLRetorno = QStringLiteral("<evento/>");
    testsupport::QuandoModal<TfrmNFSEcancelamento>([](TfrmNFSEcancelamento& d) {
        EXPECT_EQ(d.EdtNumero->text(), QStringLiteral("901"));
        // The third entry, index 2, must arrive as reason 3 in the recorded call.
        d.EdtMotivo->setCurrentIndex(2);
        d.MemJustificativa->setPlainText(QStringLiteral("Nota emitida em duplicidade"));
        d.btConfirma->click();
    });
    aba->btnCancelarNFSe->trigger();
    EXPECT_TRUE(emissao_->chamadas.contains(
        QStringLiteral("Cancelar <NFSe>autorizada</NFSe> 3 Nota emitida em duplicidade")));
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("NFS-e cancelada com sucesso!"));
    EXPECT_FALSE(
        banco_->Scalar("select DTHR_CANCELAMENTO from TB_RPS where ID_RPS = :ID", {id}).isNull());
    // Recording the cancellation also clears the marker, so the next click would not query the
    // service again.
    EXPECT_TRUE(
        banco_->Scalar("select NFSE_CANC_PENDENTE from TB_RPS where ID_RPS = :ID", {id}).isNull());
    ASSERT_TRUE(Selecionar(*aba, id));
    // The row now has a cancellation date, and a second cancellation is not offered.
    EXPECT_FALSE(aba->btnCancelarNFSe->isEnabled());
}

// A request sent before whose answer was lost: the next "Cancelar NFS-e" asks the service and
// records the cancellation without the dialog; a refused cancellation leaves no marker.
TEST_F(FrmNFSeManutencaoAbaTest, APendingCancellationIsAskedAndRecordedWithoutTheDialog) {
    const int id = RPSComCancelamentoPendente(902);
    auto aba = Abrir();
    ASSERT_TRUE(Selecionar(*aba, id));
    // The service confirms the earlier request, so no dialog is prepared: one should not open.
    emissao_->consultaCancelamento.Sucesso = true;
    emissao_->consultaCancelamento.XMLRetorno = QStringLiteral("<evento/>");
    aba->btnCancelarNFSe->trigger();
    EXPECT_EQ(UltimaMensagem(),
              QStringLiteral("Cancelamento confirmado pela SEFIN e gravado no RPS."));
    // The text "Cancelar <" matches a sent cancellation but not "ConsultarCancelamento <", so the
    // query does not disturb the check.
    EXPECT_FALSE(emissao_->chamadas.join(QLatin1Char(' ')).contains(QStringLiteral("Cancelar <")));
    EXPECT_FALSE(
        banco_->Scalar("select DTHR_CANCELAMENTO from TB_RPS where ID_RPS = :ID", {id}).isNull());

    const int outra = RPS(903);
    // This row was inserted after the tab had opened, so the list must be refreshed before it can
    // be selected.
    aba->AtualizarClick();
    ASSERT_TRUE(Selecionar(*aba, outra));
    // A default answer has neither success nor errors nor a missing reply: the tab frees the
    // marker and shows the general notice.
    emissao_->cancelamento = {};
    ConfirmarCancelamentoNoDialogo();
    aba->btnCancelarNFSe->trigger();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Cancelamento não pode ser efetuado!"));
    EXPECT_TRUE(banco_->Scalar("select NFSE_CANC_PENDENTE from TB_RPS where ID_RPS = :ID", {outra})
                    .isNull());
}

// A marker left by a request that never reached the service: the service holds no
// cancellation, so the marker is cleared and the user cancels through the dialog; an answer
// that says nothing keeps the marker and shows its errors.
TEST_F(FrmNFSeManutencaoAbaTest, APendingCancellationTheServiceNeverGotLetsTheUserCancelAgain) {
    const int id = RPSComCancelamentoPendente(905);
    auto aba = Abrir();
    ASSERT_TRUE(Selecionar(*aba, id));
    // Errors without NaoRegistrado settle nothing about the earlier request, so the click ends
    // there and the marker must stay.
    emissao_->consultaCancelamento.Erros = QStringLiteral("Erro(s):\r\n  E0001 - Recusada");
    aba->btnCancelarNFSe->trigger();
    EXPECT_TRUE(UltimaMensagem().contains(QStringLiteral("E0001 - Recusada")))
        << UltimaMensagem().toStdString();
    EXPECT_FALSE(
        banco_->Scalar("select NFSE_CANC_PENDENTE from TB_RPS where ID_RPS = :ID", {id}).isNull());

    emissao_->consultaCancelamento = {};
    // This flag decides, although the answer carries an error text too: the marker is cleared and
    // the dialog opens in the same click.
    emissao_->consultaCancelamento.NaoRegistrado = true;
    emissao_->consultaCancelamento.Erros =
        QString::fromUtf8("Erro(s):\r\n  E2222 - Evento não encontrado");
    emissao_->cancelamento.Sucesso = true;
    emissao_->cancelamento.XMLRetorno = QStringLiteral("<evento/>");
    // Drops the calls of the first click, so the order checked below belongs to the second alone.
    emissao_->chamadas.clear();
    ConfirmarCancelamentoNoDialogo();
    aba->btnCancelarNFSe->trigger();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("NFS-e cancelada com sucesso!"));
    // Joined by a separator so that one text can prove adjacency: the query comes first and the
    // cancellation directly after it.
    const QString chamadas = emissao_->chamadas.join(QLatin1Char('|'));
    EXPECT_TRUE(
        chamadas.contains(QStringLiteral("ConsultarCancelamento <NFSe>autorizada</NFSe>|"
                                         "Cancelar <NFSe>autorizada</NFSe> 1")))
        << chamadas.toStdString();
    EXPECT_FALSE(
        banco_->Scalar("select DTHR_CANCELAMENTO from TB_RPS where ID_RPS = :ID", {id}).isNull());
    EXPECT_TRUE(
        banco_->Scalar("select NFSE_CANC_PENDENTE from TB_RPS where ID_RPS = :ID", {id}).isNull());
}

TEST_F(FrmNFSeManutencaoAbaTest, SavesTheStoredXmlAndOpensTheClosingReportUnderTheMenusRight) {
    const int id = RPS(904);
    // The directory and the saved file are removed when the test ends.
    QTemporaryDir pasta;
    arquivo_ = pasta.filePath(QStringLiteral("nota.xml"));
    auto aba = Abrir();
    ASSERT_TRUE(Selecionar(*aba, id));
    aba->btnSalvarXML->trigger();
    EXPECT_EQ(proposto_, QStringLiteral("NFSe-904.xml"));
    QFile f(arquivo_);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes on disk must equal the XML stored in the table.
    EXPECT_EQ(f.readAll(), QByteArray("<NFSe>autorizada</NFSe>"));
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("XML salvo em \"%1\".").arg(arquivo_));
    aba->btnFechamento->trigger();
    // The report is opened under the NFS-e menu item's name, whose right governs it.
    EXPECT_EQ(fechamento_, QStringLiteral("dxBarLargeButton5"));
}

TEST_F(FrmNFSeManutencaoAbaTest, DeleteAndCopyAskFirstAndACopyOutsideThePeriodIsExplained) {
    const int antiga = RPS(905, QStringLiteral("2020-05-01 10:00"));
    const int rascunho = RPS();
    auto aba = Abrir();
    // Delete: No by default leaves the row.
    ASSERT_TRUE(Selecionar(*aba, rascunho));
    // No answer is prepared, so the question falls to its default and the row must survive.
    aba->cad_Excluir->trigger();
    EXPECT_EQ(banco_->Scalar("select count(*) from TB_RPS where ID_RPS = :ID", {rascunho}).toInt(),
              1);
    // Prepares Yes for the next question only; the copy further down prepares its own.
    janelas_->ResponderDialogo(framework::mrYes);
    aba->cad_Excluir->trigger();
    EXPECT_EQ(banco_->Scalar("select count(*) from TB_RPS where ID_RPS = :ID", {rascunho}).toInt(),
              0);
    EXPECT_FALSE(aba->Lista.Locate({QStringLiteral("ID_RPS")}, {rascunho}));

    // The copy of an old NFS-e, registered today, is outside the shown number search.
    aba->edBusca->setText(QStringLiteral("905"));
    aba->ReaplicarBuscaPublica();
    ASSERT_TRUE(Selecionar(*aba, antiga));
    janelas_->ResponderDialogo(framework::mrYes);
    aba->cad_Clonar->trigger();
    // The copy is the newest row, so it has the highest code.
    const int copia = banco_->Scalar("select max(ID_RPS) from TB_RPS").toInt();
    EXPECT_GT(copia, antiga);
    // The list is still searching for number 905, which the copy does not have, so the message
    // must name the new RPS.
    EXPECT_EQ(
        UltimaMensagem(),
        QStringLiteral("RPS %1 criado. Consulte pela data de cadastro para localizar a cópia.")
            .arg(copia));
}

TEST_F(FrmNFSeManutencaoAbaTest, NewEditsAnRPSInTheEmbeddedTabAndTheSavedRowShows) {
    // SetUp does not clear the products, so this writes product 1 whether or not it already
    // exists.
    banco_->Exec(
        "update or insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
        "PROD_TIPOITEM) values (1, 'CONSULTORIA', 150, '09') matching (PROD_IDPRODUTO)");
    // Replaces the customer search for the whole program with one that picks nobody; the last line
    // of the test removes it again.
    registrations::TfraSeletorCliente::DefinirPesquisa([] { return 0; });
    auto aba = Abrir();
    ASSERT_TRUE(aba->cad_Novo->isEnabled());
    EXPECT_FALSE(aba->cad_Editar->isEnabled());
    aba->cad_Novo->trigger();
    TfrmNFSeCadastroAba* editor = aba->Editor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(aba->CadastroExibido(), editor);
    EXPECT_TRUE(editor->isVisible());
    // While the tab is open nothing else starts: new, edit and the fiscal commands are off.
    EXPECT_FALSE(aba->cad_Novo->isEnabled());
    EXPECT_FALSE(aba->btnVerificarStatus->isEnabled());
    // The action is disabled, so triggering it must leave the same editor in place and not open a
    // second one.
    aba->cad_Novo->trigger();
    EXPECT_EQ(aba->Editor(), editor);

    editor->Digitar("DTHR_COMPETENCIA", QStringLiteral("01/08/2025"));
    editor->Digitar("NFSE_COD_TRIB_NACIONAL", QStringLiteral("010101"));
    editor->Digitar("NFSE_COD_NBS", QStringLiteral("115022000"));
    // Chooses by the stored customer code, not by the position in the list.
    editor->fraCliente->Combo->setCurrentIndex(editor->fraCliente->Combo->findData(5));
    editor->btIncluirServico->click();
    editor->DigitarCelula(TConjuntoRPS::Itens, 0, QStringLiteral("ID_PRODUTO"), 1);
    editor->btConfirma->click();
    // The editor closes only after a successful save; if it is still open, the last message
    // explains why.
    ASSERT_FALSE(aba->Editor()) << UltimaMensagem().toStdString();
    // Finds the new RPS by the service code typed above.
    const int codigo =
        banco_->Scalar("select max(ID_RPS) from TB_RPS where NFSE_COD_NBS = '115022000'").toInt();
    ASSERT_GT(codigo, 0);
    ASSERT_TRUE(aba->Lista.Locate({QStringLiteral("ID_RPS")}, {codigo}));
    // One unit of the product priced at 150 gives the total shown in the list.
    EXPECT_EQ(aba->Lista.Value(QStringLiteral("VLR_LIQUIDO")).value<Currency>().ToString(2),
              QStringLiteral("150,00"));
    EXPECT_TRUE(aba->cad_Novo->isEnabled());

    // "Editar" opens the selected RPS; "Cancelar" closes the tab and nothing is written.
    ASSERT_TRUE(Selecionar(*aba, codigo));
    ASSERT_TRUE(aba->cad_Editar->isEnabled());
    aba->cad_Editar->trigger();
    ASSERT_TRUE(aba->Editor());
    // Proves that the editor loaded the selected RPS and did not start a new one.
    EXPECT_EQ(aba->Editor()->Sessao().Mestre().Value(0, QStringLiteral("ID_RPS")).toInt(), codigo);
    aba->Editor()->btCancela->click();
    EXPECT_FALSE(aba->Editor());

    // Without the insert right "Novo" opens nothing, even forced on.
    auto leitura = Abrir({TAcaoCadastroSimples::csEditar});
    EXPECT_FALSE(leitura->cad_Novo->isEnabled());
    // Called directly, because a disabled action would not reach the click; the right must be
    // checked there as well.
    leitura->NovoClick();
    EXPECT_FALSE(leitura->Editor());
    registrations::TfraSeletorCliente::DefinirPesquisa({});
}

// The filter panel as a user fills it: the search bar in view, "Filtros" by the keyboard puts
// the focus on "Cliente", the customer chosen by typing its name, Tab to "De" past the search
// button, the dates typed; "De" alone is refused with the list's period message and the panel
// stays open.
TEST_F(FrmNFSeManutencaoAbaTest, TheFilterPanelIsFilledByKeysAndAWrongPeriodIsRefused) {
    RPS();
    RPS({}, QStringLiteral("2020-01-01 10:00"));
    auto aba = Abrir();
    // Keyboard focus needs an active window, which an offscreen run does not provide by itself.
    QApplication::setActiveWindow(aba.get());
    // Sends the key to whichever widget has the focus, so each step also depends on the tab order
    // before it.
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    const QDate hoje = QDate::currentDate();

    ASSERT_TRUE(aba->edBusca->isVisible()) << "the NFS-e number is typed in the search box";
    ASSERT_TRUE(aba->btFiltros->isVisible());
    aba->btFiltros->setFocus();
    QTest::keyClick(aba->btFiltros, Qt::Key_Space);
    ASSERT_TRUE(aba->pnFiltros->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), aba->cbxCliente);
    // A part of the name is enough: the combo completes it to the only customer that matches.
    QTest::keyClicks(aba->cbxCliente, QStringLiteral("CLIENTE C"));
    EXPECT_EQ(aba->cbxCliente->currentText(), QStringLiteral("CLIENTE CINCO"));
    // The first Tab reaches the search button, the second the start date.
    tab();
    tab();
    ASSERT_EQ(QApplication::focusWidget(), aba->fraFiltro->edDataInicial);
    // Over the period shown, the start typed and the end cleared.
    QTest::keyClicks(aba->fraFiltro->edDataInicial, hoje.addDays(-1).toString("dd/MM/yyyy"));
    tab();
    // Emptied on purpose: the field still held the end of the period shown, and a start without an
    // end must be refused.
    aba->fraFiltro->edDataFinal->Limpar();
    aba->btAplicarFiltros->setFocus();
    QTest::keyClick(aba->btAplicarFiltros, Qt::Key_Space);
    EXPECT_EQ(UltimaMensagem(), t::kPeriodoInvalido);
    EXPECT_TRUE(aba->pnFiltros->isVisible());
    EXPECT_EQ(aba->ClienteAplicado(), 0) << "the refused filter applies nothing";

    janelas_->Dialogos.clear();
    aba->fraFiltro->edDataFinal->setFocus();
    // Digits without slashes are accepted here, while the start date was typed with them.
    QTest::keyClicks(aba->fraFiltro->edDataFinal, hoje.toString("ddMMyyyy"));
    aba->btAplicarFiltros->setFocus();
    QTest::keyClick(aba->btAplicarFiltros, Qt::Key_Space);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << UltimaMensagem().toStdString();
    EXPECT_FALSE(aba->pnFiltros->isVisible());
    EXPECT_EQ(aba->ClienteAplicado(), 5);
    EXPECT_EQ(aba->InicioAplicado(), hoje.addDays(-1));
    EXPECT_EQ(aba->FimAplicado(), hoje);
    // The customer has two rows, but the one from 2020 falls outside the two days applied.
    EXPECT_EQ(aba->Lista.RecordCount(), 1);
}

}  // namespace
}  // namespace nfse
