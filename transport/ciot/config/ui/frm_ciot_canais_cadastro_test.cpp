// The CIOT channel dialog offscreen over the real storage: the editors per row and channel,
// new rows, the certificate choice through the NF-e picker, the save and its messages.
#include "transport/ciot/config/ui/frm_ciot_canais_cadastro.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include <QTemporaryDir>
#include "dfe/security/core/testing/certificados_teste.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "testsupport/qt/ambiente_qt.h"
#include "transport/ciot/config/store/repositorio_canal_ciot.h"

namespace transport {
namespace {

// The Qt application of the window tests (offscreen), made before and destroyed after them.
const auto* const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new testsupport::AmbienteQt("transport_tests"));

// Counts the saves that reach the storage.
class GravacaoContada : public IGravacaoCanalCIOT {
public:
    // The repository comes in from outside so that Abrir can hand the same object to the dialog
    // for reading, while writes pass through this counter.
    explicit GravacaoContada(std::shared_ptr<TRepositorioCanalCIOT> r)
        : repositorio(std::move(r)) {}
    // The call is counted before it is delegated, so a save that the repository rejects with an
    // exception still counts. A count of 0 therefore means the dialog never got as far as the
    // storage.
    void Gravar(const QList<TAlteracaoCanalCIOT>& a) override {
        ++chamadas;
        repositorio->Gravar(a);
    }
    std::shared_ptr<TRepositorioCanalCIOT> repositorio;
    int chamadas = 0;
};

// Two certificates with different CNPJs, of which only SERIE-EMPRESA matches the default company
// of Empresa(), so a picker that does not filter would show 2 rows instead of 1. The validity is
// taken from the current time, which keeps both unexpired whenever the tests run.
class Certificados : public dfe::IConsultaCertificadosNFe {
public:
    std::vector<dfe::TCertificadoNFe> Listar() override {
        const QDateTime validade = QDateTime::currentDateTime().addYears(1);
        return {{"SERIE-OUTRA", validade, "Outra SA", "99.888.777/0001-66", "AC", "A1"},
                {"SERIE-EMPRESA", validade, "Transportes SA", "11.222.333/0001-81", "AC", "A1"}};
    }
};

// Each test first inserts its rows through Empresa and Config and only then calls Abrir, because
// the dialog reads the company and the configurations once, at opening. Rows inserted later would
// not be seen by the window.
class CIOTCanaisCadastroTest : public ::testing::Test {
public:
    void SetUp() override {
        // The repositories know the database only by the name kDefinicao, so the name has to be
        // registered before one is used. It points at the same database as conexao, which lets the
        // tests check directly what the dialog stored.
        testsupport::RegistrarDefinicao(kDefinicao, banco.Params());
        conexao = std::make_unique<platform::db::Connection>(banco.Params());
        // The next generated key is 1001, which makes the stored keys predictable in the expected
        // strings and keeps them apart from the keys 10 and 11 that the tests insert by hand.
        conexao->ExecSQL("set generator GEN_TBCIOT_CONFIG to 1000");
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // The displayer is set through a static call and so is shared by all windows. With the
        // test one in place, messages are collected in Dialogos and can be checked there.
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    // The settings centre with the CIOT section registered on these interfaces (the registry
    // outlives it), opened and showing that section.
    static std::unique_ptr<framework::TfrmCentralConfiguracoes> CentralNaSecaoCIOT(
        framework::TRegistroEditoresConfiguracao& registro,
        std::function<TInterfacesCanaisCIOT()> interfaces) {
        // The section has to be registered before the centre is asked to show it. The centre keeps
        // to the registry it is given here, and the interfaces are composed when the section is
        // shown, not at this call.
        RegistrarEditorCanaisCIOT(registro, std::move(interfaces));
        auto central = std::make_unique<framework::TfrmCentralConfiguracoes>(nullptr, &registro);
        central->Configurar({}, [](const QString&) { return true; });
        central->SelecionarSecao(framework::TfrmCentralConfiguracoes::pgCIOT);
        return central;
    }
    // The centre's CIOT dialog, null when it shows none.
    static TfrmCIOTCanaisCadastro* SecaoCIOT(framework::TfrmCentralConfiguracoes& central) {
        // The cast gives null both when the centre holds no editor for the section and when the
        // editor is of another type, so callers assert the pointer before using it.
        return qobject_cast<TfrmCIOTCanaisCadastro*>(central.Editor(framework::TEditor::edCIOT));
    }

    // The company always gets key 1, the one Config writes into ID_EMPRESA. The default CNPJ
    // equals that of SERIE-EMPRESA in Certificados; a test that passes another one changes what
    // the picker can match.
    void Empresa(const char* cnpj = "11.222.333/0001-81") {
        conexao->ExecSQL(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF) values (1, "
            "'Transportes SA', ?)",
            {QString::fromLatin1(cnpj)});
    }
    // Inserts a homologation row (AMBIENTE 'H') of company 1. A null credencial becomes SQL NULL
    // rather than an empty text, a difference that Tabela makes visible. The head office and
    // integrator columns are left empty, so a test that needs them updates the row before Abrir.
    void Config(qint64 id, const char* canal, const char* conta, const char* ativa,
                const char* credencial) {
        conexao->ExecSQL(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, "
            "REF_CREDENCIAL, ATIVA, MATRIZ_UNIDADE, IDENTIFICADOR_INTEGRADOR) values (?, 1, ?, "
            "'H', ?, ?, ?, '', '')",
            {id, canal, conta, credencial ? QVariant(QString::fromLatin1(credencial)) : QVariant(),
             ativa});
    }
    // Joins the table into one text, ordered by key, so that a single comparison covers row count,
    // keys and values. Key 1001, ANTT, account "Conta ANTT", no credential and inactive gives
    // "1001ANTTConta ANTT<null>N". Without the coalesce a null credential would make the whole
    // concatenation null and LIST would skip the row. An empty table gives "". MATRIZ_UNIDADE and
    // IDENTIFICADOR_INTEGRADOR are not part of the text.
    QString Tabela() {
        return conexao
            ->ExecScalar(
                "select list(ID_CONFIG || CANAL || ESCOPO_CONTA || coalesce(REF_CREDENCIAL, "
                "'<null>') || ATIVA, '|') from (select * from TBCIOT_CONFIG order by "
                "ID_CONFIG)")
            .toString();
    }
    // One repository serves both sides: the dialog reads from it directly and writes to it through
    // the counter. A second call would replace the window and start the count again at 0.
    void Abrir() {
        auto repositorio = std::make_shared<TRepositorioCanalCIOT>(kDefinicao);
        gravacao = std::make_shared<GravacaoContada>(repositorio);
        janela = std::make_unique<TfrmCIOTCanaisCadastro>();
        // Replaces the default lookup, so the tests that open the picker do not depend on the
        // certificates installed on the machine.
        janela->ConsultaCertificados = [] { return std::make_unique<Certificados>(); };
        janela->Abrir(repositorio, gravacao);
    }
    // Sends key events instead of calling setText, so the dialog gets the change the way it would
    // from a user and carries it into the memory table.
    static void Digitar(QWidget* w, const QString& texto) {
        w->setFocus();
        // Selecting the old content makes the typed text replace it; otherwise it would be
        // inserted at the cursor.
        if (auto* ed = qobject_cast<QLineEdit*>(w))
            ed->selectAll();
        QTest::keyClicks(w, texto);
    }

    static inline const QString kDefinicao = QStringLiteral("CIOTCanaisJanelaTeste");
    // Members are destroyed in reverse order, so the window goes first, then the storage and the
    // connection, and the database last. Keep banco above everything that uses it.
    testsupport::BancoTeste banco;
    std::unique_ptr<platform::db::Connection> conexao;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::shared_ptr<GravacaoContada> gravacao;
    std::unique_ptr<TfrmCIOTCanaisCadastro> janela;
};

// Follows two new rows from an empty list to the stored table: creation, change of channel, a save
// refused by the rules, the corrected save, and a repeated save that must do nothing.
TEST_F(CIOTCanaisCadastroTest, SemConfiguracaoNovosCanaisSaoANTTInativosComChavesNegativas) {
    Empresa();
    Abrir();
    TfrmCIOTCanaisCadastro& j = *janela;
    EXPECT_EQ(j.windowTitle(), QString::fromUtf8("Configuração de CIOT"));
    EXPECT_EQ(j.lbEmpresa->text(), "Transportes SA (11.222.333/0001-81)");
    EXPECT_TRUE(j.lbEmpresa->font().bold());
    EXPECT_EQ(j.Canais->rowCount(), 0);
    EXPECT_FALSE(j.edCanal->isEnabled());
    j.show();
    // isHidden reports that a widget was itself hidden, whereas isVisible also depends on its
    // parents. With no row there is no channel, so the fields that depend on the channel are
    // hidden.
    EXPECT_TRUE(j.edCertificado->isHidden());
    EXPECT_TRUE(j.edMatriz->isHidden());
    EXPECT_TRUE(j.edIntegrador->isHidden());
    EXPECT_TRUE(j.SelecionarCertificado->isHidden());
    EXPECT_TRUE(j.LimparCertificado->isHidden());
    EXPECT_EQ(j.focusWidget(), j.NovoCanal) << "nothing to edit yet";
    EXPECT_FALSE(j.AlteracoesEmCache());

    // Keyboard: the focused button pressed twice.
    QTest::keyClick(j.NovoCanal, Qt::Key_Space);
    EXPECT_EQ(j.focusWidget(), j.edEscopo);
    // The first press moved the focus to the account field, so it is put back on the button before
    // the second press.
    j.NovoCanal->setFocus();
    QTest::keyClick(j.NovoCanal, Qt::Key_Space);
    ASSERT_EQ(j.Rascunho.RecordCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // Unsaved rows take temporary keys counting down from -1, here -1 and -2. Being negative,
        // they cannot clash with generated keys, and the save replaces them with 1001 and 1002.
        EXPECT_EQ(j.Rascunho.ValueAt(i, j.Rascunho.FieldIndex("ID_CONFIG")).toLongLong(), -1 - i);
        EXPECT_EQ(j.Rascunho.ValueAt(i, j.Rascunho.FieldIndex("CANAL")).toString(), "ANTT");
        // Starting inactive matters for the save: the first row is later stored as inactive with
        // an account but no certificate.
        EXPECT_FALSE(j.Rascunho.ValueAt(i, j.Rascunho.FieldIndex("ATIVA")).toBool());
    }
    EXPECT_TRUE(j.AlteracoesEmCache()) << "a new row is a pending change";
    // The row just added becomes the current one, so the editors checked from here on belong to
    // index 1.
    EXPECT_EQ(j.Canais->currentRow(), 1);
    EXPECT_TRUE(j.edCanal->isEnabled()) << "an unsaved row may change its channel";
    EXPECT_EQ(j.edCanal->currentText(), "ANTT direta");
    EXPECT_EQ(j.lbCertificado->text(), QString::fromUtf8("Número de série do certificado da ETC"));
    EXPECT_TRUE(j.edCertificado->isReadOnly());
    EXPECT_TRUE(j.SelecionarCertificado->isEnabled());
    EXPECT_FALSE(j.LimparCertificado->isEnabled()) << "no certificate yet";
    EXPECT_TRUE(j.edMatriz->isHidden());

    // The second row becomes an active e-Frete account typed freely.
    j.edCanal->setFocus();
    QTest::keyClick(j.edCanal, Qt::Key_Down);
    EXPECT_EQ(j.Rascunho.Value("CANAL").toString(), "EFRETE");
    EXPECT_EQ(j.lbCertificado->text(),
              QString::fromUtf8("Referência da credencial (sem senha ou token)"));
    // For ANTT the field is read only and filled through the picker; for e-Frete it holds a
    // reference typed by hand, so it opens for input and the picker button goes away.
    EXPECT_FALSE(j.edCertificado->isReadOnly());
    EXPECT_TRUE(j.SelecionarCertificado->isHidden());
    EXPECT_FALSE(j.edIntegrador->isHidden());
    EXPECT_FALSE(j.edMatriz->isHidden());
    EXPECT_EQ(j.lbMatriz->text(), "Matriz ou unidade");
    Digitar(j.edEscopo, "Conta eFrete");
    Digitar(j.edCertificado, "login-efrete");
    Digitar(j.edMatriz, "11222333000181");
    Digitar(j.edIntegrador, "INTEGRADOR1");
    j.ckAtiva->setFocus();
    QTest::keyClick(j.ckAtiva, Qt::Key_Space);
    EXPECT_TRUE(j.Rascunho.Value("ATIVA").toBool());
    // Column 1 of the grid is the account. It follows the memory table while editing, before
    // anything is stored.
    EXPECT_EQ(j.Canais->item(1, 1)->text(), "Conta eFrete");

    // Up to the first row: captions and visibility follow at once.
    j.Canais->setFocus();
    // Leaving the row must not lose what was typed in it: the e-Frete values are not entered again
    // and still appear in the stored row 1002.
    QTest::keyClick(j.Canais, Qt::Key_Up);
    EXPECT_EQ(j.Rascunho.RecNo(), 0);
    EXPECT_EQ(j.edEscopo->text(), "");
    EXPECT_TRUE(j.edIntegrador->isHidden());
    EXPECT_EQ(j.lbCertificado->text(), QString::fromUtf8("Número de série do certificado da ETC"));

    // The first row left without an account: the rules name it, nothing is stored.
    try {
        // GravarNaCentral lets the refusal through as an exception, so reaching the next line
        // means the save was wrongly accepted. The messages count rows from 1: "Canal 1." is the
        // row with RecNo 0.
        j.GravarNaCentral(false);
        ADD_FAILURE() << "gravou";
    } catch (const platform::base::ERecusa& e) {
        EXPECT_TRUE(e.Mensagem().startsWith("Canal 1. ")) << e.Mensagem().toStdString();
        EXPECT_FALSE(e.Mensagem().contains("Canal 2.")) << e.Mensagem().toStdString();
    }
    // The rules run over the whole list before the storage is called, so one bad row keeps the
    // valid second row from being stored too.
    EXPECT_EQ(gravacao->chamadas, 0);
    EXPECT_EQ(Tabela(), "");
    // The refused save left the first row current, so typing here completes that row and not the
    // e-Frete one.
    Digitar(j.edEscopo, "Conta ANTT");
    EXPECT_TRUE(j.GravarConfiguracao());
    EXPECT_EQ(gravacao->chamadas, 1);
    EXPECT_EQ(Tabela(), "1001ANTTConta ANTT<null>N|1002EFRETEConta eFretelogin-efreteS");
    // Saved, the dialog shows the stored rows: saving again stores nothing twice.
    EXPECT_FALSE(j.AlteracoesEmCache());
    ASSERT_EQ(j.Rascunho.RecordCount(), 2);
    // After the save the list is read again and comes with active rows first, so 1002 is now at
    // index 0. Tabela orders by key and still shows 1001 first.
    EXPECT_EQ(j.Rascunho.ValueAt(0, j.Rascunho.FieldIndex("ID_CONFIG")).toLongLong(), 1002)
        << "the active one first";
    EXPECT_TRUE(j.GravarConfiguracao());
    // The count stays at 1 because the list is compared with the rows read after the first save,
    // finds no difference and leaves the storage alone.
    EXPECT_EQ(gravacao->chamadas, 1);
    EXPECT_EQ(Tabela(), "1001ANTTConta ANTT<null>N|1002EFRETEConta eFretelogin-efreteS");
}

// Works on two stored active rows: an unchanged save, choosing and removing a certificate, and the
// different certificate rules of ANTT and Pamcard.
TEST_F(CIOTCanaisCadastroTest, ConfiguracaoGravadaCertificadoESemAlteracao) {
    Empresa();
    Config(10, "ANTT", "Conta ANTT", "S", "SERIE-ANTIGA");
    Config(11, "PAMCARD", "Conta Pamcard", "S", "SERIE-PAM");
    Abrir();
    TfrmCIOTCanaisCadastro& j = *janela;
    ASSERT_EQ(j.Canais->rowCount(), 2);
    EXPECT_EQ(j.Canais->item(0, 0)->text(), "ANTT");
    EXPECT_EQ(j.Canais->item(0, 2)->text(), "Sim");
    EXPECT_EQ(j.Canais->item(0, 3)->text(), "SERIE-ANTIGA");
    EXPECT_FALSE(j.edCanal->isEnabled()) << "a stored row keeps its channel";
    EXPECT_TRUE(j.LimparCertificado->isEnabled());
    EXPECT_FALSE(j.AlteracoesEmCache());

    // Nothing changed: no storage call.
    j.GravarNaCentral(false);
    EXPECT_EQ(gravacao->chamadas, 0);

    // The picker lists only the company's certificate and its serial number goes in.
    int listados = -1;
    // Stands in for the modal display, which would block the test. It confirms the picker as
    // opened, with its current row, and returns the dialog's result as a modal run would.
    j.ExibirSeletor = [&](dfe::TfrmNFEletronicaSelecionarCertificado& s) {
        listados = s.Dados.RecordCount();
        s.btConfirma->click();
        return s.result();
    };
    j.SelecionarCertificado->click();
    EXPECT_EQ(listados, 1);
    EXPECT_EQ(j.Rascunho.Value("REF_CREDENCIAL").toString(), "SERIE-EMPRESA");
    EXPECT_EQ(j.edCertificado->text(), "SERIE-EMPRESA");
    EXPECT_TRUE(j.AlteracoesEmCache()) << "the row being edited was modified";

    // The Pamcard row: its captions; removing its certificate is refused by the rules.
    j.Canais->setFocus();
    QTest::keyClick(j.Canais, Qt::Key_Down);
    EXPECT_EQ(j.lbCertificado->text(), "Certificado de homologação Pamcard");
    EXPECT_EQ(j.lbMatriz->text(), "CNPJ da matriz Pamcard");
    EXPECT_FALSE(j.edMatriz->isHidden());
    j.LimparCertificado->click();
    // Removing a certificate leaves null in the table, not an empty text; this is what later
    // reaches the database and appears as <null>.
    EXPECT_TRUE(j.Rascunho.Value("REF_CREDENCIAL").isNull());
    EXPECT_FALSE(j.LimparCertificado->isEnabled());
    try {
        j.GravarNaCentral(false);
        ADD_FAILURE() << "gravou";
    } catch (const platform::base::ERecusa& e) {
        EXPECT_TRUE(e.Mensagem().contains(
            QString::fromUtf8("Canal 2. Selecione o certificado habilitado pela Pamcard.")))
            << e.Mensagem().toStdString();
    }
    // The ANTT row had a valid change to SERIE-EMPRESA, yet the table still has SERIE-ANTIGA: a
    // refusal of row 2 holds back row 1 as well.
    EXPECT_EQ(Tabela(), "10ANTTConta ANTTSERIE-ANTIGAS|11PAMCARDConta PamcardSERIE-PAMS");

    // The Pamcard row inactive, the ANTT certificate removed too: both stored, ANTT null.
    j.ckAtiva->click();
    QTest::keyClick(j.Canais, Qt::Key_Up);
    j.LimparCertificado->click();
    j.GravarNaCentral(false);
    // ANTT may stay active without a certificate, so its row ends in S. The Pamcard row passes
    // only because it was made inactive first, and ends in N.
    EXPECT_EQ(Tabela(), "10ANTTConta ANTT<null>S|11PAMCARDConta Pamcard<null>N");
}

// The CNPJ given here has 13 digits instead of 14. The dialog has nothing valid to filter
// certificates by, so it warns and leaves the row as it was.
TEST_F(CIOTCanaisCadastroTest, CNPJDaEmpresaInvalidoAvisaENaoAbreOSeletor) {
    Empresa("1122233300018");
    Config(10, "ANTT", "Conta ANTT", "S", "SERIE-ANTIGA");
    Abrir();
    bool exibido = false;
    janela->ExibirSeletor = [&](dfe::TfrmNFEletronicaSelecionarCertificado&) {
        exibido = true;
        return 0;
    };
    janela->SelecionarCertificado->click();
    EXPECT_FALSE(exibido);
    // Asserted before the indexing below, since reading the first dialog of an empty list would be
    // invalid.
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, "Certificado do CIOT");
    EXPECT_EQ(exibidor->Dialogos[0].Mensagem,
              QString::fromUtf8("Confira o CNPJ da empresa na Central de Configurações."));
    EXPECT_EQ(janela->Rascunho.Value("REF_CREDENCIAL").toString(), "SERIE-ANTIGA");
}

TEST_F(CIOTCanaisCadastroTest, CabeEm1366x768ComOsBotoesEOPrimeiroCampo) {
    Empresa();
    Config(10, "EFRETE", "Conta eFrete", "S", "login");
    // Config leaves both columns empty, so they are filled here, before Abrir reads the row.
    conexao->ExecSQL(
        "update TBCIOT_CONFIG set MATRIZ_UNIDADE = '11222333000181', IDENTIFICADOR_INTEGRADOR = "
        "'INTEG' where ID_CONFIG = 10");
    Abrir();
    TfrmCIOTCanaisCadastro& j = *janela;
    // The size hint is checked before showing because it is what the layout asks for; the frame
    // height is checked afterwards on the window as laid out.
    EXPECT_LE(j.sizeHint().width(), 1366);
    EXPECT_LE(j.sizeHint().height(), 768);
    j.show();
    // Lets pending show and layout events run, so that the positions measured below are the final
    // ones.
    QApplication::processEvents();
    EXPECT_LE(j.frameGeometry().height(), 768);
    for (QPushButton* b : {j.btConfirma, j.btCancela, j.NovoCanal}) {
        EXPECT_TRUE(b->isVisible());
        // A button's own position is relative to its parent panel, so its corner is mapped to the
        // dialog first. The check fails if a part of the button falls outside the window.
        EXPECT_TRUE(j.rect().contains(QRect(b->mapTo(&j, QPoint(0, 0)), b->size())))
            << b->text().toStdString();
    }
    EXPECT_EQ(j.focusWidget(), j.edEscopo) << "the stored row's channel is read only";
    for (const auto& [w, texto] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {j.NovoCanal, "Novo canal"},
             {j.SelecionarCertificado, "Selecionar certificado"},
             {j.LimparCertificado, "Remover certificado"},
             {j.ckAtiva, "Canal ativo"}}) {
        // QAbstractButton is the common base of the push buttons and the check box, which lets one
        // loop check all four captions.
        auto* b = qobject_cast<QAbstractButton*>(w);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(texto));
    }
    EXPECT_EQ(j.Canais->horizontalHeaderItem(3)->text(),
              QString::fromUtf8("Referência da credencial"));
    EXPECT_EQ(j.edCanal->itemText(0), "ANTT direta");
    EXPECT_EQ(j.edIntegrador->isVisible(), true);
    // Typing the account marks the section changed; the edit is not posted yet.
    QTest::keyClick(j.edEscopo, Qt::Key_End);
    // The End key cleared any selection and put the cursor last, so " 2" is appended and the
    // account becomes "Conta eFrete 2".
    QTest::keyClicks(j.edEscopo, " 2");
    EXPECT_TRUE(j.AlteracoesEmCache());
    // The row is still in edit at this point; the save posts it first, otherwise the typed text
    // would be missing from the stored row.
    j.GravarNaCentral(false);
    EXPECT_EQ(Tabela(), "10EFRETEConta eFrete 2loginS");
}

