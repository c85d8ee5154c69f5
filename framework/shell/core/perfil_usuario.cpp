/*
 * Supplies the defaults, checks and lookups behind editing a user's profile and rights, working on
 * plain values with no storage access of its own. A profile starts from fixed defaults, and its
 * blank mandatory fields are reported as text, not by an exception. The state of the rights tree
 * is folded into a copy of the current rights, so the caller's lists stay as they were. The
 * permission check does throw, and a normal return from it means the save may go on.
 */
#include "framework/shell/core/perfil_usuario.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <QHash>
#include <algorithm>
#include <iterator>

namespace framework {

TPerfilUsuario TPerfilUsuario::Novo(bool PrimeiroAdministrador) {
    TPerfilUsuario p;
    p.Tipo = PrimeiroAdministrador ? QStringLiteral("M") : QStringLiteral("U");
    p.Ativo = QStringLiteral("S");
    p.FixaCliente = QStringLiteral("N");
    // The struct starts these two at 0 and false, so both are set here to give a new user a
    // present value of 1.
    p.Natureza = 1;
    p.TemNatureza = true;
    p.Historico = QStringLiteral("HISTORICO PADRAO");
    p.TipoJuro = QStringLiteral("P");
    p.TaxaJuro = QStringLiteral("D");
    p.TipoDesconto = QStringLiteral("P");
    p.AlteraPreco = QStringLiteral("N");
    p.PerguntaDiferenca = QStringLiteral("N");
    p.AlteraDescontoJuros = QStringLiteral("N");
    return p;
}

QString TPerfilUsuario::Pendencias() const {
    QStringList faltam;
    // Trimming serves the test only: a nickname of blanks counts as missing, but the member keeps
    // its outer spaces.
    if (Apelido.trimmed().isEmpty()) {
        faltam << QStringLiteral("Apelido");
    }
    if (Nome.trimmed().isEmpty()) {
        faltam << QStringLiteral("Nome do usuário");
    }
    if (faltam.isEmpty()) {
        return {};
    }
    return QStringLiteral("Preencha os campos obrigatórios.\r\n\r\n") +
           faltam.join(QStringLiteral("\r\n"));
}

const QList<TTipoUsuario>& TiposUsuario() {
    static const QList<TTipoUsuario> tipos = {{"M", "Administrador"}, {"U", "Usuário"},
                                              {"S", "Supervisor"},    {"V", "Vendedor"},
                                              {"T", "Técnico"},       {"O", "Terceiro"}};
    return tipos;
}

QString TextoTipoUsuarioLista(const QString& tipo) {
    // Separate from the table in TiposUsuario and without accents, so a new type code has to be
    // considered in both.
    static const QHash<QString, QString> textos = {{"M", "Administrador"},
                                                   {"U", "Usuario"},
                                                   {"S", "Supervisor"},
                                                   {"V", "Vendedor"},
                                                   {"T", "Tecnico"}};
    return textos.value(tipo.trimmed());
}

QList<TDireitoPerfilUsuario> MesclarDireitos(const QList<TDireitoPerfilUsuario>& Atuais,
                                             const QList<TNoDireitoArvore>& Arvore) {
    QList<TDireitoPerfilUsuario> resultado = Atuais;
    for (const auto& no : Arvore) {
        auto it = std::find_if(resultado.begin(), resultado.end(),
                               [&](const TDireitoPerfilUsuario& r) { return r.Menu == no.Menu; });
        if (it == resultado.end()) {
            // append may reallocate the list and invalidate the iterator, so it is taken again
            // from the new last entry.
            resultado.append(TDireitoPerfilUsuario{no.Menu});
            it = std::prev(resultado.end());
        }
        it->Ativo = no.Ativo;
        // A node without detail leaves the four flags as stored, whatever the node itself carries
        // in them.
        if (no.Detalhado) {
            it->Inserir = no.Inserir;
            it->Alterar = no.Alterar;
            it->Excluir = no.Excluir;
            it->GerarArquivo = no.GerarArquivo;
        }
    }
    return resultado;
}

void VerificarPermissaoGravacaoUsuario(bool PrimeiroAdministrador, bool Master,
                                       bool ConfirmacaoIndeterminada) {
    // Tested before the master check, so an unconfirmed save stops master users too.
    if (ConfirmacaoIndeterminada) {
        throw EInvalidOpException(
            QStringLiteral("Confira a lista de usuários antes de tentar novamente."));
    }
    if (!Master && !PrimeiroAdministrador) {
        throw EInvalidOpException(
            QStringLiteral("Somente o usuário master pode alterar o cadastro de usuários."));
    }
}

}  // namespace framework
