#pragma once

#include "platform/base/erro.h"
#include "tools/nfeimport/note/core/nota_importada.h"

#include <QString>

// The write of one imported note: the writer's four steps behind an interface, and the driver
// that runs them and tells the one failure after which nobody knows whether the entry exists.
namespace tools::nfeimport {

// The confirmation of the commit or of the rollback was lost: the user must check the entry.
class EImportacaoNotaIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

class IGravacaoNotaImportada {
public:
    virtual ~IGravacaoNotaImportada() = default;
    // Opens the connection and starts the transaction.
    virtual void Iniciar() = 0;
    // Every write of the note inside that transaction; a failure leaves it open for Cancelar.
    virtual void Persistir(const TNotaImportada& nota) = 0;
    virtual void Confirmar() = 0;
    virtual void Cancelar() = 0;
};

namespace mensagens_gravacao_nota {
inline const QString kCancelamentoIndeterminado = QStringLiteral(
    "A confirmação do cancelamento não foi recebida. Confira a Nota de Entrada antes de tentar "
    "importá-la novamente.<br>%1");
inline const QString kGravacaoIndeterminada = QStringLiteral(
    "A confirmação da gravação não foi recebida. Confira a Nota de Entrada antes de tentar "
    "importá-la novamente.<br>%1");
}  // namespace mensagens_gravacao_nota

// Iniciar, Persistir and Confirmar in order. A failed Persistir is rolled back and passed on
// unchanged; a rollback or a commit that fails raises EImportacaoNotaIndeterminada with its
// text. Only the suite's own errors (EErro) are converted; anything else passes through.
void ImportarNota(IGravacaoNotaImportada& gravacao, const TNotaImportada& nota);

}  // namespace tools::nfeimport
