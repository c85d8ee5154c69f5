// A carrier's fiscal day through backoffice's windows, offscreen at 1366x768 on a database as
// dbinit makes it, with the services tables the program carries: no services file beside the
// program, only the authorities' host names (as those tables give them) routed to local fakes
// on 127.0.0.1 whose certificates are made for those names. A service product typed in
// "Produtos" goes in an RPS sent to the national NFS-e service's fake, its DANFSe previewed.
// A PIS and a COFINS table registered from the menu are picked for a product typed in
// "Produtos", an order of it typed in "Pedidos" is exported to a note, whose NF-e goes from
// the note list to São Paulo's NF-e fake and its DANFE is previewed. From the menu's lists a CT-e
// is then sent to São Paulo's fake and its DACTE previewed; a manifest takes that CT-e, typed in
// the tab the list embeds, is sent to SVRS's fake and its DAMDFE previewed. It runs from the
// build's folder and from one laid out as scripts/run.sh lays it out.
#include "apps/backoffice/jornada_backoffice.h"
#include "apps/backoffice/jornada_cte_notas.h"
#include "apps/backoffice/jornada_mdfe_instalacao.h"
#include "apps/backoffice/programa_backoffice.h"
#include "dfe/util/core/dfe_util.h"
#include "framework/app/ui/frm_principal_new.h"
#include "invoicing/emission/core/testing/autoridade_nfe_fake.h"
#include "invoicing/telas/ui/frm_nfeletronica_abas.h"
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"
#include "nfse/editor/ui/frm_nfse_cadastro_aba.h"
#include "nfse/library/national/core/testing/bancada_nacional.h"
#include "nfse/library/testing/servico_nacional_fake.h"
#include "nfse/telas/ui/frm_nfse_manutencao_aba.h"
#include "platform/net/loopback_routes.h"
#include "platform/net/testing/test_pki.h"
#include "platform/os/program_info.h"
#include "platform/report/prepared_report.h"
#include "platform/report/ui/report_preview.h"
#include "platform/ui/grade_dados.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "sales/orders/ui/frm_pedido_cadastro.h"
#include "sales/orders/ui/frm_pedido_editor_item.h"
#include "sales/orders/ui/frm_pedido_manutencao.h"
#include "sales/orders/ui/imprimir_pedido.h"
#include "transport/cte/emission/store/testing/autoridade_cte_fake.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/cte/telas/ui/frm_cte_manutencao.h"
#include "transport/cte/telas/ui/telas_eventos_cte.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_documentos_cadastro.h"
#include "transport/mdfe/telas/ui/frm_mdfe_manutencao.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

namespace {

using backoffice::teste::NaJanelaModal;
using backoffice::teste::NaJanelaPrincipal;

// The hosts of the shipped tables for São Paulo in homologation: SVRS serves its MDF-e, the
// state its CT-e.
const QString kHostMDFe = QStringLiteral("mdfe-homologacao.svrs.rs.gov.br");
const QString kHostCTe = QStringLiteral("homologacao.nfe.fazenda.sp.gov.br");
// The national NFS-e service's production host, and the path under it the table gives (its
// homologation takes schemas of a version the installation does not carry).
const QString kHostNFSe = QStringLiteral("sefin.nfse.gov.br");
const std::string kCaminhoNFSe = "/sefinnacional";

// The fakes' certificate, for the authorities' names, from a CA of the test's.
const platform::net::testing::TestPki& PkiAutoridades() {
    static const platform::net::testing::TestPki pki(
        "Autoridade de Teste", "DNS:" + kHostMDFe.toStdString() + ",DNS:" + kHostCTe.toStdString() +
                                   ",DNS:" + kHostNFSe.toStdString());
    return pki;
}

// The paths of a fake's requests, in order.
QStringList Caminhos(dfe::testing::SoapFake& fake) {
    QStringList r;
    for (const auto& p : fake.Pedidos())
        r << QString::fromStdString(p.path);
    return r;
}

class JornadaTabelasPrograma : public backoffice::teste::JornadaMDFeInstalada {
protected:
    JornadaTabelasPrograma()
        : JornadaMDFeInstalada(PkiAutoridades()),
          cte_(PkiAutoridades()),
          nfe_(PkiAutoridades(), transport::teste::PkiSoapTransporte().clientes.CaFile()) {}

