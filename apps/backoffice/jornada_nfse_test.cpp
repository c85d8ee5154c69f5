// A service company's first NFS-e day through backoffice's own windows, offscreen at 1366x768,
// on a database as dbinit makes it, the installation as an office has it: FxNFSeXServicos.ini
// and SCHEMAS beside the program (the services file naming the national service's local
// fake), config.ini naming the A1 folder, the fake's authority and the trust folder. The
// company typed into its window at the first start; the fiscal configuration in the settings
// centre, its certificate picked from the A1 folder; the program's own session modules; the
// customer typed in "Clientes", the service product in "Produtos" (its brand in "Marcas").
// From the menu's NFS-e list: an RPS typed in the edit tab with ISS withheld and federal
// retentions, refused at saving until the IBS/CBS rule is typed in "Regras da Reforma
// Tributária", refused at sending while the customer's address is incomplete (nothing
// reserved, nothing sent), sent once the address is completed and the RPS saved again, stored
// and previewed, e-mailed to an SMTP sink, its XML saved, cancelled through the dialog, opened
// read-only, copied and the copy deleted, and the closing report opened.
#include "apps/backoffice/jornada_backoffice.h"
#include "apps/backoffice/pasta_programa_jornada.h"
#include "apps/backoffice/programa_backoffice.h"
#include "bo_caminhos.h"
#include "dfe/empresa/ui/frm_nfeletronica_selecionar_certificado.h"
#include "dfe/report/core/testing/saida_gravada.h"
#include "framework/company/ui/frm_empresa_cadastro.h"
#include "framework/forms/ui/campo_senha.h"
#include "framework/forms/ui/frm_identificacao_cadastro.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "invoicing/nfeconfig/ui/frm_nfeletronica_config.h"
#include "nfse/editor/ui/frm_nfse_cadastro_aba.h"
#include "nfse/library/danfse/core/testing/danfse_teste.h"
#include "nfse/library/national/core/testing/bancada_nacional.h"
#include "nfse/library/national/core/testing/emissao_nacional_teste.h"
#include "nfse/library/testing/servico_nacional_fake.h"
#include "nfse/nfse_dm/store/nfse_emissao_fx.h"
#include "nfse/telas/ui/frm_nfse_cancelamento.h"
#include "nfse/telas/ui/frm_nfse_enviar_email.h"
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"
#include "nfse/telas/ui/frm_rel_fechamento_nfse.h"
#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/net/smtp_mailer.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/editor_data.h"
#include "products/product/ui/frm_produto_cadastro_aba.h"
#include "products/product/ui/frm_produto_manutencao.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/customers/ui/frm_cliente_cadastro.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"
#include "registrations/registries/ui/frm_identificacoes.h"
#include "tax/rtc/ui/frm_rtc_busca.h"
#include "tax/rtc/ui/frm_rtc_regra.h"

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

namespace lib = nfse::library;

// FxNFSeXServicos.ini as an installation beside the program has it, here naming the fake: a
// file in the program folder replaces the built-in table whole, so it carries the national
// provider's section (every service at the fake's address) and the company's city.
QByteArray ServicosNFSe(const QString& url) {
    QString t = QStringLiteral(
        "[PadraoNacional]\r\nVersao=1.01\r\nProRecepcionar=%1\r\n"
        "ProLinkURL=https://www.nfse.gov.br/ConsultaPublica/?tpc=1&chave=%CodVerif%\r\n"
        "ProVersaoNT=0\r\nHomRecepcionar=%1\r\nHomVersaoNT=009.1.02\r\n"
        "[3550308]\r\nNome=");
    t = t.arg(url) + QString::fromUtf8("São Paulo") + QStringLiteral("\r\nUF=SP\r\n");
    return t.toUtf8();
}

class JornadaNFSe : public JornadaBackoffice {
protected:
    void TearDown() override {
        modulos_.Liberar();
        JornadaBackoffice::TearDown();
    }
    // The master's session on a database whose company is a service provider of São Paulo.
    void EntrarComoPrestador() {
        ASSERT_NO_FATAL_FAILURE(EntrarComPrimeiraEmpresa({
            .razaoSocial = "ESTUDIO LUZ SERVICOS DIGITAIS LTDA",
            .nomeFantasia = "ESTUDIO LUZ",
            .cnpjCpf = "11222333000181",
            .inscricaoEstadual = "ISENTO",
            .inscricaoMunicipal = "12345678",
            .fone = "1133334444",
            .endereco = "AVENIDA PAULISTA",
            .numero = "1000",
            .bairro = "BELA VISTA",
            .uf = "SP",
            .cidade = QString::fromUtf8("São Paulo"),
            .cep = "01310100",
            .responsavel = "BRUNO LIMA",
            .serieMDFe = 1,
            .regimeTributario = "S",
        }));
        // The session modules as the program creates them after the login.
        modulos_.Criar();
        ASSERT_EQ(nfse::ModuloNFSeSessao(), modulos_.NFSe());
        janelas_->Dialogos.clear();
    }

