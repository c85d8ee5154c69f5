/*
 * Checks a payment batch before it is saved and leaves the writing to the repository; a failed
 * check throws, so Gravar is not reached.
 */
#include "finance/payables/core/bordero.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <QSet>
#include <algorithm>

namespace finance {

QVector<std::int64_t> OrdenarCodigos(QVector<std::int64_t> Codigos) {
    std::sort(Codigos.begin(), Codigos.end());
    return Codigos;
}

int SolicitarGravacaoBordero(IRepositorioBordero& Repositorio, const TDadosBordero& Inicial,
                             const TDadosBordero& Atual, bool PodeGravar, int Usuario) {
    if (!PodeGravar || Usuario <= 0)
        throw framework::EInvalidOpException(kMsgSemPermissaoBordero);
    if (Atual.Codigo != Inicial.Codigo)
        throw framework::EInvalidOpException(kMsgRascunhoOutroBordero);
    QSet<std::int64_t> vistos;
    for (std::int64_t t : Atual.Titulos) {
        // Codes 5, 8, 5 are refused at the third one. An empty list passes this loop and goes on
        // to the repository.
        if (t <= 0 || vistos.contains(t))
            throw framework::EArgumentException(kMsgSelecaoBorderoInvalida);
        vistos.insert(t);
    }
    return Repositorio.Gravar(Inicial, Atual, Usuario);
}

}  // namespace finance
