#include "framework/testing/banco_sessao_teste.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/inicializacao_programa.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace framework {
namespace {

// The program's sequence from the login on, on a real database: a data module that fails
// to be created still leads to the exit steps, and the user is marked disconnected even
// when the steps around the session's end raise.
TEST(EncerramentoSessaoTest, TheUserIsDisconnectedEvenWhenAStepBeforeRaised) {
    teste::BancoSessao banco;
    QTemporaryDir pasta;
    const int codigo = banco.InserirUsuario("OPERADOR", "");
    QStringList feitas;
    TEtapasPrograma etapas;
    etapas.Login = [&] {
        CriarUsuarioSessao();
        UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        IniciarUsuarioSessao(codigo);
        return true;
    };
    etapas.IniciarSessaoMensagens = [&] { feitas << "mensagens:" + UsuarioSessao().Nome(); };
    etapas.CriarModulos = {[&] { feitas << "TNFEletronica"; },
                           [&] { throw std::runtime_error("falha ao criar TBoleto"); },
                           [&] { feitas << "TdmNFSeEmissaoFx"; }};
    etapas.ExecutarLaco = [&] { feitas << "laco"; };
    etapas.Saida = {[] { EncerrarUsuarioSessao(); },
                    [&] {
                        feitas << "FinalizarMensagens";
                        throw std::logic_error("falha ao finalizar");
                    },
                    [&] { feitas << "termino"; }};

    const auto conectado = [&] {
        return banco
            .Scalar("select USU_CONECTADO from TBUSUARIO where USU_IDUSUARIO = :ID", {codigo})
            .toString();
    };
    try {
        ExecutarPrograma(etapas);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "falha ao criar TBoleto");
    }
    EXPECT_EQ(feitas, (QStringList{"mensagens:OPERADOR", "TNFEletronica", "FinalizarMensagens",
                                   "termino"}));
    EXPECT_EQ(conectado(), "N");
    EXPECT_FALSE(SessaoIniciada());
}

}  // namespace
}  // namespace framework
