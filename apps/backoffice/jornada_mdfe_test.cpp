// A manifest's linked documents, cargo insurance and transport and cargo units in backoffice's
// main window, offscreen at 1366x768 on a database as dbinit makes it: an authorised CT-e of
// the company and an outgoing NF-e are linked to open manifests and read back; then the menu
// item "Manifesto de Documentos Eletrônico" lists them with their commands in view. From that
// list, with the installation's files beside the program (the MDF-e services file pointing at a
// local fake of the authority, the schemas, config.ini naming the certificate folder and the
// fake's CA), a manifest is sent, its DAMDFE previewed, queried and closed, and another one sent
// and cancelled; the DAMDFE is written as PDF and the authorised XML saved.
#include "apps/backoffice/jornada_backoffice.h"
#include "apps/backoffice/jornada_mdfe_instalacao.h"
#include "dfe/util/core/dfe_util.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/forms/ui/barra_comandos_lista.h"
#include "platform/db/memory_table.h"
#include "platform/report/ui/report_preview.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/emission/ui/frm_mdfe_eventos.h"
#include "transport/mdfe/manifesto/store/operacoes_mdfe_firedac.h"
#include "transport/mdfe/manifesto/store/sessao_documentos_mdfe.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_documentos_cadastro.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_seguros.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_unidades.h"
#include "transport/mdfe/telas/ui/frm_mdfe_manutencao.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringListModel>
#include <QTemporaryDir>

