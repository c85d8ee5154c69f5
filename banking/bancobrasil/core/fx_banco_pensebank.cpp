/*
 * Derives a bank from TFxBancoBrasil by setting its identity, sizes and accepted interest codes
 * and rebuilding three printed fields, with the rest inherited.
 */
#include "banking/bancobrasil/core/fx_banco_pensebank.h"

#include "banking/bancobrasil/core/campos_brasil.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"

namespace banking {

TFxBancoPenseBank::TFxBancoPenseBank(TFxBanco* AOwner) : TFxBancoBrasil(AOwner) {
    DefinirIdentidade(1, 9, "Pense Bank");
    DefinirTamanhos(0, 4, 12, 2);
    fpCodigosMoraAceitos = QStringLiteral("0123");
}

void RegistrarLayoutPenseBank() {
    RegistrarLayoutDe<TFxBancoPenseBank>(cobPenseBankAPI);
}

// Agreement 1234567 with number 5 is 12345670000000005 in the base class and prints as
// 00012345670000000005.
QString TFxBancoPenseBank::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return QStringLiteral("000") + TFxBancoBrasil::MontarCampoNossoNumero(titulo);
}

QString TFxBancoPenseBank::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    // The account goes through an integer, so leading zeros vanish: 05678 prints as 5678.
    return c.Agencia().trimmed() + QChar('/') +
           QString::number(bancobrasil::InteiroOuZero(c.Conta()));
}

QString TFxBancoPenseBank::MontarCampoCarteira(const TFxTitulo& titulo) {
    return titulo.Carteira();
}

}  // namespace banking