// Runs the dialog as a section of the settings centre: a save that works, one refused by the
// rules, and the corrected one on the same editor.
TEST_F(CIOTCanaisCadastroTest, SecaoCIOTDaCentralGravaComAsOutrasEMarcaAFalha) {
    Empresa();
    framework::TRegistroEditoresConfiguracao registro;
    auto repositorio = std::make_shared<TRepositorioCanalCIOT>(kDefinicao);
    const auto central = CentralNaSecaoCIOT(registro, [repositorio] {
        return TInterfacesCanaisCIOT{repositorio, repositorio};
    });
    auto* j = SecaoCIOT(*central);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->lbEmpresa->text(), "Transportes SA (11.222.333/0001-81)");
    EXPECT_FALSE(central->EditorAlterado(framework::TEditor::edCIOT));

    // A new inactive Pamcard row is stored by the centre's save.
    j->NovoCanal->click();
    // The channel list runs ANTT, EFRETE, PAMCARD, so two presses of Down from the default ANTT
    // reach Pamcard.
    QTest::keyClick(j->edCanal, Qt::Key_Down);
    QTest::keyClick(j->edCanal, Qt::Key_Down);
    EXPECT_EQ(j->Rascunho.Value("CANAL").toString(), "PAMCARD");
    QTest::keyClicks(j->edEscopo, "Conta Pamcard");
    EXPECT_TRUE(central->EditorAlterado(framework::TEditor::edCIOT));
    central->SalvarTudoClick();
    EXPECT_EQ(Tabela(), "1001PAMCARDConta Pamcard<null>N");
    EXPECT_FALSE(central->ExistemPendencias()) << central->Estado->text().toStdString();

    // Opened afresh, the row activated without a certificate: the centre reports the rule and
    // marks the section for review; nothing is stored, and the edits stay to be corrected.
    central->SelecionarSecao(framework::TfrmCentralConfiguracoes::pgCIOT);
    // The section may have no editor after a successful save, and selecting it again may not
    // create one, so it is shown explicitly in that case.
    if (!central->Editor(framework::TEditor::edCIOT))
        central->ExibirSecaoAtiva();
    // The pointer is fetched again because the editor used before the save may have been replaced.
    j = SecaoCIOT(*central);
    ASSERT_NE(j, nullptr);
    ASSERT_EQ(j->Canais->rowCount(), 1);
    EXPECT_FALSE(j->edCanal->isEnabled());
    QTest::keyClick(j->ckAtiva, Qt::Key_Space);
    EXPECT_TRUE(central->EditorAlterado(framework::TEditor::edCIOT));
    // The centre may report the failure by exception or by dialog. Both texts are gathered into
    // one string, so the check on "Canal 1. " holds whichever way it comes.
    QString erro;
    try {
        central->SalvarTudoClick();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    for (const auto& d : exibidor->Dialogos)
        erro += d.Mensagem;
    EXPECT_TRUE(erro.contains("Canal 1. ")) << erro.toStdString();
    EXPECT_TRUE(central->ConferirGravacao(framework::TEditor::edCIOT));
    EXPECT_EQ(Tabela(), "1001PAMCARDConta Pamcard<null>N");
    // The same pointer means that the editor was not rebuilt, so the check box below still shows
    // the user's edit and not the stored value.
    ASSERT_EQ(central->Editor(framework::TEditor::edCIOT), j);
    EXPECT_TRUE(j->ckAtiva->isChecked());
    EXPECT_TRUE(central->EditorAlterado(framework::TEditor::edCIOT));
    // Corrected (inactive again, under another account name), the section is saved.
    QTest::keyClick(j->ckAtiva, Qt::Key_Space);
    j->edEscopo->selectAll();
    QTest::keyClicks(j->edEscopo, "Conta Pamcard 2");
    central->SalvarTudoClick();
    // The key stays 1001: the corrected row updates the stored one instead of adding another.
    EXPECT_EQ(Tabela(), "1001PAMCARDConta Pamcard 2<null>N")
        << central->Estado->text().toStdString();
    EXPECT_FALSE(central->ExistemPendencias());
}

