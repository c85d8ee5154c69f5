// Declaring from the CIOT operation tab and opening it from a manifest, offscreen at 1366x768
// over the composition root's repositories on a real database, a scripted channel and an
// evidence store in a temporary folder: the user's No, a rejection, an uncertain outcome and a
// confirmation in the embedded tab; and from the MDF-e the rights, the modal tab, a confirmed
// operation, a pending attempt settled or left alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <stdexcept>

#include "framework/forms/ui/campo_senha.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/ui/combo_colunas.h"
#include "testsupport/banco_teste.h"
#include "testsupport/janela_modal.h"
#include "testsupport/qt/ambiente_qt.h"
#include "transport/ciot/envio/core/evidencia_ciot.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"

namespace transport {
namespace {

// The pointer is never read; it exists so that the registration runs during static initialisation,
// before the tests start. GoogleTest takes ownership of the environment, so it must not be deleted
// here.
const auto* const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new testsupport::AmbienteQt("transport_tests"));

using TResposta = std::function<TRetornoCIOT(const TTentativaCIOT&)>;

const QString kAviso = QString::fromUtf8("Apresente o CIOT 123456789012 na fiscalização.");

// A channel that answers from the test's script: no answer makes the transmission fail.
class CanalRoteiro : public ICanalCIOT {
public:
    // One prepared attempt. It holds a reference to the channel and its own copy of the attempt,
    // so the channel must outlive it. The script is looked up when Transmitir runs, not when
    // Preparar does.
    class Transmissao : public ITransmissaoCIOT {
    public:
        Transmissao(CanalRoteiro& c, TTentativaCIOT t) : canal(c), tentativa(std::move(t)) {}
        QString DadosEnviados() const override {
            return QStringLiteral("{\"referencia\":\"%1\"}").arg(tentativa.Referencia);
        }
        // Logs before failing, so a lost connection still shows as a transmission. The empty
        // function is tested first because calling it would throw std::bad_function_call instead
        // of the scripted error.
        TRetornoCIOT Transmitir() override {
            canal.log.append(QStringLiteral("transmitir"));
            if (!canal.resposta)
                throw std::runtime_error("conexão perdida");
            return canal.resposta(tentativa);
        }
        CanalRoteiro& canal;
        TTentativaCIOT tentativa;
    };
    // Sends nothing: the log of a declaration answered with No therefore holds "preparar" without
    // "transmitir".
    std::shared_ptr<ITransmissaoCIOT> Preparar(const TTentativaCIOT& t) override {
        log.append(QStringLiteral("preparar"));
        preparada = t;
        return std::make_shared<Transmissao>(*this, t);
    }
    // Has a script of its own, so a test can lose the answer to the transmission and still have
    // the later query confirm it.
    TRetornoCIOT Consultar(const TTentativaCIOT& t) override {
        log.append(QStringLiteral("consultar"));
        if (!consulta)
            throw std::runtime_error("operadora fora do ar");
        return consulta(t);
    }
    // Calls in the order they arrived. It builds up over a test, so a test that checks one stage
    // clears it first.
    QStringList log;
    TTentativaCIOT preparada;
    TResposta resposta;
    TResposta consulta;
};

// Fits both resposta and consulta, as the two share one signature: the same confirmation can come
// straight from the transmission or later from a query.
TRetornoCIOT Confirma(const TTentativaCIOT& t) {
    TRetornoCIOT r;
    r.Estado = TEstadoRetornoCIOT::rcConfirmado;
    r.CIOT = QStringLiteral("123456789012");
    r.Verificador = QStringLiteral("1234");
    // Echoed from the attempt rather than fixed, so the answer refers to whichever attempt asked
    // for it.
    r.ReferenciaOperacao = t.Referencia;
    r.Protocolo = QStringLiteral("PROT-1");
    r.DataEvento = 46753.5;
    r.Evidencia = QStringLiteral("{\"resposta\":\"ok\"}");
    r.Mensagem = QStringLiteral("Confirmado pela operadora.");
    r.AvisoTransportador = kAviso;
    return r;
}

// Ignores the attempt and leaves CIOT, reference and notice unset; only the state, code, message
// and evidence are filled in.
TRetornoCIOT Rejeita(const TTentativaCIOT&) {
    TRetornoCIOT r;
    r.Estado = TEstadoRetornoCIOT::rcRejeitado;
    r.Codigo = QStringLiteral("204");
    r.Mensagem = QStringLiteral("Recusado pela operadora.");
    r.Evidencia = QStringLiteral("{\"erro\":204}");
    return r;
}

// Takes a comma as the decimal separator, as in "1500,50". The result of Parse is dereferenced
// unchecked, so pass only literals known to parse.
Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromUtf8(texto));
}

