/*
 * Drives the settings centre through its public methods and controls, with small test editors
 * registered in place of real ones. The fixture fills two tables, registers a factory per tested
 * section and opens the centre with a permission test the cases can steer. The editors report into
 * one TEstadoTeste kept by the fixture, because the centre destroys and recreates editors and what
 * they did must outlive them. Answers to questions are queued before the action that asks, and the
 * dialogs shown are read back from janelas_ afterwards. Stored data is checked through separate
 * connections.
 */
#include "framework/settings/ui/frm_central_configuracoes.h"

#include "framework/forms/ui/campo_senha.h"
#include "framework/settings/core/assinatura_editor.h"
#include "framework/settings/core/gravacao_configuracao.h"
#include "framework/settings/ui/editor_configuracao.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace framework {
namespace {

using platform::db::Connection;

// What the test editors did, read by the tests.
struct TEstadoTeste {
    QStringList gravacoes;      // titles, in the order they were saved
    QStringList falhar;         // titles whose save raises
    QList<bool> validacoesNFe;  // ValidarEmissao of each NF-e save
    // Counts the calls of OcultarEnvioEmail, so a test can see that the centre asked for it
    // exactly once for a created editor.
    int ocultacoesEmail = 0;
    bool falharCIOT = false;
    bool duvidaCIOT = true;  // a failed CIOT save leaves the stored data in doubt
    int chamadasCIOT = 0;
    // The values follow the order of TEditorNFeTeste's kCampos: position 0 is AMBIENTE, 2 is
    // SMTP_SERVIDOR and 6 is SMTP_SENHA_SEGURA. The tests read it by these positions.
    QVariantList registroNFe;  // the stored NF-e configuration
};

// Body panel of the test editors: one line editor per field.
QWidget* NovoCorpo(QWidget* dono, const QStringList& campos, QSize medida) {
    auto* corpo = new QWidget(dono);
    corpo->setObjectName(QStringLiteral("pnCorpo"));
    auto* l = new QFormLayout(corpo);
    for (const QString& c : campos) {
        auto* e = new QLineEdit(corpo);
        // The field name doubles as the object name, which is how the editors and the tests find a
        // control again with findChild.
        e->setObjectName(c);
        l->addRow(c, e);
    }
    // This size is what the centre must remember and report through MedidaEditor, even after the
    // body has been moved into a scroll area and stretched.
    corpo->resize(medida);
    return corpo;
}

// A signature editor over one row of TB_CONTADOR (NOME, CRC, EMAIL), saved as its confirm
// button would: it refuses with its own message when the CRC is empty.
class TEditorCadastroTeste : public QDialog, public IEditorConfiguracao {
public:
    // The title is more than a caption: it is the key looked up in falhar and the entry added to
    // gravacoes. The connection and the state are kept by reference, so both must outlive the
    // editor.
    TEditorCadastroTeste(QWidget* dono, Connection& conexao, int id, QString titulo,
                         TEstadoTeste& estado)
        : QDialog(dono), conexao_(conexao), id_(id), titulo_(std::move(titulo)), estado_(estado) {
        pnCorpo = NovoCorpo(this, kCampos, QSize(500, 400));
        for (const QString& c : kCampos) {
            // textEdited is sent for typing but not for setText, so loading the fields in
            // PrepararNaCentral does not write back into dados_. A test therefore has to send key
            // events; setText alone would leave the section unchanged.
            connect(Campo(c), &QLineEdit::textEdited, this,
                    [this, c](const QString& t) { dados_.SetValue(c, t); });
        }
    }
    QLineEdit* Campo(const QString& nome) const { return pnCorpo->findChild<QLineEdit*>(nome); }

    // Copies the row into a table in memory, so typing changes nothing in the database until the
    // save. It is also the whole of DescartarAlteracoes: reading the row again drops the edits.
    void PrepararNaCentral() override {
        platform::db::Query q(conexao_);
        q.Open("select NOME, CRC, EMAIL from TB_CONTADOR where ID_CONTADOR = :ID", {id_});
        dados_.CopyFrom(q);
        dados_.First();
        for (const QString& c : kCampos) {
            Campo(c)->setText(dados_.Value(c).toString());
        }
    }
    QWidget* CorpoEditor() override { return pnCorpo; }
    QString AssinaturaDados() const override {
        QList<TCampoAssinatura> campos;
        for (const QString& c : kCampos) {
            campos.append({c, dados_.Value(c).toString()});
        }
        // The false marks the calculated field as not counting in the signature, so a new summary
        // text alone must not make the section look changed.
        campos.append({QStringLiteral("RESUMO"), resumo, false});
        return AssinaturaCampos(campos);
    }
    // Offers the two ways a save can fail. An empty CRC shows the editor's own message and returns
    // false; a title listed in falhar raises. The CRC is tested first, so with both conditions set
    // the refusal wins and nothing is raised.
    bool GravarConfiguracao() override {
        if (dados_.Value("CRC").toString().isEmpty()) {
            TMensagemControl::ShowAviso(titulo_, QStringLiteral("Informe o CRC."));
            return false;
        }
        if (estado_.falhar.contains(titulo_)) {
            throw std::runtime_error("Falha ao gravar: tabela em uso.");
        }
        conexao_.ExecSQL(
            "update TB_CONTADOR set NOME = :NOME, CRC = :CRC, EMAIL = :EMAIL "
            "where ID_CONTADOR = :ID",
            {dados_.Value("NOME"), dados_.Value("CRC"), dados_.Value("EMAIL"), id_});
        // Noted only after the update went through, so gravacoes lists completed saves and not
        // attempts.
        estado_.gravacoes.append(titulo_);
        return true;
    }
    void DescartarAlteracoes() override { PrepararNaCentral(); }

