// The NFS-e list tab on the session's emission data module against the fake of the national
// service: an RPS sent from the list is authorised, recorded and previewed, then cancelled
// through the dialog with reason 3 and a two-line justification that reaches the service as
// one line; the list shows it cancelled. A cancellation whose answer is lost, or whose record
// is cut off the database, is recorded by the next "Cancelar NFS-e" without a second request.
#include "dfe/report/core/testing/saida_gravada.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/servico_teste.h"
#include "nfse/nfse_dm/store/testing/modulo_emissao_teste.h"
#include "nfse/telas/store/emissao_lista_nfse_fx.h"
#include "nfse/telas/ui/frm_nfse_cancelamento.h"
#include "nfse/telas/ui/frm_nfse_enviar_email.h"
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"
#include "platform/db/attachment.h"
#include "platform/net/testing/http_fake.h"
#include "platform/net/testing/mime_reader.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"
#include "testsupport/banco_teste.h"
#include "testsupport/janela_modal.h"
#include "testsupport/relay_tcp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace nfse {
namespace {

// The module as the fixture configured it: its set-up from the database is the module's own
// test; here the list's actions run on it.
class EmissaoDaBancada : public TEmissaoListaNFSeFx {
public:
    using TEmissaoListaNFSeFx::TEmissaoListaNFSeFx;
    void Configurar() override {}
};

class ListaNFSeNaBancada : public teste::ModuloEmissaoTeste {
protected:
    void SetUp() override {
        teste::ModuloEmissaoTeste::SetUp();
        if (HasFatalFailure())
            return;
        framework::TMensagemControl::Encerrar();
        janelas_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(janelas_);
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_.Params());
        emissao_ = std::make_unique<EmissaoDaBancada>(dm_);
        TfrmNFSeManutencaoAba::TServicos s;
        s.Emissao = [this] { return emissao_.get(); };
        TfrmNFSeManutencaoAba::DefinirServicos(s);
    }
    void TearDown() override {
        TfrmNFSeManutencaoAba::DefinirServicos({});
        framework::TMensagemControl::Encerrar();
        framework::TMensagemControl::DefinirExibidor(nullptr);
        teste::ModuloEmissaoTeste::TearDown();
    }
    QString Mensagens() const {
        QStringList m;
        for (const auto& d : janelas_->Dialogos)
            m << d.Titulo + QStringLiteral(": ") + d.Mensagem;
        return m.join(QStringLiteral(" | "));
    }

    // "Cancelar NFS-e" of the row through the dialog (reason 1 and a justification).
    static void CancelarPeloDialogo(TfrmNFSeManutencaoAba& aba) {
        testsupport::QuandoModal<TfrmNFSEcancelamento>([](TfrmNFSEcancelamento& d) {
            d.EdtMotivo->setCurrentIndex(0);
            d.MemJustificativa->setPlainText(QString::fromUtf8("Erro na emissão do serviço"));
            d.btConfirma->click();
        });
        aba.btnCancelarNFSe->trigger();
    }
    // "Cancelar NFS-e" again: a dialog that opens is counted and closed unanswered.
    static int CancelarSemDialogo(TfrmNFSeManutencaoAba& aba) {
        int dialogos = 0;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&dialogos] {
            if (auto* d = qobject_cast<TfrmNFSEcancelamento*>(QApplication::activeModalWidget())) {
                ++dialogos;
                d->reject();
            }
        });
        vigia.start(20);
        aba.btnCancelarNFSe->trigger();
        vigia.stop();
        return dialogos;
    }
    // The cancellation requests the fake received.
    size_t PedidosDeCancelamento() const {
        size_t n = 0;
        for (const auto& p : srv_->Pedidos())
            if (p.metodo == "POST" && p.path.find("/eventos") != std::string::npos)
                ++n;
        return n;
    }

    std::shared_ptr<framework::TExibidorTeste> janelas_;
    std::unique_ptr<EmissaoDaBancada> emissao_;
};