    void TearDown() override {
        modulos_.Liberar();
        nfse_.reset();
        platform::net::ClearLoopbackRoutes();
        transport::TfrmCTeManutencao::DefinirServicos({});
        JornadaMDFeInstalada::TearDown();
    }

    // The carrier (also of CT-e, series 1), a sender and the installation, the session entered;
    // the authorities' hosts routed to the fakes.
    void Instalar() {
        // From a folder scripts/run.sh's script laid out, the schemas are the folder's own.
        const QString pastaRunSh = qEnvironmentVariable("BO_JORNADA_PASTA_RUNSH");
        if (!pastaRunSh.isEmpty()) {
            ASSERT_EQ(QDir(platform::os::ProgramFolder()).canonicalPath(),
                      QDir(pastaRunSh).canonicalPath());
            ASSERT_TRUE(QFileInfo(pastaRunSh + QStringLiteral("/SCHEMAS")).isDir());
        }
        // Nothing beside the program replaces the tables it carries.
        for (const char* arquivo :
             {"FxMDFeServicos.ini", "FxCTeServicos.ini", "FxNFSeXServicos.ini"})
            ASSERT_FALSE(QFileInfo::exists(platform::os::ProgramFolder() + arquivo)) << arquivo;
        // What the program registers at start (the NFS-e providers among it).
        backoffice::RegistrarAoIniciar();
        Transportadora();
        // Of CT-e series 1, and a service provider of the city (its phone in digits, as the
        // DPS takes it); it sells the goods it keeps no stock of.
        banco_.Exec(
            "update TBEMPRESA set EMP_CTESERIE = 1, EMP_INSCMUNICIPAL = '12345678', EMP_FONE = "
            "'1133334444', EMP_VENDESEMESTOQUE = 'S', EMP_VENDESEMESTOQUE_PREVENDA = 'S'");
        banco_.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, CLI_CNPJCPF, "
            "CLI_INSCESTRG, CLI_INDIE, CLI_PRODUTORRURAL, CLI_ENDERECO, CLI_ENDNUMERO, "
            "CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP) values (10, 'REMETENTE LTDA', "
            "'J', '46377222000129', '123456789110', '1', 'N', 'RUA A', '7', 'CENTRO', "
            "'São Paulo', 'SP', '01001000')");
        Entrar();
        InstalarAutoridade();
        if (HasFatalFailure())
            return;
        // The session modules as the program creates them after the login.
        modulos_.Criar();
        InstalarNFSe();
        if (HasFatalFailure())
            return;
        platform::net::SetLoopbackRoute(kHostMDFe, 443, sefaz_.Porta());
        platform::net::SetLoopbackRoute(kHostCTe, 443, cte_.Porta());
        platform::net::SetLoopbackRoute(kHostNFSe, 443, QUrl(nfse_->Url()).port());
    }

    // The national NFS-e service's fake under its host name, taking the company's A1 (of the
    // companies' authority) and issuing under the table's path; the trust folder with the
    // companies' and the national authority's roots, its holder pinned as the national one.
    void InstalarNFSe() {
        namespace lib = nfse::library;
        nfse_ = std::make_unique<lib::testing::ServicoNacionalFake>(
            PkiAutoridades().ServerCertFile(), PkiAutoridades().ServerKeyFile(),
            transport::teste::PkiSoapTransporte().clientes.CaFile());
        nfse_->Rotear(
            "POST", kCaminhoNFSe + "/nfse",
            [this](const lib::testing::PedidoNacional& p, const std::smatch&) {
                lib::testing::NotaAutorizada nota;
                const int numero = static_cast<int>(autorizadas_.size()) + 1;
                nota.nfse = lib::teste::AssinarComoAutoridade(
                    lib::testing::ServicoNacionalFake::MontarNfse(p.membro, numero, nota.chave));
                lib::testing::RespostaNacional r;
                r.status = 201;
                r.corpo = lib::testing::ServicoNacionalFake::RespostaEmissao(nota);
                autorizadas_.push_back(nota);
                return r;
            });
        ASSERT_TRUE(confianca_.isValid());
        for (const auto& [origem, nome] :
             {std::pair{transport::teste::PkiSoapTransporte().clientes.CaFile(), "empresas.pem"},
              std::pair{lib::teste::FabricaAutoridadeNacional().CaFile(), "nacional.pem"}})
            ASSERT_TRUE(QFile::copy(origem, confianca_.filePath(QString::fromLatin1(nome))));
        framework::ConfigINI().EnvioNFe().SetPastaConfianca(confianca_.path());
        framework::ConfigINI().NFSe().SetTitularesAutoridade(
            QString::fromLatin1(lib::teste::kTitularAutoridadeTeste));
    }