// The storage refuses, or its commit goes unconfirmed: either marks the section for review
// with its edits kept; only the refusal lets a corrected section be saved again, since after
// an unconfirmed commit the list may have been stored after all.
TEST_F(CIOTCanaisCadastroTest, SecaoCIOTFicaEmConferenciaSoComAGravacaoIndeterminada) {
    Empresa();
    // Fails on each save in one of two ways and writes nothing. EGravacaoCanalCIOTIndeterminada is
    // the unconfirmed commit, which leaves the outcome in doubt; DbError is a plain refusal, after
    // which nothing was stored.
    class GravacaoQueFalha : public IGravacaoCanalCIOT {
    public:
        explicit GravacaoQueFalha(bool indeterminada) : indeterminada_(indeterminada) {}
        void Gravar(const QList<TAlteracaoCanalCIOT>&) override {
            if (indeterminada_)
                throw EGravacaoCanalCIOTIndeterminada(QStringLiteral("Sem confirmação."));
            throw platform::db::DbError(QStringLiteral("Gravação recusada."));
        }

    private:
        bool indeterminada_;
    };
    // Each pass builds its own registry, centre and editor, so the mark left by the refusal cannot
    // affect the unconfirmed case. The database and the displayer are shared by both passes.
    for (const bool indeterminada : {false, true}) {
        SCOPED_TRACE(indeterminada);
        framework::TRegistroEditoresConfiguracao registro;
        auto repositorio = std::make_shared<TRepositorioCanalCIOT>(kDefinicao);
        auto gravacao = std::make_shared<GravacaoQueFalha>(indeterminada);
        // Reading still goes to the real repository, so the section opens normally and only the
        // save fails.
        const auto central = CentralNaSecaoCIOT(registro, [repositorio, gravacao] {
            return TInterfacesCanaisCIOT{repositorio, gravacao};
        });
        auto* j = SecaoCIOT(*central);
        ASSERT_NE(j, nullptr);
        j->NovoCanal->click();
        QTest::keyClicks(j->edEscopo, "Conta ANTT");
        central->SalvarTudoClick();
        EXPECT_TRUE(central->ConferirGravacao(framework::TEditor::edCIOT));
        EXPECT_EQ(central->Estado->text(),
                  QString::fromUtf8("0 seção(ões) gravada(s). Confira CIOT antes de continuar."));
        EXPECT_EQ(central->Editor(framework::TEditor::edCIOT), j);
        EXPECT_EQ(j->edEscopo->text(), "Conta ANTT");
        EXPECT_EQ(Tabela(), "");
        // Corrected and saved again: the refusal is tried (and refused) again, the unconfirmed
        // commit stays held without reaching the storage.
        QTest::keyClicks(j->edEscopo, " 2");
        // Dialogs from the first attempt, and from the previous pass, are dropped so that the
        // search below sees only the second attempt.
        exibidor->Dialogos.clear();
        central->SalvarTudoClick();
        EXPECT_TRUE(central->ConferirGravacao(framework::TEditor::edCIOT));
        bool recusada = false;
        for (const auto& d : exibidor->Dialogos)
            recusada = recusada || d.Mensagem.contains(QString::fromUtf8("Gravação recusada."));
        EXPECT_EQ(recusada, !indeterminada);
    }
}