// A draft that passes the draft rules, prepared from manifest 1 when asked.
TRascunhoCIOT Completo(int manifesto = 0) {
    // The values are tied to the rows SetUp inserts: configuration 1, the two municipality codes
    // and the plate of the manifests. Change them together.
    TRascunhoCIOT r;
    r.Configuracao = 1;
    r.Modalidade = kModalidadeFracionadaCIOT;
    r.NumeroOrigem = manifesto;
    // Both manifests in SetUp are stored under series 1. With manifesto at 0, number and series
    // are both 0 and the draft has no origin; Completo(2) gives 2 and 1.
    r.SerieOrigem = manifesto > 0 ? 1 : 0;
    r.Eixos = 3;
    r.MunicipioOrigem = 3550308;
    r.MunicipioDestino = 3304557;
    r.DocumentoContratante = QStringLiteral("11444777000161");
    r.DocumentoContratado = QStringLiteral("11222333000181");
    r.RNTRC = QStringLiteral("12345678");
    r.Placa = QStringLiteral("ABC1D23");
    r.NaturezaCarga = QStringLiteral("0001");
    r.NCM = QStringLiteral("10063021");
    r.MeioPagamento = QStringLiteral("CONTA CORRENTE");
    r.DocumentoFavorecido = QStringLiteral("11222333000181");
    r.CEPOrigem = QStringLiteral("01310100");
    r.CEPDestino = QStringLiteral("20040002");
    r.Peso = Valor("12345,6789");
    r.Distancia = Valor("430");
    r.Frete = Valor("1500,50");
    // Equal to the freight, so a single payment covers the whole amount.
    r.ValorPagamento = Valor("1500,50");
    r.Inicio = 46753.5;
    // Later than Inicio: 46754.75 - 46753.5 = 1.25.
    r.Fim = 46754.75;
    r.Motoristas = {{QStringLiteral("52998224725"), QStringLiteral("Ana Motorista"),
                     QStringLiteral("12345678900")}};
    r.Documentos = {{QStringLiteral("NFE"),
                     QStringLiteral("35270111222333000181550010000001231123456789"),
                     {},
                     {}}};
    return r;
}