    // An open CT-e of the carrier ready to be sent, freight of the sender's note (its number).
    int CTeAberto() {
        return backoffice::teste::CTeAbertoParaEnvio(
            banco_, "35261211222333000181550010000000011123456788");
    }

    // The steps, in order; the CT-e's key is what the manifest carries.
    void NFSeEmitida();
    void NFeEnviada();
    void CTeEnviado();
    void MDFeEnviado();

    transport::teste::AutoridadeCTeFake cte_;
    // São Paulo's NF-e services, on the host of its CT-e ones.
    invoicing::teste::AutoridadeNFeFake nfe_;
    std::unique_ptr<nfse::library::testing::ServicoNacionalFake> nfse_;
    // What the national fake authorised (on its thread, read once the send has returned).
    std::vector<nfse::library::testing::NotaAutorizada> autorizadas_;
    QTemporaryDir confianca_;
    backoffice::TModulosSessao modulos_;
    QString chaveCTe_;
};

// A customer typed in "Clientes", the service product in "Produtos" (its item type "09", the
// situation "S", its service type picked with "..."), the IBS/CBS rule of its classification;
// from "Emissão de Nota Eletrônica de Serviço" an RPS typed with the product offered among the
// service lines, saved with F12 and sent with "Enviar NFS-e" to the address the program's
// table gives the national service, which only the route brings to the fake; the DANFSe
// previewed.
void JornadaTabelasPrograma::NFSeEmitida() {
    const int cliente = ClienteDigitado();
    ASSERT_GT(cliente, 0);
    CompletarEnderecoCliente(cliente);
    const int produto = ProdutoServicoDigitado(true);
    ASSERT_GT(produto, 0);
    EXPECT_GT(Valor("select PROD_IDTIPOSERVICO from TBPRODUTO where PROD_IDPRODUTO = ?", {produto})
                  .toInt(),
              0);
    RegraRTCDigitada();
    if (HasFatalFailure())
        return;

    auto* lista = AbrirMenu<nfse::TfrmNFSeManutencaoAba>(QStringLiteral("dxBarLargeButton5"));
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(NaJanelaPrincipal(lista, principal_.get()));
    lista->cad_Novo->trigger();
    QApplication::processEvents();
    nfse::TfrmNFSeCadastroAba* rps = lista->Editor();
    ASSERT_NE(rps, nullptr) << qPrintable(Mensagens());
    BotoesEmVista(rps);
    backoffice::teste::Digitar(
        qobject_cast<QLineEdit*>(rps->Editor(QStringLiteral("DTHR_COMPETENCIA"))),
        QDate::currentDate().toString(QStringLiteral("01MMyyyy")));
    backoffice::teste::Escolher(rps->fraCliente->Combo, cliente);
    rps->MostrarPagina(QString::fromUtf8("&2 Serviços"));
    backoffice::teste::Escolher(
        qobject_cast<QComboBox*>(rps->Editor(QStringLiteral("NFSE_COD_TRIB_NACIONAL"))),
        QStringLiteral("010101"));
    backoffice::teste::Escolher(
        qobject_cast<QComboBox*>(rps->Editor(QStringLiteral("NFSE_COD_NBS"))),
        QStringLiteral("115022000"));
    QTest::mouseClick(rps->btIncluirServico, Qt::LeftButton);
    auto* servico = qobject_cast<QComboBox*>(
        rps->Grade(nfse::TConjuntoRPS::Itens)->cellWidget(rps->LinhaEmDigitacao(), 1));
    ASSERT_NE(servico, nullptr);
    backoffice::teste::Escolher(servico, produto);
    QTest::keyClick(rps, Qt::Key_F12);
    QApplication::processEvents();
    ASSERT_EQ(lista->Editor(), nullptr) << qPrintable(Mensagens());
    const int codigo = Valor("select max(ID_RPS) from TB_RPS").toInt();
    ASSERT_GT(codigo, 0) << qPrintable(Mensagens());
    janelas_->Dialogos.clear();

    lista->RecarregarComFiltrosAplicadosPublico();
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID_RPS")}, {codigo}));
    lista->AtualizarAcoes();
    ASSERT_TRUE(lista->btnEnviarNFSe->isEnabled());
    QString titulo;
    int paginas = -1;
    NaJanelaModal<QDialog>([&](QDialog& previa) {
        titulo = previa.windowTitle();
        if (auto* p = previa.findChild<platform::report::ReportPreview*>())
            paginas = p->PageCount();
        previa.reject();
    });
    // The NFS-e issued in production; the transport documents stay in homologation.
    banco_.Exec("update TB_NFELETRONICA_CFG set WS_TIPO_AMBIENTE = 'P'");
    lista->btnEnviarNFSe->trigger();
    QApplication::processEvents();
    banco_.Exec("update TB_NFELETRONICA_CFG set WS_TIPO_AMBIENTE = 'H'");
    ASSERT_EQ(autorizadas_.size(), 1u) << qPrintable(Mensagens());
    EXPECT_FALSE(Valor("select ID_NFSE from TB_RPS where ID_RPS = ?", {codigo}).isNull())
        << qPrintable(Mensagens());
    QStringList caminhos;
    for (const auto& p : nfse_->Pedidos())
        caminhos << QString::fromStdString(p.metodo + " " + p.path);
    EXPECT_EQ(caminhos, QStringList{QStringLiteral("POST /sefinnacional/nfse")});
    ASSERT_FALSE(nfse_->Pedidos().empty());
    // The DPS of the product, signed with the company's A1.
    const QByteArray dps = nfse_->Pedidos().front().membro;
    EXPECT_TRUE(dps.contains("<CNPJ>11222333000181</CNPJ>")) << dps.toStdString();
    EXPECT_TRUE(dps.contains("<cTribNac>010101</cTribNac>")) << dps.toStdString();
    EXPECT_TRUE(nfse_->Pedidos().front().certificadoCliente.find("11222333000181") !=
                std::string::npos)
        << nfse_->Pedidos().front().certificadoCliente;
    EXPECT_EQ(titulo, "DANFSe") << qPrintable(Mensagens());
    EXPECT_GE(paginas, 1);
    janelas_->Dialogos.clear();
    FecharAba(lista);
}

