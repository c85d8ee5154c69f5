// The CIOT channel configurations from backoffice's settings centre, offscreen at 1366x768 on a
// database as dbinit makes it: the section "CIOT" opens over the composed repository, a new
// channel is typed and "Salvar tudo" stores it; and the list "Operações de Transporte (CIOT)"
// from the menu, where an operation is saved and declared in homologation to the library's
// local ANTT fake.
#include "apps/backoffice/jornada_backoffice.h"
#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/empresa/ui/frm_nfeletronica_selecionar_certificado.h"
#include "dfe/report/core/testing/saida_gravada.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/forms/ui/campo_senha.h"
#include "framework/settings/core/editores_configuracao.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/grade_dados.h"
#include "transport/ciot/canais/core/testing/canais_exemplo.h"
#include "transport/ciot/composicao/store/composicao_ciot.h"
#include "transport/ciot/config/ui/frm_ciot_canais_cadastro.h"
#include "transport/ciot/library/testing/ciot_envio_teste.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"
#include "transport/ciot/telas/ui/frm_ciot_manutencao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

using backoffice::teste::JornadaBackoffice;

// The derived class adds no members: it gives these tests a suite name of their own. GoogleTest
// builds a new fixture object for each test, so nothing kept in members passes from one to the
// next, and each test inserts its own company.
class JornadaCIOT : public JornadaBackoffice {};

TEST_F(JornadaCIOT, ChannelConfigurationsInTheSettingsCentre) {
    // The positions checked depend on the screen, so the body runs only at exactly 1366x768. On
    // any other size the test calls ExecutarEmTela1366 and returns before it has touched the
    // database.
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    // The company must be there before Entrar: on a database without one, the first start of the
    // main window asks for it in a modal window, which this test does not answer. Its id 1 comes
    // back as ID_EMPRESA in the stored channel.
    banco_.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, "
        "EMP_UF) values (1, 'TRANSPORTES ESTRELA LTDA', 'ESTRELA', '12345678000195', 'SP')");
    banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
    Entrar();
    framework::TfrmCentralConfiguracoes* central =
        CentralNaPagina(framework::TfrmCentralConfiguracoes::pgCIOT);
    ASSERT_NE(central, nullptr);
    // The cast gives null both when the centre has no editor for the section and when the editor
    // is of another class, so the one assertion after it covers both cases.
    auto* canais = dynamic_cast<transport::TfrmCIOTCanaisCadastro*>(
        central->Editor(framework::TEditor::edCIOT));
    ASSERT_NE(canais, nullptr) << qPrintable(Mensagens());
    ASSERT_TRUE(canais->NovoCanal->isVisible());
    EXPECT_EQ(canais->NovoCanal->text(), "Novo canal");
    canais->NovoCanal->click();
    QApplication::processEvents();
    backoffice::teste::Digitar(canais->edEscopo, "Conta ANTT homologacao");
    // A fatal assertion inside SalvarTudo leaves only that helper, not this test. The query below
    // still runs then, and shows in its failure text the dialogs recorded so far.
    backoffice::teste::SalvarTudo(*central);
    // Only the account was typed, so ANTT, H, N and company 1 are what the new channel fills in by
    // itself. A null in one of the columns would make the whole concatenation null and fail the
    // comparison.
    EXPECT_EQ(Valor("select CANAL || '/' || ESCOPO_CONTA || '/' || AMBIENTE || '/' || ATIVA || "
                    "'/' || ID_EMPRESA from TBCIOT_CONFIG")
                  .toString(),
              "ANTT/Conta ANTT homologacao/H/N/1")
        << qPrintable(Mensagens());
    FecharAba(central);
}

