/*
 * Checks an order draft before it reaches a repository. Both entry routines test the right first
 * and the required fields last, so a refused operator never sees field messages. The supervisor
 * flag is passed on without being examined here.
 */
#include "serviceorders/general/core/gravacao_os_geral.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <QStringList>

namespace serviceorders {

namespace msg = mensagens_os_geral;
using framework::EArgumentException;

void ValidarOSGeral(const TRascunhoOSGeral& Dados) {
    // Missing names are collected rather than thrown one by one, so the operator sees them all at
    // once.
    QStringList faltam;
    if (Dados.Cliente < 1)
        faltam << QStringLiteral("Cliente");
    if (Dados.Atendente < 1)
        faltam << QStringLiteral("Atendente");
    if (Dados.Tecnico < 1)
        faltam << QStringLiteral("Técnico");
    if (Dados.Entrada <= 0)
        faltam << QStringLiteral("Data de entrada");
    if (!faltam.isEmpty())
        throw EArgumentException(msg::kCamposObrigatorios + faltam.join(QStringLiteral("\r\n")));
}

int IncluirOSGeral(IRepositorioInclusaoOSGeral& Repositorio, const TRascunhoOSGeral& Dados,
                   bool Permitido, bool SupervisorConfirmado) {
    if (!Permitido)
        throw EArgumentException(msg::kSemPermissaoIncluir);
    ValidarOSGeral(Dados);
    return Repositorio.Incluir(Dados, SupervisorConfirmado);
}

void EditarOSGeral(IRepositorioEdicaoOSGeral& Repositorio, const TRascunhoOSGeral& Original,
                   const TRascunhoOSGeral& Dados, bool Permitido, bool SupervisorConfirmado) {
    if (!Permitido)
        throw EArgumentException(msg::kSemPermissaoEditar);
    // The state is read from Original, the order as loaded, so changing Situacao in Dados cannot
    // make a closed order editable.
    if (Original.Codigo <= 0 || Original.Codigo != Dados.Codigo ||
        Original.Situacao != kSituacaoAberta)
        throw EArgumentException(msg::kSelecioneAberta);
    ValidarOSGeral(Dados);
    Repositorio.Editar(Original, Dados, SupervisorConfirmado);
}

}  // namespace serviceorders
