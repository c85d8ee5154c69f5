/*
 * Exercises the foreign-key selector through a subclass that answers rights, search and main
 * window from plain fields, and the frame of bare buttons through a similar one. The fixture owns
 * a one-row record and a loader that counts its runs, so a test can tell a reload from a reuse of
 * the list. Tests configure the selector, then move the list version or call a click handler, and
 * compare the bound field, the combo, the buttons and the counters. Versions are looked up by
 * registry name, which is why the fixture makes a fresh name for each test.
 */
#include "framework/forms/ui/fra_seletor_cadastro.h"

#include "framework/cadastro/core/versao_lista_cadastro.h"
#include "framework/testing/servico_teste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QToolButton>
#include <stdexcept>

namespace framework {
namespace {

using A = TAcaoCadastroSimples;
using platform::db::FieldType;
using platform::db::MemoryField;

MemoryField Campo(const QString& nome, FieldType tipo, int tamanho = 0) {
    MemoryField f;
    f.name = nome;
    f.type = tipo;
    f.size = tamanho;
    return f;
}
using platform::db::MemoryTable;

// A selector of a test registry: rights, search answer and main window set by the test.
class TSeletorTeste : public TfraSeletorCadastro {
public:
    // The name is the key VersaoLista looks up; a test makes the list out of date by incrementing
    // the version under the same name.
    explicit TSeletorTeste(QString registro) : FRegistro(std::move(registro)) {}

    TPermissoesCadastroSimples Permissoes = TPermissoesCadastroSimples::Todas();
    // When false, LerPermissoes hands out an empty set and returns false, whatever Permissoes
    // holds.
    bool Acesso = true;
    int Resposta = 0;
    // Counts the searches that really ran, so a test can show that BuscarClick stopped before
    // asking the registry.
    int Buscas = 0;
    QWidget* Principal = nullptr;
    // The codes in the order the registers were opened; 0 stands for a new record.
    QList<int> Abertos;

protected:
    QString MenuCadastro() const override { return QStringLiteral("btnCadTeste"); }
    std::uint64_t VersaoLista() const override { return VersaoListaCadastro(FRegistro); }
    int BuscarRegistro() override {
        ++Buscas;
        return Resposta;
    }
    void AbrirCadastro(QWidget*, int Codigo) override { Abertos << Codigo; }
    bool LerPermissoes(const QString& Menu, TPermissoesCadastroSimples& P) override {
        // Checked on each read of the rights: the base class must pass on the command given by
        // MenuCadastro.
        EXPECT_EQ(Menu, QStringLiteral("btnCadTeste"));
        P = Acesso ? Permissoes : TPermissoesCadastroSimples{};
        return Acesso;
    }
    QWidget* JanelaPrincipalAplicacao() const override { return Principal; }

private:
    QString FRegistro;
};

// The edited record (one row with the foreign key) and the referenced list.
class SeletorCadastroTest : public ServicoMensagensTest {
protected:
    // The selector is created but not configured, so a test can still set rights and the field's
    // value before Configurar uses them.
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        // The counter is static and grows over the whole run (TESTE_1, TESTE_2, ...), so a version
        // incremented by one test does not make another test's list look out of date.
        registro = QStringLiteral("TESTE_%1").arg(++contador);
        registroFonte.AddField(Campo(QStringLiteral("GRUPO"), FieldType::Integer));
        registroFonte.AddField(Campo(QStringLiteral("NOME"), FieldType::VarChar, 40));
        registroFonte.Open();
        // GRUPO starts null, which the selector reads as code 0.
        registroFonte.Append({QVariant(), QStringLiteral("CLIENTE")});
        seletor = std::make_unique<TSeletorTeste>(registro);
    }
    void Configurar() {
        seletor->Configurar(&registroFonte, QStringLiteral("GRUPO"), Carregador(),
                            [this](QObject* s) {
                                EXPECT_EQ(s, seletor->Combo);
                                ++avisosSelecao;
                            });
    }
    // The lambda captures the fixture, so linhas and falhar are read at each load; changing them
    // after Configurar affects the next reload.
    TCarregarListaCadastro Carregador() {
        return [this](MemoryTable& destino) {
            // Counted before the possible throw, so a failed load counts too.
            ++cargas;
            if (falhar)
                throw std::runtime_error("falha de rede");
            // The same table is filled again on a reload, so it is cleared before its fields are
            // defined anew.
            destino.Clear();
            destino.AddField(Campo(QStringLiteral("CODIGO"), FieldType::Integer));
            destino.AddField(Campo(QStringLiteral("DESCRICAO"), FieldType::VarChar, 40));
            destino.Open();
            for (const auto& [codigo, nome] : linhas)
                destino.Append({codigo, nome});
        };
    }

