#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/erro.h"

#include <QString>
#include <functional>

namespace products {

inline const QString kAtualizacaoNaoConfirmada = QStringLiteral(
    "Não foi possível confirmar a atualização. Confira os produtos antes de repetir a operação.");

// The commit of a batch update was not confirmed: it may or may not be in the database.
class EAtualizacaoComercialIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// The margin (percent) of every product of the department and section, in a transaction of
// its own on a transactional connection of the definition. A failure before the commit rolls
// back and goes on unchanged; a commit that is not confirmed raises
// EAtualizacaoComercialIndeterminada. AntesDeConfirmar runs right before the commit (tests
// cut the link there).
void AtualizarMargemProdutos(int Departamento, int Secao, double Percentual,
                             const QString& Definicao = framework::kDefinicaoConexao,
                             const std::function<void()>& AntesDeConfirmar = {});

// The sale price of every product of the department and section changed by the percentage:
// Operacao 0 raises it ("A"), 1 lowers it ("D"); the same transaction and outcomes.
void AtualizarPrecoProdutos(int Departamento, int Secao, int Operacao, double Percentual,
                            const QString& Definicao = framework::kDefinicaoConexao,
                            const std::function<void()>& AntesDeConfirmar = {});

}  // namespace products