TEST_F(ListaNFSeNaBancada, SentAuthorisedPreviewedThenCancelledWithTheDialogsReason) {
    library::teste::GarantirAplicacao();
    const int rps = RPS();
    dfe::testing::SaidaGravada saida;
    TfrmNFSeManutencaoAba aba(nullptr, framework::kDefinicaoConexao);
    aba.AbrirParaUsuario(
        {framework::TAcaoCadastroSimples::csIncluir, framework::TAcaoCadastroSimples::csEditar},
        false, 1);
    aba.resize(1366, 768);
    aba.show();
    ASSERT_TRUE(aba.Lista.Locate({QStringLiteral("ID_RPS")}, {rps}));
    aba.AtualizarAcoes();
    ASSERT_TRUE(aba.btnEnviarNFSe->isEnabled());
    aba.btnEnviarNFSe->trigger();
    ASSERT_EQ(srv_->Autorizadas().size(), 1u) << qPrintable(Mensagens());
    EXPECT_FALSE(Coluna("ID_NFSE", rps).isNull());
    EXPECT_FALSE(Reservado(rps));
    // The DANFSe of the authorised NFS-e was previewed.
    ASSERT_EQ(saida.trabalhos.size(), 1u) << qPrintable(Mensagens());
    EXPECT_TRUE(saida.trabalhos[0].previa);
    ASSERT_TRUE(aba.Lista.Locate({QStringLiteral("ID_RPS")}, {rps}));
    aba.AtualizarAcoes();
    EXPECT_FALSE(aba.btnEnviarNFSe->isEnabled());
    ASSERT_TRUE(aba.btnCancelarNFSe->isEnabled());

    testsupport::QuandoModal<TfrmNFSEcancelamento>([](TfrmNFSEcancelamento& d) {
        d.EdtMotivo->setCurrentIndex(2);
        d.MemJustificativa->setFocus();
        QTest::keyClicks(d.MemJustificativa, QStringLiteral("Nota emitida em"));
        QTest::keyClick(d.MemJustificativa, Qt::Key_Return);
        QTest::keyClicks(d.MemJustificativa, QStringLiteral("duplicidade"));
        QTest::keyClick(&d, Qt::Key_F12);
    });
    aba.btnCancelarNFSe->trigger();
    ASSERT_EQ(srv_->Eventos().size(), 1u) << qPrintable(Mensagens());
    const QByteArray pedido = srv_->Eventos()[0].pedido;
    EXPECT_TRUE(pedido.contains("NOTA EMITIDA EM;DUPLICIDADE")) << pedido.toStdString();
    EXPECT_FALSE(Coluna("DTHR_CANCELAMENTO", rps).isNull()) << qPrintable(Mensagens());
    EXPECT_TRUE(Coluna("NFSE_CANC_PENDENTE", rps).isNull());
    EXPECT_TRUE(Mensagens().contains(QStringLiteral("NFS-e cancelada com sucesso!")))
        << qPrintable(Mensagens());
    ASSERT_TRUE(aba.Lista.Locate({QStringLiteral("ID_RPS")}, {rps}));
    aba.AtualizarAcoes();
    EXPECT_FALSE(aba.btnCancelarNFSe->isEnabled());
    EXPECT_FALSE(OperacaoFiscalNFSeEmCurso());
}

// A refusal of the preparation reaches the user in the list's words; nothing is reserved and
// nothing leaves.
TEST_F(ListaNFSeNaBancada, APreparationRefusalShowsInTheListsWordsAndReservesNothing) {
    const int rps = RPS();
    banco_.Exec("update TB_RPS set NFSE_COD_TRIB_NACIONAL = null where ID_RPS = :R", {rps});
    TfrmNFSeManutencaoAba aba(nullptr, framework::kDefinicaoConexao);
    aba.AbrirParaUsuario({framework::TAcaoCadastroSimples::csEditar}, false, 1);
    aba.show();
    ASSERT_TRUE(aba.Lista.Locate({QStringLiteral("ID_RPS")}, {rps}));
    aba.AtualizarAcoes();
    aba.btnEnviarNFSe->trigger();
    EXPECT_TRUE(srv_->Autorizadas().empty());
    EXPECT_FALSE(Reservado(rps));
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_TRUE(
        janelas_->Dialogos.last().Mensagem.startsWith(QStringLiteral("Erro ao enviar NFS-e;\r\n")))
        << qPrintable(Mensagens());
    EXPECT_FALSE(OperacaoFiscalNFSeEmCurso());
}

