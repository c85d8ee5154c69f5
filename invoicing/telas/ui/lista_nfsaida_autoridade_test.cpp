// The outgoing-note list over the program's own emission flow and NF-e sessions, against the
// stateful fake authority (each request checked against its schema and signature) and the SMTP
// test sink: a note sent, e-mailed with its DANFE and cancelled from the window, the
// cancellation event it keeps (its procEventoNFe valid and signed) saved, printed, previewed,
// written as PDF and e-mailed; a 217 query re-sending the note's lot; a note whose answer was
// lost recovered from the archive ("Procurar XML assinado") or linked from an authorised XML
// file ("Carregar XML de Arquivo"), each closed exactly once.
#include "invoicing/telas/ui/frm_nfsaida_manutencao.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "dfe/report/core/dfe_report_fortes.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "framework/testing/servico_teste.h"
#include "invoicing/emission/store/testing/emissao_autoridade_teste.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"
#include "invoicing/notes/testing/nota_editor_teste.h"
#include "invoicing/telas/ui/frm_nfeletronica_abas.h"
#include "invoicing/telas/ui/frm_nfeletronica_email.h"
#include "invoicing/telas/ui/frm_nfeletronica_operacoes.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/net/testing/mime_reader.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/report/testing/test_app.h"
#include "platform/ui/grade_dados.h"

namespace invoicing {
namespace {

using teste::EmissaoAutoridade;

// The print output: what was printed and previewed.
class SaidaGravada : public dfe::TSaidaRelatorios {
public:
    QStringList registros;
    void Imprimir(const std::vector<const platform::report::PreparedReport*>& job,
                  const dfe::TRLReport&, const dfe::TFxDFeReport& config) override {
        registros << QStringLiteral("impressao %1 %2 %3")
                         .arg(job.size())
                         .arg(config.NumCopias())
                         .arg(config.Impressora);
    }
    void Visualizar(const std::vector<const platform::report::PreparedReport*>& job,
                    const QString& titulo, const dfe::TRLPDFFilter*) override {
        registros << QStringLiteral("previa %1 %2").arg(titulo).arg(job.size());
    }
};

// The attachments of a message: file name, its content type and bytes.
QMap<QString, QPair<QString, QByteArray>> Anexos(const QByteArray& mensagem) {
    QMap<QString, QPair<QString, QByteArray>> r;
    for (const auto& p : platform::net::testing::ReadMime(mensagem).parts) {
        const QByteArray disposicao = p.Header("content-disposition");
        if (!disposicao.startsWith("attachment"))
            continue;
        const QByteArray nome = disposicao.mid(disposicao.indexOf("filename=\"") + 10).chopped(1);
        r.insert(QString::fromUtf8(nome),
                 {QString::fromLatin1(p.Header("content-type").split(';').first()), p.body});
    }
    return r;
}

class ListaNFSaidaAutoridade : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        if (!teste::AutoridadeNFeFake::FerramentasDisponiveis())
            GTEST_SKIP() << "needs xmllint and xmlsec1 (apt-get install libxml2-utils xmlsec1)";
        ServicoMensagensTest::SetUp();
        platform::report::testing::EnsureApplication();
        // The configured NF-e module reads the installation's password key.
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        fuso_ = platform::fxutil::TimeZoneConf::Global();
        anterior_ = dfe::TSaidaRelatorios::Instalada();
        dfe::TSaidaRelatorios::Instalar(&saida_);
        platform::net::testing::SmtpSinkOptions o;
        o.mechanisms.clear();
        sink_ = std::make_unique<platform::net::testing::SmtpSink>(o);
        e_ = std::make_unique<EmissaoAutoridade>(testsupport::BancoTeste::Modo::Embarcado,
                                                 QStringLiteral("ListaNFSaidaAutoridade"));
        e_->b.Exec("update TB_NFELETRONICA_CFG set SMTP_SERVIDOR = '127.0.0.1'");
        e_->b.Exec(
            "update TBCLIENTE set CLI_EMAIL = 'maria@cliente.com', CLI_INDIE = '9' where "
            "CLI_IDCLIENTE = 7");
        TfrmNFSaidaManutencao::TServicos s;
        s.CriarSessao = [this] {
            auto sessao = std::make_unique<TSessaoNFeFx>();
            const teste::AcessoAutoridade& a = e_->acesso;
            teste::ConfigurarNFeAutoridade(sessao->FxNFe, a.rotas, a.pfx, a.caServidor, a.pasta);
            platform::net::SmtpSettings smtp;
            smtp.port = sink_->port();
            smtp.attempts = 1;
            sessao->DIZeVavi.setSettings(smtp);
            sessao->DIZeVavi.message().from = {QStringLiteral("loja@loja.com"), QString()};
            return sessao;
        };
        s.DialogoImpressao = [](int& copias, QString& impressora) {
            copias = 1;
            impressora = QStringLiteral("LASER");
            return true;
        };
        s.EscolherPasta = [this](const QString&) { return pasta_.path(); };
        s.SalvarArquivoXML = [this](const QString&, const QString& proposto) {
            return pasta_.filePath(proposto);
        };
        s.AbrirArquivoXML = [this] { return arquivo_; };
        s.ConfirmarSupervisor = [this] { return supervisor_; };
        TfrmNFSaidaManutencao::DefinirServicos(s);
    }
    void TearDown() override {
        if (!e_)
            return;
        TfrmNFSaidaManutencao::DefinirServicos({});
        l_.reset();
        e_.reset();
        dfe::TSaidaRelatorios::Instalar(anterior_);
        platform::fxutil::TimeZoneConf::DefinirGlobal(fuso_);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
        ServicoMensagensTest::TearDown();
    }