    static inline int contador = 0;
    QString registro;
    MemoryTable registroFonte;
    // Declared after registroFonte and so destroyed before it: the selector keeps a pointer to
    // that table.
    std::unique_ptr<TSeletorTeste> seletor;
    QList<std::pair<int, QString>> linhas = {{1, "VAREJO"}, {2, "ATACADO"}};
    int cargas = 0;
    int avisosSelecao = 0;
    bool falhar = false;
};

// One combination of access and rights, with the edit and add states expected while a record is
// chosen.
struct CasoDireitos {
    bool Acesso;
    TPermissoesCadastroSimples Permissoes;
    bool Editar;
    bool Adicionar;
};

class SeletorDireitosTest : public SeletorCadastroTest,
                            public ::testing::WithParamInterface<CasoDireitos> {};

TEST_P(SeletorDireitosTest, ButtonsFollowTheRightsWithARecordChosen) {
    const auto& caso = GetParam();
    seletor->Acesso = caso.Acesso;
    seletor->Permissoes = caso.Permissoes;
    // With a code in the field, a disabled edit button can only come from the rights. Search stays
    // enabled in all the cases, even without access.
    registroFonte.SetValue(QStringLiteral("GRUPO"), 2);
    Configurar();
    EXPECT_EQ(seletor->Combo->currentText(), QStringLiteral("ATACADO"));
    EXPECT_TRUE(seletor->btBuscar->isEnabled());
    EXPECT_EQ(seletor->btEditar->isEnabled(), caso.Editar);
    EXPECT_EQ(seletor->btAdicionar->isEnabled(), caso.Adicionar);
}

// The last case grants every right but denies access, and both buttons must still be off.
INSTANTIATE_TEST_SUITE_P(
    Direitos, SeletorDireitosTest,
    ::testing::Values(CasoDireitos{true, TPermissoesCadastroSimples::Todas(), true, true},
                      CasoDireitos{true, {A::csIncluir}, false, true},
                      CasoDireitos{true, {A::csEditar}, true, false},
                      CasoDireitos{false, TPermissoesCadastroSimples::Todas(), false, false}));

TEST_F(SeletorCadastroTest, EditIsOffWithoutACodeAndFollowsTheUsersChoice) {
    Configurar();
    EXPECT_EQ(seletor->CodigoAtual(), 0);
    EXPECT_FALSE(seletor->btEditar->isEnabled());
    EXPECT_EQ(avisosSelecao, 0);
    // The user picks an item: the field receives the code and the host is told.
    seletor->Combo->setCurrentIndex(0);
    // Index 0 is the row {1, "VAREJO"}: the field receives the row's code 1, not the index.
    EXPECT_EQ(registroFonte.Value(QStringLiteral("GRUPO")).toInt(), 1);
    EXPECT_TRUE(seletor->btEditar->isEnabled());
    EXPECT_EQ(avisosSelecao, 1);
    // The host moving to a value that is no integer shows no selection and tells nobody.
    registroFonte.SetValue(QStringLiteral("GRUPO"), QStringLiteral("x"));
    seletor->AtualizarExibicao();
    EXPECT_EQ(seletor->CodigoAtual(), 0);
    EXPECT_EQ(seletor->Combo->currentIndex(), -1);
    EXPECT_FALSE(seletor->btEditar->isEnabled());
    // Still 1 from the user's choice: bringing the combo in line with the field is not reported as
    // a selection.
    EXPECT_EQ(avisosSelecao, 1);
}

TEST_F(SeletorCadastroTest, ReloadsOnceAfterAWriteElsewhere) {
    Configurar();
    EXPECT_EQ(cargas, 1);
    // The version has not moved since Configurar loaded the list, so this call loads nothing.
    seletor->AtualizarLista();
    EXPECT_EQ(cargas, 1);
    linhas.append({3, "ESPECIAL"});
    // The lower-case name must reach the same version as the selector's upper-case one, so the
    // lookup ignores case.
    IncrementarVersaoListaCadastro(registro.toLower());
    EXPECT_TRUE(seletor->ListaDesatualizada());
    seletor->AtualizarLista();
    EXPECT_EQ(cargas, 2);
    EXPECT_EQ(seletor->Combo->count(), 3);
    EXPECT_EQ(seletor->VersaoCarregada(), VersaoListaCadastro(registro));
    seletor->AtualizarLista();
    EXPECT_EQ(cargas, 2);
}

TEST_F(SeletorCadastroTest, CatalogueIsTakenAsCurrentAndReloadedThroughTheHost) {
    MemoryTable catalogo;
    Carregador()(catalogo);
    // Filling the catalogue ran the loader once; from zero, any later count would mean the
    // selector had loaded a list by itself.
    cargas = 0;
    // The version moves before the catalogue is handed over, and the selector must still take the
    // list as current.
    IncrementarVersaoListaCadastro(registro);
    int recargas = 0;
    registroFonte.SetValue(QStringLiteral("GRUPO"), 1);
    seletor->ConfigurarCatalogo(&registroFonte, QStringLiteral("GRUPO"), &catalogo,
                                [&](QObject* s) {
                                    // The catalogue callback receives the selector itself, while
                                    // the selection callback receives its combo.
                                    EXPECT_EQ(s, seletor.get());
                                    ++recargas;
                                    catalogo.Append({9, QStringLiteral("NOVO")});
                                },
                                {});
    EXPECT_EQ(recargas, 0);
    EXPECT_FALSE(seletor->ListaDesatualizada());
    EXPECT_EQ(seletor->Combo->currentText(), QStringLiteral("VAREJO"));
    IncrementarVersaoListaCadastro(registro);
    // The first call asks the host to reload, and the second finds the version up to date. The
    // combo then shows three items, the two loaded rows plus the one the host appended.
    seletor->AtualizarLista();
    seletor->AtualizarLista();
    EXPECT_EQ(recargas, 1);
    EXPECT_EQ(seletor->Combo->count(), 3);
    EXPECT_EQ(cargas, 0);
}

TEST_F(SeletorCadastroTest, AFailingLoadPropagatesAndLeavesTheFrameUsable) {
    Configurar();
    registroFonte.SetValue(QStringLiteral("GRUPO"), 1);
    falhar = true;
    IncrementarVersaoListaCadastro(registro);
    EXPECT_THROW(seletor->AtualizarLista(), std::runtime_error);
    // The reload flag was cleared: the list still counts as out of date.
    EXPECT_TRUE(seletor->ListaDesatualizada());
    // Configurar left edit off because the field was null. The code 1 was written later, so an
    // enabled button shows that its state was worked out again even though the load threw.
    EXPECT_TRUE(seletor->btEditar->isEnabled());
    falhar = false;
    // No new increment is needed for the retry, because the failed load did not record the version
    // as loaded.
    seletor->AtualizarLista();
    EXPECT_FALSE(seletor->ListaDesatualizada());
}

TEST_F(SeletorCadastroTest, SearchPutsAListedCodeInTheField) {
    Configurar();
    linhas.append({5, "NOVO"});  // added by the search dialog
    seletor->Resposta = 5;
    seletor->BuscarClick();
    // The search reloads the list although the version did not move; otherwise code 5, added after
    // the first load, would not be found.
    EXPECT_EQ(cargas, 2);
    EXPECT_EQ(registroFonte.Value(QStringLiteral("GRUPO")).toInt(), 5);
    EXPECT_EQ(seletor->Combo->currentText(), QStringLiteral("NOVO"));
    EXPECT_TRUE(seletor->btEditar->isEnabled());
    EXPECT_EQ(avisosSelecao, 1);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
}

TEST_F(SeletorCadastroTest, SearchResultMissingFromTheListWarnsAndChangesNothing) {
    registroFonte.SetValue(QStringLiteral("GRUPO"), 2);
    Configurar();
    // Code 7 is in neither the old nor the reloaded list, so the user gets a message and the field
    // keeps 2.
    seletor->Resposta = 7;
    seletor->BuscarClick();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, QString::fromUtf8("Seleção"));
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QString::fromUtf8("O registro selecionado não está disponível nesta lista."));
    EXPECT_EQ(registroFonte.Value(QStringLiteral("GRUPO")).toInt(), 2);
    EXPECT_EQ(avisosSelecao, 0);
    // Nothing chosen: no reload and no change.
    seletor->Resposta = 0;
    seletor->BuscarClick();
    // One load from Configurar and one from the search that answered 7; the answer 0 added none.
    EXPECT_EQ(cargas, 2);
    EXPECT_EQ(janelas_->Dialogos.size(), 1);
}

