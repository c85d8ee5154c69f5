/*
 * Guards the saving of a workshop order: permission first, then the state of the order, then the
 * required fields, and only then the repository. Every refusal is an exception thrown before the
 * repository is called, so a refused order writes nothing.
 */
#include "serviceorders/workshop/core/gravacao_os_mecanica.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "serviceorders/general/core/gravacao_os_geral.h"

namespace serviceorders {

namespace msg = mensagens_os_geral;
using framework::EArgumentException;

namespace {

void Validar(const TRascunhoOSMecanica& Dados) {
    // All pending fields go into one message, one per line, so the user sees the whole list at
    // once.
    const QStringList pendentes = ValidarOSMecanica(Dados);
    if (!pendentes.isEmpty())
        throw EArgumentException(msg::kCamposObrigatorios + pendentes.join(QStringLiteral("\r\n")));
}

}  // namespace

int IncluirOSMecanica(IRepositorioInclusaoOSMecanica& Repositorio, const TRascunhoOSMecanica& Dados,
                      bool Permitido, bool SupervisorConfirmado) {
    if (!Permitido)
        throw EArgumentException(msg::kSemPermissaoIncluir);
    Validar(Dados);
    return Repositorio.Incluir(Dados, SupervisorConfirmado);
}

void EditarOSMecanica(IRepositorioEdicaoOSMecanica& Repositorio,
                      const TRascunhoOSMecanica& Original, const TRascunhoOSMecanica& Dados,
                      bool Permitido, bool SupervisorConfirmado) {
    if (!Permitido)
        throw EArgumentException(msg::kSemPermissaoEditar);
    // The open state "A" is read from the stored original, not from the edited data. A new draft,
    // with code 0, is refused here.
    if (Original.Codigo < 1 || Original.Codigo != Dados.Codigo ||
        Original.Situacao != QStringLiteral("A"))
        throw EArgumentException(msg::kSelecioneAberta);
    Validar(Dados);
    Repositorio.Editar(Original, Dados, SupervisorConfirmado);
}

}  // namespace serviceorders
