// The note's NF-e of the first day: the installation as a shop's has it (config.ini naming the
// certificate folder and the authority's CA, FxNFeServicos.ini and SCHEMAS in the program's
// folder, here this test program's), the shop's A1 certificate chosen in the settings centre,
// then "Enviar Nota Fiscal" from the outgoing-note list to a local fake of SEFAZ SP that checks
// each request against the official schema and its signature and authorises it; what the list
// shows and offers afterwards, what is stored, and the DANFE previewed and its print cancelled.
#include "apps/backoffice/jornada_backoffice.h"
#include "apps/backoffice/pasta_programa_jornada.h"
#include "bo_caminhos.h"
#include "dfe/empresa/ui/frm_nfeletronica_selecionar_certificado.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "dfe/report/ui/saida_relatorios_qt.h"
#include "framework/settings/core/editores_configuracao.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "framework/startup/core/config_ini.h"
#include "invoicing/editor/ui/editor_linha_nfsaida.h"
#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"
#include "invoicing/emission/core/testing/autoridade_nfe_fake.h"
#include "invoicing/emission/store/testing/emissao_autoridade_teste.h"
#include "invoicing/nfeconfig/ui/frm_nfeletronica_config.h"
#include "invoicing/telas/ui/frm_nfeletronica_abas.h"
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"
#include "platform/os/program_info.h"
#include "platform/report/ui/report_preview.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/ui/frm_cliente_cadastro.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QTemporaryDir>

namespace backoffice::teste {
namespace {

// The tab of class T left open by an earlier step, brought to the front as the user clicks it;
// none open: null.
template <class T>
T* AbaAberta(framework::TfrmPrincipal_new& principal) {
    const QList<T*> abas = principal.findChildren<T*>();
    EXPECT_EQ(abas.size(), 1) << T::staticMetaObject.className();
    if (abas.isEmpty())
        return nullptr;
    principal.AtivarAba(abas.first());
    QApplication::processEvents();
    return abas.first();
}

}  // namespace

void JornadaBackoffice::NFeAutorizada() {
    using invoicing::teste::AutoridadeNFeFake;
    ASSERT_GT(nota_, 0) << "the sale's note";
    ASSERT_TRUE(AutoridadeNFeFake::FerramentasDisponiveis())
        << "the fake authority checks with xmllint and xmlsec1 (apt-get install libxml2-utils "
           "xmlsec1)";
    const auto& pki = dfe::nfe::testing::Pki();
    AutoridadeNFeFake sefaz;
    PastaProgramaJornada programa(QStringLiteral("FxNFeServicos.ini"), sefaz.Rotas().toUtf8());
    ASSERT_TRUE(programa.Ok()) << qPrintable(programa.Pasta());
    // The shop's A1 certificate in its certificate folder; config.ini names the folder and the
    // CA the authority's server is checked against.
    QTemporaryDir certificados;
    ASSERT_TRUE(certificados.isValid());
    {
        QFile pfx(certificados.filePath(QStringLiteral("padaria.pfx")));
        ASSERT_TRUE(pfx.open(QIODevice::WriteOnly) && pfx.write(pki.cliente.pfx) > 0);
    }
    framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
    ini.SetPastaCertificados(certificados.path());
    ini.SetArquivoCA(pki.servidor.CaFile());
    // The program's print and preview, as it installs them at start.
    dfe::InstalarSaidaRelatoriosQt();

    // The settings centre again: "Procurar..." lists the folder's certificate, which the user
    // takes, and its password.
    for (auto* aberta : principal_->findChildren<framework::TfrmCentralConfiguracoes*>())
        FecharAba(aberta);
    framework::TfrmCentralConfiguracoes* central = nullptr;
    auto* nfe = PaginaNFe(central);
    ASSERT_NE(nfe, nullptr);
    EXPECT_EQ(nfe->Campo("CERTIFICADO_NUMERO")->text(), "1A2B3C") << "as the sale saved it";
    // The password first: the picker opens the folder's A1 files with it.
    Digitar(nfe->Campo("CERTIFICADO_SENHA"), "senha123");
    QString listados;
    NaJanelaModal<dfe::TfrmNFEletronicaSelecionarCertificado>(
        [&](dfe::TfrmNFEletronicaSelecionarCertificado& f) {
            listados = f.NumeroSerieAtual();
            EXPECT_TRUE(f.btConfirma->isEnabled());
            f.btConfirma->click();
        });
    nfe->ProcurarCertificado->click();
    QApplication::processEvents();
    EXPECT_EQ(listados.toStdString(), pki.cliente.numeroSerie.toStdString())
        << qPrintable(Mensagens());
    EXPECT_EQ(nfe->Campo("CERTIFICADO_NUMERO")->text(), pki.cliente.numeroSerie);
    EXPECT_EQ(nfe->RazaoSocialCertificado->text(), "EMPRESA TESTE LTDA");
    EXPECT_EQ(nfe->CNPJCertificado->text(), "11.222.333/0001-81");
    janelas_->Dialogos.clear();
    SalvarTudo(*central);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Valor("select CERTIFICADO_NUMERO from TB_NFELETRONICA_CFG").toString(),
              pki.cliente.numeroSerie)
        << qPrintable(Mensagens());
    for (const auto& d : janelas_->Dialogos)
        EXPECT_FALSE(d.Titulo.contains(QStringLiteral("Erro"))) << qPrintable(Mensagens());
    janelas_->Dialogos.clear();

