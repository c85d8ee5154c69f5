/*
 * Checks that the company and accountant editors can be created through the settings registry and
 * edited while their body sits in another window. For each editor it takes a signature of the
 * data, edits one field, and expects the signature to change and then return after the changes are
 * discarded.
 */
#include "framework/company/ui/editores_empresa.h"

#include "framework/company/ui/frm_contador_cadastro.h"
#include "framework/company/ui/frm_empresa_cadastro.h"
#include "framework/testing/servico_teste.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/settings/ui/registro_editores_configuracao.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace framework {
namespace {

class EditoresEmpresaTest : public ServicoMensagensTest {
protected:
    teste::BancoSessao banco_;
};

TEST_F(EditoresEmpresaTest, CentreCreatesBothEditorsAndTracksTheirBodies) {
    // The company editor needs a stored row to read when it is prepared for the centre.
    banco_.Exec(
        "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_UF) values (1, 'LOJA', 'MG')");
    TRegistroEditoresConfiguracao registro;
    RegistrarEditoresEmpresa(registro);
    ASSERT_TRUE(registro.Registrado(TEditor::edEmpresa));
    ASSERT_TRUE(registro.Registrado(TEditor::edContador));
    EXPECT_FALSE(registro.Registrado(TEditor::edNFe));

    // Declared outside the loop, so each editor is destroyed while its parent still exists.
    QWidget centro;
    for (TEditor editor : {TEditor::edEmpresa, TEditor::edContador}) {
        std::unique_ptr<QWidget> janela = registro.Criar(editor, &centro);
        auto* e = dynamic_cast<IEditorConfiguracao*>(janela.get());
        ASSERT_NE(e, nullptr);
        e->PrepararNaCentral();
        QWidget* corpo = e->CorpoEditor();
        ASSERT_NE(corpo, nullptr);
        // The body is lifted into the centre's page and still edits the editor's data.
        corpo->setParent(&centro);
        const QString baseline = e->AssinaturaDados();
        const QString nome = editor == TEditor::edEmpresa ? "EMP_BAIRRO" : "BAIRRO";
        auto* campo = corpo->findChild<QLineEdit*>(nome);
        ASSERT_NE(campo, nullptr);
        campo->setText("CENTRO");
        // Qt emits textEdited only for user input, not for setText, so the typing is signalled by
        // hand.
        emit campo->textEdited("CENTRO");
        EXPECT_NE(e->AssinaturaDados(), baseline);
        e->DescartarAlteracoes();
        EXPECT_EQ(e->AssinaturaDados(), baseline);
        // Goes back to its editor, so that both are destroyed together at the end of the round.
        corpo->setParent(janela.get());
    }
}

}  // namespace
}  // namespace framework