    // The fiscal configuration in the settings centre: the password, the company's A1
    // certificate picked from the folder config.ini names, the state, production, and on the
    // "E-mail" page the mail account the NFS-e are sent from.
    void ConfigurarFiscal(const QString& numeroSerie, int portaSmtp) {
        framework::TfrmCentralConfiguracoes* central = nullptr;
        auto* nfe = PaginaNFe(central);
        ASSERT_NE(nfe, nullptr);
        Digitar(nfe->Campo("CERTIFICADO_SENHA"), "senha123");
        NaJanelaModal<dfe::TfrmNFEletronicaSelecionarCertificado>(
            [](dfe::TfrmNFEletronicaSelecionarCertificado& f) {
                EXPECT_TRUE(f.btConfirma->isEnabled());
                f.btConfirma->click();
            });
        nfe->ProcurarCertificado->click();
        QApplication::processEvents();
        EXPECT_EQ(nfe->Campo("CERTIFICADO_NUMERO")->text(), numeroSerie) << qPrintable(Mensagens());
        Escolher(nfe->UF, "SP");
        nfe->Ambiente->button(0)->click();
        central->SelecionarSecao(framework::TfrmCentralConfiguracoes::pgEmail);
        QApplication::processEvents();
        Digitar(central->SMTP_SERVIDOR, "127.0.0.1");
        Digitar(central->SMTP_PORTA, QString::number(portaSmtp));
        Digitar(central->SMTP_USUARIO, "usuario");
        Digitar(central->SMTP_SENHA, "senha");
        Digitar(central->EMAIL, "nfse@estudioluz.com.br");
        if (central->SMTP_SENHA_SEGURA->isChecked())
            central->SMTP_SENHA_SEGURA->click();
        janelas_->Dialogos.clear();
        SalvarTudo(*central);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Valor("select CERTIFICADO_NUMERO || '/' || WS_UF_DESTINO || '/' || "
                        "WS_TIPO_AMBIENTE || '/' || SMTP_SERVIDOR from TB_NFELETRONICA_CFG")
                      .toString(),
                  numeroSerie + QStringLiteral("/SP/P/127.0.0.1"))
            << qPrintable(Mensagens());
        for (const auto& d : janelas_->Dialogos)
            EXPECT_FALSE(d.Titulo.contains(QStringLiteral("Erro"))) << qPrintable(Mensagens());
        janelas_->Dialogos.clear();
        FecharAba(central);
    }

    backoffice::TModulosSessao modulos_;
};