    // The list, still open from the sale: the open note offers its sending, not what only an
    // authorised note has.
    auto* notas = AbaAberta<invoicing::TfrmNFSaidaManutencao>(*principal_);
    ASSERT_NE(notas, nullptr);
    const auto focar = [&] {
        notas->RecarregarNotas();
        ASSERT_TRUE(notas->Lista.Locate({"NFS_IDNFSAIDA"}, {nota_}));
        notas->gridDados->Recarregar();
        ASSERT_TRUE(notas->Lista.Locate({"NFS_IDNFSAIDA"}, {nota_}));
        notas->gridDados->SelecionarPosicoes({notas->Lista.RecNo()});
        notas->AtualizarAcoesNota();
    };
    focar();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(notas->btnNFEletronicaEnviar->isEnabled());
    EXPECT_FALSE(notas->nf_Cancelar->isEnabled());
    EXPECT_FALSE(notas->btnNFEletronicaImprimir->isEnabled());
    EXPECT_FALSE(notas->btnNFEletronicaEmail->isEnabled());

    // The note completed in its editor as the bakery sells to this customer: on credit
    // ("A prazo", not into the cash), one duplicate of the whole value in 30 days.
    vencimento_ = QDate::currentDate().addDays(30);
    ASSERT_TRUE(notas->cad_Editar->isEnabled());
    notas->cad_Editar->trigger();
    QApplication::processEvents();
    invoicing::TfrmNFSaidaCadastro* ficha = notas->Ficha();
    ASSERT_NE(ficha, nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(ficha->edTotalNota->text(), "59,97");
    if (ficha->chkInserirCaixa->isChecked())
        ficha->chkInserirCaixa->click();
    ASSERT_TRUE(ficha->chkAPrazo->isEnabled());
    if (!ficha->chkAPrazo->isChecked())
        ficha->chkAPrazo->click();
    invoicing::TEditorLinhaNFSaida* duplicatas = ficha->edlDuplicatas;
    duplicatas->Incluir();
    const auto digitarDuplicata = [&](const char* coluna, const QString& texto) {
        QLineEdit* e = duplicatas->Texto(QString::fromLatin1(coluna));
        ASSERT_NE(e, nullptr) << coluna;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
        emit e->textEdited(e->text());
        emit e->editingFinished();
    };
    digitarDuplicata("NUMERO_DOCUMENTO", QStringLiteral("%1/1").arg(nota_));
    digitarDuplicata("DT_VENCIMENTO", vencimento_.toString("dd/MM/yyyy"));
    digitarDuplicata("VALOR", "59,97");
    duplicatas->btGravar->click();
    QApplication::processEvents();
    EXPECT_EQ(duplicatas->lbAviso->text(), "") << qPrintable(Mensagens());
    EXPECT_EQ(ficha->lbTotalDuplicatas->text(), "59,97");
    ficha->btConfirma->click();
    QApplication::processEvents();
    ASSERT_EQ(notas->Ficha(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select NFS_APRAZO || '/' || count(D.VALOR) || '/' || sum(D.VALOR) from "
                    "TBNFSAIDA N join TBNFSAIDADUPLICATA D on D.ID_NFSAIDA = N.NFS_IDNFSAIDA and "
                    "D.SERIE = N.NFS_SERIE where N.NFS_IDNFSAIDA = ? group by NFS_APRAZO",
                    {nota_})
                  .toString()
                  .toStdString(),
              "S/1/59.9700");
    janelas_->Dialogos.clear();
    focar();
    if (HasFatalFailure())
        return;

    // "Enviar Nota Fiscal" for a customer registered without an address: the program names the
    // field to fill and where; nothing reaches the authority and the note stays open.
    notas->btnNFEletronicaEnviar->trigger();
    QApplication::processEvents();
    EXPECT_EQ(notas->CadastroExibido(), nullptr);
    ASSERT_EQ(janelas_->Dialogos.size(), 1) << qPrintable(Mensagens());
    EXPECT_EQ(janelas_->Dialogos[0].Titulo.toStdString(), "Não foi possível concluir");
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem.toStdString(),
              "Preencha o campo Endereço no cadastro do destinatário.");
    EXPECT_EQ(Valor("select NFS_SITUACAO from TBNFSAIDA where NFS_IDNFSAIDA = ?", {nota_})
                  .toString()
                  .trimmed(),
              "A");
    EXPECT_EQ(sefaz.Autorizadores("aut").size(), 0u);
    janelas_->Dialogos.clear();
    // The customer's address typed in "Clientes" (the tab of the sale).
    auto* clientes = AbaAberta<registrations::TfrmClienteManutencao>(*principal_);
    ASSERT_NE(clientes, nullptr);
    clientes->RecarregarLista(cliente_);
    EXPECT_EQ(clientes->CodigoSelecionado(), cliente_);
    clientes->AtualizarAcoes();
    ASSERT_TRUE(clientes->cad_Editar->isEnabled());
    clientes->cad_Editar->trigger();
    QApplication::processEvents();
    registrations::TfrmClienteCadastro* c = clientes->Editor();
    ASSERT_NE(c, nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(c->edRazaoSocial->text(), "MARIA DA SILVA");
    Digitar(Campo(*c, "CLI_ENDERECO"), "rua da consolacao");
    Digitar(Campo(*c, "CLI_ENDNUMERO"), "250");
    Digitar(Campo(*c, "CLI_ENDBAIRRO"), "consolacao");
    Digitar(c->edCEP, "01302000");
    c->btConfirma->click();
    QApplication::processEvents();
    ASSERT_EQ(clientes->Editor(), nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select CLI_ENDERECO || ', ' || CLI_ENDNUMERO || ' - ' || CLI_ENDBAIRRO || "
                    "' ' || CLI_ENDCEP from TBCLIENTE where CLI_IDCLIENTE = ?",
                    {cliente_})
                  .toString()
                  .toStdString(),
              "RUA DA CONSOLACAO, 250 - CONSOLACAO 01302000");
    janelas_->Dialogos.clear();
    principal_->AtivarAba(notas);
    focar();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(notas->btnNFEletronicaEnviar->isEnabled());

