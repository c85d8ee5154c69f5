#pragma once
// Fixture of the users' window tests: a fresh database per suite, the scrambler key of the
// tests, scripted messages and a session user (test support, header only).

#include "framework/session/store/usuario.h"
#include "framework/shell/core/mapa_menu.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/mapa_direitos_teste.h"
#include "framework/testing/servico_teste.h"
#include "testsupport/janela_modal.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace framework::teste {

class UsuariosJanelaTest : public TesteComBanco<BancoSessao, ServicoMensagensTest> {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        qputenv("BACKOFFICE_CHAVE_SENHAS", kChaveTeste.toUtf8());
        banco_->Exec("delete from TBUSUARIO");
        mapa_ = MapaDireitosTeste();
    }
    void TearDown() override {
        EncerrarUsuarioSessao();
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
        ServicoMensagensTest::TearDown();
    }

    static int Usuario(const QString& apelido, const QString& senha, const QString& tipo) {
        return banco_->InserirUsuario(apelido, EmbaralharSenha(kEmbaralhar, senha, kChaveTeste),
                                      tipo);
    }
    // Logs the user in as the program's session user.
    void Entrar(int codigo) {
        CriarUsuarioSessao();
        UsuarioSessao().SetArquivoLayout(pasta_.filePath("layout.ini"));
        IniciarUsuarioSessao(codigo);
    }
    static QString SenhaGravada(int codigo) {
        return banco_->Scalar("select USU_SENHA from TBUSUARIO where USU_IDUSUARIO = :ID", {codigo})
            .toString()
            .trimmed();
    }
    // Runs the action on the modal window of the class once the window's loop runs.
    template <class T>
    static void QuandoModal(std::function<void(T&)> acao) {
        testsupport::QuandoModal<T>(std::move(acao));
    }

    QTemporaryDir pasta_;
    TMapaMenu mapa_;
};

}  // namespace framework::teste
