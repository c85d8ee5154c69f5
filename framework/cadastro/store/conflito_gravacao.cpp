/*
 * Recognizes write failures caused by another session and words the message for them, so that
 * callers need not inspect error classes.
 */
#include "framework/cadastro/store/conflito_gravacao.h"

#include "framework/cadastro/store/comandos_cadastro.h"
#include "platform/db/errors.h"

namespace framework {

bool ConflitoDeGravacao(const std::exception& Erro) {
    if (dynamic_cast<const platform::db::LockConflictError*>(&Erro))
        return true;
    // The cached rows' writes match every value read: no row means another writer changed it.
    const auto* db = dynamic_cast<const platform::db::DbError*>(&Erro);
    // The unconfirmed write has no error class of its own: it is known by a zero server code and
    // the exact shared text, so the thrower must use that same constant.
    return db && db->GdsCode() == 0 && db->Mensagem() == mensagens_cadastro::kNaoConfirmou;
}

QString MensagemConflitoGravacao(const QString& Registro) {
    // A name of spaces only counts as no name.
    const QString nome = Registro.trimmed();
    return (nome.isEmpty() ? QStringLiteral("O registro")
                           : QStringLiteral("O registro \"%1\"").arg(nome)) +
           QStringLiteral(
               " está em uso ou foi alterado em outra estação. Atualize a lista antes "
               "de tentar novamente.");
}

}  // namespace framework
