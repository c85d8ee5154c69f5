#pragma once

// The surroundings of the CT-e editor's windows in a test: the application offscreen, the
// message service answering as the test says, and a fresh database.

#include "transport/cte/editor/ui/frm_cte_cadastro.h"
#include "transport/cte/tables/store/testing/banco_cte_teste.h"
#include "transport/testing/ultima_mensagem_teste.h"

#include "framework/testing/servico_teste.h"
#include "platform/report/testing/test_app.h"

#include <memory>

namespace transport::teste {

class JanelaCTeTeste : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        platform::report::testing::EnsureApplication();
        ServicoMensagensTest::SetUp();
    }
    // The editor of the CT-e, shown at 1366x768.
    static std::unique_ptr<TfrmCTeCadastro> AbrirEditor(int numero, int serie) {
        auto j = std::unique_ptr<TfrmCTeCadastro>(
            TfrmCTeCadastro::CriarForm(nullptr, false, false, serie, numero));
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->resize(1366, 768);
        j->show();
        return j;
    }
    // The last message shown (a structured one's description); empty when none was.
    QString Ultimo() const { return TextoUltimaMensagem(*janelas_); }
    // The title of the last message shown; empty when none was.
    QString UltimoTitulo() const { return TituloUltimaMensagem(*janelas_); }

    BancoCTeTeste banco;
};

}  // namespace transport::teste