// "Enviar por e-mail" of the list: the dialog opens on the taker's stored address (none here),
// the module's empty-recipient message shows inside the dialog's text and it stays open; an
// address typed in capitals reaches the SMTP sink in lower case, with the PDF and the reading
// confirmation the two boxes asked for.
TEST_F(ListaNFSeNaBancada, TheEmailDialogSendsTheAuthorisedNfseThroughTheModule) {
    library::teste::GarantirAplicacao();
    dfe::testing::SaidaGravada saida;
    const int rps = RPS();
    ASSERT_TRUE(AutorizacaoConfirmada(dm_.Emitir(rps, *conexao_)));
    dm_.DANFSe().MostraPreview = false;
    dm_.DANFSe().SetPathPDF(programa_.filePath(QStringLiteral("pdf")));
    platform::net::testing::TestPki pki("Autoridade SMTP NFSe");
    platform::net::testing::SmtpSink sink(
        teste::OpcoesSinkSmtp(pki, platform::net::testing::SmtpSinkOptions::Tls::StartTls));
    teste::ApontarEmailParaSink(dm_, sink, pki, false);

    TfrmNFSeManutencaoAba aba(nullptr, framework::kDefinicaoConexao);
    aba.AbrirParaUsuario({framework::TAcaoCadastroSimples::csEditar}, false, 1);
    aba.show();
    ASSERT_TRUE(aba.Lista.Locate({QStringLiteral("ID_RPS")}, {rps}));
    aba.AtualizarAcoes();
    ASSERT_TRUE(aba.btnEnviarEmail->isEnabled());
    bool abertaAposErro = false;
    QString erro;
    testsupport::QuandoModal<TfrmNFSeEnviarEmail>([&](TfrmNFSeEnviarEmail& d) {
        EXPECT_TRUE(d.edEmailDestinatario->text().isEmpty());
        QTest::keyClick(&d, Qt::Key_F12);
        abertaAposErro = d.isVisible();
        erro = janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
        QTest::keyClicks(d.edEmailDestinatario, QStringLiteral("Cliente@Tomador.COM.BR"));
        d.ckConfirmarLeitura->setChecked(true);
        QTest::keyClick(&d, Qt::Key_F12);
    });
    aba.btnEnviarEmail->trigger();
    EXPECT_TRUE(abertaAposErro);
    EXPECT_EQ(erro, QStringLiteral("Nao foi possivel enviar a NFS-e por e-mail:\r\n"
                                   "Informe o e-mail do destinatario."));
    const auto sessoes = sink.sessions();
    ASSERT_EQ(sessoes.size(), 1) << qPrintable(Mensagens());
    ASSERT_EQ(sessoes[0].recipients.size(), 1);
    EXPECT_TRUE(sessoes[0].recipients[0].contains("cliente@tomador.com.br"));
    const QByteArray dados = sessoes[0].data;
    EXPECT_TRUE(dados.contains("Disposition-Notification-To"));
    EXPECT_TRUE(dados.contains(".pdf"));
    EXPECT_TRUE(dados.contains("-nfse.xml"));
    EXPECT_TRUE(Mensagens().contains(QStringLiteral("E-mail enviado com sucesso.")))
        << qPrintable(Mensagens());
}

// The answer to the cancellation is lost after the service registered it (the fake stalls past
// the client's time-out): the marker stays and the user is told to ask again; the next
// "Cancelar NFS-e" finds the event at the service and records it without the dialog, the
// service having received one request.
TEST_F(ListaNFSeNaBancada, AnAnswerLostAfterTheServiceRegisteredItIsRecordedByTheNextCancel) {
    library::teste::GarantirAplicacao();
    const int rps = RPS();
    ASSERT_TRUE(AutorizacaoConfirmada(dm_.Emitir(rps, *conexao_)));
    TfrmNFSeManutencaoAba aba(nullptr, framework::kDefinicaoConexao);
    aba.AbrirParaUsuario({framework::TAcaoCadastroSimples::csEditar}, false, 1);
    aba.show();
    ASSERT_TRUE(aba.Lista.Locate({QStringLiteral("ID_RPS")}, {rps}));
    aba.AtualizarAcoes();

    platform::net::testing::Gate perdida;
    srv_->AoRegistrarEvento([&perdida] { perdida.Wait(); });
    dm_.FxNFSe1().SSL().TimeOut = 1500;
    CancelarPeloDialogo(aba);
    perdida.Release();
    srv_->AoRegistrarEvento({});
    ASSERT_EQ(srv_->Eventos().size(), 1u) << qPrintable(Mensagens());
    EXPECT_TRUE(Coluna("DTHR_CANCELAMENTO", rps).isNull());
    EXPECT_FALSE(Coluna("NFSE_CANC_PENDENTE", rps).isNull());
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_TRUE(janelas_->Dialogos.last().Mensagem.endsWith(
        QStringLiteral("  A SEFIN nao respondeu ao pedido de cancelamento.\r\n"
                       "  Use Cancelar NFS-e novamente para consulta-lo.")))
        << qPrintable(Mensagens());
    EXPECT_FALSE(Mensagens().contains(QStringLiteral("NFS-e cancelada com sucesso!")));
    EXPECT_FALSE(OperacaoFiscalNFSeEmCurso());

    dm_.FxNFSe1().SSL().TimeOut = 10000;
    ASSERT_TRUE(aba.Lista.Locate({QStringLiteral("ID_RPS")}, {rps}));
    aba.AtualizarAcoes();
    ASSERT_TRUE(aba.btnCancelarNFSe->isEnabled());
    EXPECT_EQ(CancelarSemDialogo(aba), 0);
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QStringLiteral("Cancelamento confirmado pela SEFIN e gravado no RPS."))
        << qPrintable(Mensagens());
    EXPECT_FALSE(Coluna("DTHR_CANCELAMENTO", rps).isNull());
    EXPECT_TRUE(Coluna("NFSE_CANC_PENDENTE", rps).isNull());
    EXPECT_FALSE(Coluna("XML_CANC", rps).toString().isEmpty());
    EXPECT_EQ(PedidosDeCancelamento(), 1u);
    EXPECT_EQ(srv_->Eventos().size(), 1u);
}