TEST_F(SeletorCadastroTest, SearchIsIgnoredOnAReadOnlyField) {
    Configurar();
    // A listed code, so the search would change the field if it were not stopped.
    seletor->Resposta = 1;
    seletor->SetSomenteLeitura(true);
    seletor->BuscarClick();
    EXPECT_EQ(seletor->Buscas, 0);
    seletor->SetSomenteLeitura(false);
    // The selector's own flag is off again, so here the field definition alone blocks the search.
    registroFonte.FieldDefRef(QStringLiteral("GRUPO")).readOnly = true;
    seletor->BuscarClick();
    EXPECT_EQ(seletor->Buscas, 0);
    registroFonte.Close();
    seletor->BuscarClick();
    EXPECT_EQ(seletor->Buscas, 0);
    EXPECT_TRUE(registroFonte.IsEmpty());
}

TEST_F(SeletorCadastroTest, EditAndAddOpenTheRegisterInTheMainWindowOnly) {
    registroFonte.SetValue(QStringLiteral("GRUPO"), 2);
    Configurar();
    seletor->EditarClick();
    seletor->AdicionarClick();
    // Principal is still null, and without a main window neither click opens a register.
    EXPECT_TRUE(seletor->Abertos.isEmpty());
    QWidget principal;
    seletor->Principal = &principal;
    seletor->EditarClick();
    seletor->AdicionarClick();
    // Edit passes the field's code 2, then add passes 0 for a new record.
    EXPECT_EQ(seletor->Abertos, (QList<int>{2, 0}));
}

