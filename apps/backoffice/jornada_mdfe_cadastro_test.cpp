// A road manifest typed in backoffice's main window, offscreen at 1366x768 on a database as
// dbinit makes it, with the installation's files beside the program (the MDF-e services file
// pointing at a local fake of the authority, the schemas, config.ini naming the certificate
// folder, the fakes' CA and the CIOT services file): the MDF-e list's "Novo" opens the edit tab
// over the list, the manifest is typed and saved, an authorised CT-e and an outgoing NF-e are
// linked to its unloading place, and the CIOT prepared from the edit tab in the CIOT tab of the
// manifest is declared in homologation at the CIOT library's local ANTT operator fake and linked to
// it. The same manifest is then sent from the list, signed and authorised, its DAMDFE previewed,
// and closed with the closing event recorded.
#include "apps/backoffice/jornada_mdfe_instalacao.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/forms/ui/campo_senha.h"
#include "platform/db/memory_table.h"
#include "platform/report/ui/report_preview.h"
#include "platform/ui/combo_colunas.h"
#include "transport/ciot/canais/core/testing/canais_exemplo.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"
#include "transport/mdfe/emission/ui/frm_mdfe_eventos.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/store/operacoes_mdfe_firedac.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_documentos_cadastro.h"
#include "transport/mdfe/telas/core/regras_cadastro_mdfe.h"
#include "transport/mdfe/telas/ui/frm_mdfe_cadastro.h"
#include "transport/mdfe/telas/ui/frm_mdfe_manutencao.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using backoffice::teste::JornadaBackoffice;
using backoffice::teste::NaJanelaPrincipal;
using platform::base::Currency;

const QString kChaveCTe = QStringLiteral("35270112345678000195570010000000011000000011");
const QString kChaveNFe = QStringLiteral("35270112345678000195550010000000021000000020");

// The workstation's CIOT services file, pointing at the ANTT operator's local fake.
QString ArquivoServicos(const QTemporaryDir& pasta, const QString& baseANTT) {
    const QString nome = pasta.path() + "/servicos-ciot.ini";
    QFile f(nome);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("[CIOT_XX_H]\nANTT_5.00=%1/pefServices/api\n").arg(baseANTT).toUtf8());
    return nome;
}

// What the CIOT tab's declaration needs beyond what the manifest gives: the parts, route and
// payment of an operation the ANTT accepts, kept on the draft the tab prepared.
transport::TRascunhoCIOT Declaracao(const transport::TRascunhoCIOT& preparado) {
    transport::TRascunhoCIOT r = transport::teste_canais::Tentativa(transport::kCanalANTT).Operacao;
    r.Id = preparado.Id;
    r.Revisao = preparado.Revisao;
    r.NumeroOrigem = preparado.NumeroOrigem;
    r.SerieOrigem = preparado.SerieOrigem;
    r.Placa = preparado.Placa;
    r.Peso = *Currency::Parse(QStringLiteral("12000"));  // the manifest's gross weight in kg
    r.Implementos.clear();                               // the manifest has no trailer
    r.MunicipioDestino = 3509502;
    r.CEPDestino = QStringLiteral("13010001");
    r.Documentos = {{QStringLiteral("NFE"), kChaveNFe, {}, {}}};
    return r;
}

class JornadaMDFeCadastro : public backoffice::teste::JornadaMDFeInstalada {};