    // Sent again: authorised; the result tab lists the note, Esc closes it.
    notas->btnNFEletronicaEnviar->trigger();
    QApplication::processEvents();
    auto* resultado =
        qobject_cast<invoicing::TfrmNFEletronicaConfirmacaoEnvio*>(notas->CadastroExibido());
    ASSERT_NE(resultado, nullptr) << qPrintable(Mensagens());
    const QString numero = QStringLiteral("%1").arg(nota_, 9, 10, QLatin1Char('0'));
    EXPECT_TRUE(resultado->memAutorizadas->toPlainText().contains(numero))
        << qPrintable(resultado->memAutorizadas->toPlainText());
    EXPECT_TRUE(resultado->memNaoAutorizadas->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(resultado->memDenegadas->toPlainText().trimmed().isEmpty());
    EXPECT_FALSE(janelas_->EsperaVisivel) << "the wait window closed";
    QTest::keyClick(resultado, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(notas->CadastroExibido(), nullptr);

    // What is stored: closed, the authority's protocol and key, the nfeProc as authorised.
    const auto campo = [&](const char* nome) {
        return Valor(QStringLiteral("select %1 from TBNFSAIDA where NFS_IDNFSAIDA = ?")
                         .arg(QString::fromLatin1(nome)),
                     {nota_});
    };
    EXPECT_EQ(campo("NFS_SITUACAO").toString().trimmed(), "E") << qPrintable(Mensagens());
    EXPECT_EQ(campo("NFS_NFE_STATUS_CODIGO").toInt(), 100);
    const QString chave = campo("NFS_NFE_CHAVE").toString().trimmed();
    ASSERT_EQ(chave.size(), 44) << qPrintable(chave);
    EXPECT_EQ(chave.left(2), "35");
    EXPECT_EQ(chave.mid(2, 4), QDate::currentDate().toString("yyMM"));
    EXPECT_EQ(chave.mid(6, 14), "11222333000181");
    EXPECT_EQ(chave.mid(20, 2), "55");
    EXPECT_EQ(chave.mid(25, 9), numero);
    const QString protocolo = campo("NFS_NFE_PROTOCOLO").toString().trimmed();
    EXPECT_FALSE(protocolo.isEmpty());
    EXPECT_EQ(sefaz.Situacao(chave.toStdString()), 100);
    EXPECT_TRUE(sefaz.Falhas().empty()) << sefaz.Falhas().front();
    const QByteArray xml = campo("NFS_NFE_XML").toByteArray();
    ASSERT_TRUE(xml.contains("<nfeProc")) << xml.left(300).toStdString();
    EXPECT_TRUE(xml.contains(("<nProt>" + protocolo + "</nProt>").toUtf8()));
    EXPECT_EQ(AutoridadeNFeFake::ValidarEsquema(xml.toStdString(), "procNFe_v4.00.xsd"), "");
    EXPECT_EQ(AutoridadeNFeFake::VerificarAssinatura(xml.toStdString()), "");
    const auto recebidos = sefaz.Recebidos(chave.toStdString());
    ASSERT_EQ(recebidos.size(), 1u) << "sent once";
    EXPECT_EQ(recebidos[0].autorizador, "sp");
    EXPECT_EQ(recebidos[0].nfe, invoicing::teste::ElementoNFe(xml.toStdString()));
    EXPECT_TRUE(xml.contains("<tpAmb>2</tpAmb>")) << "homologation";

    // The list shows the note authorised (the colour of an authorised note) and offers what an
    // authorised note has, no longer its sending.
    focar();
    if (HasFatalFailure())
        return;
    const QModelIndex linha = notas->gridDados->Visao()->currentIndex();
    EXPECT_EQ(notas->gridDados->Modelo()->data(linha, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::darkGreen));
    EXPECT_FALSE(notas->btnNFEletronicaEnviar->isEnabled());
    for (QAction* a :
         {notas->nf_Cancelar, notas->btnNFEletronicaConsultar, notas->btnNFEletronicaVisualizar,
          notas->btnNFEletronicaImprimir, notas->btnNFEletronicaPDF, notas->btnNFEletronicaEmail,
          notas->btnNFEletronicaSalvar, notas->btnNFEletronicaCartaCorrecao,
          notas->btnCopiarChaveAcesso})
        EXPECT_TRUE(a->isEnabled()) << qPrintable(a->text());
    EXPECT_FALSE(notas->cad_Excluir->isEnabled()) << "an authorised note is not deleted";
    janelas_->Dialogos.clear();

    // The DANFE: previewed in portrait and the preview closed; then printed, the printer's
    // dialog cancelled. Neither says anything.
    notas->btnNFEletronicaVisualizar->trigger();
    QApplication::processEvents();
    auto* formato = qobject_cast<invoicing::TfrmNFeTipoImpressaoDFe*>(notas->CadastroExibido());
    ASSERT_NE(formato, nullptr) << qPrintable(Mensagens());
    formato->rbRetrato->setChecked(true);
    int paginas = -1;
    QString tituloPrevia;
    NaJanelaModal<QDialog>([&](QDialog& previa) {
        tituloPrevia = previa.windowTitle();
        if (auto* p = previa.findChild<platform::report::ReportPreview*>())
            paginas = p->PageCount();
        previa.reject();
    });
    QTest::keyClick(formato, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(tituloPrevia, "DANFe") << qPrintable(Mensagens());
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(notas->CadastroExibido(), nullptr) << "the format tab closes";
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());

    focar();
    if (HasFatalFailure())
        return;
    notas->btnNFEletronicaImprimir->trigger();
    QApplication::processEvents();
    formato = qobject_cast<invoicing::TfrmNFeTipoImpressaoDFe*>(notas->CadastroExibido());
    ASSERT_NE(formato, nullptr) << qPrintable(Mensagens());
    bool dialogoImpressora = false;
    NaJanelaModal<QPrintDialog>([&](QPrintDialog& d) {
        dialogoImpressora = true;
        d.reject();
    });
    QTest::keyClick(formato, Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_TRUE(dialogoImpressora);
    EXPECT_EQ(notas->CadastroExibido(), nullptr);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << qPrintable(Mensagens());
    EXPECT_EQ(campo("NFS_SITUACAO").toString().trimmed(), "E") << "printing changes nothing";
    dfe::TSaidaRelatorios::Instalar(nullptr);
}

}  // namespace backoffice::teste
