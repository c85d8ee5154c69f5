#pragma once

#include <QString>
#include <QtGlobal>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "platform/base/erro.h"

namespace banking {

class TFxTitulo;

// What the return grid says of each paid title: the receivable's situation, or why the title
// blocks the file.
inline const QString kStatusNaoLocalizado = QStringLiteral("Não Localizado.");
inline const QString kStatusLocalizado = QStringLiteral("Localizado.");
inline const QString kStatusLiquidado = QStringLiteral("Liquidado.");
inline const QString kStatusCancelado = QStringLiteral("Cancelado");
inline const QString kStatusPagoAMenor = QStringLiteral("Pago a menor.");
inline const QString kStatusDuplicado = QStringLiteral("Duplicado no arquivo.");
// A title whose occurrence is no payment shows that occurrence; this when it has no wording.
inline const QString kStatusSemLiquidacao = QStringLiteral("Sem liquidação.");
inline constexpr int kTamanhoStatus = 25;

// One settlement of a return file: the receivable, the bank's credit date and collection
// expense, the bank number of the configured layout and the amount the payer paid.
struct TBaixaRetornoBoleto {
    qint64 Codigo = 0;
    platform::base::TDateTime DataCredito = 0;
    platform::base::Currency Despesa;
    int Banco = 0;
    platform::base::Currency ValorPago;
};

// A return file that is gone from its folder (or cannot be read any more).
class EArquivoRetornoAusente : public platform::base::EErro {
public:
    using EErro::EErro;
};

// The receivable a return's document number names (the receivable's code, which every
// remittance and slip carries): the trimmed text as a number, 0 when it is not one. Under the
// Caixa SICOB layout the bank puts an "8" before the 14-digit number: "8" followed by exactly
// 14 digits gives those digits; any other text converts whole, so that no prefix cut turns
// one receivable's number into another's.
qint64 CodigoTituloRetorno(const QString& TipoCobranca, const QString& Documento);

// The amount the payer paid: the larger of ValorPago and ValorRecebido, since some layouts
// read the net credit (after the bank's charges) into ValorRecebido.
platform::base::Currency ValorPagoRetorno(const TFxTitulo& Titulo);

// True when the title's occurrence reports the payer's payment (a liquidation, in any of its
// forms); a reversal, a write-off, a fee, a payment by a cheque not yet cleared or any other
// event is no payment even when the layout's record carries an amount, and settles nothing.
bool LiquidacaoRetorno(const TFxTitulo& Titulo);

// True when the return gives the slip's amount and the payer paid less than it, less the
// discount and rebate the bank granted.
bool PagoAMenorRetorno(const TFxTitulo& Titulo);

}  // namespace banking