    // The list on the scenario's database with the composed flow, note 123 found by its
    // number and focused.
    TfrmNFSaidaManutencao& Abrir() {
        l_ = std::make_unique<TfrmNFSaidaManutencao>(nullptr, e_->b.Definicao());
        l_->setAttribute(Qt::WA_DeleteOnClose, false);
        l_->Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
        l_->resize(1366, 768);
        l_->show();
        l_->DefinirFluxoEmissao(e_->Fluxo());
        l_->edBusca->setText(QStringLiteral("123"));
        l_->AplicarBuscaClick();
        Focar();
        return *l_;
    }
    void Focar() {
        ASSERT_TRUE(l_->Lista.Locate({"NFS_IDNFSAIDA"}, {123}));
        l_->gridDados->Recarregar();
        l_->gridDados->SelecionarPosicoes({l_->Lista.RecNo()});
        l_->AtualizarAcoesNota();
    }
    // The note sent with its answer lost at the authority, which authorised it: pending in the
    // row; the authorised document as the authority gives it to a query of another session
    // (that session also archives it).
    QString EnviarSemResposta() {
        e_->fake.ProximoEnvio(teste::TratamentoEnvio::PerderResposta);
        l_->btnNFEletronicaEnviarClick();
        EXPECT_TRUE(UltimaMensagem().startsWith(
            QString::fromUtf8("Ocorreu o seguinte erro ao tentar enviar a nota fiscal "
                              "eletrônica:")))
            << UltimaMensagem().toStdString();
        EXPECT_EQ(e_->b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), "A");
        EXPECT_EQ(e_->Saldo(31), 10);
        const auto sessao = teste::SessoesAutoridade(e_->acesso)();
        const TConsultaFiscalNFSaida c =
            sessao->Consultar(e_->Dados(), QString::fromUtf8(e_->XMLGravado()));
        EXPECT_EQ(c.Situacao.Status, 100);
        EXPECT_TRUE(c.TemDocumento);
        EXPECT_EQ(e_->b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), "A");
        return c.Documento.Retorno.XML;
    }
    QString UltimaMensagem() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }
    QString UltimoTitulo() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Titulo;
    }

    std::unique_ptr<EmissaoAutoridade> e_;
    std::unique_ptr<TfrmNFSaidaManutencao> l_;
    std::unique_ptr<platform::net::testing::SmtpSink> sink_;
    SaidaGravada saida_;
    dfe::TSaidaRelatorios* anterior_ = nullptr;
    platform::fxutil::TimeZoneConf fuso_;
    QTemporaryDir pasta_;
    QString arquivo_;
    bool supervisor_ = true;
};

