#include "banking/boletos/core/titulo_retorno.h"

#include <algorithm>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/boleto/core/fx_titulo.h"

namespace banking {

using platform::base::Currency;

qint64 CodigoTituloRetorno(const QString& TipoCobranca, const QString& Documento) {
    QString texto = Documento.trimmed();
    if (TipoCobranca.compare(QLatin1String("cobCaixaSicob"), Qt::CaseInsensitive) == 0 &&
        texto.size() == 15 && texto.startsWith(QLatin1Char('8'))) {
        const QString numero = texto.mid(1);
        if (std::all_of(numero.begin(), numero.end(),
                        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); })) {
            texto = numero;
        }
    }
    bool ok = false;
    const qint64 codigo = texto.toLongLong(&ok);
    return ok ? codigo : 0;
}

Currency ValorPagoRetorno(const TFxTitulo& Titulo) {
    return std::max(Titulo.ValorPago, Titulo.ValorRecebido);
}

bool LiquidacaoRetorno(const TFxTitulo& Titulo) {
    const TFxTipoOcorrencia tipo = Titulo.OcorrenciaOriginal.Tipo;
    // A title paid by a cheque still to clear (Bradesco's "pago em cheque - vinculado", the
    // Banco do Brasil and Sicoob forms' "pago com cheque, pendente de compensação") is no
    // payment yet: the bank reports the cleared cheque as a liquidation, or the bounce.
    if (tipo == toRetornoTituloPagoEmCheque) {
        return false;
    }
    // Beyond the readers' payment events: the cheque of a payment cleared, and the write-offs
    // with the credit in the beneficiary's account.
    return EhOcorrenciaLiquidacao(tipo) || tipo == toRetornoChequeCompensado ||
           tipo == toRetornoBaixaCreditoCCAtravesSispag ||
           tipo == toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp;
}

bool PagoAMenorRetorno(const TFxTitulo& Titulo) {
    if (!(Titulo.ValorDocumento() > Currency())) {
        return false;
    }
    const Currency devido = Titulo.ValorDocumento() - Titulo.ValorDesconto - Titulo.ValorAbatimento;
    return ValorPagoRetorno(Titulo) < devido;
}

}  // namespace banking