// Each test gets a new fixture with its own database handle, temporary folder, channel script and
// list of shown dialogs. SetUp logs in the user with both rights; tests switch users with Entrar.
class CIOTDeclaracaoTest : public ::testing::Test {
public:
    void SetUp() override {
        // The registered definition and the connection below use the same parameters, so what the
        // screen's repositories write can be checked through conexao.
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco.Params());
        conexao = std::make_unique<platform::db::Connection>(banco.Params());
        // Installed before any screen opens: dialogs are recorded here instead of waiting for a
        // user, and the fixture keeps a reference to read them back.
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // The company may already be in the database, so it is inserted only when absent; a second
        // insert with the same id is avoided.
        if (Contar("select count(*) from TBEMPRESA where EMP_IDEMPRESA = 1") == 0) {
            conexao->ExecSQL(
                "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF) values (1, "
                "'Transportes SA', '11222333000181')");
        }
        // Emptied first, so that the two cities used by Completo are the only ones and cannot
        // clash with existing rows.
        conexao->ExecSQL("delete from TBCIDADE");
        conexao->ExecSQL(
            "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (3550308, 'SAO "
            "PAULO', 'SP')");
        conexao->ExecSQL(
            "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (3304557, 'RIO DE "
            "JANEIRO', 'RJ')");
        // Channel ANTT and environment H are what the question in kPerguntaEnvio and the history
        // summary show as ANTT in homologação.
        conexao->ExecSQL(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, "
            "REF_CREDENCIAL, ATIVA) values (1, 1, 'ANTT', 'H', 'Conta 1', 'SERIE1', 'S')");
        // Both start as open road manifests. Number 1 serves the draft and rights cases; number 2
        // is turned into another modality by one test and carries the pending attempt in another.
        for (int numero : {1, 2}) {
            conexao->ExecSQL(
                "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, "
                "ID_MODALIDADE, VEICULO_PLACA) values (?, 1, '2027-01-01 08:00', 'A', 0, "
                "'ABC1D23')",
                {numero});
        }
        TAcessoCanalCIOT acesso;
        // Composes the real dependencies first; the channel and evidence store assigned below then
        // replace two of them. Keep this order, or the replacements may not be the ones in force.
        ComporCIOT(dependencias, &acesso);
        dependencias.Canal = canal;
        dependencias.Evidencia = std::make_shared<TEvidenciaCIOTWindows>(
            pasta.path() + "/evidencias", pasta.path() + "/chave");
        // The arguments are insert, then edit. The four users cover the four combinations, so a
        // refusal can be traced to the one right that is missing.
        usuarios.completo = Usuario("CIOT", "S", "S");
        usuarios.inclui = Usuario("INCLUI", "S", "N");
        usuarios.altera = Usuario("ALTERA", "N", "S");
        usuarios.nenhum = Usuario("NENHUM", "N", "N");
        Entrar(usuarios.completo);
    }
    // The window goes first, while the session and the message display it may use still exist.
    // Resetting it also deletes the form, which is its child.
    void TearDown() override {
        tela.reset();
        framework::EncerrarUsuarioSessao();
        framework::TMensagemControl::DefinirExibidor(nullptr);
    }
    // Creates an active user with an id from the generator and returns that id. With neither
    // right, no rights row is written at all, so NENHUM tests a missing row rather than a row full
    // of N.
    int Usuario(const char* apelido, const char* inserir, const char* alterar) {
        const int codigo =
            conexao->ExecScalar("select next value for GEN_TBUSUARIO_ID from RDB$DATABASE").toInt();
        conexao->ExecSQL(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO, "
            "USU_SENHA) values (?, ?, ?, 'U', 'S', 'x')",
            {codigo, QString::fromLatin1(apelido), QString::fromLatin1(apelido)});
        // Wrapped in QByteArray so that == compares the text; on two const char* it would compare
        // addresses.
        if (QByteArray(inserir) == "S" || QByteArray(alterar) == "S") {
            conexao->ExecSQL("execute procedure SP_TBUSUARIODIREITO_INSERIR(?, ?, ?, ?, ?, ?, ?)",
                             {codigo, QStringLiteral("btnMDFe"), QStringLiteral("S"),
                              QString::fromLatin1(inserir), QString::fromLatin1(alterar),
                              QStringLiteral("N"), QStringLiteral("N")});
        }
        return codigo;
    }
    // Ends any current session first, so it can be called in the middle of a test to change user.
    // The layout path is set between creating and starting the session, which keeps layout files
    // in the temporary folder.
    void Entrar(int codigo) {
        framework::EncerrarUsuarioSessao();
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(codigo);
    }
    qint64 Contar(const char* sql) { return conexao->ExecScalar(sql).toLongLong(); }
    // Trimmed so that padding from a fixed-width column would not break the comparisons.
    QString Situacao(qint64 id) {
        return conexao
            ->ExecScalar("select SITUACAO from TBCIOT_OPERACAO where ID_OPERACAO = ?", {id})
            .toString()
            .trimmed();
    }
    // The tab embedded, as in the list, in a 1366x768 window.
    TfrmCIOTCadastro& Abrir(const TRascunhoCIOT& r) {
        // Replaces any earlier window, which deletes its form too: a reference returned by a
        // previous call is then dangling.
        tela = std::make_unique<QWidget>();
        tela->resize(1366, 768);
        auto* l = new QVBoxLayout(tela.get());
        l->setContentsMargins(0, 0, 0, 0);
        janela = new TfrmCIOTCadastro(tela.get());
        l->addWidget(janela);
        janela->AbrirOperacao(r, dependencias, usuarios.completo, true, true);
        tela->show();
        // Offscreen there is no window manager to activate the window, and setFocus takes full
        // effect only in an active one. The events processed next let the show and layout settle.
        QApplication::setActiveWindow(tela.get());
        QApplication::processEvents();
        return *janela;
    }
    // The payment of the declaration page typed as a user would, and the check box ticked.
    static void Pagamento(TfrmCIOTCadastro& j) {
        // The page has to be the current one before typing, since an editor on a hidden page
        // cannot take the focus.
        j.pgCIOT->setCurrentWidget(j.tbsDeclaracao);
        QApplication::processEvents();
        for (auto [editor, texto] :
             {std::pair<QLineEdit*, const char*>{j.edReferencia, "123456789012"},
              {j.edBanco, "001"},
              {j.edAgencia, "1234"},
              {j.edConta, "998877"}}) {
            editor->setFocus();
            // Selects what is there so the typed text replaces it instead of being added to it.
            // Key events also pass through the editor's validator, which setText would skip.
            editor->selectAll();
            QTest::keyClicks(editor, QString::fromLatin1(texto));
        }
        j.ckConferiPagamento->setChecked(true);
    }
    // One "title: text" entry per dialog, in the order shown. A structured dialog gives its
    // description, a plain one its message.
    QStringList Mensagens() const {
        QStringList t;
        for (const auto& d : exibidor->Dialogos)
            t.append(d.Titulo + ": " + (d.Estruturada ? d.Estruturada->Descricao : d.Mensagem));
        return t;
    }
    // The database error's text of AbrirDoMDFe, or "" when it returned.
    QString Recusa(int numero, std::int64_t* id = nullptr) {
        // Only DbError counts as a refusal; any other exception escapes and fails the test. On a
        // refusal *id is left untouched, so the caller's initial value stays.
        try {
            const std::int64_t r = TfrmCIOTCadastro::AbrirDoMDFe(nullptr, numero, 1, dependencias);
            if (id)
                *id = r;
        } catch (const platform::db::DbError& e) {
            return e.Mensagem();
        }
        return QString();
    }
    std::int64_t DoMDFe(int numero) {
        // Starts at -1 to keep a refusal apart from 0, which AbrirDoMDFe returns when there is
        // nothing to link.
        std::int64_t id = -1;
        const QString erro = Recusa(numero, &id);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so compiles only
        // in void functions.
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        return id;
    }

    // Members are destroyed in reverse order, so the connection closes before the database object
    // it came from, and the window goes before the dependencies.
    testsupport::BancoTeste banco;
    std::unique_ptr<platform::db::Connection> conexao;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    QTemporaryDir pasta;
    // Shared with dependencias, but kept under its concrete type so that tests can set the script
    // and read the log.
    std::shared_ptr<CanalRoteiro> canal = std::make_shared<CanalRoteiro>();
    TDependenciasCIOT dependencias;
    struct {
        int completo = 0, inclui = 0, altera = 0, nenhum = 0;
    } usuarios;
    std::unique_ptr<QWidget> tela;
    // Not owned: tela deletes it, and after tela.reset() the pointer must not be used.
    TfrmCIOTCadastro* janela = nullptr;
};

