#pragma once

#include "framework/cadastro/core/mensagens_gravacao_sessao.h"

#include <QString>

namespace registrations {

// The texts the customer, supplier and carrier registrations share: the document rules, the
// duplicate document, the read-back and the import of many records in one transaction.
namespace mensagens_cadastro {
inline const QString kDocumentoInvalido = QStringLiteral("CPF/CNPJ informado inválido.");
inline const QString kInscricaoInvalida = QStringLiteral("Inscrição estadual inválida. ");
inline const QString kCEPInvalido = QStringLiteral("CEP informado inválido.");
inline const QString kDocumentoCadastrado = QStringLiteral("CPF/CNPJ já cadastrado para ");
inline const QString kChaveRepetida =
    QStringLiteral("A chave informada corresponde a mais de um cadastro.");
inline const QString kFalhaReverter = QStringLiteral(" Falha ao reverter a transação: ");
inline const QString kImportacaoIndeterminada =
    QStringLiteral("Não foi possível confirmar a importação. Confira os dados antes de repetir. ");
using namespace framework::mensagens_gravacao_sessao;
}  // namespace mensagens_cadastro

}  // namespace registrations