TEST_F(ListaNFSaidaAutoridade, SentThenCancelledAndTheCancellationEvent) {
    TfrmNFSaidaManutencao& l = Abrir();
    // The open note's DANFE is filled from the database: a note whose lines cannot be filled
    // (here without the lines' tax snapshot the editor records) shows why, with the wait
    // window closed and nothing previewed.
    l.btnNFEletronicaVisualizarClick();
    auto* formato = qobject_cast<TfrmNFeTipoImpressaoDFe*>(l.CadastroExibido());
    ASSERT_NE(formato, nullptr);
    formato->rbRetrato->setChecked(true);
    formato->btConfirma->click();
    EXPECT_TRUE(UltimaMensagem().startsWith(
        QString::fromUtf8("Ocorreu o seguinte erro durante a geração do espelho da nota:\r\n")))
        << UltimaMensagem().toStdString();
    EXPECT_FALSE(janelas_->EsperaVisivel);
    EXPECT_TRUE(saida_.registros.isEmpty());
    EXPECT_EQ(l.CadastroExibido(), nullptr) << "the format tab closes, also on failure";

    // Sent: authorised, closed once, the result tab lists it.
    ASSERT_TRUE(l.btnNFEletronicaEnviar->isEnabled());
    l.btnNFEletronicaEnviarClick();
    auto* resultado = qobject_cast<TfrmNFEletronicaConfirmacaoEnvio*>(l.CadastroExibido());
    ASSERT_NE(resultado, nullptr) << UltimaMensagem().toStdString();
    EXPECT_TRUE(resultado->memAutorizadas->toPlainText().contains("000000123"))
        << resultado->memAutorizadas->toPlainText().toStdString();
    QTest::keyClick(resultado, Qt::Key_Escape);
    EXPECT_EQ(l.CadastroExibido(), nullptr);
    e_->ConferirFechadaUmaVez();

    // The note's e-mail with its DANFE: the stored XML and the PDF attached, to the client.
    framework::TConfigINIEnvioNFe& ini = framework::ConfigINI().EnvioNFe();
    const bool pdf0 = ini.AnexarPDF(), leitura0 = ini.ConfirmarLeitura();
    Focar();
    l.btnNFEletronicaEmailClick();
    auto* nota = qobject_cast<TfrmNFEletronicaEnviarEmail*>(l.CadastroExibido());
    ASSERT_NE(nota, nullptr);
    nota->chkAnexarPDF->setChecked(true);
    nota->chkConfirmarLeitura->setChecked(false);
    nota->btConfirma->click();
    ini.SetAnexarPDF(pdf0);
    ini.SetConfirmarLeitura(leitura0);
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Enviado com sucesso!"));
    ASSERT_EQ(sink_->sessions().size(), 1);
    EXPECT_EQ(sink_->sessions()[0].recipients, QList<QByteArray>{"maria@cliente.com"});
    {
        const auto anexos = Anexos(sink_->sessions()[0].data);
        const QString chave = e_->Dados().Chave;
        ASSERT_EQ(anexos.keys(), (QStringList{chave + "-nfe.pdf", chave + "-nfe.xml"}))
            << QStringList(anexos.keys()).join(' ').toStdString();
        EXPECT_EQ(anexos[chave + "-nfe.xml"].second, e_->XMLGravado());
        EXPECT_EQ(anexos[chave + "-nfe.pdf"].first, QStringLiteral("application/pdf"));
        QTemporaryDir d;
        QFile f(d.filePath("danfe.pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anexos[chave + "-nfe.pdf"].second);
        f.close();
        EXPECT_TRUE(platform::report::testing::PdfText(f.fileName()).contains("DANFE"));
    }

    // Cancelled from the window: the user's question, the tab, its own question.
    Focar();
    ASSERT_TRUE(l.nf_Cancelar->isEnabled());
    janelas_->ResponderDialogo(framework::mrYes);
    l.nf_CancelarClick();
    auto* cancelamento = qobject_cast<TfrmNFEletronicaCancelamento*>(l.CadastroExibido());
    ASSERT_NE(cancelamento, nullptr) << UltimaMensagem().toStdString();
    EXPECT_EQ(cancelamento->edProtocolo->text(),
              e_->b.Scalar("select NFS_NFE_PROTOCOLO from TBNFSAIDA").toString());
    cancelamento->edJustificativa->setPlainText("erro de digitacao no pedido");
    janelas_->ResponderDialogo(framework::mrYes);
    QTest::keyClick(cancelamento, Qt::Key_F12);
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Cancelamento efetuado com sucesso!"));
    EXPECT_EQ(l.CadastroExibido(), nullptr);
    EXPECT_EQ(e_->b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), "C");
    EXPECT_EQ(e_->fake.Situacao(e_->Chave()), 101);
    EXPECT_EQ(e_->Saldo(31), 10);
    EXPECT_TRUE(e_->fake.Falhas().empty()) << e_->fake.Falhas()[0];

    // The event kept is the authority's procEventoNFe: valid and signed.
    const QByteArray evento =
        e_->b.Scalar("select XML from TB_NFELETRONICA_EVENTO where TIPO = 'CANC'").toByteArray();
    EXPECT_EQ(teste::AutoridadeNFeFake::ValidarEsquema(evento.toStdString(),
                                                       "procEventoCancNFe_v1.00.xsd"),
              "");
    EXPECT_EQ(teste::AutoridadeNFeFake::VerificarAssinatura(evento.toStdString(), "infEvento"), "");

    // The events tab: the cancellation focused.
    Focar();
    ASSERT_TRUE(l.qryEventos.Locate({"TIPO"}, {QStringLiteral("CANC")}));
    EXPECT_EQ(l.XMLEventoSelecionado().toUtf8(), evento);
    l.btnEventoSalvarClick();
    {
        QFile f(pasta_.filePath(e_->Dados().Chave + "-procEventoNFe.xml"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << UltimaMensagem().toStdString();
        EXPECT_EQ(f.readAll(), evento);
    }
    l.btnEventoImprimirClick();
    l.btnEventoVisualizarClick();
    EXPECT_EQ(saida_.registros, (QStringList{"impressao 1 1 LASER", "previa DANFe 1"}))
        << saida_.registros.join(" | ").toStdString();
    l.btnEventoSalvarPDFClick();
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Arquivo PDF salvo no diretório \"%1\"").arg(pasta_.path()));
    const QStringList pdfs = QDir(pasta_.path()).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(platform::report::testing::PdfText(pasta_.filePath(pdfs[0]))
                    .toUpper()
                    .contains(QStringLiteral("CANCELAMENTO")));

    // The event's e-mail: to the client, its PDF and its XML attached.
    l.btnEventoEnviarEmailClick();
    auto* email = qobject_cast<TfrmNFEletronicaEnviarEmail*>(l.CadastroExibido());
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->lbDescTela->text(), QStringLiteral("Enviar evento por e-mail"));
    EXPECT_EQ(email->edDestinatario->text(), "maria@cliente.com");
    EXPECT_FALSE(email->edTransportadora->isVisible());
    email->btConfirma->click();
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("Enviado com sucesso!"));
    EXPECT_EQ(l.CadastroExibido(), nullptr);
    ASSERT_EQ(sink_->sessions().size(), 2);
    EXPECT_EQ(sink_->sessions()[1].recipients, QList<QByteArray>{"maria@cliente.com"});
    EXPECT_EQ(platform::net::testing::DecodeHeader(
                  platform::net::testing::ReadMime(sink_->sessions()[1].data).Header("subject")),
              QStringLiteral("NF-e - Evento"));
    const auto anexos = Anexos(sink_->sessions()[1].data);
    // Named by the event's Id: its type, the note's key and its sequence.
    const QString xmlEvento = "110111" + e_->Dados().Chave + "01-procEventoNFe.xml";
    ASSERT_EQ(anexos.size(), 2) << QStringList(anexos.keys()).join(' ').toStdString();
    ASSERT_TRUE(anexos.contains(xmlEvento)) << QStringList(anexos.keys()).join(' ').toStdString();
    EXPECT_EQ(anexos[xmlEvento].second, evento) << "the stored procEventoNFe as authorised";
    for (const auto& [tipo, bytes] : anexos) {
        if (tipo == QLatin1String("application/pdf")) {
            EXPECT_TRUE(bytes.startsWith("%PDF"));
        }
    }
}

