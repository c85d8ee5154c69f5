#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace platform::db {
class WriteTransaction;
}

namespace finance {

// A liquidation or cancellation whose commit went out and never came back.
class ELiquidacaoCartaoIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};
class ECancelamentoCartaoIndeterminado : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMsgLiquidacaoCartaoIndeterminada = QString::fromUtf8(
    "Não foi possível confirmar a liquidação. Atualize a lista e confira os "
    "lançamentos antes de reenviar.");
inline const QString kMsgCancelamentoCartaoIndeterminado = QString::fromUtf8(
    "Não foi possível confirmar o cancelamento. Atualize a lista e confira a "
    "situação dos lançamentos.");

// The liquidation of card receivables, all in one transaction: each entry still open and not
// transacted after the date becomes "L" on the date, and its whole value is credited to the
// account as one reconciled movement ("REC.CARTÃO:<card>/AUT:<authorisation>", the card by its
// description or by its code). Any entry refused writes nothing and is named; a lost commit
// raises ELiquidacaoCartaoIndeterminada.
class TLiquidacaoCartaoFireDAC {
public:
    explicit TLiquidacaoCartaoFireDAC(const QString& Definicao = {});
    virtual ~TLiquidacaoCartaoFireDAC() = default;
    void Liquidar(const QVector<qint64>& Codigos, int Conta, int Natureza, bool DescricaoCartao,
                  int Usuario, const QDate& Data);
    // Open entries not transacted after today become "C" with the moment; one transaction.
    void Cancelar(const QVector<qint64>& Codigos);

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao);

private:
    QString FDefinicao;
};

void LiquidarLancamentosCartao(TLiquidacaoCartaoFireDAC& Liquidacao, const QVector<qint64>& Codigos,
                               int Conta, int Natureza, bool DescricaoCartao, int Usuario,
                               const QDate& Data);
void CancelarLancamentosCartao(TLiquidacaoCartaoFireDAC& Liquidacao,
                               const QVector<qint64>& Codigos);
// The sum of the open entries among the codes (the others count 0).
platform::base::Currency SomarLancamentosAbertos(const QVector<qint64>& Codigos,
                                                 const QString& Definicao = {});

}  // namespace finance
