// A manifest's linked documents, cargo insurance and transport and cargo units in backoffice's
// main window, offscreen at 1366x768 on a database as dbinit makes it: an authorised CT-e of
// the company and an outgoing NF-e are linked to open manifests and read back; then the menu
// item "Manifesto de Documentos Eletrônico" lists them with their commands in view.
#include "apps/backoffice/jornada_backoffice.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/forms/ui/barra_comandos_lista.h"
#include "platform/db/memory_table.h"
#include "platform/ui/combo_colunas.h"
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
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStringListModel>

namespace {

using backoffice::teste::JornadaBackoffice;
using backoffice::teste::NaJanelaPrincipal;
using transport::TTipoDocumentoMDFe;

const QString kChaveCTe = QStringLiteral("35270112345678000195570010000000011000000013");
const QString kChaveNFe = QStringLiteral("35270112345678000195550010000000021000000024");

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

}  // namespace
