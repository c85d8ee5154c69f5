// The CT-e editor in backoffice's main window, offscreen at 1366x768 on a database as dbinit
// makes it: the menu's CT-e list creates a CT-e and opens its editor over the list, where it is
// typed and saved; the list then shows it, and the reads of the emission find what was typed.
#include "apps/backoffice/jornada_backoffice.h"
#include "apps/backoffice/jornada_cte_editor.h"
#include "apps/backoffice/jornada_cte_notas.h"
#include "bo_caminhos.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "framework/app/ui/frm_principal_new.h"
#include "platform/db/connection.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "transport/cte/editor/ui/frm_cte_cadastro.h"
#include "transport/cte/editor/ui/grade_lista_cte.h"
#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"
#include "transport/cte/telas/ui/frm_cte_manutencao.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

namespace {

using backoffice::teste::DigitarNoCTe;
using backoffice::teste::EscolherNoCTe;
using backoffice::teste::EscreverNotasCSVCTe;
using backoffice::teste::JornadaBackoffice;
using backoffice::teste::NaJanelaPrincipal;

// Drives the CT-e editor as a user would and checks the result in the list, the database and the
// emission's own reads. Both tests first settle the screen size, then seed company and customers,
// log in, fill the editor page by page and save with F12. The first goes through the menu's list
// and reads the header group back. The second creates the CT-e directly, imports a note from a CSV
// file, and signs and validates the document built from the saved rows. Customer search and file
// choice are replaced by hooks set on the classes, which each test empties at its end.
class JornadaCTe : public JornadaBackoffice {};

TEST_F(JornadaCTe, ACTeTypedInTheEditorTabIsReadByTheEmission) {
    // The corner checks below only mean something at this size. On another screen the test hands
    // over to ExecutarEmTela1366 and returns before it touches the database.
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    banco_.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, "
        "EMP_UF, EMP_CIDADE, EMP_REGIMETRIBUTARIO, EMP_IND_ATIV, EMP_CTESERIE, EMP_RNTRC) values "
        "(1, "
        "'TRANSPORTES ESTRELA LTDA', 'ESTRELA', '12345678000195', 'SP', 'São Paulo', 'S', '1', 1, "
        "'12345678')");
    banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
    // The ids matter more than the data: 10 and 11 are what the selectors' combos are searched for
    // and what the emission must read back. Both rows carry the same CNPJ, so only id and name
    // tell sender and recipient apart.
    for (const auto& [id, nome] :
         {std::pair{10, "INDUSTRIA REMETENTE LTDA"}, std::pair{11, "COMERCIO DESTINO LTDA"}})
        banco_.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_SITUACAO) "
            "values (?, ?, '11222333000181', 'L')",
            {id, QString::fromLatin1(nome)});
    Entrar();
    // Set on the class, not on one selector, so it must be in place before the editor builds its
    // selectors. The customers are then picked through the selectors' combos.
    registrations::TfraSeletorCliente::DefinirPesquisa([] { return 0; });

    // The menu item opens the list; "Novo" creates the open CT-e under the series' next number
    // and opens its editor over the list.
    auto* lista = AbrirMenu<transport::TfrmCTeManutencao>(QStringLiteral("btnCTe"));
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(NaJanelaPrincipal(lista, principal_.get()));
    EXPECT_TRUE(lista->windowTitle().startsWith("CT-e e CT-e OS"))
        << lista->windowTitle().toStdString();
    // The empty list is what makes the later count of 1, and the max(ID_CTE) below, point to the
    // CT-e created by this test.
    EXPECT_EQ(lista->Lista.RecordCount(), 0);
    ASSERT_TRUE(lista->cad_Novo->isEnabled());
    lista->cad_Novo->trigger();
    QApplication::processEvents();
    transport::TfrmCTeCadastro* aba = lista->Ficha();
    ASSERT_NE(aba, nullptr) << qPrintable(Mensagens());
    ASSERT_TRUE(aba->isVisible());
    EXPECT_FALSE(lista->cad_Novo->isEnabled()) << "the list is off while the editor is shown";
    // The key is read from the database because "Novo" returns nothing to the test. With the list
    // empty before, the highest ID_CTE is the row just created.
    const transport::TIdentificacaoCTe id{
        Valor("select max(ID_CTE) from TB_CTE").toInt(),
        Valor("select ID_CTE_SERIE from TB_CTE where ID_CTE = (select max(ID_CTE) from "
              "TB_CTE)")
            .toInt()};
    ASSERT_EQ(id.Serie, 1);
    EXPECT_TRUE(aba->windowTitle().startsWith("CT-e")) << aba->windowTitle().toStdString();
    EXPECT_EQ(aba->lbDescTela->text(), "CTe Cadastro");
    EXPECT_EQ(aba->lbCodigo->text(), QString::number(id.Numero));
    EXPECT_EQ(aba->pgPrincipal->tabText(0), QString::fromUtf8("Cabeçalho"));
    for (QPushButton* b : {aba->btConfirma, aba->btCancela}) {
        ASSERT_TRUE(b->isVisible()) << b->text().toStdString();
        // The button's bottom right corner in main window coordinates. A button of 100x30 placed
        // at (1200, 700) gives (1300, 730), which must not pass the window's width or height; a
        // page too tall for the screen fails here.
        const QPoint canto = b->mapTo(principal_.get(), QPoint(b->width(), b->height()));
        EXPECT_LE(canto.y(), principal_->height()) << b->text().toStdString();
        EXPECT_LE(canto.x(), principal_->width()) << b->text().toStdString();
    }

    EscolherNoCTe(*aba, "ID_CFOP", "5353");
    EscolherNoCTe(*aba, "ID_UF_INICIO_PRESTACAO", "SP");
    EscolherNoCTe(*aba, "ID_IBGE_CIDADE_INICIO_PRESTACAO", QString::fromUtf8("São Paulo"));
    EscolherNoCTe(*aba, "ID_UF_TERMINO_PRESTACAO", "SP");
    EscolherNoCTe(*aba, "ID_IBGE_CIDADE_TERMINO_PRESTACA", "Santos");
    // A new CT-e starts without sender and recipient: their selectors are off until "Com
    // Remetente" and "Com Destinatário" are chosen, as a user does.
    aba->pgPrincipal->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_FALSE(aba->SeletorRemetente->isEnabled());
    EscolherNoCTe(*aba, "ID_REMETENTE_TIPO", "0 -");
    EXPECT_TRUE(aba->SeletorRemetente->isEnabled());
    // findData looks for the customer's id, not its row. An id that is not in the combo gives -1,
    // which clears the selection, so a customer that was not loaded shows up later as a wrong
    // REMETENTE.
    aba->SeletorRemetente->Combo->setCurrentIndex(aba->SeletorRemetente->Combo->findData(10));
    aba->pgPrincipal->setCurrentIndex(3);
    QApplication::processEvents();
    EscolherNoCTe(*aba, "ID_DESTINATARIO_TIPO", "0 -");
    aba->SeletorDestinatario->Combo->setCurrentIndex(aba->SeletorDestinatario->Combo->findData(11));
    aba->pgPrincipal->setCurrentIndex(4);
    DigitarNoCTe(*aba, "VL_TOTAL_PRETACAO_SERVICO", "1500,00");
    DigitarNoCTe(*aba, "VL_TOTAL_A_RECEBER", "1500,00");
    // The save closes the editor, so `aba` must not be used after the events are processed; from
    // here on the checks go through the list and the database.
    QTest::keyClick(aba, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(Mensagens(), "");
    // Saved: the editor is gone and the list shows the CT-e, open.
    EXPECT_EQ(lista->Ficha(), nullptr);
    ASSERT_EQ(lista->Lista.RecordCount(), 1);
    EXPECT_EQ(lista->Lista.Value("ID_CTE").toInt(), id.Numero);
    EXPECT_EQ(lista->Lista.Value("ID_STATUS").toString().trimmed(), "A");
    EXPECT_EQ(lista->Lista.Value("REMETENTE").toString(), "INDUSTRIA REMETENTE LTDA");
    EXPECT_TRUE(lista->btnEnviarCTe->isEnabled());
    EXPECT_TRUE(lista->cad_Editar->isEnabled());

    // A separate connection sees only what the save committed, not what the editor or the list
    // still holds in memory.
    platform::db::Connection conexao(framework::kDefinicaoConexao);
    auto cabecalho = transport::AbrirGrupoEmissaoCTe(
        conexao, transport::TGrupoEmissaoCTe::gmCabecalho, id.Numero, id.Serie);
    ASSERT_EQ(cabecalho->RecordCount(), 1);
    EXPECT_EQ(cabecalho->Value("ID_CFOP").toInt(), 5353);
    EXPECT_EQ(cabecalho->Value("ID_REMETENTE_TIPO").toInt(), 0);
    EXPECT_EQ(cabecalho->Value("ID_REMETENTE").toInt(), 10);
    EXPECT_EQ(cabecalho->Value("ID_DESTINATARIO").toInt(), 11);
    // Santos was chosen by name, but the emission needs the IBGE code, so the choice must have
    // been stored as 3548500.
    EXPECT_EQ(cabecalho->Value("ID_IBGE_CIDADE_TERMINO_PRESTACA").toInt(), 3548500);
    EXPECT_EQ(cabecalho->Value("VL_TOTAL_A_RECEBER").value<platform::base::Currency>(),
              platform::base::Currency::FromInt(1500));
    // Empties the hook so that the next test does not inherit it.
    registrations::TfraSeletorCliente::DefinirPesquisa({});
}

