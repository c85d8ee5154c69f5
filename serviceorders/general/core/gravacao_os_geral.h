#pragma once

#include "platform/base/erro.h"
#include "serviceorders/general/core/rascunho_os_geral.h"

namespace serviceorders {

// The commit of an include or an edit was requested but its answer was lost: the order may
// or may not be stored.
class EGravacaoOSGeralIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Stores a new order and returns its number.
class IRepositorioInclusaoOSGeral {
public:
    virtual ~IRepositorioInclusaoOSGeral() = default;
    virtual int Incluir(const TRascunhoOSGeral& Dados, bool SupervisorConfirmado) = 0;
};

// Stores an edited order: Original is the order exactly as the editor loaded it.
class IRepositorioEdicaoOSGeral {
public:
    virtual ~IRepositorioEdicaoOSGeral() = default;
    virtual void Editar(const TRascunhoOSGeral& Original, const TRascunhoOSGeral& Dados,
                        bool SupervisorConfirmado) = 0;
};

namespace mensagens_os_geral {
inline const QString kCamposObrigatorios = QStringLiteral("Preencha os campos obrigatórios:\r\n");
inline const QString kSemPermissaoIncluir =
    QStringLiteral("O operador não tem permissão para incluir ordens de serviço.");
inline const QString kSemPermissaoEditar =
    QStringLiteral("O operador não tem permissão para editar ordens de serviço.");
inline const QString kSelecioneAberta = QStringLiteral("Selecione uma ordem aberta para edição.");
}  // namespace mensagens_os_geral

// Raises framework::EArgumentException "Preencha os campos obrigatórios:" followed by the
// missing "Cliente", "Atendente", "Técnico" and "Data de entrada", one per line.
void ValidarOSGeral(const TRascunhoOSGeral& Dados);

// The insert right, the required fields, then the include; returns the new number.
int IncluirOSGeral(IRepositorioInclusaoOSGeral& Repositorio, const TRascunhoOSGeral& Dados,
                   bool Permitido, bool SupervisorConfirmado);
// The edit right, an open stored order of the same number, the required fields, then the edit.
void EditarOSGeral(IRepositorioEdicaoOSGeral& Repositorio, const TRascunhoOSGeral& Original,
                   const TRascunhoOSGeral& Dados, bool Permitido, bool SupervisorConfirmado);

}  // namespace serviceorders