    QWidget* pnCorpo;
    QString resumo;  // a calculated field

private:
    // One list serves as column names, control names and signature entries. A name added here must
    // also enter the select and the update, which spell the columns out.
    inline static const QStringList kCampos{"NOME", "CRC", "EMAIL"};
    Connection& conexao_;
    int id_;
    QString titulo_;
    TEstadoTeste& estado_;
    platform::db::MemoryTable dados_;
};

// The NF-e editor over a memory table holding the stored configuration's record.
class TEditorNFeTeste : public QDialog, public IEditorConfiguracao {
public:
    TEditorNFeTeste(QWidget* dono, TEstadoTeste& estado) : QDialog(dono), estado_(estado) {
        // The fields have to be defined before the table is opened. They are added in the order of
        // kCampos, which is also the order of the values in registroNFe that PrepararNaCentral
        // appends as a row.
        for (const QString& c : kCampos) {
            platform::db::MemoryField campo;
            campo.name = c;
            dados_.AddField(campo);
        }
        dados_.Open();
        pnCorpo = NovoCorpo(this, {"AMBIENTE"}, QSize(300, 200));
        connect(pnCorpo->findChild<QLineEdit*>("AMBIENTE"), &QLineEdit::textEdited, this,
                [this](const QString& t) { dados_.SetValue("AMBIENTE", t); });
    }
    // Loads from the shared state and not from a database, so an editor created after a save
    // starts with the values that GravarNaCentral left there.
    void PrepararNaCentral() override {
        dados_.Append(estado_.registroNFe);
        pnCorpo->findChild<QLineEdit*>("AMBIENTE")->setText(dados_.Value("AMBIENTE").toString());
    }
    QWidget* CorpoEditor() override { return pnCorpo; }
    // The two signatures differ only in whether the e-mail fields take part. When the full one
    // changes and AssinaturaSemEmail does not, only mail settings were edited and the save needs
    // no validation of the emission.
    QString AssinaturaDados() const override { return Assinatura(false); }
    QString AssinaturaSemEmail() const override { return Assinatura(true); }
    bool GravarConfiguracao() override { return true; }
    // Records the flag of each call and then rebuilds the stored record. The list is cleared
    // first, since appending to the old seven values would leave the positions read by the tests
    // pointing at old data.
    void GravarNaCentral(bool validarEmissao) override {
        estado_.validacoesNFe.append(validarEmissao);
        estado_.registroNFe.clear();
        for (const QString& c : kCampos) {
            estado_.registroNFe.append(dados_.Value(c));
        }
    }
    void DescartarAlteracoes() override {}
    void OcultarEnvioEmail() override { ++estado_.ocultacoesEmail; }
    // The e-mail page has no record of its own; it reads and writes this editor's row by field
    // name through these two methods.
    QVariant ValorCampo(const QString& campo) const override { return dados_.Value(campo); }
    void DefinirValorCampo(const QString& campo, const QVariant& valor) override {
        dados_.SetValue(campo, valor);
    }
    QWidget* pnCorpo;

private:
    QString Assinatura(bool semEmail) const {
        QList<TCampoAssinatura> campos;
        for (const QString& c : kCampos) {
            campos.append({c, dados_.Value(c).toString()});
        }
        return AssinaturaCampos(campos, semEmail);
    }
    inline static const QStringList kCampos{"AMBIENTE",         "EMAIL",        "SMTP_SERVIDOR",
                                            "SMTP_PORTA",       "SMTP_USUARIO", "SMTP_SENHA",
                                            "SMTP_SENHA_SEGURA"};
    TEstadoTeste& estado_;
    platform::db::MemoryTable dados_;
};

// The PIS/COFINS correspondences as cached rows of a real table (TB_CLIENTE_GRUPO stands for
// the correspondence table), written by the centre itself.
class TEditorCorrespondenciasTeste : public QDialog, public IEditorConfiguracao {
public:
    TEditorCorrespondenciasTeste(QWidget* dono, Connection& conexao)
        : QDialog(dono), conexao_(conexao) {
        pnCorpo = NovoCorpo(this, {"DESCRICAO"}, QSize(200, 100));
    }
    void PrepararNaCentral() override {
        tabela_.Load(conexao_, "select ID, DESCRICAO from TB_CLIENTE_GRUPO order by ID");
    }
    QWidget* CorpoEditor() override { return pnCorpo; }
    // The signature stays empty, so an edit shows up through AlteracoesEmCache alone, which asks
    // the cached table whether it holds changes.
    QString AssinaturaDados() const override { return {}; }
    bool GravarConfiguracao() override { return false; }
    void DescartarAlteracoes() override {}
    bool AlteracoesEmCache() const override { return tabela_.HasChanges(); }
    // Lends the centre the connection and the table so that it writes the rows itself;
    // GravarConfiguracao just returns false. The pointers lead into this editor and are good only
    // while it lives.
    TCorrespondenciasCache CorrespondenciasCache() override { return {&conexao_, &tabela_}; }
    platform::db::CachedTable& Tabela() { return tabela_; }
    QWidget* pnCorpo;

private:
    Connection& conexao_;
    // ID is given as the key column, by which a changed row is matched to its row in the database.
    platform::db::CachedTable tabela_{"TB_CLIENTE_GRUPO", {"ID"}};
};

// The CIOT channels: its own change flag and a save that may raise.
class TEditorCIOTTeste : public QDialog, public IEditorConfiguracao {
public:
    TEditorCIOTTeste(QWidget* dono, TEstadoTeste& estado) : QDialog(dono), estado_(estado) {
        pnCorpo = NovoCorpo(this, {"CANAL"}, QSize(200, 100));
    }
    QWidget* CorpoEditor() override { return pnCorpo; }
    QString AssinaturaDados() const override { return assinatura; }
    bool GravarConfiguracao() override { return false; }
    void DescartarAlteracoes() override {}
    bool AlteracoesEmCache() const override { return alterado; }
    // Set directly by the tests to play the part of the section's data: a different text means the
    // user has changed something since the last look.
    QString assinatura;
    // The attempt is counted before the possible error, so chamadasCIOT shows whether the centre
    // called the save at all, successful or not. The change flag is cleared only on success, which
    // keeps the edits pending after a failure.
    void GravarNaCentral(bool) override {
        ++estado_.chamadasCIOT;
        if (estado_.falharCIOT) {
            throw std::runtime_error("Operadora de CIOT indisponível.");
        }
        alterado = false;
    }
    // The answer decides how the centre treats the failure: true keeps the section marked until it
    // is discarded, false lets a correction by the user lift the mark.
    bool FalhaDeixaGravacaoEmDuvida(const std::exception&) const override {
        return estado_.duvidaCIOT;
    }
    bool alterado = false;
    QWidget* pnCorpo;

private:
    TEstadoTeste& estado_;
};

using P = TfrmCentralConfiguracoes;

// Gives every case its own rows, registry, state and centre. The registry and the state are
// members because the factories capture this and are called later, whenever a section is first
// shown.
class CentralConfiguracoesTest
    : public teste::TesteComBanco<testsupport::BancoTeste, ServicoMensagensTest> {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
        conexao_->ExecSQL("delete from TB_CONTADOR");
        // Company, accountant and bank slip all edit rows of TB_CONTADOR, told apart by the ids 1,
        // 2 and 4. Every row starts with a CRC, so no section refuses its save unless the test
        // empties it.
        for (const auto& [id, nome] : {std::pair{1, "Mercado Sol"}, std::pair{2, "Ana Contadora"},
                                       std::pair{4, "Banco Azul"}}) {
            conexao_->ExecSQL(
                "insert into TB_CONTADOR (ID_CONTADOR, NOME, CRC, EMAIL) values (:ID, :N, "
                "'SP-123', 'a@b.com')",
                {id, QString::fromUtf8(nome)});
        }
        conexao_->ExecSQL("delete from TB_CLIENTE_GRUPO");
        conexao_->ExecSQL("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (1, 'VAREJO')");
        estado_.registroNFe = {"2", "nfe@loja.com", "smtp.loja.com", "587", "loja", "segredo", "S"};
        // Builds one factory per register section. The inner lambda copies id and the title
        // pointer because it runs long after this call has returned; the pointer stays good since
        // the titles are string literals.
        auto cadastro = [this](int id, const char* titulo) {
            return [this, id, titulo](QWidget* dono) -> std::unique_ptr<QWidget> {
                return std::make_unique<TEditorCadastroTeste>(dono, *conexao_, id,
                                                              QString::fromUtf8(titulo), estado_);
            };
        };
        registro_.Registrar(TEditor::edEmpresa, cadastro(1, "Empresa"));
        registro_.Registrar(TEditor::edContador, cadastro(2, "Contador"));
        registro_.Registrar(TEditor::edBoleto, cadastro(4, "Boleto Bancário"));
        registro_.Registrar(TEditor::edNFe, [this](QWidget* dono) -> std::unique_ptr<QWidget> {
            return std::make_unique<TEditorNFeTeste>(dono, estado_);
        });
        registro_.Registrar(
            TEditor::edPisCofins, [this](QWidget* dono) -> std::unique_ptr<QWidget> {
                return std::make_unique<TEditorCorrespondenciasTeste>(dono, *conexao_);
            });
        registro_.Registrar(TEditor::edCIOT, [this](QWidget* dono) -> std::unique_ptr<QWidget> {
            return std::make_unique<TEditorCIOTTeste>(dono, estado_);
        });
    }
    // The centre goes first: its editors hold references to the connection, which must still exist
    // while they are destroyed. If the test has already closed the centre, the QPointer is null
    // and the delete does nothing.
    void TearDown() override {
        delete central_.data();
        conexao_.reset();
        ServicoMensagensTest::TearDown();
    }