TEST_F(JornadaCTe, ListsValuesAndTaxReformOfACTeMakeAValidDocument) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    banco_.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, "
        "EMP_INSCESTRG, EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_CEP, EMP_UF, EMP_CIDADE, "
        "EMP_REGIMETRIBUTARIO, EMP_IND_ATIV, EMP_CTESERIE, EMP_RNTRC) values (1, "
        "'TRANSPORTADORA TESTE LTDA', 'TRANSTESTE', '11222333000181', '111111111119', 'RUA DAS "
        "CARGAS', '100', 'BRAS', '03001-00', 'SP', 'São Paulo', 'N', '1', 1, '12345678')");
    banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
    // The CNPJ is the one in the cnpj column of the CSV file, so the imported note belongs to this
    // sender. Address and registration are filled in because this test validates the whole
    // document.
    banco_.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_NOMEFANTASIA, CLI_TPPESSOA, "
        "CLI_CNPJCPF, CLI_INSCESTRG, CLI_INDIE, CLI_PRODUTORRURAL, CLI_ENDERECO, CLI_ENDNUMERO, "
        "CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP, CLI_SITUACAO) values (10, "
        "'REMETENTE COMERCIO LTDA', 'REMETENTE', 'J', '46377222000129', '123456789110', '1', 'N', "
        "'RUA DO REMETENTE', '7', 'CENTRO', 'São Paulo', 'SP', '01001000', 'L')");
    banco_.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_NOMEFANTASIA, CLI_TPPESSOA, "
        "CLI_CNPJCPF, CLI_INDIE, CLI_PRODUTORRURAL, CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, "
        "CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP, CLI_SITUACAO) values (13, 'DESTINO COMERCIO LTDA', "
        "'DESTINO', 'J', '11444777000161', '9', 'N', 'AV RIO BRANCO', '50', 'CENTRO', 'Rio de "
        "Janeiro', 'RJ', '20090000', 'L')");
    // "update or insert ... matching" replaces the row when the class is already in the database
    // and adds it otherwise, so the test does not depend on what dbinit loaded. The rule below
    // does the same by class and start date.
    banco_.Exec(
        "update or insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, DESCRICAO, IND_CTE, "
        "IND_CTEOS) values ('000001', '000', 'TRIBUTACAO INTEGRAL', '1', '1') matching "
        "(CCLASSTRIB)");
    banco_.Exec(
        "update or insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
        "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, CBS_PENDENTE) values ('000001', 'REGRA', "
        "'2026-01-01', '000', 0.1, 0, 0.9, 'N') matching (CCLASSTRIB, DT_INI_VIGENCIA)");
    Entrar();
    registrations::TfraSeletorCliente::DefinirPesquisa([] { return 0; });
    QTemporaryDir pasta;
    const QString csv = pasta.filePath("notas.csv");
    ASSERT_TRUE(EscreverNotasCSVCTe(csv));
    // Answers the editor's choice of file with this path. The lambda holds its own copy of the
    // path, but the file lives only as long as `pasta`, so the import has to happen within this
    // test.
    transport::TfrmCTeCadastro::DefinirEscolhaCSV([csv] { return csv; });

    const transport::TIdentificacaoCTe id =
        transport::CriarCTe(QStringLiteral("CHEFE"), QDateTime::currentDateTime());
    auto* aba =
        transport::TfrmCTeCadastro::CriarForm(principal_.get(), false, false, id.Serie, id.Numero);
    principal_->AdicionarAba(aba);
    QApplication::processEvents();
    // Same corner measure as in the first test. mapTo needs the widget to be inside the main
    // window, so this can be called only after AdicionarAba.
    const auto emVista = [&](QWidget* w) {
        const QPoint canto = w->mapTo(principal_.get(), QPoint(w->width(), w->height()));
        EXPECT_LE(canto.y(), principal_->height()) << w->objectName().toStdString();
        EXPECT_LE(canto.x(), principal_->width()) << w->objectName().toStdString();
    };
    EscolherNoCTe(*aba, "ID_CFOP", "5353");
    EscolherNoCTe(*aba, "ID_UF_INICIO_PRESTACAO", "SP");
    EscolherNoCTe(*aba, "ID_IBGE_CIDADE_INICIO_PRESTACAO", QString::fromUtf8("São Paulo"));
    EscolherNoCTe(*aba, "ID_UF_TERMINO_PRESTACAO", "RJ");
    EscolherNoCTe(*aba, "ID_IBGE_CIDADE_TERMINO_PRESTACA", "Rio de Janeiro");

    // The sender with its NF-e keys from the CSV file.
    EscolherNoCTe(*aba, "ID_REMETENTE_TIPO", "0 -");
    EscolherNoCTe(*aba, "ID_DESTINATARIO_TIPO", "0 -");
    // Taker type 0 is the sender, so no third customer is picked.
    EscolherNoCTe(*aba, "ID_TOMADOR_TIPO", "0 -");
    // Pages are reached by index: 2 sender, 3 recipient, 4 values, 5 IBS/CBS, 6 cargo. A page
    // inserted or moved in the form sends the steps below to the wrong place.
    aba->pgPrincipal->setCurrentIndex(2);
    aba->SeletorRemetente->Combo->setCurrentIndex(aba->SeletorRemetente->Combo->findData(10));
    aba->pgDocumentos->setCurrentWidget(aba->tbsNotaFiscalEletronica);
    QApplication::processEvents();
    EXPECT_EQ(aba->pgDocumentos->tabText(1), QString::fromUtf8("Nota Fiscal Eletrônica"));
    ASSERT_TRUE(aba->btImportarCSV->isVisible());
    emVista(aba->btImportarCSV);
    emVista(aba->btLimparNotas);
    aba->btImportarCSV->click();
    // The file has a header and one note, so one row also shows that the header was not taken as a
    // note.
    EXPECT_EQ(aba->grdNFe->Visao()->model()->rowCount(), 1) << qPrintable(Mensagens());
    aba->pgPrincipal->setCurrentIndex(3);
    aba->SeletorDestinatario->Combo->setCurrentIndex(aba->SeletorDestinatario->Combo->findData(13));

    // Values, ICMS and a component of the service.
    aba->pgPrincipal->setCurrentIndex(4);
    QApplication::processEvents();
    DigitarNoCTe(*aba, "VL_TOTAL_PRETACAO_SERVICO", "1500,00");
    DigitarNoCTe(*aba, "VL_TOTAL_A_RECEBER", "1500,00");
    DigitarNoCTe(*aba, "VL_BC_ICMS", "1500,00");
    DigitarNoCTe(*aba, "VL_ALIQUOTA_ICMS", "12,00");
    // The figures agree with each other: 12% of the base of 1500,00 is 180,00.
    DigitarNoCTe(*aba, "VL_ICMS", "180,00");
    EXPECT_TRUE(aba->grdComponentes->isVisible());
    // The grid has no component yet; on getting the focus it must offer one row to type into,
    // which the count below checks.
    aba->grdComponentes->Visao()->setFocus();
    QApplication::processEvents();
    auto* componentes = aba->grdComponentes->Modelo();
    ASSERT_EQ(componentes->rowCount(), 1);
    ASSERT_TRUE(componentes->setData(componentes->index(0, 0), "FRETE PESO", Qt::EditRole));
    ASSERT_TRUE(componentes->setData(componentes->index(0, 1), "1500,00", Qt::EditRole));
    QTest::keyClick(aba->grdComponentes->Visao(), Qt::Key_Return);
    // Moving the focus out ends the typing in the grid. The count must still be 1: the typed
    // component stays and no blank row is left behind it to be saved.
    aba->Editor("VL_TOTAL_TRIBUTOS")->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(componentes->rowCount(), 1) << qPrintable(Mensagens());

    // The cargo: its value and weight came from the file; its predominant product is typed.
    aba->pgPrincipal->setCurrentIndex(6);
    QApplication::processEvents();
    DigitarNoCTe(*aba, "PRODUTO_PREDOMINANTE", "ELETRONICOS");
    // The file's valor 10000,00 becomes the cargo value, and its peso 120,5 the single quantity
    // row.
    EXPECT_EQ(aba->Valor("VL_CARGA").value<platform::base::Currency>(),
              platform::base::Currency::FromInt(10000));
    EXPECT_EQ(aba->grdQuantidades->Visao()->model()->rowCount(), 1);

    // The IBS/CBS classification with the own debits.
    aba->pgPrincipal->setCurrentIndex(5);
    QApplication::processEvents();
    aba->Editor("RTC_CCLASSTRIB")->setFocus();
    QApplication::processEvents();
    EscolherNoCTe(*aba, "RTC_CCLASSTRIB", "000001");
    aba->edPisProprio->setText("0");
    aba->edCofinsProprio->setText("0");
    emVista(aba->btCalcularRTC);
    QTest::keyClick(aba, Qt::Key_F12);
    QApplication::processEvents();
    // Unlike the first test, other messages are accepted here; only a validation message fails.
    // The two queries below then prove that the save took place.
    EXPECT_FALSE(Mensagens().contains(QString::fromUtf8("Validação"))) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select count(*) from TB_CTE_NFE where ID_CTE = ?", {id.Numero}).toInt(), 1);
    EXPECT_EQ(Valor("select RTC_CCLASSTRIB from TB_CTE where ID_CTE = ?", {id.Numero}).toString(),
              "000001");

    // The emission fills the CT-e from what was saved; signed, it passes the official schema.
    static dfe::testing::FabricaCertificados fabrica;
    // Static, so the certificate is generated once per process. Its password must be the one given
    // to SetSenha, or the PFX cannot be opened.
    static const dfe::testing::CertificadoGerado certificado = fabrica.Gerar({}, "1234");
    transport::TdCTe modulo;
    transport::cte::TFxCTe& fx = modulo.FxCTe();
    transport::cte::TConfiguracoesCTe& cfg = fx.Configuracoes();
    cfg.WebServices().SetUF(QStringLiteral("SP"));
    cfg.WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    cfg.Geral().SetModeloDF(transport::cte::TModeloCTe::moCTe);
    cfg.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/CTe-PL400-RTC");
    cfg.Arquivos().Salvar = false;
    fx.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    fx.SSL().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    fx.SSL().SetDadosPFX(certificado.pfx);
    fx.SSL().SetSenha("1234");
    // Reads the CT-e by number and series from the database, so it must come after the save; the
    // configuration above is set first.
    modulo.Criar(id.Numero, id.Serie);
    transport::cte::Conhecimento& doc = fx.Conhecimentos().Items(0);
    // Set before Assinar because the signature covers the document's content; changing the
    // environment afterwards would break it.
    doc.CTe().ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    doc.Assinar();
    // Validation follows the signing because the schema requires the signature element. The error
    // text is read only when the check fails, after Validar has run.
    EXPECT_NO_THROW(doc.Validar()) << doc.ErroValidacaoCompleto.toStdString();
    transport::TfrmCTeCadastro::DefinirEscolhaCSV({});
    registrations::TfraSeletorCliente::DefinirPesquisa({});
}

}  // namespace
