/*
 * Pure rules over access keys, amounts and status codes, holding no state. A key counts as valid
 * once its format passes and its last character equals the digit computed from the first 43;
 * comparing two documents builds on that.
 */
#include "tools/xmlexport/fiscalxml/core/regras_fiscais.h"

#include "dfe/util/core/dfe_util.h"
#include "tools/xmlexport/base/core/pasta_dados.h"

namespace tools::xmlexport {

int DigitoChave(const QString& chave43) {
    // The format check takes a whole key, so a filler 0 stands where the digit is not yet known.
    if (chave43.size() != 43 || !FormatoChaveAcesso(chave43 + QLatin1Char('0'))) {
        return -1;
    }
    int digito = -1;
    return dfe::util::CalcularDigitoChaveAcesso(chave43, digito) ? digito : -1;
}

bool ChaveValida(const QString& chave) {
    if (!FormatoChaveAcesso(chave)) {
        return false;
    }
    const int digito = DigitoChave(chave.left(43));
    return digito >= 0 && chave.at(43).digitValue() == digito;
}

bool MesmoDocumento(const QString& a, const QString& b) {
    return ChaveValida(a) && ChaveValida(b) && a.left(34) == b.left(34);
}

bool ValoresEquivalentes(platform::base::Currency a, platform::base::Currency b) {
    const platform::base::Currency diferenca = a > b ? a - b : b - a;
    // Raw units are ten-thousandths: 300 is 0.03, so 10.0301 against 10.00 is too far.
    return diferenca <= platform::base::Currency::FromRaw(300);
}

bool StatusCancelamento(int cStat) {
    return cStat == 101 || cStat == 151 || cStat == 155;
}

bool StatusDenegacao(int cStat) {
    return cStat == 110 || cStat == 301 || cStat == 302 || cStat == 303;
}

bool StatusFiscalAceito(int cStat) {
    return cStat == 100 || cStat == 150 || StatusCancelamento(cStat) || StatusDenegacao(cStat);
}

}  // namespace tools::xmlexport
