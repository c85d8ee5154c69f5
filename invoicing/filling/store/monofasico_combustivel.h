#pragma once

#include <QString>

// The monophasic ICMS of a fuel (TB_COMBUSTIVEIS_MONOFASICA by its ANP product code), which the
// filling of an NF-e line reads.

namespace invoicing {

struct TTributacaoMonofasicaCombustivel {
    int cProdANP = -1;
    QString Descricao;
    int pBio = -1;
    int origComb = -1;
    QString uTrib;
    double adRemICMS = 0;
};

// The row of the ANP code, read-only on a connection of its own; without one, cProdANP, pBio
// and origComb are -1 and the other fields empty or 0.
TTributacaoMonofasicaCombustivel LerTributacaoMonofasicaCombustivel(
    int cProdANP, const QString& definicao = QStringLiteral("DtmConn_Firebird"));

}  // namespace invoicing