namespace {

using backoffice::teste::JornadaBackoffice;
using backoffice::teste::NaJanelaPrincipal;
using transport::TTipoDocumentoMDFe;

const QString kChaveCTe = QStringLiteral("35270112345678000195570010000000011000000011");
const QString kChaveNFe = QStringLiteral("35270112345678000195550010000000021000000020");

class JornadaMDFe : public JornadaBackoffice {
protected:
    void Manifesto(int numero, int emitente) {
        banco_.Exec(
            "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, "
            "ID_TIPO_EMITENTE) values (?, 1, current_timestamp, 'A', ?)",
            {numero, emitente});
        banco_.Exec(
            "insert into TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, ID_CIDADES_UF, "
            "ID_CIDADES_IBGE) values (?, 1, 'SP', 3550308)",
            {numero});
    }
};

TEST_F(JornadaMDFe, DocumentsInsuranceAndUnitsOfManifestsInTheMainWindow) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    // A carrier's company, registered and backed up today.
    banco_.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, "
        "EMP_UF, EMP_REGIMETRIBUTARIO, EMP_IND_ATIV, EMP_MDFE_SERIE) values (1, 'TRANSPORTES "
        "ESTRELA LTDA', 'ESTRELA', '12345678000195', 'SP', 'S', '1', 1)");
    banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
    Entrar();
    banco_.Exec(
        "insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, DT_HORA_EMISSAO, AUT_CHAVE) values "
        "(1, 1, 'E', current_timestamp, ?)",
        {kChaveCTe});
    banco_.Exec(
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_DTEMISSAO, "
        "NFS_NFE_CHAVE) values (2, 1, 'E', current_timestamp, ?)",
        {kChaveNFe});
    Manifesto(1, 0);
    Manifesto(2, 1);

    // The CT-e of manifest 1.
    platform::db::MemoryTable municipios;
    transport::CarregarDescarregamentosMDFe(municipios, 1, 1);
    auto* documentos = NovaAba<transport::TfrmMDFeDocumentosCadastro>();
    documentos->Abrir(1, 1, municipios, TTipoDocumentoMDFe::mdCTe);
    QApplication::processEvents();
    EXPECT_TRUE(documentos->windowTitle().startsWith("Documentos vinculados"))
        << documentos->windowTitle().toStdString();
    EXPECT_EQ(documentos->lbDescTela->text(), "Vincular CT-e");
    EXPECT_EQ(documentos->edMunicipio->currentText(), QString::fromUtf8("São Paulo"));
    ASSERT_NE(documentos->edChave->completer(), nullptr);
    EXPECT_EQ(documentos->edChave->completer()->model()->data(
                  documentos->edChave->completer()->model()->index(0, 0)),
              kChaveCTe)
        << "the company's authorised CT-e offered";
    BotoesEmVista(documentos);
    backoffice::teste::Digitar(documentos->edChave, kChaveCTe);
    documentos->btIncluir->click();
    EXPECT_EQ(documentos->Sessao()->Lista().RecordCount(), 1) << qPrintable(Mensagens());
    QTest::keyClick(documentos, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(Valor("select list(ID_CHAVE || ID_CIDADES_UF || ID_CIDADES_IBGE) from TBMDFE_CTE "
                    "where ID_MDFE = 1")
                  .toString(),
              kChaveCTe + "SP3550308");

    // The outgoing NF-e of manifest 2.
    transport::CarregarDescarregamentosMDFe(municipios, 2, 1);
    auto* notas = NovaAba<transport::TfrmMDFeDocumentosCadastro>();
    notas->Abrir(2, 1, municipios, TTipoDocumentoMDFe::mdNFe);
    EXPECT_EQ(notas->lbDescTela->text(), "Vincular NF-e");
    backoffice::teste::Digitar(notas->edChave, kChaveNFe);
    notas->btIncluir->click();
    notas->btConfirma->click();
    QApplication::processEvents();
    EXPECT_EQ(Valor("select list(ID_CHAVE) from TBMDFE_NFE where ID_MDFE = 2").toString(),
              kChaveNFe);

    // The cargo insurance of manifest 1.
    auto* seguros = NovaAba<transport::TfrmMDFeSeguros>();
    seguros->Abrir(1, 1);
    EXPECT_EQ(seguros->lbDescTela->text(), "Seguros da carga");
    BotoesEmVista(seguros);
    seguros->btIncluir->click();
    auto* seguro = qobject_cast<transport::TfrmMDFeSegurosCadastro*>(seguros->Editor());
    ASSERT_NE(seguro, nullptr);
    EXPECT_EQ(seguro->lbDescTela->text(), "Seguro da carga");
    BotoesEmVista(seguro);
    backoffice::teste::EscolherTexto(seguro->cbResponsavel, "Emitente do MDF-e");
    backoffice::teste::Digitar(seguro->edNome, "SEGURADORA DO BRASIL");
    backoffice::teste::Digitar(seguro->edCNPJ, "11222333000181");
    backoffice::teste::Digitar(seguro->edApolice, "APOLICE-1");
    backoffice::teste::Digitar(seguro->edAverbacao, "AVERB-1");
    seguro->btIncluirAverbacao->click();
    QTest::keyClick(seguro, Qt::Key_F12);
    EXPECT_EQ(seguros->Editor(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select list(S.NOME || '/' || S.APOLICE || '/' || A.NAVER) from "
                    "TBMDFE_SEGUROS S join TBMDFE_SEGUROS_AVERBACAO A on A.ID_MDFE = S.ID_MDFE")
                  .toString(),
              "SEGURADORA DO BRASIL/APOLICE-1/AVERB-1");

    // A transport unit of the CT-e and a cargo unit inside it.
    auto* transportes = NovaAba<transport::TfrmMDFeUnidadeTransporte>();
    transportes->Abrir(1, 1, TTipoDocumentoMDFe::mdCTe);
    EXPECT_EQ(transportes->lbDescTela->text(), "Unidades de transporte do CT-e");
    EXPECT_EQ(transportes->cbDocumento->currentText(), kChaveCTe);
    BotoesEmVista(transportes);
    transportes->btIncluir->click();
    auto* transporte =
        qobject_cast<transport::TfrmMDFeUnidadeTransporteCadastro*>(transportes->Editor());
    ASSERT_NE(transporte, nullptr);
    backoffice::teste::EscolherTexto(transporte->cbTipo, QString::fromUtf8("Rodoviário reboque"));
    backoffice::teste::Digitar(transporte->edIdentificacao, "REBOQUE1");
    backoffice::teste::Digitar(transporte->edQuantidade, "1");
    transporte->btConfirma->click();
    EXPECT_EQ(transportes->Unidades().RecordCount(), 1) << qPrintable(Mensagens());

    auto* cargas = NovaAba<transport::TfrmMDFeUnidadeCarga>();
    cargas->Abrir(1, 1, TTipoDocumentoMDFe::mdCTe);
    EXPECT_EQ(cargas->lbDescTela->text(), "Unidades de carga do CT-e");
    EXPECT_EQ(cargas->cbTransporte->currentText(), "REBOQUE1 | " + kChaveCTe);
    cargas->btIncluir->click();
    auto* carga = qobject_cast<transport::TfrmMDFeUnidadeCargaCadastro*>(cargas->Editor());
    ASSERT_NE(carga, nullptr);
    backoffice::teste::EscolherTexto(carga->cbTipo, "Palete");
    backoffice::teste::Digitar(carga->edIdentificacao, "PAL-7");
    backoffice::teste::Digitar(carga->edQuantidade, "12,5");
    backoffice::teste::Digitar(carga->edLacre, "LACRE9");
    carga->btIncluirLacre->click();
    carga->btConfirma->click();
    EXPECT_EQ(cargas->Editor(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select list(C.ID_IDENTIFICACAO || '/' || C.ID_IDENTIFICADOR || '/' || "
                    "C.QUANTIDADE || '/' || L.ID_LACRE) from TBMDFE_CTE_CARGTRANS C join "
                    "TBMDFE_CTE_CARGTRANS_LACRE L on L.ID_MDFE = C.ID_MDFE")
                  .toString(),
              "REBOQUE1/PAL-7/12.50/LACRE9");

    // The menu item lists both manifests, the current one's commands by what it holds.
    auto* lista = AbrirMenu<transport::TfrmMDFeManutencao>(QStringLiteral("btnMDFe"));
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(NaJanelaPrincipal(lista, principal_.get()));
    EXPECT_TRUE(lista->windowTitle().startsWith(
        QString::fromUtf8("Manifesto de Documentos Eletrônico MDF-e")))
        << qPrintable(lista->windowTitle());
    ASSERT_EQ(lista->Lista.RecordCount(), 2) << qPrintable(Mensagens());
    ASSERT_TRUE(lista->Lista.Locate({QStringLiteral("ID_MDFE")}, {1}));
    lista->AtualizarAcoes();
    EXPECT_EQ(lista->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Aberto");
    for (QAction* a : {lista->btnDocumentos, lista->btnUnidadesTransporte, lista->btnUnidadesCarga,
                       lista->btnSeguros, lista->btnEnviar, lista->cad_Clonar, lista->btnConsultar})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    for (QAction* a :
         {lista->btnCancelar, lista->btnEncerrar, lista->btnVisualizar, lista->btnSalvarXML})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // Every command a button in view on a row of the bar, none behind a bar's extension.
    for (QToolBar* barra : framework::LinhasBarraFerramenta(*lista)) {
        for (QAction* a : barra->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            QWidget* alvo = barra->widgetForAction(a);
            ASSERT_NE(alvo, nullptr) << a->text().toStdString();
            EXPECT_TRUE(alvo->isVisible()) << a->text().toStdString();
            const QPoint canto =
                alvo->mapTo(principal_.get(), QPoint(alvo->width(), alvo->height()));
            EXPECT_LE(canto.x(), principal_->width()) << a->text().toStdString();
            EXPECT_LE(canto.y(), principal_->height()) << a->text().toStdString();
        }
    }
    // "Seguros da Carga" embedded in the list, its back button returns to it.
    lista->btnSeguros->trigger();
    auto* embutido = qobject_cast<transport::TfrmMDFeSeguros*>(lista->CadastroExibido());
    ASSERT_NE(embutido, nullptr) << qPrintable(Mensagens());
    EXPECT_FALSE(lista->btnEnviar->isEnabled());
    BotoesEmVista(embutido);
    embutido->btCancela->click();
    QApplication::processEvents();
    EXPECT_EQ(lista->CadastroExibido(), nullptr);
    EXPECT_EQ(lista->Lista.Value(QStringLiteral("ID_MDFE")).toInt(), 1);
    EXPECT_TRUE(lista->btnEnviar->isEnabled());
}

// The carrier's installation against the fake authority, the session entered.
class JornadaMDFeAutoridade : public backoffice::teste::JornadaMDFeInstalada {
protected:
    void Instalar() {
        Transportadora();
        Entrar();
        InstalarAutoridade();
    }
    // An authorised CT-e of the company (its key).
    QString CTe(int numero) {
        const QString chave =
            dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, 0, 57,
                                        10000000 + numero, 1, numero, QDate::currentDate());
        banco_.Exec(
            "insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, DT_HORA_EMISSAO, AUT_CHAVE) "
            "values (?, 1, 'E', current_timestamp, ?)",
            {numero, chave});
        return chave;
    }
    // An authorised outgoing NF-e of the company (its key).
    QString NFe(int numero) {
        const QString chave =
            dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, 0, 55,
                                        20000000 + numero, 1, numero, QDate::currentDate());
        banco_.Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_DTEMISSAO, "
            "NFS_NFE_CHAVE) values (?, 1, 'E', current_timestamp, ?)",
            {numero, chave});
        return chave;
    }
    // The folder the user picks in the folder dialog a command opens.
    static void EscolherPastaNoDialogo(const QString& pasta, QString& titulo) {
        backoffice::teste::NaJanelaModal<QFileDialog>([pasta, &titulo](QFileDialog& d) {
            titulo = d.windowTitle();
            // The folder's path typed in the dialog's name field.
            auto* nome = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nome, nullptr);
            nome->setText(pasta);
            // Accepted as its own button does (accept is the dialog's public slot).
            static_cast<QDialog&>(d).accept();
        });
    }
};