// "Tabela de Pis" and "Tabela de Cofins" registered from the menu, picked on the "PIS" and
// "Cofins" tabs of a product typed in "Produtos"; an order of it typed in "Pedidos" and
// exported to a note; "Enviar Nota Fiscal" from "Notas Fiscais de Saída" sends the NF-e to the
// address the program's table gives São Paulo, the host its CT-e services share, which the
// route brings to the NF-e fake for this step (SP answers both by path); the DANFE previewed.
void JornadaTabelasPrograma::NFeEnviada() {
    TabelaFiscalDigitada(QStringLiteral("btnTabelaPIS"), QStringLiteral("OUTRAS SAIDAS"), "49");
    TabelaFiscalDigitada(QStringLiteral("btnTabelaCOFINS"), QStringLiteral("OUTRAS SAIDAS"), "49");
    if (HasFatalFailure())
        return;
    const int pis = Valor("select max(ID) from TB_CONFIG_PIS").toInt();
    const int cofins = Valor("select max(ID) from TB_CONFIG_COFINS").toInt();
    ASSERT_GT(pis, 0);
    ASSERT_GT(cofins, 0);
    const int marca =
        Valor("select MAR_IDMARCA from TBMARCA where MAR_DESCRICAO = 'PROPRIA'").toInt();
    ASSERT_GT(marca, 0) << "the service product's brand";

    // The product, its PIS and COFINS tables picked on their tabs with the mouse.
    products::TfrmProdutoManutencao* produtos = nullptr;
    products::TfrmProdutoCadastroAba* p = NovoProdutoDigitado(produtos, "estante de aco", marca);
    ASSERT_NE(p, nullptr);
    p->Digitar("PROD_IDSITTRIBUTARIA", "T");
    p->Digitar("PROD_CODNCM", "94032090");
    p->Digitar("PROD_CFOP", 5102);
    p->Digitar("PROD_IDCSTA", "0");
    p->Digitar("PROD_IDCSTB", "00");
    p->Digitar("PROD_ICMS", QVariant::fromValue(*platform::base::Currency::Parse("18,00")));
    p->Digitar("CCLASSTRIB", "000001");
    p->Digitar("PROD_VLRUNITARIO", QVariant::fromValue(*platform::base::Currency::Parse("350,00")));
    for (const auto& [titulo, coluna, tabela] : {std::tuple{"PIS", "PROD_CFG_PIS", pis},
                                                 std::tuple{"Cofins", "PROD_CFG_COFINS", cofins}}) {
        SCOPED_TRACE(titulo);
        QTabBar* abas = p->pgGeral->tabBar();
        int indice = -1;
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == QLatin1String(titulo))
                indice = i;
        ASSERT_GE(indice, 0);
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(indice).center());
        QApplication::processEvents();
        ASSERT_EQ(p->pgGeral->currentIndex(), indice);
        auto* lista = qobject_cast<QComboBox*>(p->Editor(QString::fromLatin1(coluna)));
        ASSERT_NE(lista, nullptr);
        EXPECT_TRUE(lista->isVisible());
        backoffice::teste::Escolher(lista, QString::number(tabela));
        const QString sufixo = QString::fromLatin1(titulo).toUpper();
        EXPECT_EQ(p->findChild<QLineEdit*>(QStringLiteral("edCST") + sufixo)->text(), "49");
    }
    p->btConfirma->click();
    QApplication::processEvents();
    ASSERT_EQ(produtos->Editor(), nullptr) << qPrintable(Mensagens());
    const int produto = Valor("select max(PROD_IDPRODUTO) from TBPRODUTO").toInt();
    EXPECT_EQ(Valor("select PROD_DESCRICAO || '|' || PROD_CFG_PIS || '|' || PROD_CFG_COFINS from "
                    "TBPRODUTO where PROD_IDPRODUTO = ?",
                    {produto})
                  .toString(),
              QStringLiteral("ESTANTE DE ACO|%1|%2").arg(pis).arg(cofins));
    FecharAba(produtos);
    janelas_->Dialogos.clear();

    // The order typed in "Pedidos": the customer of the RPS, two shelves; saved.
    const int cliente =
        Valor("select CLI_IDCLIENTE from TBCLIENTE where CLI_CNPJCPF = '11444777000161'").toInt();
    ASSERT_GT(cliente, 0);
    auto* pedidos = AbrirMenu<sales::TfrmPedidoManutencao>(QStringLiteral("btnPedido"));
    ASSERT_NE(pedidos, nullptr);
    pedidos->NovoPedidoClick();
    QApplication::processEvents();
    auto* pedido = dynamic_cast<sales::TfrmPedidoCadastro*>(pedidos->CadastroExibido());
    ASSERT_NE(pedido, nullptr) << qPrintable(Mensagens());
    backoffice::teste::Escolher(pedido->SeletorCliente->Combo, cliente);
    QTest::mouseClick(pedido->btIncluirProduto, Qt::LeftButton);
    QApplication::processEvents();
    sales::TfrmPedidoEditorItem* item = pedido->EditorItem();
    ASSERT_NE(item, nullptr);
    backoffice::teste::Escolher(item->SeletorProduto->Combo, produto);
    backoffice::teste::Digitar(item->edQuantidade, "2");
    EXPECT_EQ(item->lbValorTotal->text(), "700,00");
    ASSERT_TRUE(item->Salvar()) << qPrintable(Mensagens());
    QApplication::processEvents();
    EXPECT_EQ(pedido->lbValorTotal->text(), "700,00");
    pedido->btConfirma->click();
    QApplication::processEvents();
    // The saved order goes on to its print tab, which the user leaves with "Cancelar".
    auto* impressao = qobject_cast<sales::TfrmPedidoImpressao*>(pedidos->CadastroExibido());
    ASSERT_NE(impressao, nullptr) << qPrintable(Mensagens());
    QTest::mouseClick(impressao->btCancela, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(pedidos->CadastroExibido(), nullptr) << qPrintable(Mensagens());
    const int numeroPedido = Valor("select max(ID_PEDIDO) from TB_PEDIDO").toInt();
    ASSERT_GT(numeroPedido, 0);
    // Exported to a note from the list, asked and answered "Sim".
    int nota = 0;
    ASSERT_NO_FATAL_FAILURE(PedidoExportadoParaNota(pedidos, numeroPedido, nota));
    ASSERT_GT(nota, 0) << qPrintable(Mensagens());
    EXPECT_EQ(
        Valor("select NFSI_IDCFOP || '/' || NFSI_PIS_SITUACAO || '/' || NFSI_COFINS_SITUACAO from "
              "TBNFSAIDAITEM where NFSI_IDNFSAIDA = ?",
              {nota})
            .toString(),
        "5102/49/49");
    FecharAba(pedidos);
    janelas_->Dialogos.clear();

    // "Enviar Nota Fiscal" from the note list, the host's route to the NF-e fake for it.
    platform::net::SetLoopbackRoute(kHostCTe, 443, nfe_.Porta());
    auto* notas = AbrirMenu<invoicing::TfrmNFSaidaManutencao>(QStringLiteral("btnMovNFSaida"));
    ASSERT_NE(notas, nullptr);
    ASSERT_TRUE(NaJanelaPrincipal(notas, principal_.get()));
    const auto focar = [&] {
        notas->RecarregarNotas();
        ASSERT_TRUE(notas->Lista.Locate({"NFS_IDNFSAIDA"}, {nota}));
        notas->gridDados->Recarregar();
        ASSERT_TRUE(notas->Lista.Locate({"NFS_IDNFSAIDA"}, {nota}));
        notas->gridDados->SelecionarPosicoes({notas->Lista.RecNo()});
        notas->AtualizarAcoesNota();
    };
    focar();
    if (HasFatalFailure())
        return;
    BotoesEmVista(notas);
    ASSERT_TRUE(notas->btnNFEletronicaEnviar->isEnabled());
    notas->btnNFEletronicaEnviar->trigger();
    QApplication::processEvents();
    platform::net::SetLoopbackRoute(kHostCTe, 443, cte_.Porta());
    auto* resultado =
        qobject_cast<invoicing::TfrmNFEletronicaConfirmacaoEnvio*>(notas->CadastroExibido());
    ASSERT_NE(resultado, nullptr) << qPrintable(Mensagens());
    EXPECT_TRUE(resultado->memAutorizadas->toPlainText().contains(
        QStringLiteral("%1").arg(nota, 9, 10, QLatin1Char('0'))))
        << qPrintable(resultado->memAutorizadas->toPlainText());
    QTest::keyClick(resultado, Qt::Key_Escape);
    QApplication::processEvents();
    // The signed NF-e of the official layout, at the published address, authorised.
    EXPECT_TRUE(nfe_.Falhas().empty()) << nfe_.Falhas().front();
    EXPECT_EQ(Caminhos(nfe_.Servidor()), QStringList{QStringLiteral("/ws/nfeautorizacao4.asmx")});
    EXPECT_TRUE(Caminhos(cte_.Servidor()).isEmpty()) << "nothing reached the CT-e services";
    const QString chave =
        Valor("select NFS_NFE_CHAVE from TBNFSAIDA where NFS_IDNFSAIDA = ?", {nota})
            .toString()
            .trimmed();
    ASSERT_EQ(chave.size(), 44) << qPrintable(Mensagens());
    EXPECT_EQ(chave.mid(20, 2), "55");
    EXPECT_EQ(nfe_.Situacao(chave.toStdString()), 100);
    EXPECT_EQ(Valor("select NFS_SITUACAO || '/' || NFS_NFE_STATUS_CODIGO from TBNFSAIDA where "
                    "NFS_IDNFSAIDA = ?",
                    {nota})
                  .toString()
                  .trimmed(),
              "E/100");
    const auto recebidos = nfe_.Recebidos(chave.toStdString());
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_EQ(recebidos[0].autorizador, "sp");
    for (const char* trecho : {"<CST>49</CST>", "<NCM>94032090</NCM>", "<tpAmb>2</tpAmb>"})
        EXPECT_NE(recebidos[0].nfe.find(trecho), std::string::npos) << trecho;
    janelas_->Dialogos.clear();

    // The DANFE previewed in portrait.
    focar();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(notas->btnNFEletronicaVisualizar->isEnabled());
    notas->btnNFEletronicaVisualizar->trigger();
    QApplication::processEvents();
    auto* formato = qobject_cast<invoicing::TfrmNFeTipoImpressaoDFe*>(notas->CadastroExibido());
    ASSERT_NE(formato, nullptr) << qPrintable(Mensagens());
    QTest::mouseClick(formato->rbRetrato, Qt::LeftButton);
    QString titulo, pagina;
    int paginas = -1;
    NaJanelaModal<QDialog>([&](QDialog& previa) {
        titulo = previa.windowTitle();
        if (auto* r = previa.findChild<platform::report::ReportPreview*>()) {
            paginas = r->PageCount();
            if (r->Report())
                pagina = r->Report()->PageText(0);
        }
        previa.reject();
    });
    QTest::keyClick(formato, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(titulo, "DANFe") << qPrintable(Mensagens());
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(pagina.contains(dfe::util::FormatarChaveAcesso(chave))) << qPrintable(pagina);
    janelas_->Dialogos.clear();
    FecharAba(notas);
}

// "CT-e e CT-e OS" from the menu: "Enviar CT-e" signs the CT-e and sends it to the address the
// program's table gives São Paulo, which only the route brings to the fake; "Visualizar CT-e"
// asks the paper at its dialog (A4, confirmed with the mouse) and previews the DACTE with the
// key and the protocol.
void JornadaTabelasPrograma::CTeEnviado() {
    const int numero = CTeAberto();
    auto* lista = AbrirMenu<transport::TfrmCTeManutencao>(QStringLiteral("btnCTe"));
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(NaJanelaPrincipal(lista, principal_.get()));
    ASSERT_TRUE(lista->Lista.Locate({"ID_CTE"}, {numero}));
    lista->gridDados->Recarregar();
    lista->AtualizarAcoes();
    BotoesEmVista(lista);
    ASSERT_TRUE(lista->btnEnviarCTe->isEnabled());
    lista->btnEnviarCTe->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Valor("select ID_STATUS from TB_CTE where ID_CTE = ?", {numero}).toString(), "E")
        << qPrintable(Mensagens());
    // The signed CT-e of the official layout, at the published address.
    EXPECT_TRUE(cte_.Falhas().empty()) << cte_.Falhas().front();
    EXPECT_EQ(Caminhos(cte_.Servidor()),
              QStringList{QStringLiteral("/CTeWS/WS/CTeRecepcaoSincV4.asmx")});
    chaveCTe_ =
        Valor("select AUT_CHAVE from TB_CTE where ID_CTE = ?", {numero}).toString().trimmed();
    const QString protocolo =
        Valor("select AUT_PROTOCOLO from TB_CTE where ID_CTE = ?", {numero}).toString().trimmed();
    ASSERT_EQ(chaveCTe_.size(), 44);
    EXPECT_EQ(cte_.Situacao(chaveCTe_.toStdString()), 100);
    EXPECT_EQ(protocolo, QString::fromStdString(cte_.Protocolo(chaveCTe_.toStdString())));

    ASSERT_TRUE(lista->Lista.Locate({"ID_CTE"}, {numero}));
    lista->gridDados->Recarregar();
    lista->AtualizarAcoes();
    ASSERT_TRUE(lista->btnVisualizarCTe->isEnabled());
    QString titulo, pagina;
    int paginas = -1;
    NaJanelaModal<transport::TfrmCTeTipoImpressaoDACTe>(
        [&](transport::TfrmCTeTipoImpressaoDACTe& formato) {
            QTest::mouseClick(formato.rbA4, Qt::LeftButton);
            QTest::mouseClick(formato.btConfirma, Qt::LeftButton);
            // The preview follows once the paper's dialog is closed.
            NaJanelaModal<QDialog>([&](QDialog& previa) {
                titulo = previa.windowTitle();
                if (auto* p = previa.findChild<platform::report::ReportPreview*>()) {
                    paginas = p->PageCount();
                    if (p->Report())
                        pagina = p->Report()->PageText(0);
                }
                previa.reject();
            });
        });
    lista->btnVisualizarCTe->trigger();
    QApplication::processEvents();
    EXPECT_EQ(titulo, "DACTe") << qPrintable(Mensagens());
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(pagina.contains(dfe::util::FormatarChaveAcesso(chaveCTe_))) << qPrintable(pagina);
    EXPECT_TRUE(pagina.contains(protocolo)) << qPrintable(pagina);
    FecharAba(lista);
}