// "Procurar XML assinado": the archive holds the authorised document the row lacks; it is
// stored, the query follows and closes the note once.
TEST_F(ListaNFSaidaAutoridade, ASignedXMLRecoveredFromTheArchive) {
    TfrmNFSaidaManutencao& l = Abrir();
    const QString autorizado = EnviarSemResposta();
    ASSERT_FALSE(e_->Arquivo().isEmpty());
    Focar();
    l.dxBarButton2Click();
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Nota fiscal autorizada para uso"))
        << UltimaMensagem().toStdString();
    e_->ConferirFechadaUmaVez();
    EXPECT_EQ(QString::fromUtf8(e_->XMLGravado()), autorizado);
    // Again: the row has its authorised XML, nothing else is recovered or closed.
    Focar();
    l.dxBarButton2Click();
    e_->ConferirFechadaUmaVez();
}

// "Carregar XML de Arquivo": the supervisor's refusal changes nothing; the authorised file of
// the note is linked and the note closed in the same transaction, the query after it closes
// nothing more.
TEST_F(ListaNFSaidaAutoridade, AnAuthorisedXMLFileLinkedClosesTheNoteOnce) {
    TfrmNFSaidaManutencao& l = Abrir();
    const QString autorizado = EnviarSemResposta();
    arquivo_ = pasta_.filePath(QStringLiteral("autorizado.xml"));
    {
        QFile f(arquivo_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(autorizado.toUtf8());
    }
    Focar();
    supervisor_ = false;
    const int dialogos = janelas_->Dialogos.size();
    l.btnNFeCarregarXMLArquivoClick();
    EXPECT_EQ(janelas_->Dialogos.size(), dialogos);
    EXPECT_EQ(e_->b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), "A");
    supervisor_ = true;
    l.btnNFeCarregarXMLArquivoClick();
    ASSERT_GE(janelas_->Dialogos.size(), dialogos + 2);
    EXPECT_EQ(janelas_->Dialogos[janelas_->Dialogos.size() - 2].Mensagem,
              QString::fromUtf8("Arquivo XML da NF-e carregado com sucesso!"));
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Nota fiscal autorizada para uso"))
        << UltimaMensagem().toStdString();
    e_->ConferirFechadaUmaVez();
    EXPECT_EQ(QString::fromUtf8(e_->XMLGravado()), autorizado);
    EXPECT_EQ(e_->Conta("select count(*) from TBCONTAR"), 2);
}

