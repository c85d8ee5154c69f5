// The tabs of an authorised CT-e in backoffice's main window, offscreen at 1366x768 on a
// database as dbinit makes it: a CT-e of the company authorised by the fake authority is
// cancelled in the cancellation tab, and the correction-letter and e-mail tabs open embedded
// with their captions and buttons in view; from the menu's CT-e list a CT-e is sent, shown
// green, cancelled in the tab the list embeds and shown red.
#include "apps/backoffice/jornada_backoffice.h"
#include "apps/backoffice/jornada_cte_editor.h"
#include "apps/backoffice/jornada_cte_notas.h"
#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/report/core/testing/saida_gravada.h"
#include "dfe/util/core/dfe_util.h"
#include "framework/app/ui/frm_principal_new.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "transport/cte/editor/ui/frm_cte_cadastro.h"
#include "transport/cte/editor/ui/grade_lista_cte.h"
#include "transport/cte/emission/store/composicao_envio_cte.h"
#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/emission/store/eventos_emissao_cte.h"
#include "transport/cte/emission/store/testing/autoridade_cte_fake.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/cte/telas/ui/frm_cte_manutencao.h"
#include "transport/cte/telas/ui/frm_relacao_emitidos_cte.h"
#include "transport/cte/telas/ui/telas_eventos_cte.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

namespace {

using backoffice::teste::EscreverNotasCSVCTe;
using backoffice::teste::JornadaBackoffice;
using backoffice::teste::NaJanelaPrincipal;

// Fixture of the CT-e journeys: it puts the main window, a temporary program folder and a fake
// authority around one carrier. Transportadora must run before a module from Modulo sends
// anything, because it writes the certificate and the configuration and links the schemas into the
// program folder. The modules are made anew at each call but share autoridade_, so a CT-e
// authorised through one module can be cancelled through another. CancelarNaAba then works on
// whatever CT-e is current in the list, which the caller has to locate first.
class JornadaCTeEventos : public JornadaBackoffice {
protected:
    // "Cancela CT-e" of the current CT-e: the tab over the list with its buttons in view, the
    // justification typed as the user does, F12 and "Sim"; the CT-e cancelled ("C").
    void CancelarNaAba(transport::TfrmCTeManutencao& lista, int numero) {
        lista.btnCancelarCTe->trigger();
        QApplication::processEvents();
        // The cast gives null when no tab opened and also when the tab is of another type, so one
        // assertion covers both; the messages shown so far tell why.
        auto* cancelamento = qobject_cast<transport::TfrmCTeCancelamento*>(lista.AbaEvento());
        ASSERT_NE(cancelamento, nullptr) << qPrintable(Mensagens());
        EXPECT_EQ(cancelamento->lbDescTela->text(), "Cancelar CT-e");
        BotoesEmVista(cancelamento);
        cancelamento->mmJustificativa->setFocus();
        QTest::keyClicks(cancelamento->mmJustificativa, "carga devolvida pelo remetente");
        // The answer is set before F12 because the question comes up while the key is being
        // handled, when the test can no longer act.
        janelas_->ResponderDialogo(framework::mrYes);
        QTest::keyClick(cancelamento, Qt::Key_F12);
        QApplication::processEvents();
        // A tab that is gone means the list closed it after a successful cancellation. A fatal
        // failure here leaves only this helper, so callers test HasFatalFailure before they go on.
        ASSERT_EQ(lista.AbaEvento(), nullptr) << qPrintable(Mensagens());
        EXPECT_EQ(Valor("select ID_STATUS from TB_CTE where ID_CTE = ?", {numero}).toString(), "C");
    }
    // A module of the program pointed at the fake authority.
    std::unique_ptr<transport::TdCTe> Modulo() {
        auto m = std::make_unique<transport::TdCTe>();
        m->PastaPrograma = pasta_.filePath("programa") + "/";
        m->PastaDocumentos = pasta_.filePath("programa") + "/DOCUMENTOS/";
        // The routes replace the web service parameters, so what this module sends goes to the
        // fake authority of the same fixture.
        m->FxCTe().Configuracoes().WebServices().Params = autoridade_.Rotas();
        return m;
    }