    // Leaves the centre configured with the company section shown, so edEmpresa already has an
    // editor when this returns. The permission test looks into negados_ at every call, and a name
    // that is not listed is permitted.
    P* Abrir() {
        central_ = new P(nullptr, &registro_);
        central_->Configurar([this] { ++atualizacoesEmpresa_; },
                             [this](const QString& menu) { return !negados_.contains(menu); });
        return central_;
    }
    template <class T>
    T* De(TEditor e) const {
        return dynamic_cast<T*>(central_->Editor(e));
    }
    TEditorCadastroTeste* Cadastro(TEditor e) const { return De<TEditorCadastroTeste>(e); }
    // Replaces the text of a field as the user types it.
    static void Digitar(QLineEdit* campo, const QString& texto) {
        // Real key events are needed because the editors listen to textEdited. Delete removes the
        // selected old text and is itself an edit, so an empty new text ends as an empty field.
        // The focus is not moved, so editingFinished does not come.
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, texto);
    }
    // Opens a second connection so that only data visible outside the fixture's own connection
    // counts. The column name is put into the statement as text because a parameter can carry a
    // value but not a name.
    QString Coluna(int id, const char* coluna) {
        Connection outra(banco_->Params());
        return outra
            .ExecScalar(QStringLiteral("select %1 from TB_CONTADOR where ID_CONTADOR = :ID")
                            .arg(QString::fromLatin1(coluna)),
                        {id})
            .toString();
    }
    // Edits the company and the bank slip, and the accountant as given.
    void EditarTresSecoes(const QString& crcContador) {
        central_->SelecionarSecao(P::pgEmpresa);
        Digitar(Cadastro(TEditor::edEmpresa)->Campo("NOME"), "Mercado Lua");
        central_->SelecionarSecao(P::pgContador);
        Digitar(Cadastro(TEditor::edContador)->Campo("CRC"), crcContador);
        central_->SelecionarSecao(P::pgBoleto);
        Digitar(Cadastro(TEditor::edBoleto)->Campo("NOME"), "Banco Verde");
    }
    // Keeps only the dialogs of type tmErro, so questions and the editors' own notices do not
    // disturb the count.
    QList<TPedidoDialogo> Erros() const {
        QList<TPedidoDialogo> erros;
        for (const auto& d : janelas_->Dialogos) {
            if (d.Tipo == TTipoMensagem::tmErro) {
                erros.append(d);
            }
        }
        return erros;
    }

    std::unique_ptr<Connection> conexao_;
    TRegistroEditoresConfiguracao registro_;
    TEstadoTeste estado_;
    QStringList negados_;
    int atualizacoesEmpresa_ = 0;
    // Turns null by itself when the centre is destroyed, be it by its own close or along with a
    // main window. The tests read that as proof of destruction, and TearDown relies on it to avoid
    // a second delete.
    QPointer<P> central_;
};