TEST_F(JornadaNFSe, TheServiceInvoicesFromTheProgramsWindows) {
    // What the program registers at start (the NFS-e providers among it), then the company at
    // the first start and the master's session.
    RegistrarAoIniciar();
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

    // The installation: the national service's fake, FxNFSeXServicos.ini and SCHEMAS beside
    // the program, the company's A1 certificate in its folder, and config.ini naming the
    // folder, the authority the service's server is checked against and the trust folder (the
    // companies' and the national authority's roots).
    // them at start.
    lib::teste::GarantirAplicacao();
    const lib::teste::CertificadosBancada cert = lib::teste::CertificadosDaPki();
    auto srv = std::make_unique<lib::testing::ServicoNacionalFake>(
        cert.certServidor, cert.chaveServidor, cert.caClientes);
    srv->AtenderComoServico(&lib::teste::AssinarComoAutoridade);
    srv->AtenderEventos(&lib::teste::AssinarEventoComoAutoridade);
    PastaProgramaJornada programa(QStringLiteral("FxNFSeXServicos.ini"), ServicosNFSe(srv->Url()));
    ASSERT_TRUE(programa.Ok()) << qPrintable(programa.Pasta());
    QTemporaryDir certificados, confianca;
    ASSERT_TRUE(certificados.isValid() && confianca.isValid());
    {
        QFile pfx(certificados.filePath(QStringLiteral("estudioluz.pfx")));
        ASSERT_TRUE(pfx.open(QIODevice::WriteOnly) && pfx.write(cert.pfxCliente) > 0);
    }
    for (const auto& [origem, nome] :
         {std::pair{lib::testing::Pki().clientes.CaFile(), "empresas.pem"},
          std::pair{lib::teste::FabricaAutoridadeNacional().CaFile(), "nacional.pem"}})
        ASSERT_TRUE(QFile::copy(origem, confianca.filePath(QString::fromLatin1(nome))));
    framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
    ini.SetPastaCertificados(certificados.path());
    ini.SetArquivoCA(cert.caServidor);
    ini.SetPastaConfianca(confianca.path());
    // The test authority's holder, pinned as the national environment's.
    framework::ConfigINI().NFSe().SetTitularesAutoridade(
        QString::fromLatin1(lib::teste::kTitularAutoridadeTeste));
    // The mail server, STARTTLS, whose authority the workstation trusts.
    platform::net::testing::TestPki pki("Autoridade SMTP NFSe");
    platform::net::testing::SmtpSinkOptions opcoes;
    opcoes.tls = platform::net::testing::SmtpSinkOptions::Tls::StartTls;
    opcoes.certFile = pki.ServerCertFile();
    opcoes.keyFile = pki.ServerKeyFile();
    platform::net::testing::SmtpSink sink(opcoes);
    nfse::TdmNFSeEmissaoFx* dm = modulos_.NFSe();
    ASSERT_NE(dm, nullptr);
    {
        platform::net::SmtpSettings smtp = dm->Email().settings();
        smtp.caBundle = pki.CaFile();
        smtp.timeoutMs = 5000;
        smtp.attempts = 1;
        dm->Email().setSettings(smtp);
    }
    ConfigurarFiscal(lib::testing::Pki().cliente.numeroSerie, sink.port());
    if (HasFatalFailure())
        return;
    const int cliente = ClienteDigitado();
    ASSERT_GT(cliente, 0);
    const int produto = ProdutoServicoDigitado();
    ASSERT_GT(produto, 0);

    // "Emissão de Nota Eletrônica de Serviço" opens the NFS-e list with its commands in view.
    auto* lista = AbrirMenu<nfse::TfrmNFSeManutencaoAba>(QStringLiteral("dxBarLargeButton5"));
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(
        lista->windowTitle().startsWith(QString::fromUtf8("Manutenção de Nota Fiscal de Serviço")))
        << qPrintable(lista->windowTitle());
    EXPECT_EQ(lista->Lista.RecordCount(), 0);
    EXPECT_TRUE(lista->btnFechamento->isEnabled());
    EXPECT_FALSE(lista->btnEnviarNFSe->isEnabled());
    // Each command is a button in view on a row of the bar, none behind a bar's extension.
    const QRect janela(principal_->mapToGlobal(QPoint(0, 0)), principal_->size());
    for (QAction* a : {lista->cad_Clonar, lista->btnEnviarNFSe, lista->btnRecuperarAutorizacao,
                       lista->btnCancelarNFSe, lista->btnVisualizarNFSe, lista->btnSalvarXML,
                       lista->btnEnviarEmail, lista->btnFechamento}) {
        QWidget* botao = nullptr;
        for (QToolBar* barra : lista->findChildren<QToolBar*>())
            if (barra->actions().contains(a))
                botao = barra->widgetForAction(a);
        ASSERT_NE(botao, nullptr) << qPrintable(a->text());
        EXPECT_TRUE(botao->isVisible()) << qPrintable(a->text());
        EXPECT_TRUE(janela.contains(QRect(botao->mapToGlobal(QPoint(0, 0)), botao->size())))
            << qPrintable(a->text());
    }
    EXPECT_LE(lista->window()->width(), 1366);

    // An RPS typed in through the edit tab with the keys: the customer, the national code and
    // the NBS from their lists, one service line; ISS withheld by the taker and the federal
    // retentions; F12.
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
    Escolher(rps->fraCliente->Combo, cliente);
    rps->MostrarPagina(QString::fromUtf8("&2 Serviços"));
    Escolher(qobject_cast<QComboBox*>(rps->Editor(QStringLiteral("NFSE_COD_TRIB_NACIONAL"))),
             QStringLiteral("010101"));
    Escolher(qobject_cast<QComboBox*>(rps->Editor(QStringLiteral("NFSE_COD_NBS"))),
             QStringLiteral("115022000"));
    QTest::mouseClick(rps->btIncluirServico, Qt::LeftButton);
    auto* servico = qobject_cast<QComboBox*>(
        rps->Grade(nfse::TConjuntoRPS::Itens)->cellWidget(rps->LinhaEmDigitacao(), 1));
    ASSERT_NE(servico, nullptr);
    Escolher(servico, produto);
    rps->MostrarPagina(QStringLiteral("&3 Valores e tributos"));
    rps->rgRetencao->button(1)->click();
    const auto digitarValor = [&](const char* coluna, const char* valor) {
        Digitar(qobject_cast<QLineEdit*>(rps->Editor(QString::fromLatin1(coluna))),
                QString::fromLatin1(valor));
    };
    digitarValor("RETISSQN_ALIQUOTA", "2,00");
    digitarValor("VLR_PIS", "9,75");
    digitarValor("VLR_COFINS", "45,00");
    digitarValor("VLR_IR", "22,50");
    digitarValor("VLR_CSLL", "15,00");
    // The company's own PIS/COFINS debits, which are not withheld.
    Escolher(qobject_cast<QComboBox*>(rps->Editor(QStringLiteral("NFSE_CST_PISCOFINS"))),
             QStringLiteral("01"));
    digitarValor("NFSE_BASE_PISCOFINS", "1500,00");
    digitarValor("NFSE_ALIQ_PIS", "0,65");
    digitarValor("NFSE_ALIQ_COFINS", "3,00");
    digitarValor("NFSE_PIS_PROPRIO", "9,75");
    digitarValor("NFSE_COFINS_PROPRIO", "45,00");
    // A competence of the reform without an IBS/CBS rule of the classification in force: the
    // save refuses it, nothing is written and the tab stays open.
    QTest::keyClick(rps, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(lista->Editor(), rps);
    EXPECT_EQ(Valor("select count(*) from TB_RPS").toInt(), 0);
    EXPECT_TRUE(Mensagens().contains(
        QStringLiteral("Regra RTC vigente ou classificacao compativel ausente para 000001.")))
        << qPrintable(Mensagens());
    janelas_->Dialogos.clear();
    // The rule typed in its own tab; back in the RPS, F12 saves it.
    RegraRTCDigitada();
    if (HasFatalFailure())
        return;
    principal_->AtivarAba(lista);
    QApplication::processEvents();
    ASSERT_EQ(lista->Editor(), rps);
    QTest::keyClick(rps, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(lista->Editor(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select count(*) from TB_RPS").toInt(), 1);
    EXPECT_EQ(Valor("select ID_CLIENTE || '|' || NFSE_COD_TRIB_NACIONAL || '|' || "
                    "RETISSQN_ORIGEM || '|' || VLR_PIS || '|' || VLR_COFINS || '|' || VLR_IR || "
                    "'|' || VLR_CSLL from TB_RPS")
                  .toString(),
              QStringLiteral("%1|010101|1|9.7500|45.0000|22.5000|15.0000").arg(cliente))
        << qPrintable(Mensagens());
    ASSERT_EQ(lista->Lista.RecordCount(), 1);
    EXPECT_TRUE(lista->btnEnviarNFSe->isEnabled());
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());

    // "Enviar NFS-e" while the customer's address lacks its number: the preparation refuses
    // it in the list's words; nothing is reserved and nothing reaches the service.
    dfe::testing::SaidaGravada saida;
    const int codigo = Valor("select ID_RPS from TB_RPS").toInt();
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID_RPS")}, {codigo}));
    lista->AtualizarAcoes();
    lista->btnEnviarNFSe->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(srv->Pedidos().empty());
    EXPECT_TRUE(srv->Autorizadas().empty());
    EXPECT_TRUE(Valor("select NFSE_ENVIO_PENDENTE from TB_RPS").isNull());
    ASSERT_FALSE(janelas_->Dialogos.isEmpty());
    EXPECT_TRUE(
        janelas_->Dialogos.last().Mensagem.startsWith(QStringLiteral("Erro ao enviar NFS-e;\r\n")))
        << qPrintable(Mensagens());
    EXPECT_TRUE(janelas_->Dialogos.last().Mensagem.contains(
        QStringLiteral("O endereco do tomador no RPS %1 esta incompleto.").arg(codigo)))
        << qPrintable(Mensagens());
    janelas_->Dialogos.clear();

    // The number completed in "Clientes", the RPS opened and saved again with F12: it takes
    // the customer's address as it is now.
    CompletarEnderecoCliente(cliente);
    if (HasFatalFailure())
        return;
    principal_->AtivarAba(lista);
    QApplication::processEvents();
    lista->RecarregarComFiltrosAplicadosPublico();
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID_RPS")}, {codigo}));
    lista->AtualizarAcoes();
    lista->cad_Editar->trigger();
    QApplication::processEvents();
    rps = lista->Editor();
    ASSERT_NE(rps, nullptr) << qPrintable(Mensagens());
    QTest::keyClick(rps, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(lista->Editor(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select NFSE_TOMADOR_NUMERO from TB_RPS").toString(), QStringLiteral("50"))
        << qPrintable(Mensagens());
    janelas_->Dialogos.clear();

    // "Enviar NFS-e": the program's own module, configured from the company and fiscal
    // configuration rows, sends the DPS to the address the services file names; the DPS
    // carries the ISS withheld by the taker and the federal retentions (the withheld CSLL
    // holds the PIS, COFINS and CSLL withheld); the NFS-e is stored and its DANFSe previewed.
    lista->RecarregarComFiltrosAplicadosPublico();
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID_RPS")}, {codigo}));
    lista->AtualizarAcoes();
    lista->btnEnviarNFSe->trigger();
    QApplication::processEvents();
    ASSERT_EQ(srv->Autorizadas().size(), 1u) << qPrintable(Mensagens());
    EXPECT_FALSE(Valor("select ID_NFSE from TB_RPS").isNull()) << qPrintable(Mensagens());
    ASSERT_EQ(saida.trabalhos.size(), 1u) << qPrintable(Mensagens());
    EXPECT_TRUE(saida.trabalhos[0].previa);
    // The module took the provider from the company's row: its city by name and state.
    EXPECT_EQ(dm->DadosPrestador().CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(dm->DadosPrestador().CodigoMunicipio, 3550308);
    QByteArray dps;
    for (const lib::testing::PedidoNacional& p : srv->Pedidos())
        if (p.membro.contains("<DPS"))
            dps = p.membro;
    ASSERT_FALSE(dps.isEmpty());
    // Valid against the shipped schema and signed by the company.
    QString erro;
    EXPECT_TRUE(dm->FxNFSe1().SSL().Validar(
        QString::fromUtf8(dps), bo_caminhos::NFSE_SCHEMAS_DIR() + "/DPS_v1.01.xsd", erro))
        << erro.toStdString();
    EXPECT_TRUE(dm->FxNFSe1().SSL().VerificarAssinatura(QString::fromUtf8(dps), erro,
                                                        QStringLiteral("infDPS")))
        << erro.toStdString();
    for (const char* grupo :
         {"<tpRetISSQN>2</tpRetISSQN>", "<vRetIRRF>22.50</vRetIRRF>", "<vRetCSLL>69.75</vRetCSLL>",
          "<piscofins><CST>01</CST><vBCPisCofins>1500.00</vBCPisCofins><pAliqPis>0.65</pAliqPis>"
          "<pAliqCofins>3.00</pAliqCofins><vPis>9.75</vPis><vCofins>45.00</vCofins>"
          "<tpRetPisCofins>2</tpRetPisCofins></piscofins>",
          "<CNPJ>11444777000161</CNPJ>", "<nro>50</nro>"})
        EXPECT_TRUE(dps.contains(grupo)) << grupo << "\n" << dps.toStdString();
    janelas_->Dialogos.clear();

    // "Enviar por e-mail": the dialog on the taker's address, typed in capitals, sent in lower
    // case to the SMTP sink with the NFS-e, through the account of the settings centre.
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
    // From the account of the settings centre, its password only inside TLS.
    EXPECT_TRUE(sink.sessions()[0].mailFrom.contains("nfse@estudioluz.com.br"));
    EXPECT_TRUE(sink.sessions()[0].tlsUsed);
    EXPECT_TRUE(sink.sessions()[0].authenticated);
    EXPECT_FALSE(sink.sessions()[0].authAttemptedInClear);
    EXPECT_TRUE(Mensagens().contains(QStringLiteral("E-mail enviado com sucesso.")))
        << qPrintable(Mensagens());
    janelas_->Dialogos.clear();

    // "Salvar XML" writes the NFS-e as it is stored.
    QTemporaryDir pastaXML;
    const QString arquivoXML = pastaXML.filePath(QStringLiteral("nota.xml"));
    nfse::TfrmNFSeManutencaoAba::TServicos servicos;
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
    EXPECT_TRUE(dm->FxNFSe1().SSL().Validar(
        QString::fromUtf8(srv->Eventos()[0].pedido),
        bo_caminhos::NFSE_SCHEMAS_DIR() + "/pedRegEvento_v1.01.xsd", erro))
        << erro.toStdString();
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