    // A carrier registered today, its A1 certificate, its fiscal configuration, a customer and
    // an open CT-e ready to be sent (its number); the session entered.
    int CTeDaTransportadora() {
        // The company, the customer and the session must exist before the CT-e is made on them.
        Transportadora();
        return backoffice::teste::CTeAbertoParaEnvio(
            banco_, "35261211222333000181550010000000011123456780");
    }

    // A carrier registered today, its A1 certificate, its fiscal configuration and a customer;
    // the session entered.
    void Transportadora() {
        // A carrier registered today, its A1 certificate, its fiscal configuration and a customer.
        banco_.Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, "
            "EMP_INSCESTRG, EMP_UF, EMP_CIDADE, EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_CEP, "
            "EMP_REGIMETRIBUTARIO, EMP_IND_ATIV, EMP_CTESERIE, EMP_RNTRC) values (1, "
            "'TRANSPORTADORA ESTRELA LTDA', 'ESTRELA', '11222333000181', '111111111119', 'SP', "
            "'São Paulo', 'RUA DAS CARGAS', '100', 'BRAS', '03001000', 'N', '1', 1, '12345678')");
        banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
        banco_.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, CLI_CNPJCPF, "
            "CLI_INSCESTRG, CLI_INDIE, CLI_PRODUTORRURAL, CLI_ENDERECO, CLI_ENDNUMERO, "
            "CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP) values (10, 'REMETENTE LTDA', "
            "'J', "
            "'46377222000129', '123456789110', '1', 'N', 'RUA A', '7', 'CENTRO', 'São Paulo', "
            "'SP', "
            "'01001000')");
        // The company and customer rows are written before this call, so the session opens on a
        // database that already has them.
        Entrar();
        // Two authorities are in use: "clientes" issues the company's certificate, and the CA file
        // of "servidor" is what the program is told to accept for the server side.
        transport::teste::PkiSoap& pki = transport::teste::PkiSoapTransporte();
        // The subject ends in 11222333000181, the same CNPJ as the company row above. The password
        // must stay equal to the CERTIFICADO_SENHA stored below, or the stored configuration would
        // not open this certificate.
        const auto cert = pki.clientes.Gerar(
            {"TRANSPORTADORA ESTRELA LTDA:11222333000181", "", "", -1, 365}, "senha-a1");
        pki.clientes.GravarNaPasta(cert, "estrela", false);
        framework::ConfigINI().EnvioNFe().SetPastaCertificados(pki.clientes.Pasta());
        framework::ConfigINI().EnvioNFe().SetArquivoCA(pki.servidor.CaFile());
        QDir().mkpath(pasta_.filePath("programa"));
        // The link makes the shipped schemas appear under the folder that Modulo gives as
        // PastaPrograma. The folder is made first because a link cannot be created in a directory
        // that does not exist.
        QFile::link(bo_caminhos::DFE_SCHEMAS_DIR(), pasta_.filePath("programa/SCHEMAS"));
        {
            // The block closes this configuration session as soon as Gravar has written the
            // values, before the test goes on to use them.
            dfe::TSessaoConfiguracaoNFe s(framework::kDefinicaoConexao, dfe::ChaveSenhasNFe());
            // The serial number comes from the certificate just generated, which ties the
            // configuration to the file written in the certificates folder.
            s.SetValor("CERTIFICADO_NUMERO", cert.numeroSerie);
            s.SetValor("CERTIFICADO_SENHA", "senha-a1");
            s.SetValor("WS_UF_DESTINO", "SP");
            s.SetValor("WS_TIPO_AMBIENTE", "H");
            s.SetValor("EMAIL", "cte@estrela.com.br");
            s.Gravar();
        }
    }

    // Holds the program folder, the CSV of notes and the PDFs of one test; it is removed with its
    // contents when the fixture is destroyed.
    QTemporaryDir pasta_;
    transport::teste::AutoridadeCTeFake autoridade_;
};