TEST_F(CentralConfiguracoesTest, LayoutTextsAndNothingShownBeforeConfigurar) {
    central_ = new P(nullptr, &registro_);
    EXPECT_EQ(central_->windowTitle(), QString::fromUtf8("Central de Configurações"));
    EXPECT_EQ(central_->Secoes->count(), 7);
    // Position 3 is pgBoleto; the item's text also has to appear inside its status text.
    EXPECT_EQ(central_->Secoes->item(3)->text(), QString::fromUtf8("Boleto Bancário"));
    EXPECT_EQ(central_->Secoes->item(3)->statusTip(),
              QString::fromUtf8("Mostra as configurações de Boleto Bancário."));
    EXPECT_EQ(central_->Secoes->width(), 154);
    EXPECT_EQ(central_->Paginas->count(), 7);
    EXPECT_EQ(central_->AbasFiscais->tabText(2), QString::fromUtf8("Situações fiscais"));
    EXPECT_EQ(central_->CancelarAlteracoes->text(), QString::fromUtf8("Cancelar alterações"));
    EXPECT_EQ(central_->SalvarTudo->text(), QStringLiteral("Salvar tudo"));
    EXPECT_FALSE(central_->SalvarTudo->isEnabled());
    EXPECT_FALSE(central_->CancelarAlteracoes->isEnabled());
    EXPECT_EQ(central_->VerificarAlteracoes->interval(), 300);
    EXPECT_TRUE(central_->VerificarAlteracoes->isActive());
    EXPECT_EQ(central_->SMTP_SENHA->acMostrarSenha->text(), QStringLiteral("Mostrar senha"));

    // Asking for the active section before Configurar must create nothing, as there is no
    // permission test yet. Configurar then shows the first section on its own, and an empty
    // company callback is accepted.
    central_->ExibirSecaoAtiva();
    EXPECT_EQ(central_->Editor(TEditor::edEmpresa), nullptr);
    central_->Configurar({}, [](const QString&) { return true; });
    ASSERT_NE(Cadastro(TEditor::edEmpresa), nullptr);
    // The scroll area holds the editor's inner panel and not the dialog around it.
    EXPECT_EQ(central_->RolagemEmpresa->widget(), Cadastro(TEditor::edEmpresa)->pnCorpo);
    EXPECT_EQ(central_->MedidaEditor(TEditor::edEmpresa), QSize(500, 400));
    // Typed text must not be forced to capitals here, since names, servers and passwords depend on
    // their case.
    EXPECT_FALSE(central_->TudoMaisculo());
}

TEST_F(CentralConfiguracoesTest, EditorOutsideTheEnumerationIsRefused) {
    Abrir();
    // One index below and one above the enumeration. ADD_FAILURE is reached only if the call
    // returns, so a missing exception fails the test and names the index.
    for (int indice : {-1, 8}) {
        try {
            central_->Editor(indice);
            ADD_FAILURE() << indice;
        } catch (const EArgumentOutOfRangeException& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), textos_central::kEditorInvalido);
        }
    }
}

TEST_F(CentralConfiguracoesTest, ButtonsFollowPendingChangesAndCalculatedFieldsDoNotCount) {
    Abrir();
    // Refreshing by hand keeps the test independent of the 300 ms timer.
    central_->AtualizarBotoes();
    EXPECT_FALSE(central_->SalvarTudo->isEnabled());
    auto* empresa = Cadastro(TEditor::edEmpresa);
    // A calculated field changes alone: the signature leaves it out, so there is nothing to save
    // and the buttons stay off.
    empresa->resumo = "outro resumo";
    central_->AtualizarBotoes();
    EXPECT_FALSE(central_->ExistemPendencias());
    EXPECT_FALSE(central_->SalvarTudo->isEnabled());

    // Typed text keeps its case inside the centre.
    Digitar(empresa->Campo("NOME"), "Mercado lua");
    EXPECT_EQ(empresa->Campo("NOME")->text(), "Mercado lua");
    central_->AtualizarBotoes();
    EXPECT_TRUE(central_->EditorAlterado(TEditor::edEmpresa));
    EXPECT_TRUE(central_->SalvarTudo->isEnabled());
    EXPECT_TRUE(central_->CancelarAlteracoes->isEnabled());

    // Typing the stored value back makes the section unchanged again, because the data is compared
    // with the original and not merely marked as touched.
    Digitar(empresa->Campo("NOME"), "Mercado Sol");
    central_->AtualizarBotoes();
    EXPECT_FALSE(central_->SalvarTudo->isEnabled());
    EXPECT_FALSE(central_->CancelarAlteracoes->isEnabled());
}

