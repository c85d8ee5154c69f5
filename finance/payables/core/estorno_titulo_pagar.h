#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace finance {

// The reversal of one settled payable title: the title back to open and its money put back
// where the settlement took it from.
struct TEstornoTituloPagar {
    std::int64_t Titulo = 0;
    int Natureza = 0;
    int UsuarioCodigo = 0;
    platform::base::Currency Valor;  // the settled total as the list shows it
    QDateTime Quitacao;              // PAG_DTQUITACAO as the list shows it
    QString Historico;
    QString Usuario;  // full name, written to PAG_USUARIO_ESTORNO
};

// The reversal was sent but its commit's outcome is unknown.
class EEstornoIndeterminado : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMsgConfiraTituloUsuario =
    QString::fromUtf8("Confira o título liquidado e o usuário da operação.");
inline const QString kMsgOrigemBaixaIncerta = QString::fromUtf8(
    "Não foi possível confirmar a origem da baixa. Confira os lançamentos de caixa e banco antes "
    "de estornar.");
inline const QString kMsgTituloAlteradoEstorno =
    QString::fromUtf8("O título foi alterado. Atualize a lista e confira a liquidação.");
inline const QString kMsgEstornoIndeterminado =
    QString::fromUtf8("Confirme o estorno na lista e no movimento financeiro antes de repetir. ");

class IEstornoTituloPagar {
public:
    virtual ~IEstornoTituloPagar() = default;
    virtual void Estornar(const TEstornoTituloPagar& Estorno) = 0;
};

// The required fields ("Natureza do lançamento", "Histórico do estorno"); empty when filled.
QString ValidarEstornoTituloPagar(const TEstornoTituloPagar& Estorno);
// The validation, then the title, amount, settlement and user (EArgumentException), then
// Estornar.
void SolicitarEstornoTituloPagar(IEstornoTituloPagar& Estorno, const TEstornoTituloPagar& Dados);

// Where a settlement took the money from: 0 unknown, 1 the cash book, 2 the bank account.
enum class TOrigemBaixa { obDesconhecida = 0, obCaixa = 1, obBanco = 2 };
// Ambiguous, or exactly one cash entry and no bank match, or exactly one bank match and no cash
// entry; anything else is unknown.
TOrigemBaixa ClassificarOrigemBaixa(bool Ambigua, int LancamentosCaixa, int MovimentosBanco);
// A bank debit's document names the title: the settlement keeps 19 characters of its list of
// codes, so a document of 19 characters or more may end in a cut code.
bool DocumentoCitaTitulo(const QString& Documento, std::int64_t Titulo, bool& Cortado);
// "Estorno Lanç.Pagar:%8.8d, %s".
QString HistoricoEstornoPagar(std::int64_t Titulo, const QString& Historico);

}  // namespace finance