// The query of a note whose request never reached the authority: 217 with the note's lot
// offers the re-send of the signed XML first sent; No sends nothing, Yes sends the same bytes,
// which are authorised and close the note once.
TEST_F(ListaNFSaidaAutoridade, AQueryOf217ResendsTheSignedXMLOfItsLot) {
    TfrmNFSaidaManutencao& l = Abrir();
    e_->fake.ProximoEnvio(teste::TratamentoEnvio::NaoReceber);
    l.btnNFEletronicaEnviarClick();
    EXPECT_EQ(e_->b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), "A");
    const QByteArray assinado = e_->XMLGravado();
    const QString lote = e_->b.Scalar("select NFS_NFE_LOTE from TBNFSAIDA").toString();
    ASSERT_FALSE(lote.isEmpty());
    Focar();
    janelas_->ResponderDialogo(framework::mrNo);
    l.btnNFEletronicaConsultarClick();
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Reenvio de NF-e"));
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("A SEFAZ não localizou a NF-e 123, série 1 "
                                                  "(217). Deseja reenviar o XML assinado "
                                                  "original do lote %1?")
                                    .arg(lote));
    EXPECT_TRUE(e_->fake.Recebidos(e_->Chave()).empty());
    Focar();
    janelas_->ResponderDialogo(framework::mrYes);
    l.btnNFEletronicaConsultarClick();
    EXPECT_EQ(UltimoTitulo(), QStringLiteral("Nota fiscal autorizada para uso"))
        << UltimaMensagem().toStdString();
    e_->ConferirFechadaUmaVez();
    EXPECT_EQ(teste::ElementoNFe(assinado.toStdString()),
              teste::ElementoNFe(e_->XMLGravado().toStdString()));
}

