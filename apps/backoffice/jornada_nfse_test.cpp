// A service company's first NFS-e day through backoffice's own windows, offscreen at 1366x768,
// on a database as dbinit makes it: the company typed into its window at the first start, the
// master's session, the RPS tables and national codes the program's connection finds, and from
// the menu's NFS-e list: an RPS typed in the edit tab and saved, sent to the national service's
// fake, stored and previewed, e-mailed to an SMTP sink, its XML saved, cancelled through the
// dialog, opened read-only, copied and the copy deleted, and the closing report opened. The
// emission module is configured against the fake as the NFS-e tests configure it; its set-up
// from the configuration rows is tried by those tests.
#include "apps/backoffice/jornada_backoffice.h"
#include "bo_caminhos.h"
#include "dfe/report/core/testing/saida_gravada.h"
#include "framework/company/ui/frm_empresa_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "nfse/edicao/ui/frm_nfse_cadastro_aba.h"
#include "nfse/emissao_dm/store/testing/bancada_emissao_teste.h"
#include "nfse/telas/store/emissao_lista_nfse_fx.h"
#include "nfse/telas/ui/frm_nfse_cancelamento.h"
#include "nfse/telas/ui/frm_nfse_enviar_email.h"
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"
#include "nfse/telas/ui/frm_rel_fechamento_nfse.h"
#include "platform/db/connection.h"
#include "platform/net/smtp_mailer.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"
#include "platform/report/testing/test_app.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QTableWidget>
#include <QToolButton>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace backoffice::teste {
namespace {

// The session's emission module as the NFS-e tests configure it against the national
// service's fake; its set-up from the configuration rows is tried by those tests.
class EmissaoDaBancada : public nfse::TEmissaoListaNFSeFx {
public:
    using nfse::TEmissaoListaNFSeFx::TEmissaoListaNFSeFx;
    void Configurar() override {}
};

class JornadaNFSe : public JornadaBackoffice {
protected:
    // The master's session on a database whose company is a service provider of São Paulo.
    void EntrarComoPrestador() {
        ASSERT_EQ(Valor("select count(*) from TBEMPRESA").toInt(), 0)
            << "a database as dbinit makes";
        NaJanelaModal<framework::TfrmEmpresaCadastro>([](framework::TfrmEmpresaCadastro& f) {
            Digitar(Campo(f, "EMP_RAZAOSOCIAL"), "ESTUDIO LUZ SERVICOS DIGITAIS LTDA");
            Digitar(Campo(f, "EMP_NOMEFANTASIA"), "ESTUDIO LUZ");
            Digitar(Campo(f, "EMP_CNPJCPF"), "11222333000181");
            Digitar(Campo(f, "EMP_INSCESTRG"), "ISENTO");
            Digitar(Campo(f, "EMP_INSCMUNICIPAL"), "12345678");
            Digitar(Campo(f, "EMP_FONE"), "1133334444");
            Digitar(Campo(f, "EMP_ENDERECO"), "AVENIDA PAULISTA");
            Digitar(Campo(f, "EMP_NUMERO"), "1000");
            Digitar(Campo(f, "EMP_BAIRRO"), "BELA VISTA");
            Escolher(Campo<QComboBox>(f, "EMP_UF"), "SP");
            Escolher(Campo<QComboBox>(f, "EMP_CIDADE"), QString::fromUtf8("São Paulo"));
            Digitar(Campo(f, "EMP_CEP"), "01310100");
            Digitar(Campo(f, "EMP_RESPONSAVEL"), "BRUNO LIMA");
            Campo<QSpinBox>(f, "EMP_MDFE_SERIE")->setValue(1);
            Campo<QRadioButton>(f, "EMP_REGIMETRIBUTARIO_S")->click();
            f.btConfirma->click();
        });
        Entrar();
        ASSERT_EQ(Valor("select count(*) from TBEMPRESA").toInt(), 1) << qPrintable(Mensagens());
        janelas_->Dialogos.clear();
    }
};

TEST_F(JornadaNFSe, TheServiceInvoicesFromTheProgramsWindows) {
    EntrarComoPrestador();
    if (HasFatalFailure())
        return;

    // The program's own connection (the definition every NFS-e screen opens its connections
    // on) finds the RPS tables and the codes of the national NFS-e.
    auto conexao = framework::CriarConexaoFireDAC();
    EXPECT_EQ(conexao->ExecScalar("select count(*) from TB_RPS").toInt(), 0);
    for (const char* tabela :
         {"TB_RPS_ITENS", "TB_RPS_DOC_AJUSTE", "TB_RPS_IMOVEL", "TB_RPS_IMOVEL_AJUSTE",
          "TB_RPS_COND_COBRANCA", "TB_RPS_COND_DETALHE", "TB_RPS_COND_DESCONTO",
          "TB_RPS_AUTIMP_ITENS"})
        EXPECT_EQ(
            conexao
                ->ExecScalar(
                    QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(tabela)))
                .toInt(),
            0)
            << tabela;
    EXPECT_GT(conexao->GenId(QStringLiteral("GEN_TB_RPS_ID")), 0);
    EXPECT_EQ(conexao->ExecScalar("select count(*) from TB_NFSE_CTRIBNAC").toInt(), 335);
    EXPECT_EQ(conexao
                  ->ExecScalar("select DESCRICAO from TB_NFSE_CTRIBNAC where CODIGO = :C",
                               {QStringLiteral("010101")})
                  .toString(),
              QString::fromUtf8("Análise e desenvolvimento de sistemas."));
    EXPECT_EQ(conexao
                  ->ExecScalar("select count(*) from TB_NFSE_CTRIBNAC where CODIGO = :C",
                               {QStringLiteral("990101")})
                  .toInt(),
              1);
    EXPECT_EQ(conexao
                  ->ExecScalar("select DESCRICAO from TB_NFSE_NBS where CODIGO = :C",
                               {QStringLiteral("110021000")})
                  .toString(),
              QString::fromUtf8("Locação de imóveis residenciais"));
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());

    // "Emissão de Nota Eletrônica de Serviço" opens the NFS-e list with its commands in view.
    auto* lista = AbrirMenu<nfse::TfrmNFSeManutencaoAba>(QStringLiteral("dxBarLargeButton5"));
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(
        lista->windowTitle().startsWith(QString::fromUtf8("Manutenção de Nota Fiscal de Serviço")))
        << qPrintable(lista->windowTitle());
    EXPECT_EQ(lista->Lista.RecordCount(), 0);
    EXPECT_TRUE(lista->btnFechamento->isEnabled());
    EXPECT_FALSE(lista->btnEnviarNFSe->isEnabled());
    // Each command is on the bar, or, where the bar is narrower than its commands, behind the
    // bar's extension button, which is then in view.
    const QRect barra = lista->BarraFerramenta->rect();
    auto* extensao =
        lista->BarraFerramenta->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    for (QAction* a : {lista->cad_Clonar, lista->btnEnviarNFSe, lista->btnRecuperarAutorizacao,
                       lista->btnCancelarNFSe, lista->btnVisualizarNFSe, lista->btnSalvarXML,
                       lista->btnEnviarEmail, lista->btnFechamento}) {
        QWidget* botao = lista->BarraFerramenta->widgetForAction(a);
        ASSERT_NE(botao, nullptr) << qPrintable(a->text());
        if (botao->isVisible())
            EXPECT_TRUE(barra.contains(botao->geometry())) << qPrintable(a->text());
        else
            EXPECT_TRUE(extensao && extensao->isVisible() && barra.contains(extensao->geometry()))
                << qPrintable(a->text());
    }
    EXPECT_LE(lista->window()->width(), 1366);

    // An RPS typed in through the edit tab with the keys: the customer, the national code and
    // the NBS from their lists, one service line, F12.
    banco_.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDERECO, "
        "CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCEP, CLI_ENDCIDADE, CLI_ENDUF, CLI_SITUACAO) values "
        "(7, 'AGENCIA AZUL LTDA', '11444777000161', 'RUA AUGUSTA', '50', 'CONSOLACAO', "
        "'01305000', :CIDADE, 'SP', 'L')",
        {QString::fromUtf8("São Paulo")});
    banco_.Exec(
        "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
        "PROD_TIPOITEM, CCLASSTRIB) values (70, 'DESENVOLVIMENTO DE SISTEMA', 1500, '09', "
        "'000001')");
    // The IBS/CBS rule of the service's classification in force.
    banco_.Exec(
        "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, ALIQ_IBSUF, "
        "ALIQ_IBSMUN, ALIQ_CBS, NFSE_CINDOP, NFSE_IND_FINAL) values ('000001', 'TRIBUTACAO "
        "INTEGRAL', '2025-01-01', '000', 0.1, 0, 0.9, '100301', '0')");
    ASSERT_TRUE(lista->cad_Novo->isEnabled());
    lista->cad_Novo->trigger();
    QApplication::processEvents();
    nfse::TfrmNFSeCadastroAba* rps = lista->Editor();
    ASSERT_NE(rps, nullptr) << qPrintable(Mensagens());
    EXPECT_TRUE(rps->isVisible());
    EXPECT_EQ(rps->focusWidget(), rps->Editor(QStringLiteral("DTHR_EMISSAO")));
    const QRect salvar(rps->btConfirma->mapTo(principal_.get(), QPoint(0, 0)),
                       rps->btConfirma->size());
    EXPECT_TRUE(principal_->rect().contains(salvar));
    // The competence of this month: the IBS/CBS of the reform apply.
    Digitar(qobject_cast<QLineEdit*>(rps->Editor(QStringLiteral("DTHR_COMPETENCIA"))),
            QDate::currentDate().toString(QStringLiteral("01MMyyyy")));
    Escolher(rps->fraCliente->Combo, 7);
    rps->MostrarPagina(QString::fromUtf8("&2 Serviços"));
    Escolher(qobject_cast<QComboBox*>(rps->Editor(QStringLiteral("NFSE_COD_TRIB_NACIONAL"))),
             QStringLiteral("010101"));
    Escolher(qobject_cast<QComboBox*>(rps->Editor(QStringLiteral("NFSE_COD_NBS"))),
             QStringLiteral("115022000"));
    QTest::mouseClick(rps->btIncluirServico, Qt::LeftButton);
    auto* servico = qobject_cast<QComboBox*>(
        rps->Grade(nfse::TConjuntoRPS::Itens)->cellWidget(rps->LinhaEmDigitacao(), 1));
    ASSERT_NE(servico, nullptr);
    Escolher(servico, 70);
    QTest::keyClick(rps, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(lista->Editor(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select count(*) from TB_RPS").toInt(), 1);
    EXPECT_EQ(Valor("select ID_CLIENTE || '|' || VLR_LIQUIDO || '|' || NFSE_COD_TRIB_NACIONAL "
                    "from TB_RPS")
                  .toString(),
              QStringLiteral("7|1500.0000|010101"));
    ASSERT_EQ(lista->Lista.RecordCount(), 1);
    EXPECT_TRUE(lista->btnEnviarNFSe->isEnabled());
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());

    // "Enviar NFS-e": the DPS reaches the national service's fake, the NFS-e is stored and its
    // DANFSe previewed.
    nfse::library::teste::GarantirAplicacao();
    QTemporaryDir programaNFSe, confiancaNFSe;
    nfse::TdmNFSeEmissaoFx dm;
    const auto srv = ::nfse::teste::ConfigurarModuloNaBancada(dm, bo_caminhos::DFE_SCHEMAS_DIR(),
                                                              programaNFSe, confiancaNFSe);
    ASSERT_FALSE(HasFailure());
    dm.DANFSe().MostraPreview = false;
    EmissaoDaBancada emissao(dm);
    nfse::TfrmNFSeManutencaoAba::TServicos servicos;
    servicos.Emissao = [&emissao]() -> nfse::IEmissaoListaNFSe* { return &emissao; };
    nfse::TfrmNFSeManutencaoAba::DefinirServicos(servicos);
    dfe::testing::SaidaGravada saida;
    const int codigo = Valor("select ID_RPS from TB_RPS").toInt();
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID_RPS")}, {codigo}));
    lista->AtualizarAcoes();
    lista->btnEnviarNFSe->trigger();
    QApplication::processEvents();
    ASSERT_EQ(srv->Autorizadas().size(), 1u) << qPrintable(Mensagens());
    EXPECT_FALSE(Valor("select ID_NFSE from TB_RPS").isNull()) << qPrintable(Mensagens());
    EXPECT_EQ(saida.trabalhos.size(), 1u) << qPrintable(Mensagens());
    janelas_->Dialogos.clear();

    // "Enviar por e-mail": the dialog on the taker's address, typed in capitals, sent in lower
    // case to the SMTP sink with the NFS-e.
    platform::net::testing::TestPki pki("Autoridade SMTP NFSe");
    platform::net::testing::SmtpSinkOptions opcoes;
    opcoes.tls = platform::net::testing::SmtpSinkOptions::Tls::StartTls;
    opcoes.certFile = pki.ServerCertFile();
    opcoes.keyFile = pki.ServerKeyFile();
    platform::net::testing::SmtpSink sink(opcoes);
    platform::net::SmtpSettings smtp = dm.Email().settings();
    smtp.host = QStringLiteral("127.0.0.1");
    smtp.port = sink.port();
    smtp.user = QStringLiteral("usuario");
    smtp.password = QStringLiteral("senha");
    smtp.ssl = false;
    smtp.tls = true;
    smtp.caBundle = pki.CaFile();
    smtp.timeoutMs = 5000;
    smtp.attempts = 1;
    dm.Email().setSettings(smtp);
    dm.Email().message().from = {QStringLiteral("nfse@estudioluz.com.br"),
                                 QStringLiteral("ESTUDIO LUZ SERVICOS DIGITAIS LTDA")};
    dm.DANFSe().SetPathPDF(programaNFSe.filePath(QStringLiteral("pdf")));
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID_RPS")}, {codigo}));
    lista->AtualizarAcoes();
    ASSERT_TRUE(lista->btnEnviarEmail->isEnabled());
    NaJanelaModal<nfse::TfrmNFSeEnviarEmail>([](nfse::TfrmNFSeEnviarEmail& d) {
        d.edEmailDestinatario->selectAll();
        QTest::keyClicks(d.edEmailDestinatario, QStringLiteral("Financeiro@AgenciaAzul.com.br"));
        QTest::keyClick(&d, Qt::Key_F12);
    });
    lista->btnEnviarEmail->trigger();
    QApplication::processEvents();
    ASSERT_EQ(sink.sessions().size(), 1) << qPrintable(Mensagens());
    EXPECT_TRUE(sink.sessions()[0].recipients[0].contains("financeiro@agenciaazul.com.br"));
    EXPECT_TRUE(sink.sessions()[0].data.contains("-nfse.xml"));
    EXPECT_TRUE(Mensagens().contains(QStringLiteral("E-mail enviado com sucesso.")))
        << qPrintable(Mensagens());
    janelas_->Dialogos.clear();

    // "Salvar XML" writes the NFS-e as it is stored.
    QTemporaryDir pastaXML;
    const QString arquivoXML = pastaXML.filePath(QStringLiteral("nota.xml"));
    servicos.SalvarArquivoXML = [&arquivoXML](const QString&) { return arquivoXML; };
    nfse::TfrmNFSeManutencaoAba::DefinirServicos(servicos);
    lista->btnSalvarXML->trigger();
    QFile salvo(arquivoXML);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly)) << qPrintable(Mensagens());
    EXPECT_EQ(salvo.readAll(), srv->Autorizadas()[0].nfse);
    janelas_->Dialogos.clear();

    // "Cancelar NFS-e" through its dialog, with the keys: reason 3 and a two-line
    // justification, which the service receives as one line.
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID_RPS")}, {codigo}));
    lista->AtualizarAcoes();
    ASSERT_TRUE(lista->btnCancelarNFSe->isEnabled());
    NaJanelaModal<nfse::TfrmNFSEcancelamento>([](nfse::TfrmNFSEcancelamento& d) {
        QTest::keyClick(d.EdtMotivo, Qt::Key_Down);
        QTest::keyClick(d.EdtMotivo, Qt::Key_Down);
        QTest::keyClick(d.EdtMotivo, Qt::Key_Down);
        d.MemJustificativa->setFocus();
        QTest::keyClicks(d.MemJustificativa, QStringLiteral("Servico faturado"));
        QTest::keyClick(d.MemJustificativa, Qt::Key_Return);
        QTest::keyClicks(d.MemJustificativa, QStringLiteral("em duplicidade"));
        QTest::keyClick(&d, Qt::Key_F12);
    });
    lista->btnCancelarNFSe->trigger();
    QApplication::processEvents();
    ASSERT_EQ(srv->Eventos().size(), 1u) << qPrintable(Mensagens());
    EXPECT_TRUE(srv->Eventos()[0].pedido.contains("SERVICO FATURADO;EM DUPLICIDADE"));
    EXPECT_FALSE(Valor("select DTHR_CANCELAMENTO from TB_RPS").isNull()) << qPrintable(Mensagens());
    EXPECT_TRUE(Mensagens().contains(QStringLiteral("NFS-e cancelada com sucesso!")))
        << qPrintable(Mensagens());
    janelas_->Dialogos.clear();

    // The cancelled NFS-e opens read-only in its tab.
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID_RPS")}, {codigo}));
    lista->AtualizarAcoes();
    lista->cad_Editar->trigger();
    QApplication::processEvents();
    ASSERT_NE(lista->Editor(), nullptr) << qPrintable(Mensagens());
    EXPECT_FALSE(lista->Editor()->btConfirma->isEnabled());
    QTest::keyClick(lista->Editor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(lista->Editor(), nullptr);

    // A copy of it from the list, then the copy deleted; a second copy is sent and authorised.
    const auto copiar = [&]() -> int {
        lista->RecarregarComFiltrosAplicadosPublico();
        EXPECT_TRUE(lista->Lista.Locate({QStringLiteral("ID_RPS")}, {codigo}));
        lista->AtualizarAcoes();
        janelas_->ResponderDialogo(framework::mrYes);
        lista->cad_Clonar->trigger();
        const int nova = Valor("select max(ID_RPS) from TB_RPS").toInt();
        EXPECT_GT(nova, codigo) << qPrintable(Mensagens());
        lista->RecarregarComFiltrosAplicadosPublico();
        EXPECT_TRUE(lista->Lista.Locate({QStringLiteral("ID_RPS")}, {nova}));
        lista->AtualizarAcoes();
        return nova;
    };
    copiar();
    ASSERT_TRUE(lista->cad_Excluir->isEnabled());
    janelas_->ResponderDialogo(framework::mrYes);
    lista->cad_Excluir->trigger();
    EXPECT_EQ(Valor("select count(*) from TB_RPS").toInt(), 1) << qPrintable(Mensagens());
    const int segunda = copiar();
    ASSERT_TRUE(lista->btnEnviarNFSe->isEnabled()) << qPrintable(Mensagens());
    lista->btnEnviarNFSe->trigger();
    QApplication::processEvents();
    EXPECT_EQ(srv->Autorizadas().size(), 2u) << qPrintable(Mensagens());
    EXPECT_FALSE(Valor("select ID_NFSE from TB_RPS where ID_RPS = :R", {segunda}).isNull());
    janelas_->Dialogos.clear();

    // "Fechamento" opens the closing report in its tab under the NFS-e menu item's right: the
    // cancelled NFS-e under "Canceladas", the second under "Vigentes".
    lista->btnFechamento->trigger();
    QApplication::processEvents();
    const auto relatorios = principal_->findChildren<nfse::TfrmRelFechamentoNFSe*>();
    ASSERT_EQ(relatorios.size(), 1) << qPrintable(Mensagens());
    relatorios.first()->GerarClick();
    QTemporaryDir pastaPDF;
    const QString pdf = pastaPDF.filePath(QStringLiteral("fechamento.pdf"));
    ASSERT_TRUE(relatorios.first()->ExportarPDF(pdf)) << qPrintable(Mensagens());
    const QString texto = platform::report::testing::PdfText(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Vigentes (1)"))) << qPrintable(texto);
    EXPECT_TRUE(texto.contains(QStringLiteral("Canceladas (1)"))) << qPrintable(texto);
    FecharAba(relatorios.first());
    nfse::TfrmNFSeManutencaoAba::DefinirServicos({});
    FecharAba(lista);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());
}

}  // namespace
}  // namespace backoffice::teste