TEST_F(JornadaMDFeAutoridade, ManifestsAreSentClosedAndCancelledFromTheMenusList) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    ASSERT_TRUE(transport::teste::AutoridadeMDFeFake::FerramentasDisponiveis())
        << "the fake authority checks with xmllint and xmlsec1";
    Instalar();
    if (HasFatalFailure())
        return;
    Manifesto(1);
    Manifesto(2);
    Manifesto(3, 1);
    const QString cte1 = CTe(11);
    const QString cte2 = CTe(12);
    const QString nfe3 = NFe(13);

    auto* lista = AbrirMenu<transport::TfrmMDFeManutencao>(QStringLiteral("btnMDFe"));
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(NaJanelaPrincipal(lista, principal_.get()));
    ASSERT_EQ(lista->Lista.RecordCount(), 3) << qPrintable(Mensagens());

    // The CT-e of each carrier's manifest, and the outgoing NF-e of the own cargo's, linked to
    // its unloading place in the tab the list embeds.
    for (const auto& [numero, chave] :
         {std::pair{1, cte1}, std::pair{2, cte2}, std::pair{3, nfe3}}) {
        const bool nota = numero == 3;
        ASSERT_TRUE(Selecionar(*lista, numero));
        lista->btnDocumentos->trigger();
        auto* documentos =
            qobject_cast<transport::TfrmMDFeDocumentosCadastro*>(lista->CadastroExibido());
        ASSERT_NE(documentos, nullptr) << qPrintable(Mensagens());
        EXPECT_EQ(documentos->lbDescTela->text(), nota ? "Vincular NF-e" : "Vincular CT-e");
        EXPECT_EQ(documentos->edMunicipio->currentText(), "Curitiba");
        BotoesEmVista(documentos);
        backoffice::teste::Digitar(documentos->edChave, chave);
        documentos->btIncluir->click();
        QTest::keyClick(documentos, Qt::Key_F12);
        QApplication::processEvents();
        EXPECT_EQ(lista->CadastroExibido(), nullptr) << qPrintable(Mensagens());
        EXPECT_EQ(Valor(QStringLiteral("select list(ID_CHAVE) from %1 where ID_MDFE = ?")
                            .arg(nota ? "TBMDFE_NFE" : "TBMDFE_CTE"),
                        {numero})
                      .toString(),
                  chave);
    }

    // "Enviar MDF-e": asked, signed, authorised by the fake, the DAMDFE previewed and closed.
    ASSERT_TRUE(Selecionar(*lista, 1));
    const QString chave1 = EnviarDaLista(*lista, 1);
    ASSERT_FALSE(chave1.isEmpty());
    // What was sent is the signed manifest the fake checked against the official schemas,
    // with the CT-e linked in the list; what is stored is its processed form.
    ASSERT_EQ(sefaz_.Manifestos().size(), 1u);
    EXPECT_NE(sefaz_.Manifestos()[0].find("<chCTe>" + cte1.toStdString() + "</chCTe>"),
              std::string::npos);
    const QString autorizado1 = Coluna(1, "XML_STRING_PROTOCOLO");
    EXPECT_EQ(transport::teste::AutoridadeMDFeFake::ValidarEsquema(autorizado1.toStdString(),
                                                                   "procMDFe_v3.00.xsd"),
              "");
    EXPECT_EQ(lista->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Autorizado");
    EXPECT_FALSE(lista->btnEnviar->isEnabled());

    // "Consultar MDF-e": the authority knows it authorised.
    janelas_->Dialogos.clear();
    lista->btnConsultar->trigger();
    QApplication::processEvents();
    EXPECT_EQ(UltimoTitulo(), "MDF-e autorizado para uso") << qPrintable(Mensagens());
    EXPECT_EQ(Ultima(), "Chave de acesso: " + chave1);
    EXPECT_EQ(sefaz_.Pedidos("sit"), 1);

    // "Encerrar MDF-e": asked, the closing tab embedded, F12 and "Sim".
    ASSERT_TRUE(Selecionar(*lista, 1));
    EncerrarDaLista(*lista, 1, chave1);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(sefaz_.Eventos().size(), 1u);
    EXPECT_NE(sefaz_.Eventos()[0].find("<cMun>4106902</cMun>"), std::string::npos)
        << "the first unloading municipality";
    EXPECT_EQ(sefaz_.Pedidos("sit"), 1) << "no query after a closing";

    // The second manifest sent, then "Cancelar MDF-e": asked, the tab embedded, the
    // justification typed, F12 and "Sim"; cancelled at once and the authority's situation
    // queried afterwards.
    ASSERT_TRUE(Selecionar(*lista, 2));
    janelas_->ResponderDialogo(framework::mrYes);
    backoffice::teste::NaJanelaModal<QDialog>([](QDialog& previa) { previa.reject(); });
    lista->btnEnviar->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Coluna(2, "ID_SITUACAO"), "E") << qPrintable(Mensagens());
    const QString chave2 = Coluna(2, "XML_CHAVE");
    ASSERT_TRUE(Selecionar(*lista, 2));
    ASSERT_TRUE(lista->btnCancelar->isEnabled());
    janelas_->Dialogos.clear();
    janelas_->ResponderDialogo(framework::mrYes);
    lista->btnCancelar->trigger();
    QApplication::processEvents();
    EXPECT_EQ(janelas_->Dialogos.size(), 1) << "no deadline question within 24 hours";
    auto* cancelamento = qobject_cast<transport::TfrmMDFeCancelamento*>(lista->CadastroExibido());
    ASSERT_NE(cancelamento, nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(cancelamento->lbDescTela->text(), "Cancelamento do MDF-e");
    EXPECT_EQ(cancelamento->btConfirma->text(), "Cancelar MDF-e");
    EXPECT_EQ(cancelamento->edChave->text(), chave2);
    EXPECT_EQ(cancelamento->edProtocolo->text(), Coluna(2, "XML_PROTOCOLO"));
    BotoesEmVista(cancelamento);
    cancelamento->edJustificativa->setFocus();
    QTest::keyClicks(cancelamento->edJustificativa, "Carga devolvida ao remetente");
    janelas_->Dialogos.clear();
    janelas_->AoExibirDialogo = [](const framework::TPedidoDialogo&) { return framework::mrYes; };
    QTest::keyClick(cancelamento, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(lista->CadastroExibido(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Coluna(2, "ID_SITUACAO"), "C");
    EXPECT_EQ(lista->Lista.Value(QStringLiteral("SITUACAO")).toString(), "Cancelado");
    for (int i = 0; i < 500 && lista->AguardandoConsulta(); ++i)
        QTest::qWait(10);
    QApplication::processEvents();
    janelas_->AoExibirDialogo = {};
    EXPECT_EQ(UltimoTitulo(), "MDF-e cancelado") << qPrintable(Mensagens());
    EXPECT_EQ(Ultima(), "Chave de acesso: " + chave2);
    EXPECT_EQ(sefaz_.Situacao(chave2.toStdString()), 101);
    EXPECT_EQ(Valor("select TIPO from TBMDFE_EVENTO where ID_MDFE = 2").toString().trimmed(),
              "CANC");
    EXPECT_EQ(Valor("select OBSERVACAO from TBMDFE_EVENTO where ID_MDFE = 2").toString(),
              "CARGA DEVOLVIDA AO REMETENTE");
    EXPECT_TRUE(sefaz_.Falhas().empty()) << sefaz_.Falhas().front();

    // The own cargo's manifest with its NF-e, authorised too.
    ASSERT_TRUE(Selecionar(*lista, 3));
    janelas_->Dialogos.clear();
    janelas_->ResponderDialogo(framework::mrYes);
    backoffice::teste::NaJanelaModal<QDialog>([](QDialog& previa) { previa.reject(); });
    lista->btnEnviar->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Coluna(3, "ID_SITUACAO"), "E") << qPrintable(Mensagens());
    EXPECT_EQ(Ultima(), "MDF-e enviado com sucesso!");
    const QString chave3 = Coluna(3, "XML_CHAVE");
    ASSERT_EQ(sefaz_.Manifestos().size(), 3u);
    EXPECT_NE(sefaz_.Manifestos()[2].find("<chNFe>" + nfe3.toStdString() + "</chNFe>"),
              std::string::npos);
    EXPECT_TRUE(sefaz_.Falhas().empty()) << sefaz_.Falhas().front();

    // "Visualizar DAMDFE" of the cancelled one, "Gerar PDF" of the closed one to a folder the
    // user picks, and "Salvar XML" of the three: the stored bytes under their keys.
    QTemporaryDir saida;
    ASSERT_TRUE(saida.isValid());
    ASSERT_TRUE(Selecionar(*lista, 2));
    EXPECT_EQ(TituloDaPrevia(lista->btnVisualizar), "DAMDFe") << qPrintable(Mensagens());
    ASSERT_TRUE(Selecionar(*lista, 1));
    lista->gridDados->SelecionarPosicoes({lista->Lista.RecNo()});
    janelas_->Dialogos.clear();
    QString tituloPasta;
    EscolherPastaNoDialogo(saida.path(), tituloPasta);
    lista->btnGerarPDF->trigger();
    QApplication::processEvents();
    EXPECT_EQ(tituloPasta, "Informe o diretorio onde deseja salvar o arquivo PDF:");
    EXPECT_EQ(Ultima(),
              QString::fromUtf8("Arquivo PDF salvo no diretório \"%1\"").arg(saida.path()))
        << qPrintable(Mensagens());
    EXPECT_EQ(QDir(saida.path()).entryList({"*.pdf"}).size(), 1);
    lista->gridDados->SelecionarPosicoes({0, 1, 2});
    janelas_->Dialogos.clear();
    EscolherPastaNoDialogo(saida.path(), tituloPasta);
    lista->btnSalvarXML->trigger();
    QApplication::processEvents();
    EXPECT_EQ(tituloPasta, "Salvar notas fiscais");
    EXPECT_TRUE(Ultima().startsWith(
        QString::fromUtf8("Arquivo XML salvo no diretório \"%1\"").arg(saida.path())))
        << qPrintable(Mensagens());
    EXPECT_EQ(QDir(saida.path()).entryList({"*-procMDFe.xml"}).size(), 3);
    for (const auto& [numero, chave] :
         {std::pair{1, chave1}, std::pair{2, chave2}, std::pair{3, chave3}}) {
        QFile f(saida.filePath(chave + "-procMDFe.xml"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << numero;
        const QByteArray guardado =
            Valor("select XML_STRING_PROTOCOLO from TBMDFE where ID_MDFE = ?", {numero})
                .toByteArray();
        EXPECT_EQ(f.readAll(), guardado + "\n") << numero;
        EXPECT_EQ(transport::teste::AutoridadeMDFeFake::ValidarEsquema(guardado.toStdString(),
                                                                       "procMDFe_v3.00.xsd"),
                  "")
            << numero;
    }
    BotoesEmVista(lista);
}

}  // namespace