class TAcoesTeste : public TfraAcoesSeletor {
public:
    TPermissoesCadastroSimples Permissoes;

protected:
    bool LerPermissoes(const QString&, TPermissoesCadastroSimples& P) override {
        P = Permissoes;
        // Access is granted exactly when the set of rights is not empty.
        return !Permissoes.Vazia();
    }
};

TEST(AcoesSeletorTest, ButtonsFollowContextSelectionAndRights) {
    TAcoesTeste acoes;
    acoes.Permissoes = {A::csEditar};
    int buscas = 0;
    acoes.Configurar(QStringLiteral("btnCadTeste"), [&] { ++buscas; }, {}, {});
    // Configurar ends with a context but no selection: search is on, edit waits for a record, and
    // add is off for lack of the right.
    EXPECT_TRUE(acoes.btBuscar->isEnabled());
    EXPECT_FALSE(acoes.btEditar->isEnabled());
    EXPECT_FALSE(acoes.btAdicionar->isEnabled());
    acoes.btBuscar->click();
    EXPECT_EQ(buscas, 1);
    acoes.AtualizarAcoes(true, true);
    EXPECT_TRUE(acoes.btEditar->isEnabled());
    // Without a context both buttons go off, even with a record selected and the right to edit.
    acoes.AtualizarAcoes(false, true);
    EXPECT_FALSE(acoes.btBuscar->isEnabled());
    EXPECT_FALSE(acoes.btEditar->isEnabled());
}

}  // namespace
}  // namespace framework