TEST_F(CentralConfiguracoesTest, TypingWithoutLeavingTheFieldEnablesTheButtons) {
    Abrir();
    central_->show();
    // The field has to hold the real focus, which requires a shown and active window; the centre
    // looks at the focused control to find typing that was not passed on yet.
    QApplication::setActiveWindow(central_);
    central_->SelecionarSecao(P::pgEmail);
    central_->SMTP_SERVIDOR->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), central_->SMTP_SERVIDOR);
    QTest::keyClicks(central_->SMTP_SERVIDOR, "x");
    // The "x" is still only in the control, as editingFinished has not come, so the record has no
    // pending change. The buttons must come on all the same, or the user could not save without
    // first leaving the field.
    EXPECT_FALSE(central_->ExistemPendencias());
    central_->AtualizarBotoes();
    EXPECT_TRUE(central_->SalvarTudo->isEnabled());
    EXPECT_TRUE(central_->CancelarAlteracoes->isEnabled());
}

TEST_F(CentralConfiguracoesTest, SavingStopsAtTheFirstRefusalAndKeepsTheLaterEdits) {
    Abrir();
    // The empty CRC makes the accountant, second in the save order, refuse. The company before it
    // is saved and the bank slip after it must not be touched.
    EditarTresSecoes("");
    central_->SalvarTudoClick();

    // The company was saved, reloaded and the main window told.
    EXPECT_EQ(estado_.gravacoes, QStringList({"Empresa"}));
    EXPECT_EQ(Coluna(1, "NOME"), "Mercado Lua");
    // The callback belongs to the company section; the refusal that follows does not take it back
    // or repeat it.
    EXPECT_EQ(atualizacoesEmpresa_, 1);
    EXPECT_EQ(central_->Estado->text(),
              QString::fromUtf8("1 seção(ões) gravada(s). Confira Contador antes de continuar."));
    // The accountant showed its own message; no error box follows.
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, "Informe o CRC.");
    // The accountant and the bank slip keep their edits; the bank slip was not saved.
    EXPECT_TRUE(central_->EditorAlterado(TEditor::edContador));
    EXPECT_TRUE(central_->EditorAlterado(TEditor::edBoleto));
    EXPECT_EQ(Cadastro(TEditor::edBoleto)->Campo("NOME")->text(), "Banco Verde");
    EXPECT_EQ(Coluna(4, "NOME"), "Banco Azul");
    EXPECT_FALSE(central_->Processando());
    EXPECT_TRUE(central_->SalvarTudo->isEnabled());

    // Shown again, the company comes fresh from the database with no pending change.
    EXPECT_EQ(central_->Editor(TEditor::edEmpresa), nullptr);
    central_->SelecionarSecao(P::pgEmpresa);
    ASSERT_NE(Cadastro(TEditor::edEmpresa), nullptr);
    EXPECT_EQ(Cadastro(TEditor::edEmpresa)->Campo("NOME")->text(), "Mercado Lua");
    EXPECT_FALSE(central_->EditorAlterado(TEditor::edEmpresa));

    // Once the accountant is corrected, the rest is saved.
    central_->SelecionarSecao(P::pgContador);
    Digitar(Cadastro(TEditor::edContador)->Campo("CRC"), "SP-999");
    // The company has no change by now, so this run saves just the accountant and the bank slip.
    // The list still begins with "Empresa" from the first run.
    central_->SalvarTudoClick();
    EXPECT_EQ(estado_.gravacoes,
              QStringList({"Empresa", "Contador", QString::fromUtf8("Boleto Bancário")}));
    EXPECT_EQ(central_->Estado->text(), QString::fromUtf8("Alterações salvas."));
    EXPECT_EQ(Coluna(2, "CRC"), "SP-999");
    EXPECT_EQ(Coluna(4, "NOME"), "Banco Verde");
    EXPECT_FALSE(central_->ExistemPendencias());
}

TEST_F(CentralConfiguracoesTest, AnErrorStopsTheSaveAndItsTextGoesToTheErrorBox) {
    Abrir();
    EditarTresSecoes("SP-1");
    // The accountant has a filled CRC this time, so it passes its own check and the save raises an
    // error. SalvarTudoClick is called directly here, without Proteger, so the error box seen
    // below comes from the save itself.
    estado_.falhar = QStringList{"Contador"};
    central_->SalvarTudoClick();
    EXPECT_EQ(estado_.gravacoes, QStringList({"Empresa"}));
    const auto erros = Erros();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].Mensagem.contains("Falha ao gravar: tabela em uso."))
        << erros[0].Mensagem.toStdString();
    EXPECT_EQ(central_->Estado->text(),
              QString::fromUtf8("1 seção(ões) gravada(s). Confira Contador antes de continuar."));
    // The bank slip comes after the failed section, so its edit must still be pending and not
    // lost.
    EXPECT_TRUE(central_->EditorAlterado(TEditor::edBoleto));
}

TEST_F(CentralConfiguracoesTest, SectionsTheProfileMayNotUse) {
    // Set before Abrir, so the permission test already denies both names when the centre is
    // configured.
    negados_ = QStringList{"navi_configNFe", "navi_btnConfigCorrespondenciaCFOP"};
    Abrir();
    EXPECT_TRUE(central_->Secoes->item(P::pgCIOT)->isHidden());
    EXPECT_TRUE(central_->AbasFiscais->isTabVisible(P::abPisCofins));
    EXPECT_FALSE(central_->AbasFiscais->isTabVisible(P::abCfop));
    EXPECT_TRUE(central_->AbasFiscais->isTabVisible(P::abSituacoesFiscais));
    // The e-mail page edits the NF-e record, so it falls under the same denial: both pages answer
    // with the text of missing access, create no editor and leave the fields disabled.
    for (int pagina : {int(P::pgNFe), int(P::pgEmail)}) {
        // Cleared at each turn so that the second page has to set the message itself and cannot
        // pass on the first one's.
        central_->Estado->clear();
        central_->SelecionarSecao(pagina);
        EXPECT_EQ(central_->Estado->text(), textos_central::kSemAcesso);
        EXPECT_EQ(central_->Editor(TEditor::edNFe), nullptr);
        EXPECT_EQ(central_->RolagemNFe->widget(), nullptr);
        EXPECT_FALSE(central_->SMTP_SERVIDOR->isEnabled());
    }
}

