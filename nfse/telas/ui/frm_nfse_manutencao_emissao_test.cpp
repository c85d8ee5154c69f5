// The NFS-e list tab on the session's emission data module against the fake of the national
// service: an RPS sent from the list is authorised, recorded and previewed, then cancelled
// through the dialog with reason 3 and a two-line justification that reaches the service as
// one line; the list shows it cancelled.
#include "dfe/report/core/testing/saida_gravada.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/servico_teste.h"
#include "nfse/emissao_dm/store/testing/modulo_emissao_teste.h"
#include "nfse/telas/store/emissao_lista_nfse_fx.h"
#include "nfse/telas/ui/frm_nfse_cancelamento.h"
#include "nfse/telas/ui/frm_nfse_enviar_email.h"
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"
#include "platform/net/testing/mime_reader.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"
#include "testsupport/janela_modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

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
    platform::net::testing::SmtpSinkOptions o;
    o.tls = platform::net::testing::SmtpSinkOptions::Tls::StartTls;
    o.certFile = pki.ServerCertFile();
    o.keyFile = pki.ServerKeyFile();
    platform::net::testing::SmtpSink sink(o);
    platform::net::SmtpSettings smtp = dm_.Email().settings();
    smtp.host = QStringLiteral("127.0.0.1");
    smtp.port = sink.port();
    smtp.user = QStringLiteral("usuario");
    smtp.password = QStringLiteral("senha");
    smtp.ssl = false;
    smtp.tls = true;
    smtp.caBundle = pki.CaFile();
    smtp.timeoutMs = 5000;
    smtp.attempts = 1;
    dm_.Email().setSettings(smtp);
    dm_.Email().message().from = {QStringLiteral("nfse@estudioluz.com.br"),
                                  teste::Prestador().RazaoSocial};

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

}  // namespace
}  // namespace nfse