const QString kPerguntaEnvio =
    QString::fromUtf8("Confirmação: Confirma o envio desta operação para a ANTT em homologação?");

TEST_F(CIOTDeclaracaoTest, NaoRecusaEIncertoNaAbaEmbutida) {
    TfrmCIOTCadastro& j = Abrir(Completo());
    ASSERT_TRUE(j.pgCIOT->isTabVisible(j.pgCIOT->indexOf(j.tbsDeclaracao)));
    Pagamento(j);

    // No: the draft is stored (the flow saves before asking); only the message line says so.
    j.btDeclararANTT->click();
    EXPECT_EQ(Mensagens(), QStringList({kPerguntaEnvio}));
    // No answer was queued, so the dialog fell back to its default button, and the checks below
    // show that this meant No.
    EXPECT_EQ(exibidor->Dialogos[0].BotaoDefault, 256);
    const qint64 id = j.Operacao();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Situacao(id), "RASCUNHO");
    EXPECT_EQ(j.lblMensagem->text(), QString::fromUtf8("Rascunho salvo. Envio não confirmado."));
    // The transmission is prepared before the question is asked, and sent only after a Yes.
    EXPECT_EQ(canal->log, QStringList({"preparar"}));
    EXPECT_EQ(Contar("select count(*) from TBCIOT_OPERACAO"), 1);

    // A rejection at the stored revision: the buttons stay for another try.
    exibidor->Dialogos.clear();
    canal->resposta = Rejeita;
    exibidor->ResponderDialogo(framework::mrYes);
    j.btDeclararANTT->click();
    EXPECT_EQ(Mensagens(), QStringList({kPerguntaEnvio, "CIOT: Recusado pela operadora."}));
    EXPECT_EQ(j.lblMensagem->text(), "Recusado pela operadora.");
    // The new try reuses the stored draft: same id and still one row, not a second operation.
    EXPECT_EQ(j.Operacao(), id);
    EXPECT_EQ(Contar("select count(*) from TBCIOT_OPERACAO"), 1);
    EXPECT_TRUE(j.btDeclararANTT->isEnabled());
    EXPECT_TRUE(j.btConfirma->isEnabled());
    EXPECT_EQ(j.OperacaoConfirmada(), 0);

    // No answer: uncertain, nothing can be sent again from here.
    exibidor->Dialogos.clear();
    // Empties the std::function, so Transmitir throws as if the connection had dropped.
    canal->resposta = nullptr;
    exibidor->ResponderDialogo(framework::mrYes);
    j.btDeclararANTT->click();
    // ASSERT, because the next line reads the second dialog and would run past the end if there
    // were only one.
    ASSERT_EQ(exibidor->Dialogos.size(), 2) << Mensagens().join('\n').toStdString();
    EXPECT_EQ(exibidor->Dialogos[1].Titulo, "CIOT");
    EXPECT_FALSE(j.lblMensagem->text().isEmpty());
    EXPECT_FALSE(j.btDeclararANTT->isEnabled());
    EXPECT_FALSE(j.btDeclararPamcard->isEnabled());
    EXPECT_FALSE(j.btConfirma->isEnabled());
    // The reservation outlives the lost answer. It marks an attempt whose outcome is unknown,
    // which DoMDFeTentativaPendente later settles by a query.
    EXPECT_EQ(Contar("select count(*) from TBCIOT_RESERVA"), 1);
    EXPECT_EQ(j.OperacaoConfirmada(), 0);
}