TEST_F(CentralConfiguracoesTest, AbsentEditorsSaySoOnTheirPage) {
    Abrir();
    central_->SelecionarSecao(P::pgCorrespondencias);
    EXPECT_NE(De<TEditorCorrespondenciasTeste>(TEditor::edPisCofins), nullptr);
    // No factory is registered for edCfop. The tab must then carry a notice in the scroll area in
    // place of a body, and Editor must go on returning null.
    central_->AbasFiscais->setCurrentIndex(P::abCfop);
    auto* aviso = qobject_cast<QLabel*>(central_->RolagemCfop->widget());
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->text(),
              QString::fromUtf8("Esta configuração ainda não está disponível nesta versão."));
    EXPECT_EQ(central_->Editor(TEditor::edCfop), nullptr);

    // Taken out before the NF-e section was ever shown, so the e-mail page finds neither an editor
    // nor a way to create one.
    registro_.Remover(TEditor::edNFe);
    central_->SelecionarSecao(P::pgEmail);
    // isHidden asks for the label's own state. The window is never shown in this test, so
    // isVisible would be false whatever the centre did.
    EXPECT_FALSE(central_->lbEmailIndisponivel->isHidden());
    EXPECT_FALSE(central_->SMTP_SERVIDOR->isEnabled());
}

TEST_F(CentralConfiguracoesTest, EmailPageEditsTheNFeRecordAndOnlyEmissionChangesAskValidation) {
    Abrir();
    central_->SelecionarSecao(P::pgEmail);
    // Showing the e-mail page is enough to create the NF-e editor, whose body goes to the NF-e
    // page although that page was not opened.
    ASSERT_NE(De<TEditorNFeTeste>(TEditor::edNFe), nullptr);
    EXPECT_EQ(estado_.ocultacoesEmail, 1);
    EXPECT_EQ(central_->RolagemNFe->widget(), De<TEditorNFeTeste>(TEditor::edNFe)->pnCorpo);
    EXPECT_EQ(central_->SMTP_SERVIDOR->text(), "smtp.loja.com");
    EXPECT_EQ(central_->SMTP_SENHA->text(), "segredo");
    EXPECT_EQ(central_->SMTP_SENHA->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(central_->SMTP_SENHA_SEGURA->isChecked());

    Digitar(central_->SMTP_SERVIDOR, "smtp.novo.com");
    // The record holds "S", so the box starts checked and this click clears it. The value written
    // is "N", in the same notation, which position 6 of the stored record confirms below.
    central_->SMTP_SENHA_SEGURA->click();
    // The server's text was typed without leaving the field, so the save has to pass it to the
    // record first; otherwise position 2 would still read "smtp.loja.com".
    central_->SalvarTudoClick();
    // Only mail fields changed, so the save does not ask for the validation of the emission. The
    // change of AMBIENTE further down does, which adds true to the list.
    EXPECT_EQ(estado_.validacoesNFe, QList<bool>({false}));
    EXPECT_EQ(estado_.registroNFe.value(2).toString(), "smtp.novo.com");
    EXPECT_EQ(estado_.registroNFe.value(6).toString(), "N");
    // Reloaded after the save.
    EXPECT_EQ(central_->SMTP_SERVIDOR->text(), "smtp.novo.com");
    EXPECT_FALSE(central_->ExistemPendencias());

    central_->SelecionarSecao(P::pgNFe);
    Digitar(De<TEditorNFeTeste>(TEditor::edNFe)->pnCorpo->findChild<QLineEdit*>("AMBIENTE"), "1");
    central_->SalvarTudoClick();
    EXPECT_EQ(estado_.validacoesNFe, QList<bool>({false, true}));
}

TEST_F(CentralConfiguracoesTest, CachedCorrespondencesAreWrittenAndAFailureKeepsTheEdits) {
    Abrir();
    central_->SelecionarSecao(P::pgCorrespondencias);
    auto* corr = De<TEditorCorrespondenciasTeste>(TEditor::edPisCofins);
    ASSERT_NE(corr, nullptr);
    EXPECT_TRUE(central_->RolagemPisCofins->widgetResizable());
    // Writes straight into the cached table, row 0 being the only one. The database keeps VAREJO
    // until the centre writes the cache.
    corr->Tabela().SetValue(0, "DESCRICAO", "ATACADO");
    EXPECT_TRUE(central_->EditorAlterado(TEditor::edPisCofins));
    central_->SalvarTudoClick();
    EXPECT_EQ(Connection(banco_->Params())
                  .ExecScalar("select DESCRICAO from TB_CLIENTE_GRUPO where ID = 1")
                  .toString(),
              "ATACADO");
    EXPECT_FALSE(central_->ConferirGravacao(TEditor::edPisCofins));
    EXPECT_FALSE(central_->ExistemPendencias());

    // A required column left empty: rolled back, edits kept, the later CIOT not saved.
    corr = De<TEditorCorrespondenciasTeste>(TEditor::edPisCofins);
    ASSERT_NE(corr, nullptr);
    // An empty QVariant is written as null, which the column does not accept, so the failure comes
    // from the database and not from a check in the editor.
    corr->Tabela().SetValue(0, "DESCRICAO", QVariant());
    central_->SelecionarSecao(P::pgCIOT);
    // CIOT comes later in the save order and is made pending on purpose: zero calls at the end
    // show that the failure before it stopped the run.
    De<TEditorCIOTTeste>(TEditor::edCIOT)->alterado = true;
    central_->SalvarTudoClick();
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].Mensagem.contains(
        QString::fromUtf8("Não foi possível gravar as correspondências.")));
    // The count covers this run only, so the correspondence saved earlier in the test does not
    // make it 1.
    EXPECT_EQ(central_->Estado->text(),
              QString::fromUtf8("0 seção(ões) gravada(s). Confira Correspondência de PIS/COFINS "
                                "antes de continuar."));
    EXPECT_TRUE(central_->EditorAlterado(TEditor::edPisCofins));
    EXPECT_EQ(estado_.chamadasCIOT, 0);
}

