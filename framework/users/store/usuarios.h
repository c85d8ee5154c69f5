#pragma once

#include "framework/shell/core/perfil_usuario.h"

#include <QList>
#include <QString>
#include <functional>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace framework {

class TUsuario;

// The users' registration on TBUSUARIO and its rights (TBUSUARIODIREITO). Every call opens
// its own connection on "DtmConn_Firebird". Failures of the database side are
// platform::db::DbError with the texts the user sees.

// True when a user other than the built-in account KOVRAL exists.
bool ExisteUsuarioCadastrado();
// Fills the profile from the user's row; no row raises "Usuário não encontrado.".
void CarregarPerfilUsuario(int Codigo, TPerfilUsuario& Perfil);

// Writes the profile (and, with AtualizarDireitos, replaces all the rights) in one
// transaction; a new user (Codigo 0) gets a code from GEN_TBUSUARIO_ID and the initial
// password. A commit whose outcome is unknown sets ConfirmacaoIndeterminada. Returns the
// user's code.
int GravarPerfilUsuario(int Codigo, const TPerfilUsuario& Perfil, const QString& SenhaInicial,
                        bool& ConfirmacaoIndeterminada,
                        const QList<TDireitoPerfilUsuario>& Direitos, bool AtualizarDireitos);

using TFuncaoGravacaoPerfil =
    std::function<int(int Codigo, const TPerfilUsuario& Perfil, const QString& SenhaInicial,
                      bool& ConfirmacaoIndeterminada, const QList<TDireitoPerfilUsuario>& Direitos,
                      bool AtualizarDireitos)>;

// The checks of a save (permission, required fields, the new user's password) before the
// saving function runs.
int ProcessarGravacaoPerfil(const TFuncaoGravacaoPerfil& Gravar,
                            const TSolicitacaoGravacaoPerfil& Solicitacao,
                            bool PrimeiroAdministrador, bool& ConfirmacaoIndeterminada,
                            bool Master);

// "select USU_IDUSUARIO, USU_APELIDO from TBUSUARIO order by USU_APELIDO" copied (columns
// and rows) into the table; the seller and attendant lists use it.
void CarregarListaUsuarios(platform::db::MemoryTable& Destino);
// The posting natures (NTL_IDNATLANCAMENTO, NTL_DESCRICAO) by description.
void CarregarNaturezasLancamento(platform::db::MemoryTable& Destino);

// Replaces all rights of the user inside the caller's transaction.
void GravarDireitosUsuario(platform::db::Connection& Conexao, int Usuario,
                           const QList<TDireitoPerfilUsuario>& Direitos);

// 0 changed, 1 current password wrong or user missing, 2 new password and confirmation
// differ. The key defaults to the installation's password key.
int AlterarSenhaUsuario(int Codigo, const QString& SenhaAtual, const QString& SenhaNova,
                        const QString& Confirmacao, const QString& ChaveSenhas = {});

// 0 deleted, 1 not found, 2 referenced by other rows, 3 commit not confirmed. Only a master
// session user may delete: anyone else gets EInvalidOpException and nothing is touched.
int ExcluirUsuario(int Codigo, const TUsuario& Sessao);
int ExcluirUsuario(int Codigo);  // for the program's session user

}  // namespace framework