// The DANFE of an open note, filled from the database: a note of two lines saved through the
// editor's save is previewed in the chosen format, its wait window closed afterwards.
TEST(DANFENotaAberta, AnOpenNoteSavedByTheEditorIsPreviewed) {
    platform::report::testing::EnsureApplication();
    qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
    auto janelas = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(janelas);
    SaidaGravada saida;
    dfe::TSaidaRelatorios* anterior = dfe::TSaidaRelatorios::Instalada();
    dfe::TSaidaRelatorios::Instalar(&saida);
    {
        teste::BancoNotas b(testsupport::BancoTeste::Modo::Embarcado,
                            QStringLiteral("DANFENotaAberta"));
        b.Exec(
            "update TBEMPRESA set EMP_RAZAOSOCIAL = 'LOJA MODELO LTDA', EMP_NOMEFANTASIA = "
            "'MODELO', EMP_INSCESTRG = '111.111.111.119', EMP_FONE = '(11) 3333-4444', "
            "EMP_ENDERECO = 'RUA A', EMP_NUMERO = '10', EMP_BAIRRO = 'CENTRO', EMP_CIDADE = "
            "'São Paulo', EMP_UF = 'SP', EMP_CEP = '01310100', EMP_CNAE = 4711302, "
            "EMP_REGIMETRIBUTARIO = 'N' where EMP_IDEMPRESA = 1");
        b.Exec("update TBCFOP set CFOP_DESCRESUMIDA = 'LIBERADO' where CFOP_IDCFOP = 5102");
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_INDIE, "
            "CLI_INSCESTRG, CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE, "
            "CLI_ENDUF, CLI_ENDCEP, CLI_PRODUTORRURAL, CLI_SITUACAO) values (7, 'COMERCIAL "
            "COMPRADORA LTDA', '44.555.666/0001-81', '1', '222.222.222.222', 'RUA B', '20', "
            "'JARDIM', 'campinas', 'SP', '13010000', 'N', 'L')");
        for (int p : {1, 2})
            b.Exec(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
                "PROD_CODNCM, CCLASSTRIB) values (:P, 'PRODUTO ' || :P, 'UN', '6109.10.00', null)",
                {p});
        b.Exec(
            "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, WS_TIPO_AMBIENTE, "
            "WS_UF_DESTINO, TIMEZONE_MODO) values (1, 'H', 'SP', 0)");
        const QString def = b.Definicao();
        const int numero = teste::GravarNotaCst00PeloEditor(def, 2, QDate::currentDate());
        TfrmNFSaidaManutencao l(nullptr, def);
        l.setAttribute(Qt::WA_DeleteOnClose, false);
        l.Abrir(framework::TPermissoesCadastroSimples::Todas(), true);
        l.resize(1366, 768);
        l.show();
        ASSERT_TRUE(l.Lista.Locate({"NFS_IDNFSAIDA"}, {numero}));
        l.gridDados->Recarregar();
        l.gridDados->SelecionarPosicoes({l.Lista.RecNo()});
        l.AtualizarAcoesNota();
        l.btnNFEletronicaVisualizarClick();
        auto* formato = qobject_cast<TfrmNFeTipoImpressaoDFe*>(l.CadastroExibido());
        ASSERT_NE(formato, nullptr);
        formato->rbPaisagem->setChecked(true);
        formato->btConfirma->click();
        EXPECT_EQ(saida.registros, QStringList{"previa DANFe 1"})
            << (janelas->Dialogos.isEmpty() ? std::string()
                                            : janelas->Dialogos.last().Mensagem.toStdString());
        EXPECT_FALSE(janelas->EsperaVisivel);
        EXPECT_EQ(l.CadastroExibido(), nullptr);
    }
    dfe::TSaidaRelatorios::Instalar(anterior);
    framework::TMensagemControl::DefinirExibidor(nullptr);
    qunsetenv("BACKOFFICE_CHAVE_SENHAS");
}
}  // namespace
}  // namespace invoicing
