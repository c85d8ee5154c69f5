// Bradesco's digit "P" and the base of the layouts on Bradesco's CNAB 400.
#include "banking/boleto/core/fx_banco_padrao_bradesco.h"

#include "banking/boleto/core/fx_boleto.h"

namespace banking {

// Expects a remainder from 0 to 10, which keeps the answer to one character: 2 gives "9" and 10
// gives "1".
QString DigitoModulo11P(int resto) {
    switch (resto) {
        case 1:
            return QStringLiteral("P");
        case 0:
            return QStringLiteral("0");
        default:
            return QString::number(11 - resto);
    }
}

TFxBancoPadraoBradesco::TFxBancoPadraoBradesco(TFxBanco* AOwner, const char* nome, int numero,
                                               int digito, int multiplicadorInicial)
    : TFxBancoClass(AOwner) {
    fpNome = QString::fromUtf8(nome);
    fpNumero = numero;
    fpDigito = digito;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 84;
    fpLayoutVersaoLote = 42;
    fpDensidadeGravacao = QStringLiteral("06250");
    // The lowest weight comes from each layout, while the highest is 7 for them all.
    fpModuloMultiplicadorInicial = multiplicadorInicial;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = QStringLiteral("MX");
}

// Only a CNAB 400 line that starts with "1" and already exceeds 400 characters is expected to have
// 444; a detail of exactly 400 follows the base class.
int TFxBancoPadraoBradesco::TamanhoEsperadoRegistro(QStringView registro) const {
    if (FxBoleto().LayoutRemessa == c400 && registro.startsWith(QChar('1')) &&
        registro.size() > 400) {
        return 444;
    }
    return TFxBancoClass::TamanhoEsperadoRegistro(registro);
}

// Reads the remainder left in fpModulo, so the calculation must have run before this call.
QString TFxBancoPadraoBradesco::ObterDigitoCalculado() {
    return DigitoModulo11P(fpModulo.ModuloFinal);
}

}  // namespace banking
