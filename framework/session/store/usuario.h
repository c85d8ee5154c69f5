#pragma once

#include "platform/base/erro.h"

#include "framework/session/core/parametro_financeiro.h"
#include "framework/session/core/usuario_direitos.h"

#include <QString>
#include <stdexcept>

namespace platform::db {
class Connection;
}

namespace framework {

// A failure of the session user; the text is for the user.
class EUsuarioSessao : public platform::base::EErro {
public:
    explicit EUsuarioSessao(const QString& mensagem) : EErro(mensagem) {}
};

// The code given does not name a user.
class ECodigoUsuarioInvalido : public EUsuarioSessao {
public:
    using EUsuarioSessao::EUsuarioSessao;
};

// The logged-in user: identity, type, financial defaults and the rights per menu command,
// loaded from TBUSUARIO and TBUSUARIODIREITO. Every read opens its own connection on
// "DtmConn_Firebird"; the object holds none.
class TUsuario {
public:
    TUsuario();

    int Codigo() const { return FCodigo; }
    // Sets the code and reloads the user (Atualizar).
    void SetCodigo(int codigo);
    QString Nome() const { return FNome; }
    QString NomeCompleto() const { return FNomeCompleto; }
    bool Master() const { return FMaster; }
    bool AlteraPrecoVenda() const { return FAlteraPrecoVenda; }
    bool ContaRBaixaPergutarLancarDiferenca() const { return FContaRBaixaPergutarLancarDiferenca; }
    TParametroFinanceiro& ParamFinanceiro() { return FParamFinanceiro; }
    const TParametroFinanceiro& ParamFinanceiro() const { return FParamFinanceiro; }
    // Replaced as a whole at every reload.
    IUsuarioDireitos Direitos() const { return FDireitos; }
    // What the user may do on a menu command (a master user everything).
    TPermissaoMenu Permissao(const QString& menu) const;

    // Loads the user Codigo: writes layout.ini, then the properties, then the rights.
    // Without a row the object is cleared.
    void Atualizar();
    void Clear();
    // Marks the user connected from this computer, then reloads it. Any error becomes
    // EUsuarioSessao "Ocorreu o seguinte erro ao atualizar o estado do usuário:".
    void Conectar();
    // Marks the user disconnected (when Codigo > 0); errors as in Conectar.
    void Desconectar();

    // Read from the database at each call.
    bool HabilitaCampoDescontoeJurosLiquidacaTitulo() const;
    bool HabilitaPerguntaLancarDiferenca() const;

    // The file that receives the user's stored screen layout; defaults to layout.ini in
    // the program's folder.
    QString ArquivoLayout() const { return FArquivoLayout; }
    void SetArquivoLayout(const QString& arquivo) { FArquivoLayout = arquivo; }

private:
    void GravarLayout(const QByteArray& layout) const;
    bool ColunaSimNao(const QString& coluna) const;

    int FCodigo = 0;
    QString FNome;
    QString FNomeCompleto;
    bool FMaster = false;
    bool FAlteraPrecoVenda = false;
    bool FContaRBaixaPergutarLancarDiferenca = false;
    TParametroFinanceiro FParamFinanceiro;
    IUsuarioDireitos FDireitos;
    QString FArquivoLayout;
};

// Records in TBUSUARIO whether the user is connected and from which computer (name and
// IPv4 address when connecting, nulls when disconnecting), in a transaction of its own.
void RegistrarConexaoUsuario(int codigo, bool conectado);

// The rights of the user read on the connection, in menu order. A code of no user raises
// ECodigoUsuarioInvalido "Código do usuário informado não é válido!".
IUsuarioDireitos CarregarDireitos(platform::db::Connection& conexao, int codigo);
// The same on a connection of its own.
IUsuarioDireitos ConsultarDireitos(int codigo);

// The session user of the program: created at start-up, filled by the login, freed at
// exit.
void CriarUsuarioSessao();
// Loads the user, marks the session started, then connects (Conectar). The session counts
// as started even when connecting fails, so that the exit still disconnects.
void IniciarUsuarioSessao(int codigo);
// The session user; an empty user when none was created.
TUsuario& UsuarioSessao();
bool SessaoIniciada();
// Disconnects the user when a session was started; in all cases forgets the start and
// frees the object. Errors of the disconnection go on after the object was freed.
void EncerrarUsuarioSessao();

}  // namespace framework