TEST_F(CentralConfiguracoesTest, AFailedCIOTSaveStopsEverySaveUntilDiscarded) {
    Abrir();
    central_->SelecionarSecao(P::pgCIOT);
    De<TEditorCIOTTeste>(TEditor::edCIOT)->alterado = true;
    // duvidaCIOT keeps its default of true, so this failure leaves open whether anything was
    // stored. The section is marked and a repeated save could store the data twice.
    estado_.falharCIOT = true;
    central_->SalvarTudoClick();
    EXPECT_TRUE(central_->ConferirGravacao(TEditor::edCIOT));
    EXPECT_EQ(estado_.chamadasCIOT, 1);

    // Even once the operator answers, the marked section is never saved again.
    estado_.falharCIOT = false;
    // With the change flag off, the mark alone has to keep the section pending. The button stays
    // enabled, yet the save stops at the mark without calling the editor: the counter stays at 1.
    De<TEditorCIOTTeste>(TEditor::edCIOT)->alterado = false;
    central_->AtualizarBotoes();
    EXPECT_TRUE(central_->SalvarTudo->isEnabled());
    central_->SalvarTudoClick();
    EXPECT_EQ(estado_.chamadasCIOT, 1);
    EXPECT_EQ(central_->Estado->text(),
              QString::fromUtf8("0 seção(ões) gravada(s). Confira CIOT antes de continuar."));

    // The answer is queued first because the question is asked inside CancelarAlteracoesClick.
    // Discarding is what lifts the mark in this case.
    janelas_->ResponderDialogo(mrYes);
    central_->CancelarAlteracoesClick();
    EXPECT_FALSE(central_->ConferirGravacao(TEditor::edCIOT));
    EXPECT_FALSE(central_->ExistemPendencias());
}

// A CIOT refusal that stored nothing marks the section for review and keeps its edits: saved as
// it stands it is not sent again; once corrected it is saved, and the edits of the other
// sections made meanwhile are saved with it.
TEST_F(CentralConfiguracoesTest, ACIOTRefusalIsMarkedForReviewAndSavedOnceCorrected) {
    Abrir();
    central_->SelecionarSecao(P::pgCIOT);
    auto* ciot = De<TEditorCIOTTeste>(TEditor::edCIOT);
    ciot->alterado = true;
    ciot->assinatura = QStringLiteral("9:ANTT-TESTE");
    estado_.falharCIOT = true;
    // Now the failure is known to have stored nothing, so the centre keeps the refused signature
    // and can tell a corrected section from an unchanged one.
    estado_.duvidaCIOT = false;
    const QString confira =
        QString::fromUtf8("0 seção(ões) gravada(s). Confira CIOT antes de continuar.");
    central_->SalvarTudoClick();
    EXPECT_EQ(estado_.chamadasCIOT, 1);
    EXPECT_TRUE(central_->ConferirGravacao(TEditor::edCIOT));
    EXPECT_EQ(central_->Estado->text(), confira);
    ASSERT_EQ(Erros().size(), 1);
    EXPECT_TRUE(Erros()[0].Mensagem.contains(QString::fromUtf8("Operadora de CIOT indisponível.")))
        << Erros()[0].Mensagem.toStdString();
    // The same object must still be there: recreating the editor would load the stored data and
    // lose what the user has to correct.
    ASSERT_EQ(De<TEditorCIOTTeste>(TEditor::edCIOT), ciot);
    EXPECT_TRUE(ciot->alterado);

    // Saved again unchanged: refused before anything is sent.
    estado_.falharCIOT = false;
    central_->SalvarTudoClick();
    EXPECT_EQ(estado_.chamadasCIOT, 1);
    EXPECT_TRUE(central_->ConferirGravacao(TEditor::edCIOT));
    EXPECT_EQ(central_->Estado->text(), confira);

    // Another section edited meanwhile, the CIOT section corrected: both saved.
    central_->SelecionarSecao(P::pgContador);
    Digitar(Cadastro(TEditor::edContador)->Campo("CRC"), "RJ-777");
    central_->SelecionarSecao(P::pgCIOT);
    // A signature different from the refused "9:ANTT-TESTE" counts as a correction and lifts the
    // mark. The second call then goes through, and the accountant's edit is saved in the same run.
    ciot->assinatura = QStringLiteral("9:ANTT-CERTO");
    central_->AtualizarBotoes();
    EXPECT_TRUE(central_->SalvarTudo->isEnabled());
    central_->SalvarTudoClick();
    EXPECT_EQ(estado_.chamadasCIOT, 2);
    EXPECT_EQ(central_->Estado->text(), QString::fromUtf8("Alterações salvas."));
    EXPECT_EQ(Coluna(2, "CRC"), "RJ-777");
    EXPECT_FALSE(central_->ConferirGravacao(TEditor::edCIOT));
    EXPECT_FALSE(central_->ExistemPendencias());
}