TEST_F(CIOTDeclaracaoTest, ConfirmadaNaAbaEmbutidaMostraOAvisoEOHistorico) {
    TfrmCIOTCadastro& j = Abrir(Completo());
    Pagamento(j);
    canal->resposta = Confirma;
    exibidor->ResponderDialogo(framework::mrYes);
    j.btDeclararANTT->click();
    // The transportador notice takes the place of the "CIOT" dialog that a rejection shows; the
    // operator's own message does not appear as a dialog.
    EXPECT_EQ(Mensagens(), QStringList({kPerguntaEnvio, "Aviso ao transportador: " + kAviso}));
    const qint64 id = j.Operacao();
    ASSERT_GT(id, 0);
    EXPECT_EQ(j.OperacaoConfirmada(), id);
    EXPECT_EQ(Situacao(id), "CONFIRMADO");
    EXPECT_TRUE(j.SomenteLeitura());
    EXPECT_FALSE(j.btConfirma->isEnabled());
    EXPECT_FALSE(j.pgCIOT->isTabVisible(j.pgCIOT->indexOf(j.tbsDeclaracao)));
    // The sensitive payment editors are emptied once the declaration is confirmed.
    for (QLineEdit* e : {static_cast<QLineEdit*>(j.edChavePix), j.edBanco, j.edAgencia,
                         static_cast<QLineEdit*>(j.edConta), static_cast<QLineEdit*>(j.edPamConta),
                         j.edIdentificadorPix, j.edCodigoPagamento})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_FALSE(j.lblMensagem->text().isEmpty());
    EXPECT_EQ(j.pgCIOT->currentWidget(), j.tbsHistorico);
    EXPECT_EQ(j.lbResumoHistorico->text(),
              QString::fromUtf8("CIOT 123456789012    Dígito verificador 1234   |   CONFIRMADO   "
                                "|   ANTT / Homologação"));
    EXPECT_TRUE(j.btImprimirAviso->isEnabled());
}

