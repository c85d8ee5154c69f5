/*
 * Turns missing dates, an inverted period or an empty result into messages, which the two
 * Verificar functions raise as ERelatorio.
 */
#include "framework/forms/core/periodo_relatorio.h"

namespace framework {

QString MensagemPeriodo(const QDate& inicial, const QDate& dataFinal) {
    // The first failure wins: with both dates missing, the message asks for the start date.
    if (!inicial.isValid()) {
        return kMsgInformeDataInicial;
    }
    if (!dataFinal.isValid()) {
        return kMsgInformeDataFinal;
    }
    // Equal dates pass, so a period of one day is valid.
    if (dataFinal < inicial) {
        return kMsgPeriodoInvertido;
    }
    return {};
}

void VerificarPeriodo(const QDate& inicial, const QDate& dataFinal) {
    const QString mensagem = MensagemPeriodo(inicial, dataFinal);
    if (!mensagem.isEmpty()) {
        throw ERelatorio(mensagem);
    }
}

void VerificarRegistros(qsizetype quantidade) {
    if (quantidade <= 0) {
        throw ERelatorio(kMsgNenhumRegistro);
    }
}

}  // namespace framework