// The certificates the dialog lists are the workstation's: the A1 folder's files open with the
// password of the company's NF-e configuration.
TEST_F(CIOTCanaisCadastroTest, ListaOsCertificadosA1ComASenhaDaConfiguracaoNFe) {
    // Holds only the temporary config.ini; the certificate itself lies in the folder of the
    // certificate factory.
    QTemporaryDir pasta;
    dfe::testing::FabricaCertificados fabrica;
    // The password given here must equal the one inserted into TB_NFELETRONICA_CFG below, or the
    // generated file could not be opened and listed.
    const dfe::testing::CertificadoGerado a1 = fabrica.Gerar({}, "senha-a1");
    fabrica.GravarNaPasta(a1, QStringLiteral("empresa"), false);
    qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
    // The workstation's file comes back at the end, whatever happened: the folder does not
    // outlive the test.
    struct TRestaurarConfigINI {
        // The current file name is taken when the object is created, so this must come before the
        // switch to the temporary file. The destructor also runs when an ASSERT leaves the test
        // early, and it runs before pasta is deleted because pasta was declared earlier.
        QString anterior = framework::ConfigINI().FileName();
        ~TRestaurarConfigINI() { framework::UsarArquivoConfigINI(anterior); }
    } restaurar;
    framework::UsarArquivoConfigINI(pasta.path() + "/config.ini");
    framework::ConfigINI().WriteString("WEBSERVICE", "PastaCertificados", fabrica.Pasta());
    // The window is given no repository here, so the default lookup has to find the database
    // through the framework's own definition name; kDefinicao would not serve it.
    testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco.Params());
    conexao->ExecSQL(
        "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, CERTIFICADO_SENHA) values (1, "
        "'senha-a1')");
    // The window is made directly because the fixture's Abrir would replace ConsultaCertificados
    // with the fixed list. The default is already set by the constructor, so the form need not be
    // opened and no company row is needed.
    janela = std::make_unique<TfrmCIOTCanaisCadastro>();
    const std::vector<dfe::TCertificadoNFe> lista = janela->ConsultaCertificados()->Listar();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista.front().NumeroSerie, a1.numeroSerie);
    // The CNPJ comes as digits only here, while the fixed list in Certificados has it with
    // punctuation.
    EXPECT_EQ(lista.front().CNPJ, "11222333000181");
    // The variable belongs to the whole process, so it is taken out again for the tests that run
    // after this one.
    qunsetenv("BACKOFFICE_CHAVE_SENHAS");
}

}  // namespace
}  // namespace transport