TEST_F(CIOTDeclaracaoTest, DoMDFeDireitos) {
    Entrar(usuarios.nenhum);
    EXPECT_EQ(Recusa(1),
              QString::fromUtf8("Sem permissão para preparar uma operação de transporte."));
    framework::EncerrarUsuarioSessao();
    // With no session at all the refusal is the same as for a user without rights.
    EXPECT_EQ(Recusa(1),
              QString::fromUtf8("Sem permissão para preparar uma operação de transporte."));
    // A new draft needs the insert right.
    Entrar(usuarios.altera);
    // The edit right alone passes the first check, but manifest 1 has no stored operation yet, so
    // a new draft would be needed and that is refused.
    EXPECT_EQ(Recusa(1),
              QString::fromUtf8("Seu perfil não permite gravar esta operação de transporte."));
    // Not an open road manifest: the repository's own refusal.
    conexao->ExecSQL("update TBMDFE set ID_MODALIDADE = 1 where ID_MDFE = 2");
    Entrar(usuarios.completo);
    // The user holds both rights here, so the refusal can only come from the manifest.
    EXPECT_EQ(Recusa(2), QString::fromUtf8(
                             "Salve um MDF-e rodoviário em aberto antes de preparar a operação."));
    // All four refusals reach the caller as exceptions, before any dialog is shown.
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());
}

TEST_F(CIOTDeclaracaoTest, DoMDFeRascunhoGravadoSoNaoVinculaEConfirmadoDevolveOId) {
    // A new draft from the manifest, shown as a modal dialog and saved: nothing to link.
    bool modal = false;
    // Set up before the call, because the modal dialog blocks DoMDFe until it closes; the lambda
    // runs while it is open.
    testsupport::QuandoModal<TfrmCIOTCadastro>([&](TfrmCIOTCadastro& j) {
        modal = j.isModal();
        EXPECT_EQ(j.OrigemDosDados->text().isEmpty(), false);
        EXPECT_EQ(j.edPlaca->text(), "ABC1D23");
        // Replaces the draft prefilled from the manifest with one that passes the draft rules and
        // still points to manifest 1, so that F12 can save it.
        j.Abrir(Completo(1));
        QTest::keyClick(&j, Qt::Key_F12);
    });
    EXPECT_EQ(DoMDFe(1), 0);
    // Also proves that the lambda ran: had no dialog opened, the flag would still be false.
    EXPECT_TRUE(modal);
    EXPECT_EQ(Contar("select count(*) from TBCIOT_OPERACAO where MDFE_ORIGEM = 1"), 1);
    // Safe to read as a single value because the count above showed the one row.
    const qint64 id = Contar("select ID_OPERACAO from TBCIOT_OPERACAO");
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << Mensagens().join('\n').toStdString();

    // Cancelled: 0 as well.
    testsupport::QuandoModal<TfrmCIOTCadastro>([](TfrmCIOTCadastro& j) { j.btCancela->click(); });
    EXPECT_EQ(DoMDFe(1), 0);

    // The stored draft reopened and declared inside the dialog: it closes and the id returns.
    canal->resposta = Confirma;
    testsupport::QuandoModal<TfrmCIOTCadastro>([&](TfrmCIOTCadastro& j) {
        // Manifest 1 now has a stored draft, so the dialog opens that one instead of preparing
        // another.
        EXPECT_EQ(j.Operacao(), id);
        Pagamento(j);
        exibidor->ResponderDialogo(framework::mrYes);
        j.btDeclararANTT->click();
        // Left open by a fault: close it so that the test goes on.
        if (j.isVisible())
            j.reject();
    });
    // Inside the dialog a confirmation closes it and hands back the id, where the embedded tab
    // stays open and turns to the history.
    EXPECT_EQ(DoMDFe(1), id);
    EXPECT_EQ(Situacao(id), "CONFIRMADO");
    EXPECT_EQ(Mensagens(), QStringList({kPerguntaEnvio, "Aviso ao transportador: " + kAviso}));

    // Confirmed: its id at once, no dialog; only for the edit right.
    exibidor->Dialogos.clear();
    EXPECT_EQ(DoMDFe(1), id);
    Entrar(usuarios.inclui);
    // INCLUI could create a draft, but linking an operation that is already confirmed takes the
    // edit right.
    EXPECT_EQ(Recusa(1),
              QString::fromUtf8("Sem permissão para vincular a operação de transporte."));
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());
}

