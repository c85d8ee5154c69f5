#pragma once

#include "platform/base/currency.h"

#include <QList>
#include <QString>

namespace framework {

// The profile of a user as the users' registration edits it (the TBUSUARIO columns).
struct TPerfilUsuario {
    QString Apelido;
    QString Nome;
    QString Tipo;  // "M" master, "U", "S", "V", "T", "O"
    platform::base::Currency ComissaoPrazo;
    platform::base::Currency ComissaoVista;
    platform::base::Currency DescontoMaximo;
    QString Ativo;
    QString FixaCliente;
    int Natureza = 0;
    bool TemNatureza = false;
    QString Historico;
    QString TipoJuro;
    QString TaxaJuro;
    platform::base::Currency Juro;
    QString TipoDesconto;
    platform::base::Currency Desconto;
    QString AlteraPreco;
    QString PerguntaDiferenca;
    QString AlteraDescontoJuros;

    // The defaults of a new user; the first administrator is a master user.
    static TPerfilUsuario Novo(bool PrimeiroAdministrador);
    // Empty when nickname and name are filled; otherwise the text listing the missing ones.
    QString Pendencias() const;

    bool operator==(const TPerfilUsuario&) const = default;
};

// One right of a user on a menu command; GerarArquivo is stored as the print flag.
struct TDireitoPerfilUsuario {
    QString Menu;
    bool Ativo = false;
    bool Inserir = false;
    bool Alterar = false;
    bool Excluir = false;
    bool GerarArquivo = false;

    bool operator==(const TDireitoPerfilUsuario&) const = default;
};

struct TSolicitacaoGravacaoPerfil {
    int Codigo = 0;  // 0 for a new user
    TPerfilUsuario Perfil;
    QString SenhaInicial;  // the new user's password, already in stored form
    bool AtualizarDireitos = false;
    QList<TDireitoPerfilUsuario> Direitos;
};

// The user types in the order offered ("M" Administrador first).
struct TTipoUsuario {
    const char* Codigo;
    const char* Descricao;
};
const QList<TTipoUsuario>& TiposUsuario();
// The type as the users' list shows it: "Administrador", "Usuario", "Supervisor",
// "Vendedor", "Tecnico"; empty for "O" and unknown codes.
QString TextoTipoUsuarioLista(const QString& tipo);

// One command node of the rights tree: its check and, for a detailed node (one with the four
// children "Cadastrar", "Alterar", "Excluir", "Gerar arquivos"), their checks.
struct TNoDireitoArvore {
    QString Menu;
    bool Ativo = false;
    bool Detalhado = false;
    bool Inserir = false;
    bool Alterar = false;
    bool Excluir = false;
    bool GerarArquivo = false;
};

// The rights to store after the tree was touched: each node sets Ativo (and, when detailed,
// the four flags) of the current entry of its menu, created when missing; current entries
// that the tree does not show are kept unchanged, in their place.
QList<TDireitoPerfilUsuario> MesclarDireitos(const QList<TDireitoPerfilUsuario>& Atuais,
                                             const QList<TNoDireitoArvore>& Arvore);

// Refuses the save (EInvalidOpException) after an unconfirmed save of the same tab, and
// when the session user is not master and the tab is not the first administrator's.
void VerificarPermissaoGravacaoUsuario(bool PrimeiroAdministrador, bool Master,
                                       bool ConfirmacaoIndeterminada);

}  // namespace framework