// A draft prepared from a stored road manifest, shown in the CIOT operation tab inside the main
// window over the composition root's services, and saved.
TEST_F(JornadaCIOT, OperationDraftFromARoadManifest) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    banco_.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, "
        "EMP_UF) values (1, 'TRANSPORTES ESTRELA LTDA', 'ESTRELA', '12345678000195', 'SP')");
    banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
    // The draft is shown with this channel: CANAL, AMBIENTE and ESCOPO_CONTA make the text "ANTT /
    // H / Conta ANTT" expected in edConfiguracao, and ID_CONFIG 1 is the first part of the saved
    // row.
    banco_.Exec(
        "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, ATIVA) "
        "values (1, 1, 'ANTT', 'H', 'Conta ANTT', 'S')");
    // The manifest is found by number and series: 10 and 1 here are the arguments of
    // PrepararDoMDFe below, and the 10 ends up in MDFE_ORIGEM of the saved operation.
    banco_.Exec(
        "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, DATAHORA_INICIO_VIAGEM, "
        "ID_MODALIDADE, ID_SITUACAO, VEICULO_PLACA, PRODPRED_XPROD, PRODPRED_NCM, "
        "TOTF_COD_UNIDADE, TOTF_PES_BRUTO) values (10, 1, '2027-01-01 08:00', "
        "'2027-01-02 06:30', 0, 'A', 'ABC1D23', 'SOJA', '12019000', 1, 2.5)");
    // Entrar sets master_ and makes principal_, both needed below, so it comes before the tab is
    // opened and added.
    Entrar();
    transport::TDependenciasCIOT servicos;
    // ComporCIOT fills servicos, so it has to run before servicos.Operacoes is used on the next
    // line.
    transport::ComporCIOT(servicos);
    const transport::TRascunhoCIOT rascunho = servicos.Operacoes->PrepararDoMDFe(10, 1);
    // The tab is made without a parent and filled while still outside the main window;
    // AdicionarAba then puts it there. NovaAba is not used because the draft is opened before the
    // tab is added.
    auto* aba = new transport::TfrmCIOTCadastro;
    aba->AbrirOperacao(rascunho, servicos, master_, true, true);
    // The first action is what the tab runs to save, the second is left empty. The lambda holds a
    // plain pointer to the tab, so it is valid only as long as the tab exists.
    aba->ConfigurarAcoes([aba] { aba->PersistirRascunho(); }, {});
    principal_->AdicionarAba(aba);
    QApplication::processEvents();
    ASSERT_TRUE(aba->isVisible());
    EXPECT_EQ(aba->lbDescTela->text(), QString::fromUtf8("Operação de transporte (CIOT)"));
    EXPECT_EQ(aba->OrigemDosDados->text(),
              QString::fromUtf8("MDF-e 10 / série 1. Confira os dados sugeridos."));
    EXPECT_EQ(aba->edConfiguracao->currentText(), "ANTT / H / Conta ANTT");
    // Brazil has more than 5,500 municipalities, so a count above 5000 tells the full table from a
    // sample without tying the test to an exact number.
    EXPECT_GT(aba->Municipios.RecordCount(), 5000) << "the municipalities of dbinit";
    QStringList paginas;
    // count() includes hidden pages, so visibility is asked page by page. A draft shows five; the
    // declaration page, for one, is not among them.
    for (int i = 0; i < aba->pgCIOT->count(); ++i) {
        if (aba->pgCIOT->isTabVisible(i))
            paginas.append(aba->pgCIOT->tabText(i));
    }
    EXPECT_EQ(paginas,
              QStringList({QString::fromUtf8("Identificação"), "Rota e carga", "Frete e pagamento",
                           "Motoristas e documentos", "Implementos"}));
    // The window's rectangle is taken in screen coordinates because the buttons have different
    // parents: each is mapped to the screen too, and the two can then be compared directly.
    const QRect janela(principal_->mapToGlobal(QPoint(0, 0)), principal_->size());
    for (int i = 0; i < aba->pgCIOT->count(); ++i) {
        if (!aba->pgCIOT->isTabVisible(i))
            continue;
        // A QTabWidget hides the pages that are not current, and their buttons with them. Each
        // page is therefore brought to the front, and its events processed, before its buttons are
        // measured.
        aba->pgCIOT->setCurrentIndex(i);
        QApplication::processEvents();
        for (QPushButton* b : aba->pgCIOT->widget(i)->findChildren<QPushButton*>()) {
            SCOPED_TRACE(b->text().toStdString());
            EXPECT_TRUE(b->isVisible());
            EXPECT_TRUE(janela.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
        }
    }
    // These two buttons are named apart because the loop above looks only at buttons inside the
    // pages.
    for (QPushButton* b : {aba->btConfirma, aba->btCancela}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(janela.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
    }
    aba->pgCIOT->setCurrentIndex(0);
    aba->edModalidade->setFocus();
    QTest::keyClick(aba->edModalidade, Qt::Key_Down);
    // F12 goes to the tab itself, not to the field with the focus, and no button is clicked: an
    // operation number above 0 afterwards shows that the key alone saved the draft.
    QTest::keyClick(aba, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_GT(aba->Operacao(), 0) << qPrintable(Mensagens());
    // The parts in order: configuration 1, the mode left by the one step down in edModalidade, the
    // state of an operation saved but not declared, and manifest 10.
    EXPECT_EQ(Valor("select CAST(ID_CONFIG as varchar(10)) || '/' || MODALIDADE || '/' || "
                    "SITUACAO || '/' || MDFE_ORIGEM from TBCIOT_OPERACAO")
                  .toString(),
              "1/LOTACAO/RASCUNHO/10")
        << qPrintable(Mensagens());
    FecharAba(aba);
}

// The services file of the workstation, naming the ANTT fake.
QString ArquivoServicosANTT(const QTemporaryDir& pasta, const QString& base) {
    const QString nome = pasta.filePath("servicos-ciot.ini");
    QFile f(nome);
    // EXPECT is used because a fatal assertion can only stand in a function that returns void, and
    // this one returns the path.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // For a base B the line reads ANTT_5.00=B/pefServices/api, and the program adds the
    // operation's name to it; the request path checked later is built that way. The text is
    // flushed when f is destroyed on return, before the caller hands the path on.
    f.write(QStringLiteral("[CIOT_XX_H]\nANTT_5.00=%1/pefServices/api\n").arg(base).toUtf8());
    return nome;
}

// The ANTT channel stored from the settings centre with the company's A1 certificate, then an
// operation typed in the list's tab, saved and declared in homologation to the ANTT fake on
// 127.0.0.1 as the services file names it.
TEST_F(JornadaCIOT, OperationDeclaredFromTheListAgainstTheANTTFake) {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1366, 768)) {
        backoffice::teste::ExecutarEmTela1366();
        return;
    }
    namespace ct = transport::ciot::testing;
    // Declared first, so it is destroyed last: the services file and the data folders stay on disk
    // until the fake and the other locals of the test are gone.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The evidence store and its key inside the test's folder.
    qputenv("XDG_DATA_HOME", pasta.filePath("dados").toUtf8());
    // Both variables are set before Entrar and before any service is made, so that whatever asks
    // for these folders later in the test gets the temporary ones.
    qputenv("XDG_CONFIG_HOME", pasta.filePath("config").toUtf8());
    // The fake must be running before the services file is written, since the file needs the
    // address that fake.Base() gives.
    ct::AnttFake fake(ct::CertServidor(), ct::ChaveServidor(), ct::CaClientes());
    ct::PkiCIOT& pki = ct::PkiTesteCIOT();
    // The two sides of the TLS connection are matched here: the program finds its client
    // certificates in this folder and checks the fake's certificate against the CA file on the
    // next line.
    framework::ConfigINI().EnvioNFe().SetPastaCertificados(pki.clientes.Pasta());
    framework::ConfigINI().EnvioNFe().SetArquivoCA(pki.servidor.CaFile());
    framework::ConfigINI().WriteString("CIOT", "ArquivoServicos",
                                       ArquivoServicosANTT(pasta, fake.Base()));
    // The company's document comes from the same channel examples as the operation opened later in
    // this test, so that the two belong together.
    banco_.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, EMP_CNPJCPF, "
        "EMP_UF) values (1, 'TRANSPORTES ESTRELA LTDA', 'ESTRELA', ?, 'SP')",
        {transport::teste_canais::kDeclarante});
    banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
    Entrar();
    {
        // The A1 file opens with the password of the company's NF-e configuration.
        dfe::TSessaoConfiguracaoNFe s(framework::kDefinicaoConexao, dfe::ChaveSenhasNFe());
        // The same serial number is expected in the certificate window, in edCertificado and in
        // REF_CREDENCIAL further down. The block ends the session, with the values saved, before
        // the settings centre is opened.
        s.SetValor("CERTIFICADO_NUMERO", pki.valido.numeroSerie);
        s.SetValor("CERTIFICADO_SENHA", "senha123");
        s.SetValor("WS_UF_DESTINO", "SP");
        s.SetValor("WS_TIPO_AMBIENTE", "H");
        s.Gravar();
    }

    // The settings centre: an account typed with an accent breaks a rule; nothing is stored,
    // the user is told and keeps what was typed. Still broken, the same; corrected, with the
    // company's certificate picked, the channel is stored.
    framework::TfrmCentralConfiguracoes* central =
        CentralNaPagina(framework::TfrmCentralConfiguracoes::pgCIOT);
    ASSERT_NE(central, nullptr);
    auto* canais = dynamic_cast<transport::TfrmCIOTCanaisCadastro*>(
        central->Editor(framework::TEditor::edCIOT));
    ASSERT_NE(canais, nullptr) << qPrintable(Mensagens());
    canais->NovoCanal->click();
    QApplication::processEvents();
    backoffice::teste::Digitar(canais->edEscopo, "Conta ANTT Maring");
    // The accented letter is sent as a key event with its own text. It lands at the end because
    // Digitar leaves the cursor after the last letter typed.
    QTest::sendKeyEvent(QTest::Click, canais->edEscopo, Qt::Key_Aacute, QString::fromUtf8("á"),
                        Qt::NoModifier);
    ASSERT_EQ(canais->edEscopo->text(), QString::fromUtf8("Conta ANTT Maringá"));
    // Digitar announced the end of the edit before the accented letter was there, so it is
    // announced again for the complete text.
    emit canais->edEscopo->editingFinished();
    canais->ckAtiva->setFocus();
    QTest::keyClick(canais->ckAtiva, Qt::Key_Space);
    ASSERT_TRUE(canais->ckAtiva->isChecked());
    const QString acento =
        QString::fromUtf8("Canal 1. Use caracteres sem acento na identificação da conta.");
    const QString confira = QString::fromUtf8(
        "0 seção(ões) gravada(s). Confira CIOT antes de "
        "continuar.");
    // Mensagens joins every dialog recorded so far. The list is emptied before each save so that
    // the checks below see only what this save said.
    janelas_->Dialogos.clear();
    backoffice::teste::SalvarTudo(*central);
    EXPECT_EQ(Valor("select count(*) from TBCIOT_CONFIG").toInt(), 0) << qPrintable(Mensagens());
    EXPECT_TRUE(Mensagens().contains(acento)) << qPrintable(Mensagens());
    EXPECT_EQ(central->Estado->text(), confira);
    // Nothing was stored: the section is marked for review and keeps the typed row.
    EXPECT_TRUE(central->ConferirGravacao(framework::TEditor::edCIOT));
    // The same pointer means that the failed save did not rebuild the editor, so canais can still
    // be used in the lines below.
    ASSERT_EQ(central->Editor(framework::TEditor::edCIOT), canais);
    EXPECT_EQ(canais->edEscopo->text(), QString::fromUtf8("Conta ANTT Maringá"));
    EXPECT_TRUE(canais->ckAtiva->isChecked());
    // One row: the failed save neither dropped the typed channel nor added a second one.
    EXPECT_EQ(canais->Canais->rowCount(), 1);

    // An edit that still breaks the rule: told again, nothing stored, nothing lost.
    backoffice::teste::Digitar(canais->edEscopo, "Conta ANTT Jundia");
    // Digitar replaced the whole text, the earlier accent included, so this letter alone breaks
    // the rule in the second attempt.
    QTest::sendKeyEvent(QTest::Click, canais->edEscopo, Qt::Key_Iacute, QString::fromUtf8("í"),
                        Qt::NoModifier);
    emit canais->edEscopo->editingFinished();
    janelas_->Dialogos.clear();
    backoffice::teste::SalvarTudo(*central);
    EXPECT_EQ(Valor("select count(*) from TBCIOT_CONFIG").toInt(), 0);
    EXPECT_TRUE(Mensagens().contains(acento)) << qPrintable(Mensagens());
    EXPECT_EQ(central->Estado->text(), confira);
    EXPECT_TRUE(central->ConferirGravacao(framework::TEditor::edCIOT));
    EXPECT_EQ(canais->edEscopo->text(), QString::fromUtf8("Conta ANTT Jundiaí"));
    EXPECT_TRUE(canais->ckAtiva->isChecked());

    // Corrected: saved.
    backoffice::teste::Digitar(canais->edEscopo, "Conta ANTT homologacao");
    janelas_->Dialogos.clear();
    // The handler is set up before the click because the click does not return while the modal
    // window is open; the timer acts from inside that window's event loop.
    backoffice::teste::NaJanelaModal<dfe::TfrmNFEletronicaSelecionarCertificado>(
        [&](dfe::TfrmNFEletronicaSelecionarCertificado& s) {
            // The window is expected to open already on the certificate of the NF-e configuration,
            // so the handler only confirms and selects nothing.
            EXPECT_EQ(s.NumeroSerieAtual(), pki.valido.numeroSerie);
            s.btConfirma->click();
        });
    canais->SelecionarCertificado->click();
    QApplication::processEvents();
    EXPECT_EQ(canais->edCertificado->text(), pki.valido.numeroSerie);
    backoffice::teste::SalvarTudo(*central);
    // The channel keeps only the certificate's serial number as its credential. ATIVA is S here
    // because the box was ticked, where the first test left it at N.
    ASSERT_EQ(Valor("select CANAL || '/' || AMBIENTE || '/' || ATIVA || '/' || REF_CREDENCIAL "
                    "from TBCIOT_CONFIG")
                  .toString(),
              "ANTT/H/S/" + pki.valido.numeroSerie)
        << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select ESCOPO_CONTA from TBCIOT_CONFIG").toString(), "Conta ANTT homologacao");
    EXPECT_EQ(central->Estado->text(), QString::fromUtf8("Alterações salvas."));
    EXPECT_FALSE(central->ExistemPendencias());
    // The id is read back from the database rather than assumed, since the operation below has to
    // point to this very channel.
    const qint64 config = Valor("select ID_CONFIG from TBCIOT_CONFIG").toLongLong();
    FecharAba(central);

    // The list from the menu, with the master's rights of the MDF-e item.
    janelas_->Dialogos.clear();
    auto* lista = AbrirMenu<transport::TfrmCIOTManutencao>("btnCIOT");
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(backoffice::teste::NaJanelaPrincipal(lista, principal_.get()));
    EXPECT_TRUE(
        lista->windowTitle().startsWith(QString::fromUtf8("Operações de Transporte (CIOT)")))
        << qPrintable(lista->windowTitle());
    // A QToolBar hides the widgets of actions that do not fit and moves them to its extension
    // menu. A visible action with a hidden widget therefore means that the bar is too wide for the
    // window.
    for (QAction* a : lista->BarraFerramenta->actions()) {
        QWidget* w = lista->BarraFerramenta->widgetForAction(a);
        if (!a->isVisible() || a->isSeparator() || !w)
            continue;
        EXPECT_TRUE(w->isVisible()) << a->text().toStdString();
        const QPoint canto = w->mapTo(principal_.get(), QPoint(w->width(), w->height()));
        EXPECT_LE(canto.x(), principal_->width()) << a->text().toStdString();
    }
    ASSERT_TRUE(lista->cad_Novo->isEnabled());

    // "Novo": the operation's data (the channel examples' trip the ANTT accepts), saved.
    lista->cad_Novo->trigger();
    QApplication::processEvents();
    transport::TfrmCIOTCadastro* ficha = lista->Ficha();
    ASSERT_NE(ficha, nullptr);
    BotoesEmVista(ficha);
    // The example is turned into a new operation of this database: id and revision 0 mark it as
    // not yet stored, the channel is the one just saved, and its documents are replaced by a
    // single NF-e with a 44-digit key.
    transport::TRascunhoCIOT r = transport::teste_canais::Tentativa(transport::kCanalANTT).Operacao;
    r.Id = 0;
    r.Revisao = 0;
    r.Configuracao = config;
    r.Documentos = {{"NFE", "35270111222333000181550010000001231123456789", {}, {}}};
    // Abrir fills the whole form from the record at once, in place of typing each field; F12 then
    // saves it as a user would.
    ficha->Abrir(r);
    QTest::keyClick(ficha, Qt::Key_F12);
    QApplication::processEvents();
    // A null Ficha means that the form has closed, which it does after a successful save. Had the
    // save been refused, the form would still be here and the dialogs would say why.
    ASSERT_EQ(lista->Ficha(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(lista->lbStatusMensagem->text(), QString::fromUtf8("Operação gravada."));
    const qint64 id = lista->OperacaoAtual();
    ASSERT_GT(id, 0);
    EXPECT_EQ(lista->Lista.Value("SITUACAO").toString().trimmed(), "RASCUNHO");

    // "Declarar CIOT": the declaration page, typed, sent after the confirmation.
    ASSERT_TRUE(lista->btnDeclarar->isEnabled()) << qPrintable(Mensagens());
    lista->btnDeclarar->trigger();
    QApplication::processEvents();
    // The form is asked for again because the earlier pointer belongs to the one that closed after
    // saving.
    ficha = lista->Ficha();
    ASSERT_NE(ficha, nullptr);
    ASSERT_EQ(ficha->pgCIOT->currentWidget(), ficha->tbsDeclaracao);
    EXPECT_EQ(ficha->pgCIOT->tabText(ficha->pgCIOT->currentIndex()),
              QString::fromUtf8("Declaração ANTT"));
    BotoesEmVista(ficha);
    backoffice::teste::Digitar(ficha->edReferencia, "123456789012");
    backoffice::teste::Digitar(ficha->edDestinatario, "529.982.247-25");
    ficha->edTipoCarga->setFocus();
    // Takes the first entry whose text begins with 5. If there were none, findText would give -1
    // and the box would be left without a choice.
    ficha->edTipoCarga->setCurrentIndex(ficha->edTipoCarga->findText("5", Qt::MatchStartsWith));
    backoffice::teste::Digitar(ficha->edBanco, "001");
    backoffice::teste::Digitar(ficha->edAgencia, "1234");
    backoffice::teste::Digitar(static_cast<QLineEdit*>(ficha->edConta), "12345-6");
    ficha->ckConferiPagamento->setFocus();
    QTest::keyClick(ficha->ckConferiPagamento, Qt::Key_Space);
    // The reply is prepared before the click, since the request is sent and answered within it.
    // Its protocol, verifier 4321 and notice text are what the history page and the printed page
    // must show later.
    fake.Resposta({200, "application/json; charset=utf-8",
                   R"({"Codigo":["110"],"Mensagem":["Operacao realizada com sucesso"],)"
                   R"("Protocolo":"ANTT-1","CodigoIdentificacaoOperacao":"123456789012",)"
                   R"("CodigoVerificador":"4321","AvisoTransportador":"Leve o CIOT."})"});
    janelas_->Dialogos.clear();
    // The question is also asked within the click, so its "Sim" is queued beforehand.
    janelas_->ResponderDialogo(framework::mrYes);
    ficha->btDeclararANTT->click();
    QApplication::processEvents();
    // Exactly one request: a repeated sending would fail here. The assertion is fatal because
    // back() below needs at least one element.
    ASSERT_EQ(fake.Pedidos().size(), 1u) << qPrintable(Mensagens());
    EXPECT_EQ(fake.Pedidos().back().path, "/pefServices/api/DeclaracaoOperacaoTransporte");
    EXPECT_TRUE(fake.Pedidos().back().certificadoCliente);
    // The comparison is exact, so these two dialogs, joined by " | ", are the only ones: the
    // question before the sending and the notice taken from the reply.
    EXPECT_EQ(Mensagens(), QString::fromUtf8("Confirmação: Confirma o envio desta operação para a "
                                             "ANTT em homologação? | Aviso ao transportador: "
                                             "Leve o CIOT."));
    // The tab stays with the history of the confirmed operation.
    EXPECT_TRUE(ficha->SomenteLeitura());
    EXPECT_EQ(ficha->pgCIOT->currentWidget(), ficha->tbsHistorico);
    EXPECT_EQ(ficha->lbResumoHistorico->text(),
              QString::fromUtf8("CIOT 123456789012    Dígito verificador 4321   |   CONFIRMADO   "
                                "|   ANTT / Homologação"));
    EXPECT_TRUE(ficha->btImprimirAviso->isEnabled());
    {
        // The notice prints through the documents' print output, after the print dialog.
        dfe::testing::SaidaGravada saida;
        ficha->btImprimirAviso->setFocus();
        QTest::keyClick(ficha->btImprimirAviso, Qt::Key_Space);
        // saida collects what is printed while it is in scope. One job that is not a preview shows
        // that the notice went straight to print.
        ASSERT_EQ(saida.trabalhos.size(), 1u) << qPrintable(Mensagens());
        EXPECT_FALSE(saida.trabalhos[0].previa);
        ASSERT_EQ(saida.trabalhos[0].relatorios.size(), 1u);
        // The page is put together from the title, the same summary line as the history page, the
        // protocol and the notice of the reply.
        EXPECT_EQ(saida.trabalhos[0].relatorios[0].PageText(0),
                  QString::fromUtf8("Aviso ao transportador\n\nCIOT 123456789012    Dígito "
                                    "verificador 4321   |   CONFIRMADO   |   ANTT / "
                                    "Homologação\nProtocolo ANTT-1\n\nLeve o CIOT."));
    }
    // The bank account typed for the declaration does not stay in the form once the operation is
    // confirmed.
    EXPECT_TRUE(ficha->edConta->text().isEmpty());
    EXPECT_EQ(ficha->btCancela->text(), "Voltar");
    ficha->btCancela->click();
    QApplication::processEvents();
    ASSERT_EQ(lista->Ficha(), nullptr);
    // Going back leaves the list on the same operation, now with the state and the CIOT that the
    // declaration stored, so its row was read again.
    EXPECT_EQ(lista->OperacaoAtual(), id);
    EXPECT_EQ(lista->Lista.Value("SITUACAO").toString().trimmed(), "CONFIRMADO");
    EXPECT_EQ(lista->Lista.Value("CIOT").toString().trimmed(), "123456789012");
    // Cancelling and closing are offered for the operation now that it is confirmed.
    EXPECT_TRUE(lista->btnCancelarCIOT->isEnabled());
    EXPECT_TRUE(lista->btnEncerrarCIOT->isEnabled());
    FecharAba(lista);
    // The environment belongs to the whole process, and the folders named here are deleted with
    // pasta. The variables are removed so that later tests do not look for their data there.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace
