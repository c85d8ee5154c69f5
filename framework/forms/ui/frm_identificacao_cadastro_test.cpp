/*
 * Runs the generic code-and-description tabs against a test database, with the brands registry as
 * the sample. The first test follows one record through creation, a rejected edit, a good edit and
 * deletion, reading the table after the steps that write. The second builds a controller of its
 * own, whose factory returns a tab of the wrong kind, to check the clean-up.
 */
#include "framework/forms/ui/frm_identificacao_cadastro.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/servico_teste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <stdexcept>

namespace framework {
namespace {

// The brands' list on the generic code-and-description tabs.
TMembroIdentificacao Marcas() {
    // The code limit is left at its default of zero, so the code is generated; 50 is the longest
    // description.
    return {QStringLiteral("btnCadMarca"), DefinicaoCadastroMarcas(), ValidarMarca, false,
            [](QWidget* dono) { return new TfrmIdentificacaoCadastroAba(dono, 50); }};
}

class IdentificacaoJanelaTest : public ServicoMensagensTest {
protected:
    std::unique_ptr<TfrmIdentificacaoManutencaoAba> Abrir(TMembroIdentificacao membro) {
        auto* j = new TfrmIdentificacaoManutencaoAba(nullptr, std::move(membro));
        // The returned unique_ptr owns the window. If closing also deleted it, the window would be
        // freed twice.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->Abrir(TPermissoesCadastroSimples::Todas(), false);
        return std::unique_ptr<TfrmIdentificacaoManutencaoAba>(j);
    }
    TfrmIdentificacaoCadastroAba* Aba(TfrmIdentificacaoManutencaoAba& j) {
        // The result is null both when no register tab is open and when the open one is of another
        // class.
        return dynamic_cast<TfrmIdentificacaoCadastroAba*>(j.CadastroExibido());
    }
    teste::BancoSessao banco_;
};

TEST_F(IdentificacaoJanelaTest, CreatesEditsAndDeletesThroughTheGenericTabs) {
    auto j = Abrir(Marcas());
    EXPECT_EQ(j->windowTitle(), "Marcas");
    j->cad_Novo->trigger();
    ASSERT_NE(Aba(*j), nullptr);
    EXPECT_FALSE(Aba(*j)->edCodigo->isEnabled()) << "a generated code is not typed";
    // Fifty characters sit exactly on the limit and must be stored whole.
    Aba(*j)->edDescricao->setText(QString(50, 'M'));
    Aba(*j)->btConfirma->click();
    ASSERT_EQ(j->CadastroExibido(), nullptr);
    EXPECT_EQ(banco_.Scalar("select MAR_DESCRICAO from TBMARCA where MAR_IDMARCA = 1").toString(),
              QString(50, 'M'));

    // Nothing selects a row here: the edit relies on the record just saved being the current one
    // in the list.
    j->cad_Editar->trigger();
    ASSERT_NE(Aba(*j), nullptr);
    EXPECT_EQ(Aba(*j)->edCodigo->text(), "1");
    Aba(*j)->edDescricao->setText("  ");
    Aba(*j)->btConfirma->click();
    ASSERT_NE(Aba(*j), nullptr) << "a blank description keeps the tab open";
    EXPECT_EQ(janelas_->Dialogos.last().Titulo, kTituloValidacaoCadastro);
    Aba(*j)->edDescricao->setText("ACME");
    Aba(*j)->btConfirma->click();
    ASSERT_EQ(j->CadastroExibido(), nullptr);
    EXPECT_EQ(banco_.Scalar("select MAR_DESCRICAO from TBMARCA").toString(), "ACME");

    // The answer is set beforehand because the confirmation is asked inside trigger(), which
    // returns once the deletion is over.
    janelas_->ResponderDialogo(mrYes);
    j->cad_Excluir->trigger();
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QString::fromUtf8("Confirma a exclusão de ACME?"));
    EXPECT_EQ(banco_.Scalar("select count(*) from TBMARCA").toInt(), 0);
}

TEST_F(IdentificacaoJanelaTest, ATabWithoutTheOpeningInterfaceIsFreedAndTheFlowCancelled) {
    auto j = Abrir(Marcas());
    // A QPointer turns null when its object is destroyed, so it can tell that the tab was freed.
    QPointer<TfrmBasicaCadastroAba> criada;
    platform::db::Connection conexao(banco_.Params());
    platform::db::MemoryTable lista;
    // Declared after the connection and the list, the controller is destroyed before them.
    TControleIdentificacaoCadastro controle(
        *j, lista,
        std::make_shared<TRepositorioIdentificacaoCadastro>(conexao, DefinicaoCadastroMarcas()),
        false, false, ValidarMarca, TClasseCadastroAbaFireDAC([&]() -> IEditorCadastro* {
            // This base class is an IEditorCadastro but lacks the interface that receives the
            // record. Its parent is the list window, still alive at the checks below, so a null
            // pointer there means the controller's failed flow freed the tab.
            criada = new TfrmBasicaCadastroAba(j.get());
            return criada.data();
        }));
    controle.Iniciar();
    EXPECT_THROW(controle.NovoClick(), std::logic_error);
    EXPECT_TRUE(criada.isNull()) << "the tab that could not be filled is freed";
    EXPECT_FALSE(controle.Fluxo()->Ativo());
    EXPECT_EQ(controle.Cadastro(), nullptr);
}

}  // namespace
}  // namespace framework
