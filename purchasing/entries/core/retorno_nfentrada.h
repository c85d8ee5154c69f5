#pragma once

#include "platform/base/erro.h"

#include <QString>

namespace purchasing {

// A return request: the entry, whether its payables are deleted, who and where.
struct TDadosRetornoNFEntrada {
    int Nota = 0;
    bool ExcluirDuplicatas = false;
    QString Usuario;
    QString Terminal;
};

// The commit of a return failed and whether it took effect cannot be told.
class ERetornoNFEntradaIndeterminado : public platform::base::EErro {
public:
    using EErro::EErro;
};

class IRepositorioRetornoNFEntrada {
public:
    virtual ~IRepositorioRetornoNFEntrada() = default;
    // True when reopened; false when the entry is not closed (anymore).
    virtual bool Retornar(const TDadosRetornoNFEntrada& Dados) = 0;
};

namespace mensagens_retorno {
inline const QString kSelecione =
    QStringLiteral("Selecione a nota de entrada que deseja retornar.");
inline const QString kIndeterminado = QStringLiteral(
    "Não foi possível confirmar o retorno. Atualize a lista e confira a situação da nota antes "
    "de repetir. %1");
inline const QString kArmaVendida = QStringLiteral(
    "A nota não pode ser reaberta. Um número de série de arma já foi usado em nota de saída.");
inline const QString kDuplicatasQuitadas = QStringLiteral(
    "A nota não pode ser reaberta. Há duplicatas quitadas no contas a pagar; estorne as baixas "
    "antes.");
}  // namespace mensagens_retorno

// A missing entry number is refused; otherwise the repository's Retornar.
bool RetornarNFEntrada(IRepositorioRetornoNFEntrada& Repositorio,
                       const TDadosRetornoNFEntrada& Dados);

}  // namespace purchasing