// "Manifesto de Documentos Eletrônico" from the menu: the CT-e sent before typed in the tab
// that links documents, then "Enviar MDF-e" to the address the program's table gives SVRS,
// the DAMDFE previewed.
void JornadaTabelasPrograma::MDFeEnviado() {
    Manifesto(1);
    auto* lista = AbrirMenu<transport::TfrmMDFeManutencao>(QStringLiteral("btnMDFe"));
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(NaJanelaPrincipal(lista, principal_.get()));
    ASSERT_TRUE(Selecionar(*lista, 1));
    lista->btnDocumentos->trigger();
    QApplication::processEvents();
    auto* documentos =
        qobject_cast<transport::TfrmMDFeDocumentosCadastro*>(lista->CadastroExibido());
    ASSERT_NE(documentos, nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(documentos->lbDescTela->text(), "Vincular CT-e");
    BotoesEmVista(documentos);
    backoffice::teste::Digitar(documentos->edChave, chaveCTe_);
    QTest::mouseClick(documentos->btIncluir, Qt::LeftButton);
    QTest::keyClick(documentos, Qt::Key_F12);
    QApplication::processEvents();
    ASSERT_EQ(lista->CadastroExibido(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select list(ID_CHAVE) from TBMDFE_CTE where ID_MDFE = 1").toString(),
              chaveCTe_);

    ASSERT_TRUE(Selecionar(*lista, 1));
    const QString chave = EnviarDaLista(*lista, 1);
    ASSERT_FALSE(chave.isEmpty());
    ASSERT_EQ(sefaz_.Manifestos().size(), 1u);
    EXPECT_NE(sefaz_.Manifestos()[0].find("<chCTe>" + chaveCTe_.toStdString() + "</chCTe>"),
              std::string::npos);
    EXPECT_EQ(Caminhos(sefaz_.Servidor()),
              QStringList{QStringLiteral("/ws/MDFeRecepcaoSinc/MDFeRecepcaoSinc.asmx")});
    EXPECT_EQ(lista->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Autorizado");
}

TEST_F(JornadaTabelasPrograma, TheDaysDocumentsGoToTheAuthoritiesOfTheShippedTables) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    ASSERT_TRUE(transport::teste::AutoridadeMDFeFake::FerramentasDisponiveis())
        << "the fake authorities check with xmllint and xmlsec1";
    Instalar();
    if (HasFatalFailure())
        return;
    NFSeEmitida();
    if (HasFatalFailure())
        return;
    NFeEnviada();
    if (HasFatalFailure())
        return;
    CTeEnviado();
    if (HasFatalFailure())
        return;
    MDFeEnviado();
}

}  // namespace