TEST_F(CentralConfiguracoesTest, DiscardAsksWithNoAsDefaultAndReloadsFromTheDatabase) {
    Abrir();
    Digitar(Cadastro(TEditor::edEmpresa)->Campo("NOME"), "Mercado Lua");
    janelas_->ResponderDialogo(mrNo);
    central_->CancelarAlteracoesClick();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QString::fromUtf8("Descartar todas as alterações pendentes da Central?"));
    // Only the bits that choose the default button are compared, so other flags in the value do
    // not matter. MB_DEFBUTTON2 puts the default on the second button, so a hasty Enter does not
    // discard.
    EXPECT_EQ(janelas_->Dialogos[0].BotaoDefault & 0x0F00, MB_DEFBUTTON2);
    EXPECT_TRUE(central_->EditorAlterado(TEditor::edEmpresa));

    // Held in a QPointer because comparing addresses would prove little: the new editor might be
    // given the same one. A null pointer shows that the old editor really was destroyed.
    QPointer<QWidget> antigo = central_->Editor(TEditor::edEmpresa);
    janelas_->ResponderDialogo(mrYes);
    central_->CancelarAlteracoesClick();
    EXPECT_TRUE(antigo.isNull());
    EXPECT_EQ(central_->Estado->text(), QString::fromUtf8("Alterações pendentes descartadas."));
    // The company is the section on screen, so it is created again at once and shows the stored
    // name.
    ASSERT_NE(Cadastro(TEditor::edEmpresa), nullptr);
    EXPECT_EQ(Cadastro(TEditor::edEmpresa)->Campo("NOME")->text(), "Mercado Sol");
    EXPECT_EQ(Coluna(1, "NOME"), "Mercado Sol");
    EXPECT_FALSE(central_->SalvarTudo->isEnabled());
}

TEST_F(CentralConfiguracoesTest, ClosingWithPendingChangesAsksAndNoKeepsTheEdits) {
    Abrir();
    central_->show();
    // With nothing pending the close is allowed without a question.
    EXPECT_TRUE(central_->CloseQuery());
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());

    Digitar(Cadastro(TEditor::edEmpresa)->Campo("NOME"), "Mercado Lua");
    // After No, close returns false, and both the centre and the typed text survive.
    janelas_->ResponderDialogo(mrNo);
    EXPECT_FALSE(central_->close());
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QString::fromUtf8("Fechar a Central e descartar as alterações pendentes?"));
    EXPECT_FALSE(central_.isNull());
    EXPECT_EQ(Cadastro(TEditor::edEmpresa)->Campo("NOME")->text(), "Mercado Lua");

    // An embedded editor never closes itself.
    EXPECT_FALSE(central_->Editor(TEditor::edEmpresa)->close());

    janelas_->ResponderDialogo(mrYes);
    EXPECT_TRUE(central_->close());
    // The closed centre is freed by a deferred delete. No event loop runs in the test, so the
    // event has to be sent by hand before the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(central_.isNull());
    EXPECT_EQ(Coluna(1, "NOME"), "Mercado Sol");
}

TEST_F(CentralConfiguracoesTest, ASmallBoxScrollsOverTheEditorAndALargeOneFitsIt) {
    Abrir();
    central_->show();
    // After the section bar (154) and the footer (42), about 246 by 258 pixels remain, less than
    // the body's 500 by 400. The body must then keep its designed size and be scrolled, not
    // squeezed.
    central_->resize(400, 300);
    QApplication::processEvents();
    auto* corpo = Cadastro(TEditor::edEmpresa)->pnCorpo;
    EXPECT_FALSE(central_->RolagemEmpresa->widgetResizable());
    EXPECT_EQ(corpo->size(), QSize(500, 400));

    // Here about 1046 by 858 pixels remain, so the body fits and is stretched to the area. The
    // horizontal position must be back at 0, or the left part would stay out of sight.
    central_->resize(1200, 900);
    // Lets the layouts and resize events run; the scroll mode is settled only in answer to them.
    QApplication::processEvents();
    EXPECT_TRUE(central_->RolagemEmpresa->widgetResizable());
    EXPECT_EQ(central_->RolagemEmpresa->horizontalScrollBar()->value(), 0);
    EXPECT_GE(corpo->width(), 500);
    EXPECT_GE(corpo->height(), 400);
}

TEST_F(CentralConfiguracoesTest, TheMainWindowOpensOneConfiguredCentre) {
    TfrmPrincipalAbas principal;
    principal.show();
    auto* primeira = AbrirCentralConfiguracoes({}, [](const QString&) { return true; });
    ASSERT_NE(primeira, nullptr);
    EXPECT_TRUE(primeira->Configurado());
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 1);
    // The second call returns the open centre and its arguments do not replace the first ones, so
    // even empty functions do no harm. The tab count shows that no second centre was made.
    EXPECT_EQ(AbrirCentralConfiguracoes({}, {}), primeira);
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 1);
}

TEST_F(CentralConfiguracoesTest, TheMainWindowGoesWithTheCentreAndItsEditorsOpen) {
    // Closing the program with the centre's tab open frees the centre with the main window.
    auto* principal = new TfrmPrincipalAbas;
    principal->show();
    Abrir();
    // As a tab the centre belongs to the main window and is deleted with it, so neither the test
    // nor TearDown frees it again.
    principal->AdicionarAba(central_);
    auto* empresa = Cadastro(TEditor::edEmpresa);
    ASSERT_NE(empresa, nullptr);
    // The focus is put inside an embedded editor so that the teardown also runs through the focus
    // changes that come with destroying the focused field.
    empresa->Campo("NOME")->setFocus();
    QApplication::processEvents();
    delete principal;
    EXPECT_TRUE(central_.isNull());
}

TEST_F(CentralConfiguracoesTest, AtTheTabLimitTheCentreIsNotOpened) {
    TfrmPrincipalAbas principal;
    principal.show();
    // Plain widgets are enough to reach the limit of 12, as the tabs are counted whatever they
    // hold.
    for (int i = 0; i < 12; ++i) {
        principal.AdicionarAba(new QWidget(&principal));
    }
    // Refused before a tab is added: the caller gets null and must be ready for it, the count
    // stays at 12, and the user sees one warning.
    EXPECT_EQ(AbrirCentralConfiguracoes({}, [](const QString&) { return true; }), nullptr);
    EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 12);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QStringLiteral("Limite de abas abertas"));
}

}  // namespace
}  // namespace framework