// Here the tabs are built directly and not by the list, so the test itself hands each one its
// document and, for the cancellation, the protocol, the transmission and the listener that the tab
// needs.
TEST_F(JornadaCTeEventos, AnAuthorisedCTeIsCancelledInItsTabOfTheMainWindow) {
    // Whether the buttons are in view depends on the screen size, so on any other screen the test
    // hands over to ExecutarEmTela1366 and the steps below do not run in this process.
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    if (!transport::teste::AutoridadeCTeFake::FerramentasDisponiveis())
        GTEST_SKIP() << "xmllint and xmlsec1 are needed";
    const int numero = CTeDaTransportadora();
    // The module lives only for this statement. What the sending leaves behind is read back from
    // TB_CTE, where "E" is the status expected of an authorised CT-e.
    transport::EnviarCTe(*Modulo(), numero, 1, transport::cte::TModeloCTe::moCTe);
    ASSERT_EQ(Valor("select ID_STATUS from TB_CTE where ID_CTE = ?", {numero}).toString(), "E")
        << qPrintable(Mensagens());
    // Trimmed because the key is compared whole with the tab's box and is also used to ask the
    // fake for the state of this CT-e.
    const QString chave =
        Valor("select AUT_CHAVE from TB_CTE where ID_CTE = ?", {numero}).toString().trimmed();
    const QString protocolo =
        Valor("select AUT_PROTOCOLO from TB_CTE where ID_CTE = ?", {numero}).toString().trimmed();
    const QString xml = QString::fromUtf8(
        Valor("select AUT_XML from TB_CTE where ID_CTE = ?", {numero}).toByteArray());

    // The correction letter and the e-mail of the CT-e, embedded.
    auto* carta = NovaAba<transport::TfrmCTeCartaCorrecao>();
    // One document serves both the correction letter and the cancellation. It must be assigned
    // before PrepararCampos, which fills the tab from it.
    const transport::TDocumentoEventoCTe documento{numero, 1, chave, xml};
    carta->CTe = documento;
    carta->PrepararCampos();
    QApplication::processEvents();
    EXPECT_EQ(carta->lbDescTela->text(), QString::fromUtf8("Carta de correção"));
    EXPECT_EQ(carta->btConfirma->text(), "Enviar");
    // The bound only shows that the list was loaded from the database; the exact number of fields
    // is left free to change.
    EXPECT_GT(carta->cbCampo->count(), 100) << "the correctable fields of the dbinit database";
    BotoesEmVista(carta);
    auto* email = NovaAba<transport::TfrmCTeEnviarEmail>();
    // The e-mail tab is only prepared and looked at: the test never confirms it, so no message is
    // sent.
    email->PrepararEnvio(xml, transport::cte::TModeloCTe::moCTe);
    QApplication::processEvents();
    EXPECT_EQ(email->lbDescTela->text(), "Enviar CT-e por e-mail");
    EXPECT_TRUE(email->findChild<QCheckBox*>("chkAnexarPDF"));
    BotoesEmVista(email);

    // The cancellation: typed as the user does, confirmed with F12 and "Sim".
    auto* cancelamento = NovaAba<transport::TfrmCTeCancelamento>();
    cancelamento->CTe = documento;
    cancelamento->FProtocolo = protocolo;
    // The tab receives its transmission as a function. The request comes in p, the result goes out
    // in e, and a factory is passed on instead of a module, so that the module is made when the
    // transmission asks for it.
    cancelamento->Transmitir = [this](const transport::TSolicitacaoCancelamentoCTe& p,
                                      transport::TDadosEventoCTe& e) {
        transport::TransmitirCancelamentoCTe(transport::cte::TModeloCTe::moCTe, p, e,
                                             [this] { return Modulo(); });
    };
    bool concluido = false;
    // Connected before F12, since the signal may come while the key is still being handled.
    QObject::connect(cancelamento, &transport::TfrmCTeCancelamento::Concluido,
                     [&concluido] { concluido = true; });
    cancelamento->PrepararCampos();
    QApplication::processEvents();
    EXPECT_EQ(cancelamento->lbDescTela->text(), "Cancelar CT-e");
    // The number is shown with nine digits, filled with zeros on the left: 12 would read
    // 000000012.
    EXPECT_EQ(cancelamento->edNumero->text(), QString("%1").arg(numero, 9, 10, QChar('0')));
    EXPECT_EQ(cancelamento->edChave->text(), chave);
    BotoesEmVista(cancelamento);
    cancelamento->mmJustificativa->setFocus();
    QTest::keyClicks(cancelamento->mmJustificativa, "carga devolvida pelo remetente");
    // The box turns what is typed into capitals, so the justification is in capitals from here on,
    // also on the printed sheet that another journey reads.
    EXPECT_EQ(cancelamento->mmJustificativa->toPlainText(), "CARGA DEVOLVIDA PELO REMETENTE");
    janelas_->ResponderDialogo(framework::mrYes);
    QTest::keyClick(cancelamento, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_TRUE(concluido) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select ID_STATUS from TB_CTE where ID_CTE = ?", {numero}).toString(), "C");
    // Exactly one event row: this catches a cancellation that was not recorded as well as one
    // recorded twice.
    EXPECT_EQ(
        Valor("select count(*) from TB_CTE_EVENTO where ID_CTE = ? and TIPO = 'CANC'", {numero})
            .toInt(),
        1);
    // Asked of the fake itself, so the cancellation is known to have reached the authority and not
    // only the local tables.
    EXPECT_EQ(autoridade_.Situacao(chave.toStdString()), 101);
    // With the button off, the same cancellation cannot be confirmed a second time from this tab.
    EXPECT_FALSE(cancelamento->btConfirma->isEnabled());
    EXPECT_TRUE(autoridade_.Falhas().empty());
}

TEST_F(JornadaCTeEventos, TheMenusListSendsACTeAndCancelsItInTheTabItEmbeds) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    if (!transport::teste::AutoridadeCTeFake::FerramentasDisponiveis())
        GTEST_SKIP() << "xmllint and xmlsec1 are needed";
    const int numero = CTeDaTransportadora();
    transport::TfrmCTeManutencao::TServicos servicos;
    servicos.CriarModulo = [this] { return Modulo(); };
    // The services are set on the class and not on one list, so they are in place before the menu
    // creates the list. They hold a pointer to this fixture, which is why the test ends by setting
    // them empty.
    transport::TfrmCTeManutencao::DefinirServicos(servicos);
    auto* lista = AbrirMenu<transport::TfrmCTeManutencao>(QStringLiteral("btnCTe"));
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(NaJanelaPrincipal(lista, principal_.get()));
    // Locate moves only the data to the CT-e; the grid is then reloaded and the actions
    // recomputed, so that the buttons answer for this row.
    ASSERT_TRUE(lista->Lista.Locate({"ID_CTE"}, {numero}));
    lista->gridDados->Recarregar();
    lista->AtualizarAcoes();
    BotoesEmVista(lista);
    // Triggering a disabled action does nothing, so without this check a wrong state would show up
    // only later, as an unchanged status.
    ASSERT_TRUE(lista->btnEnviarCTe->isEnabled());
    EXPECT_EQ(lista->btnEnviarCTe->text(), "Enviar CT-e");
    lista->btnEnviarCTe->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Valor("select ID_STATUS from TB_CTE where ID_CTE = ?", {numero}).toString(), "E")
        << qPrintable(Mensagens());
    // The stored document is the signed CT-e of the official 4.00 layout, as the fake checked.
    EXPECT_TRUE(autoridade_.Falhas().empty());
    // The model is asked again at each call, so the same function gives the colour before and
    // after the cancellation. Row 0 is enough because this journey registers a single CT-e.
    const auto cor = [&] {
        auto* m = lista->gridDados->Modelo();
        return m->data(m->index(0, 0), Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(cor(), QColor(0, 128, 0));

    // "Cancela CT-e": the tab over the list, typed as the user does, F12 and "Sim".
    ASSERT_TRUE(lista->Lista.Locate({"ID_CTE"}, {numero}));
    // Sending changed the status from open to "E", and the actions have to be recomputed before
    // the cancellation can be expected to be enabled.
    lista->AtualizarAcoes();
    ASSERT_TRUE(lista->btnCancelarCTe->isEnabled());
    CancelarNaAba(*lista, numero);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(cor(), QColor(200, 0, 0));
    EXPECT_TRUE(autoridade_.Falhas().empty());
    transport::TfrmCTeManutencao::DefinirServicos({});
}

// The whole path of a CT-e in the program: typed in the editor the list opens, saved, sent to
// the fake authority, valid against the shipped schema, shown green, its DACTE previewed with
// the key and the protocol and its key's barcode read from the PDF, a print given up at the
// paper dialog, then cancelled in the tab, its cancellation sheet printed, and listed as
// cancelled by "Relação de CT-e".
TEST_F(JornadaCTeEventos, ACTeTypedInTheEditorIsSentPrintedCancelledAndReported) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    if (!transport::teste::AutoridadeCTeFake::FerramentasDisponiveis())
        GTEST_SKIP() << "xmllint and xmlsec1 are needed";
    Transportadora();
    // Customer 10 was inserted without a situation; it gets the same 'L' as customer 13 before the
    // editor opens and offers both in its selectors.
    banco_.Exec("update TBCLIENTE set CLI_SITUACAO = 'L' where CLI_IDCLIENTE = 10");
    banco_.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_NOMEFANTASIA, CLI_TPPESSOA, "
        "CLI_CNPJCPF, CLI_INDIE, CLI_PRODUTORRURAL, CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, "
        "CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP, CLI_SITUACAO) values (13, 'DESTINO COMERCIO LTDA', "
        "'DESTINO', 'J', '11444777000161', '9', 'N', 'AV RIO BRANCO', '50', 'CENTRO', 'Rio de "
        "Janeiro', 'RJ', '20090000', 'L')");
    // Stands in for the customer search, so no window waits for a user; the customers are picked
    // from the selectors' lists instead.
    registrations::TfraSeletorCliente::DefinirPesquisa([] { return 0; });
    const QString csv = pasta_.filePath("notas.csv");
    ASSERT_TRUE(EscreverNotasCSVCTe(csv));
    transport::TfrmCTeCadastro::DefinirEscolhaCSV([csv] { return csv; });
    // Records the print jobs in order, so it must exist before the first one. Job 0 will be the
    // DACTE's preview and job 1 the cancellation's sheet.
    dfe::testing::SaidaGravada saida;
    // Captured by reference below, so changing it later changes the answer of the service already
    // installed; that is how the print is given up further on.
    int formato = QDialog::Accepted;
    transport::TfrmCTeManutencao::TServicos servicos;
    servicos.CriarModulo = [this] { return Modulo(); };
    servicos.EscolherFormato = [&formato](transport::TfrmCTeTipoImpressaoDACTe&) {
        return formato;
    };
    servicos.EscolherPasta = [this](const QString&, const QString&) {
        return pasta_.filePath("pdf");
    };
    // This dialog accepts each time, so the print that is given up stops at the choice of format
    // and not here.
    servicos.DialogoImpressao = [](int& copias, QString& impressora) {
        copias = 1;
        impressora = QStringLiteral("EXPEDICAO");
        return true;
    };
    transport::TfrmCTeManutencao::DefinirServicos(servicos);

    auto* lista = AbrirMenu<transport::TfrmCTeManutencao>(QStringLiteral("btnCTe"));
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(NaJanelaPrincipal(lista, principal_.get()));
    lista->cad_Novo->trigger();
    QApplication::processEvents();
    transport::TfrmCTeCadastro* aba = lista->Ficha();
    ASSERT_NE(aba, nullptr) << qPrintable(Mensagens());
    // The number is read from the open editor, before saving, because the tab is gone afterwards
    // and every later query needs it.
    const int numero = aba->lbCodigo->text().toInt();
    ASSERT_GT(numero, 0);
    // The state comes before the city, so that the city is looked up in the list as it stands
    // after this choice.
    backoffice::teste::EscolherNoCTe(*aba, "ID_UF_TERMINO_PRESTACAO", "RJ");
    backoffice::teste::EscolherNoCTe(*aba, "ID_IBGE_CIDADE_TERMINO_PRESTACA", "Rio de Janeiro");
    // A new CT-e starts without sender: its selector is off until "Com Remetente" is chosen.
    aba->pgPrincipal->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_FALSE(aba->SeletorRemetente->isEnabled());
    backoffice::teste::EscolherNoCTe(*aba, "ID_REMETENTE_TIPO", "0 -");
    EXPECT_TRUE(aba->SeletorRemetente->isEnabled());
    // The list is searched by the customer's id. findData gives -1 when it is missing, and setting
    // that index would silently leave the selector empty.
    ASSERT_GE(aba->SeletorRemetente->Combo->findData(10), 0);
    aba->SeletorRemetente->Combo->setCurrentIndex(aba->SeletorRemetente->Combo->findData(10));
    aba->pgDocumentos->setCurrentWidget(aba->tbsNotaFiscalEletronica);
    QApplication::processEvents();
    aba->btImportarCSV->click();
    EXPECT_EQ(aba->grdNFe->Visao()->model()->rowCount(), 1) << qPrintable(Mensagens());
    aba->pgPrincipal->setCurrentIndex(3);
    QApplication::processEvents();
    backoffice::teste::EscolherNoCTe(*aba, "ID_DESTINATARIO_TIPO", "0 -");
    backoffice::teste::EscolherNoCTe(*aba, "ID_TOMADOR_TIPO", "0 -");
    ASSERT_GE(aba->SeletorDestinatario->Combo->findData(13), 0);
    aba->SeletorDestinatario->Combo->setCurrentIndex(aba->SeletorDestinatario->Combo->findData(13));
    aba->pgPrincipal->setCurrentIndex(4);
    QApplication::processEvents();
    // The amounts have to agree with each other, since they are typed one by one: 12,00% of the
    // base of 1500,00 is 180,00, and the single component below adds up to the same 1500,00.
    backoffice::teste::DigitarNoCTe(*aba, "VL_TOTAL_PRETACAO_SERVICO", "1500,00");
    backoffice::teste::DigitarNoCTe(*aba, "VL_TOTAL_A_RECEBER", "1500,00");
    backoffice::teste::DigitarNoCTe(*aba, "VL_BC_ICMS", "1500,00");
    backoffice::teste::DigitarNoCTe(*aba, "VL_ALIQUOTA_ICMS", "12,00");
    backoffice::teste::DigitarNoCTe(*aba, "VL_ICMS", "180,00");
    // Giving the grid the focus is what opens its first blank row, which is why one row is
    // expected before anything has been filled in.
    aba->grdComponentes->Visao()->setFocus();
    QApplication::processEvents();
    auto* componentes = aba->grdComponentes->Modelo();
    ASSERT_EQ(componentes->rowCount(), 1);
    ASSERT_TRUE(componentes->setData(componentes->index(0, 0), "FRETE PESO", Qt::EditRole));
    ASSERT_TRUE(componentes->setData(componentes->index(0, 1), "1500,00", Qt::EditRole));
    QTest::keyClick(aba->grdComponentes->Visao(), Qt::Key_Return);
    // Takes the focus away from the grid, so the component's row has been left before F12 saves
    // the CT-e.
    aba->Editor("VL_TOTAL_TRIBUTOS")->setFocus();
    QApplication::processEvents();
    aba->pgPrincipal->setCurrentIndex(6);
    QApplication::processEvents();
    backoffice::teste::DigitarNoCTe(*aba, "PRODUTO_PREDOMINANTE", "ELETRONICOS");
    QTest::keyClick(aba, Qt::Key_F12);
    QApplication::processEvents();
    // The editor closes only when the CT-e was saved; if it is still open, the messages say what
    // was refused.
    ASSERT_EQ(lista->Ficha(), nullptr) << qPrintable(Mensagens());

    // Saved: the list names the chosen sender.
    ASSERT_TRUE(lista->Lista.Locate({"ID_CTE"}, {numero}));
    EXPECT_EQ(lista->Lista.Value("REMETENTE").toString(), "REMETENTE LTDA");
    // Finds the row by the number in column 0 and gives -1 when it is not listed, so the journey
    // does not depend on the order of the list.
    const auto linha = [&] {
        auto* m = lista->gridDados->Modelo();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->data(m->index(r, 0)).toInt() == numero)
                return r;
        return -1;
    };
    // Looks the column up by its caption, so moving columns in the grid does not break the check.
    const auto coluna = [&](const QString& titulo) {
        auto* m = lista->gridDados->Modelo();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == titulo)
                return c;
        return -1;
    };
    {
        auto* m = lista->gridDados->Modelo();
        ASSERT_GE(linha(), 0);
        ASSERT_GE(coluna("Remetente"), 0);
        EXPECT_EQ(m->data(m->index(linha(), coluna("Remetente"))).toString(), "REMETENTE LTDA");
    }

    // Sent and authorised: green, and the stored document passes the shipped schema.
    ASSERT_TRUE(lista->Lista.Locate({"ID_CTE"}, {numero}));
    lista->AtualizarAcoes();
    ASSERT_TRUE(lista->btnEnviarCTe->isEnabled());
    lista->btnEnviarCTe->trigger();
    QApplication::processEvents();
    ASSERT_EQ(Valor("select ID_STATUS from TB_CTE where ID_CTE = ?", {numero}).toString(), "E")
        << qPrintable(Mensagens());
    EXPECT_TRUE(autoridade_.Falhas().empty());
    const QString chave =
        Valor("select AUT_CHAVE from TB_CTE where ID_CTE = ?", {numero}).toString().trimmed();
    const QString protocolo =
        Valor("select AUT_PROTOCOLO from TB_CTE where ID_CTE = ?", {numero}).toString().trimmed();
    const QString xml = QString::fromUtf8(
        Valor("select AUT_XML from TB_CTE where ID_CTE = ?", {numero}).toByteArray());
    {
        // A module of its own is made only to reach its XML validator; the library is chosen
        // before Validar, and the schema is reached through the link in the program folder.
        auto m = Modulo();
        dfe::TDFeSSL& ssl = m->FxCTe().SSL();
        ssl.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        QString erro;
        EXPECT_TRUE(ssl.Validar(
            xml, pasta_.filePath("programa/SCHEMAS/CTe-PL400-RTC/procCTe_v4.00.xsd"), erro))
            << erro.toStdString();
        // These two values come from different steps: the CNPJ from customer 10 chosen as sender,
        // the key from the note imported from the CSV.
        EXPECT_TRUE(xml.contains("<rem><CNPJ>46377222000129</CNPJ>")) << xml.toStdString();
        EXPECT_TRUE(xml.contains("<chave>35261211222333000181550010000000011123456788</chave>"));
    }
    const auto cor = [&] {
        auto* m = lista->gridDados->Modelo();
        return m->data(m->index(linha(), 0), Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(cor(), QColor(0, 128, 0));

    // The DACTE's preview shows the key and the protocol; the PDF's barcode holds the key.
    ASSERT_TRUE(lista->Lista.Locate({"ID_CTE"}, {numero}));
    lista->gridDados->Recarregar();
    lista->AtualizarAcoes();
    ASSERT_TRUE(lista->btnVisualizarCTe->isEnabled());
    lista->btnVisualizarCTe->trigger();
    QApplication::processEvents();
    ASSERT_EQ(saida.trabalhos.size(), 1u) << qPrintable(Mensagens());
    EXPECT_TRUE(saida.trabalhos[0].previa);
    const QString previa = saida.trabalhos[0].relatorios.at(0).PageText(0);
    // The page prints the key in its formatted form, so the bare key would not be found in the
    // text.
    EXPECT_TRUE(previa.contains(dfe::util::FormatarChaveAcesso(chave))) << previa.toStdString();
    EXPECT_TRUE(previa.contains(protocolo)) << previa.toStdString();
    lista->btnGerarPDF->trigger();
    QApplication::processEvents();
    const QString pdf = pasta_.filePath("pdf/" + chave + "-cte.pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << qPrintable(Mensagens());
    const QString imagem = pasta_.filePath("pagina");
    // Only page 1 is drawn, at 300 dpi. With -singlefile the picture is named exactly
    // "pagina.png", without a page number, which is the name the next tool opens.
    platform::report::testing::RunTool(
        "pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, imagem});
    // Every symbology is turned off and only Code 128 turned on again, so a QR code cannot satisfy
    // the check. The tool writes one code per line, and a whole line has to equal the key.
    EXPECT_TRUE(platform::report::testing::RunTool(
                    "zbarimg", {"-q", "--raw", "-Sdisable", "-Scode128.enable", imagem + ".png"})
                    .split('\n')
                    .contains(chave));
    // A print given up at the paper dialog prints nothing.
    formato = QDialog::Rejected;
    // Counted before the print, so the message checked below is known to be a new one and not left
    // from an earlier step.
    const qsizetype avisos = janelas_->Dialogos.size();
    lista->btnImprimirCTe->trigger();
    QApplication::processEvents();
    EXPECT_EQ(saida.trabalhos.size(), 1u);
    ASSERT_GT(janelas_->Dialogos.size(), avisos);
    EXPECT_TRUE(Mensagens().endsWith(QString::fromUtf8("Cancelado pelo usuário!")))
        << qPrintable(Mensagens());

    // Cancelled in the tab the list embeds: red, and the cancellation's sheet printed.
    ASSERT_TRUE(lista->Lista.Locate({"ID_CTE"}, {numero}));
    lista->AtualizarAcoes();
    CancelarNaAba(*lista, numero);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(cor(), QColor(200, 0, 0));
    ASSERT_TRUE(lista->Lista.Locate({"ID_CTE"}, {numero}));
    lista->gridDados->Recarregar();
    lista->AtualizarAcoes();
    lista->pgCTe->setCurrentIndex(1);
    QApplication::processEvents();
    // The button prints the current event, so the cancellation has to be the current row before
    // the click.
    ASSERT_TRUE(lista->qryEventos.Locate({"TIPO"}, {"CANC"}));
    ASSERT_TRUE(lista->btnEventoImprimir->isVisible());
    BotoesEmVista(lista);
    QTest::mouseClick(lista->btnEventoImprimir, Qt::LeftButton);
    ASSERT_EQ(saida.trabalhos.size(), 2u) << qPrintable(Mensagens());
    EXPECT_FALSE(saida.trabalhos[1].previa);
    const QString folha = saida.trabalhos[1].relatorios.at(0).PageText(0);
    EXPECT_TRUE(folha.contains("CARGA DEVOLVIDA PELO REMETENTE")) << folha.toStdString();
    lista->pgCTe->setCurrentIndex(0);

    // "Relatórios diversos": "Relação de CT-e" lists it among the cancelled.
    ASSERT_TRUE(lista->btnRelatorios->isEnabled());
    lista->btnRelatorios->trigger();
    QApplication::processEvents();
    // Searched under the main window because the report's tab is embedded there; exactly one also
    // shows that the action did not open it twice.
    const QList<transport::TfrmRelacaoEmitidosCTe*> relatorios =
        principal_->findChildren<transport::TfrmRelacaoEmitidosCTe*>();
    ASSERT_EQ(relatorios.size(), 1) << qPrintable(Mensagens());
    transport::TfrmRelacaoEmitidosCTe* relacao = relatorios.first();
    EXPECT_TRUE(NaJanelaPrincipal(relacao, principal_.get()));
    EXPECT_TRUE(relacao->windowTitle().startsWith(QString::fromUtf8("Relação de CT-e")));
    BotoesEmVista(relacao);
    relacao->chkCancelados->setChecked(true);
    // An unchanged count means that generating the report raised no message, such as a refusal or
    // an empty result.
    const qsizetype antes = janelas_->Dialogos.size();
    QTest::mouseClick(relacao->btGerar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(janelas_->Dialogos.size(), antes) << qPrintable(Mensagens());
    // The model is tested before its prepared report, so a missing model fails the assertion
    // instead of being dereferenced.
    ASSERT_TRUE(relacao->Modelo() && relacao->Modelo()->Preparado);
    const QString texto = relacao->Modelo()->Preparado->PageText(0);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Situação: CANCELADO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(chave)) << texto.toStdString();
    EXPECT_TRUE(texto.contains("35261211222333000181550010000000011123456788"));
    // The 1500,00 typed in the editor, now printed with the thousands separator.
    EXPECT_TRUE(texto.contains("1.500,00"));
    EXPECT_TRUE(autoridade_.Falhas().empty());
    // All three are set on classes and would outlive this test, while their functions refer to its
    // fixture, its local variables or its files.
    transport::TfrmCTeManutencao::DefinirServicos({});
    transport::TfrmCTeCadastro::DefinirEscolhaCSV({});
    registrations::TfraSeletorCliente::DefinirPesquisa({});
}

}  // namespace