TEST_F(CIOTDeclaracaoTest, DoMDFeTentativaPendente) {
    // An attempt left without an answer, from the embedded tab.
    TfrmCIOTCadastro& j = Abrir(Completo(2));
    Pagamento(j);
    exibidor->ResponderDialogo(framework::mrYes);
    j.btDeclararANTT->click();
    const qint64 id = j.Operacao();
    ASSERT_GT(id, 0);
    ASSERT_EQ(Contar("select count(*) from TBCIOT_RESERVA"), 1);
    // Deletes the form, so j is dangling from here on; the id was copied beforehand.
    tela.reset();
    exibidor->Dialogos.clear();
    canal->log.clear();

    Entrar(usuarios.inclui);
    // Querying a pending attempt changes the operation, so the insert right is not enough.
    EXPECT_EQ(Recusa(2), QString::fromUtf8(
                             "Sem permissão para consultar o retorno da operação de transporte."));
    Entrar(usuarios.completo);
    // No (the default): 0, nothing opened, nothing asked of the operator.
    EXPECT_EQ(DoMDFe(2), 0);
    EXPECT_EQ(Mensagens(),
              QStringList({QString::fromUtf8("Confirmação: Há uma tentativa pendente para este "
                                             "MDF-e. Consultar o retorno agora?")}));
    EXPECT_EQ(exibidor->Dialogos[0].BotaoDefault, 256);
    EXPECT_TRUE(canal->log.isEmpty());

    // Yes with the operator unreachable: the outcome's message, 0, still pending.
    exibidor->Dialogos.clear();
    exibidor->ResponderDialogo(framework::mrYes);
    EXPECT_EQ(DoMDFe(2), 0);
    ASSERT_EQ(exibidor->Dialogos.size(), 2);
    EXPECT_EQ(exibidor->Dialogos[1].Titulo, "CIOT");
    // The query was made and failed; nothing was prepared or transmitted again.
    EXPECT_EQ(canal->log, QStringList({"consultar"}));
    EXPECT_EQ(Contar("select count(*) from TBCIOT_RESERVA"), 1);

    // Yes with the operator's confirmation: the notice and the id.
    exibidor->Dialogos.clear();
    canal->consulta = Confirma;
    exibidor->ResponderDialogo(framework::mrYes);
    // The id belongs to the operation first sent from the embedded tab: the query settles that
    // attempt rather than creating another.
    EXPECT_EQ(DoMDFe(2), id);
    EXPECT_EQ(Situacao(id), "CONFIRMADO");
    ASSERT_EQ(exibidor->Dialogos.size(), 2);
    EXPECT_EQ(Mensagens()[1], "Aviso ao transportador: " + kAviso);
    // Once the outcome is known the reservation is gone, unlike after the failed query above,
    // where it stayed at 1.
    EXPECT_EQ(Contar("select count(*) from TBCIOT_RESERVA"), 0);
}

}  // namespace
}  // namespace transport