TEST_F(JornadaMDFeCadastro, ARoadManifestTypedWithItsDocumentsAndCIOTIsSentAndClosedFromTheList) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    ASSERT_TRUE(transport::teste::AutoridadeMDFeFake::FerramentasDisponiveis())
        << "the fake authority checks with xmllint and xmlsec1";
    Transportadora();
    // The CIOT evidence store and its key inside the test's folder.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    qputenv("XDG_DATA_HOME", pasta.filePath("dados").toUtf8());
    qputenv("XDG_CONFIG_HOME", pasta.filePath("config").toUtf8());
    Entrar();
    InstalarAutoridade();
    if (HasFatalFailure())
        return;
    banco_.Exec(
        "insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, DT_HORA_EMISSAO, AUT_CHAVE) values "
        "(1, 1, 'E', current_timestamp, ?)",
        {kChaveCTe});
    banco_.Exec(
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_DTEMISSAO, "
        "NFS_NFE_CHAVE) values (2, 1, 'E', current_timestamp, ?)",
        {kChaveNFe});

    // The ANTT channel of the company with its A1 certificate, the one the manifest is signed
    // with; the operator's local fake serves under the same test CA config.ini names and takes
    // the company's certificate, and config.ini names the CIOT services file pointing at it.
    banco_.Exec(
        "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, "
        "REF_CREDENCIAL, ATIVA) values (1, 1, 'ANTT', 'H', 'Conta ANTT', ?, 'S')",
        {certificado_});
    transport::teste::PkiSoap& pki = transport::teste::PkiSoapTransporte();
    transport::ciot::testing::AnttFake fake(pki.servidor.ServerCertFile(),
                                            pki.servidor.ServerKeyFile(), pki.clientes.CaFile());
    fake.Resposta({200, "application/json; charset=utf-8",
                   R"({"Codigo":["110"],"Mensagem":["Operacao realizada com sucesso"],)"
                   R"("Protocolo":"ANTT-1","CodigoIdentificacaoOperacao":"123456789012",)"
                   R"("CodigoVerificador":"4321","AvisoTransportador":"Leve o CIOT."})"});
    framework::ConfigINI().WriteString(QStringLiteral("CIOT"), QStringLiteral("ArquivoServicos"),
                                       ArquivoServicos(pasta, fake.Base()));

    // The menu item opens the list; "Novo" shows the edit tab over it.
    auto* lista = AbrirMenu<transport::TfrmMDFeManutencao>(QStringLiteral("btnMDFe"));
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(NaJanelaPrincipal(lista, principal_.get()));
    ASSERT_TRUE(lista->cad_Novo->isEnabled());
    lista->cad_Novo->trigger();
    QApplication::processEvents();
    auto* ficha = qobject_cast<transport::TfrmMDFeCadastro*>(lista->CadastroExibido());
    ASSERT_NE(ficha, nullptr) << qPrintable(Mensagens());
    ASSERT_TRUE(ficha->isVisible());
    EXPECT_FALSE(lista->cad_Novo->isEnabled()) << "the list is off while the tab is shown";
    EXPECT_EQ(ficha->lbDescTela->text(), "MDF-e");
    QStringList paginas;
    for (int i = 0; i < ficha->pgMDFe->count(); ++i)
        paginas.append(ficha->pgMDFe->tabText(i));
    EXPECT_EQ(paginas, QStringList({"Principal", QString::fromUtf8("Rodoviário"),
                                    QString::fromUtf8("Município de Descarramento"),
                                    "Totalizadores", QString::fromUtf8("Informações Adicionais")}));
    EXPECT_EQ(ficha->focusWidget(), ficha->cbTipoEmitente) << "the focus on the first field";
    // Every page's buttons in view, and the tab's own.
    for (int i = 0; i < ficha->pgMDFe->count(); ++i) {
        ficha->pgMDFe->setCurrentIndex(i);
        QApplication::processEvents();
        BotoesEmVista(ficha);
    }
    for (int i = 0; i < ficha->pgRodoviario->count(); ++i) {
        ficha->pgMDFe->setCurrentWidget(ficha->tbsRodoviario);
        ficha->pgRodoviario->setCurrentIndex(i);
        QApplication::processEvents();
        BotoesEmVista(ficha);
    }
    for (QPushButton* b : {ficha->btConfirma, ficha->btCancela})
        ASSERT_TRUE(b->isVisible()) << b->text().toStdString();

    // The manifest as a user types it.
    ficha->pgMDFe->setCurrentWidget(ficha->tbsPrincipal);
    EXPECT_EQ(ficha->cbUFInicial->currentText(), "SP");
    backoffice::teste::EscolherTexto(ficha->cbMunicipioCarregamento,
                                     QString::fromUtf8("São Paulo"));
    ficha->btIncluirCarregamento->click();
    ficha->pgMDFe->setCurrentWidget(ficha->tbsDescarregamento);
    backoffice::teste::EscolherTexto(ficha->cbMunicipioDescarregamento, "Campinas");
    ficha->btIncluirDescarregamento->click();
    ficha->pgMDFe->setCurrentWidget(ficha->tbsRodoviario);
    ficha->pgRodoviario->setCurrentWidget(ficha->tbsVeiculo);
    backoffice::teste::EscolherTexto(ficha->cbTipoCarroceria, QString::fromUtf8("2 - Fechada/Baú"));
    backoffice::teste::Digitar(ficha->edPlaca, "abc-1d23");
    ficha->btBuscarPlaca->click();
    EXPECT_EQ(ficha->edPlaca->text(), "ABC1D23");
    EXPECT_EQ(ficha->lblMensagem->text(), transport::textos_cadastro_mdfe::kSemDadosVeiculo);
    backoffice::teste::Digitar(ficha->edTara, "8500");
    backoffice::teste::EscolherTexto(ficha->cbTipoRodado, "3 - CavaloMecanico");
    backoffice::teste::Digitar(ficha->edNomeCondutor, "JOSE DA SILVA");
    backoffice::teste::Digitar(ficha->edCPFCondutor, "52998224725");
    ficha->btIncluirCondutor->click();
    ficha->pgMDFe->setCurrentWidget(ficha->tbsTotalizadores);
    backoffice::teste::Digitar(ficha->edValorMercadoria, "25000,00");
    backoffice::teste::EscolherTexto(ficha->cbUnidade, "1 - KG ");
    backoffice::teste::Digitar(ficha->edPesoBruto, "12000");
    backoffice::teste::Digitar(ficha->edProduto, "ARROZ");
    QTest::keyClick(ficha->edProduto, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(lista->CadastroExibido(), nullptr) << qPrintable(Mensagens());
    ASSERT_EQ(lista->Lista.RecordCount(), 1) << qPrintable(Mensagens());
    EXPECT_EQ(lista->Lista.Value(QStringLiteral("ID_MDFE")).toInt(), 1);
    EXPECT_EQ(Valor("select VEICULO_PLACA || '/' || VEICULO_UF || '/' || ID_TIPO_EMITENTE || '/' "
                    "|| ID_MODALIDADE || '/' || PRODPRED_XPROD from TBMDFE")
                  .toString(),
              "ABC1D23/SP/0/0/ARROZ");
    EXPECT_EQ(Valor("select list(ID_CIDADES_IBGE) from TBMDFE_LOCAL_DESCARREGAMENTO").toInt(),
              3509502);

    // The CT-e from the list's documents command, the NF-e in the documents tab of the NF-e.
    lista->AtualizarAcoes();
    ASSERT_TRUE(lista->btnDocumentos->isEnabled());
    lista->btnDocumentos->trigger();
    QApplication::processEvents();
    auto* documentos =
        qobject_cast<transport::TfrmMDFeDocumentosCadastro*>(lista->CadastroExibido());
    ASSERT_NE(documentos, nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(documentos->lbDescTela->text(), "Vincular CT-e");
    backoffice::teste::Digitar(documentos->edChave, kChaveCTe);
    documentos->btIncluir->click();
    QTest::keyClick(documentos, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(lista->CadastroExibido(), nullptr) << qPrintable(Mensagens());
    platform::db::MemoryTable municipios;
    transport::CarregarDescarregamentosMDFe(municipios, 1, 1);
    auto* notas = NovaAba<transport::TfrmMDFeDocumentosCadastro>();
    notas->Abrir(1, 1, municipios, transport::TTipoDocumentoMDFe::mdNFe);
    backoffice::teste::Digitar(notas->edChave, kChaveNFe);
    notas->btIncluir->click();
    notas->btConfirma->click();
    QApplication::processEvents();
    EXPECT_EQ(Valor("select list(ID_CHAVE || '/' || ID_CIDADES_IBGE) from TBMDFE_CTE").toString(),
              kChaveCTe + "/3509502");
    EXPECT_EQ(Valor("select list(ID_CHAVE || '/' || ID_CIDADES_IBGE) from TBMDFE_NFE").toString(),
              kChaveNFe + "/3509502");

    // "Editar", then "Preparar CIOT integrado": the CIOT tab of the manifest, the draft declared
    // in homologation and the confirmed operation linked to the manifest.
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID_MDFE")}, {1}));
    lista->AtualizarAcoes();
    ASSERT_TRUE(lista->cad_Editar->isEnabled());
    lista->cad_Editar->trigger();
    QApplication::processEvents();
    ficha = qobject_cast<transport::TfrmMDFeCadastro*>(lista->CadastroExibido());
    ASSERT_NE(ficha, nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(ficha->lbCodigo->text(), "1");
    ficha->pgMDFe->setCurrentWidget(ficha->tbsRodoviario);
    ficha->pgRodoviario->setCurrentWidget(ficha->tbsCIOT);
    QApplication::processEvents();
    BotoesEmVista(ficha);
    bool declarada = false;
    backoffice::teste::NaJanelaModal<transport::TfrmCIOTCadastro>(
        [&](transport::TfrmCIOTCadastro& j) {
            EXPECT_EQ(j.OrigemDosDados->text(),
                      QString::fromUtf8("MDF-e 1 / série 1. Confira os dados sugeridos."));
            EXPECT_EQ(j.edPlaca->text(), "ABC1D23");
            j.Abrir(Declaracao(j.LerRascunho()));
            j.pgCIOT->setCurrentWidget(j.tbsDeclaracao);
            QApplication::processEvents();
            backoffice::teste::Digitar(j.edReferencia, "123456789012");
            backoffice::teste::Digitar(j.edDestinatario, "52998224725");
            backoffice::teste::Digitar(j.edCodigoPagamento, "PG1");
            for (int i = 0; i < j.edTipoCarga->count(); ++i) {
                if (j.edTipoCarga->itemText(i).startsWith(QStringLiteral("5 - ")))
                    j.edTipoCarga->setCurrentIndex(i);
            }
            backoffice::teste::Digitar(j.edBanco, "001");
            backoffice::teste::Digitar(j.edAgencia, "1234");
            backoffice::teste::Digitar(j.edConta, "12345-6");
            j.ckConferiPagamento->setChecked(true);
            EXPECT_EQ(j.btDeclararANTT->text(), QString::fromUtf8("Declarar em homologação"));
            janelas_->ResponderDialogo(framework::mrYes);
            j.btDeclararANTT->click();
            declarada = true;
        });
    ficha->btPrepararCIOT->click();
    QApplication::processEvents();
    EXPECT_TRUE(declarada);
    ASSERT_EQ(fake.Pedidos().size(), 1u) << qPrintable(Mensagens());
    EXPECT_EQ(fake.Pedidos().back().path, "/pefServices/api/DeclaracaoOperacaoTransporte");
    EXPECT_TRUE(fake.Pedidos().back().certificadoCliente);
    EXPECT_TRUE(Mensagens().contains(QString::fromUtf8("CIOT confirmado e vinculado ao MDF-e.")))
        << qPrintable(Mensagens());
    EXPECT_EQ(ficha->Linhas(transport::TGrupoEdicaoMDFe::mdCIOT).RecordCount(), 1);
    QTest::keyClick(ficha, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(lista->CadastroExibido(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select C.CIOT || '/' || O.SITUACAO || '/' || O.MDFE_ORIGEM from TBMDFE_CIOT C "
                    "join TBCIOT_OPERACAO O on O.ID_OPERACAO = C.ID_OPERACAO_CIOT")
                  .toString(),
              "123456789012/CONFIRMADO/1");

    // "Enviar MDF-e" of the manifest just typed: asked, signed, authorised by the fake with its
    // documents and CIOT, the DAMDFE previewed and closed.
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID_MDFE")}, {1}));
    lista->AtualizarAcoes();
    const QString chave = EnviarDaLista(*lista, 1);
    ASSERT_FALSE(chave.isEmpty());
    // What was sent is the signed manifest the fake checked against the official schemas, with
    // what was typed, linked and declared; what is stored is its processed form.
    ASSERT_EQ(sefaz_.Manifestos().size(), 1u);
    const std::string enviado = sefaz_.Manifestos()[0];
    for (const std::string& trecho :
         {"<chCTe>" + kChaveCTe.toStdString() + "</chCTe>", std::string("<qCTe>1</qCTe>"),
          std::string("<CIOT>123456789012</CIOT>"), std::string("<placa>ABC1D23</placa>"),
          std::string("<cMunDescarga>3509502</cMunDescarga>"), std::string("<xProd>ARROZ</xProd>")})
        EXPECT_NE(enviado.find(trecho), std::string::npos) << trecho;
    // A carrier's manifest lists the CT-e it carries; the NF-e stays linked to the unloading
    // place (the CIOT declared it) but is not one of the documents sent.
    EXPECT_EQ(enviado.find("<chNFe>"), std::string::npos);
    const QString autorizado = Coluna(1, "XML_STRING_PROTOCOLO");
    EXPECT_EQ(transport::teste::AutoridadeMDFeFake::ValidarEsquema(autorizado.toStdString(),
                                                                   "procMDFe_v3.00.xsd"),
              "");
    EXPECT_EQ(lista->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Autorizado");
    EXPECT_FALSE(lista->btnEnviar->isEnabled());

    // "Visualizar DAMDFE" of the authorised manifest.
    lista->AtualizarAcoes();
    ASSERT_TRUE(lista->btnVisualizar->isEnabled());
    EXPECT_EQ(TituloDaPrevia(lista->btnVisualizar), "DAMDFe") << qPrintable(Mensagens());

    // "Encerrar MDF-e": asked, the closing tab embedded with its buttons in view, F12 and "Sim";
    // the closing event recorded and the manifest closed ("F").
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID_MDFE")}, {1}));
    lista->AtualizarAcoes();
    EncerrarDaLista(*lista, 1, chave);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(sefaz_.Eventos().size(), 1u);
    EXPECT_NE(sefaz_.Eventos()[0].find("<cMun>3509502</cMun>"), std::string::npos)
        << "the unloading municipality";
    EXPECT_TRUE(sefaz_.Falhas().empty()) << sefaz_.Falhas().front();
    BotoesEmVista(lista);
    FecharAba(notas);
    FecharAba(lista);
}

}  // namespace