// The link to the database is cut by a TCP relay right after the service confirmed the
// cancellation, while it is recorded: the Part's text says the service confirmed it and the
// marker stays; the next "Cancelar NFS-e" records it without the dialog, one request sent.
TEST_F(ListaNFSeNaBancada, ALinkCutWhileTheCancellationIsRecordedIsRecordedByTheNextCancel) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    library::teste::GarantirAplicacao();
    teste::BancoRPS servidor(testsupport::BancoTeste::Modo::Servidor);
    servidor.Exec(
        QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) "
                       "values (901, 'CONSULTORIA EM SISTEMAS')"));
    const int rps = RPS(servidor.Params());
    {
        platform::db::Connection c(servidor.Params());
        ASSERT_TRUE(AutorizacaoConfirmada(dm_.Emitir(rps, c)));
    }
    testsupport::RelayTcp relay(servidor.Params().port);
    platform::db::ConnectionParams via = servidor.Params();
    via.port = relay.Porta();
    testsupport::RegistrarDefinicao(QStringLiteral("NFSeListaRelay"), via);
    const auto coluna = [&](const char* nome) {
        return servidor.Scalar(
            QStringLiteral("select %1 from TB_RPS where ID_RPS = :R").arg(QLatin1String(nome)),
            {rps});
    };

    TfrmNFSeManutencaoAba aba(nullptr, QStringLiteral("NFSeListaRelay"));
    aba.AbrirParaUsuario({framework::TAcaoCadastroSimples::csEditar}, false, 1);
    aba.show();
    ASSERT_TRUE(aba.Lista.Locate({QStringLiteral("ID_RPS")}, {rps}));
    aba.AtualizarAcoes();
    // Once the service registered it: the pool's idle links are dropped (a reused one would be
    // checked first, and a cut check is healed by a new link), so the recording opens its own
    // link and that request loses its answer.
    srv_->AoRegistrarEvento([&relay] {
        platform::db::detail::ClearPool();
        relay.Armar();
    });
    CancelarPeloDialogo(aba);
    srv_->AoRegistrarEvento({});
    EXPECT_TRUE(relay.Cortou());
    ASSERT_EQ(srv_->Eventos().size(), 1u) << qPrintable(Mensagens());
    EXPECT_TRUE(coluna("DTHR_CANCELAMENTO").isNull());
    EXPECT_FALSE(coluna("NFSE_CANC_PENDENTE").isNull());
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_TRUE(janelas_->Dialogos.last().Mensagem.startsWith(
        QStringLiteral("  A SEFIN confirmou o cancelamento, mas nao foi possivel grava-lo.\r\n"
                       "  Use Cancelar NFS-e novamente para grava-lo:\r\n  ")))
        << qPrintable(Mensagens());

    ASSERT_TRUE(aba.Lista.Locate({QStringLiteral("ID_RPS")}, {rps}));
    aba.AtualizarAcoes();
    EXPECT_EQ(CancelarSemDialogo(aba), 0);
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QStringLiteral("Cancelamento confirmado pela SEFIN e gravado no RPS."))
        << qPrintable(Mensagens());
    EXPECT_FALSE(coluna("DTHR_CANCELAMENTO").isNull());
    EXPECT_TRUE(coluna("NFSE_CANC_PENDENTE").isNull());
    EXPECT_EQ(PedidosDeCancelamento(), 1u);
    EXPECT_EQ(srv_->Eventos().size(), 1u);
}

}  // namespace
}  // namespace nfse
