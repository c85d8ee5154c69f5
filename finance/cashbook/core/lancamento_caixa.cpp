#include "finance/cashbook/core/lancamento_caixa.h"

namespace finance {

TLancamentoCaixa CriarLancamentoCaixa() {
    TLancamentoCaixa l;
    l.Tipo = QStringLiteral("C");
    l.Emissao = QDateTime(QDate::currentDate(), QTime(0, 0));
    return l;
}

}  // namespace finance
