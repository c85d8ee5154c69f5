// Pine through Bradesco: the slip, its barcode and nosso número under Bradesco's rules; the
// remittance and return files stay Pine's (bank 643, the correspondent number).
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/pine/core/fx_banco_pine.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

// The base constructor runs first and sets Pine's own values, which these assignments then
// replace. 237 is the bank written at position 140 of the detail, while 643 is the number a return
// file must carry.
TFxBancoPineBradesco::TFxBancoPineBradesco(TFxBanco* AOwner) : TFxBancoPine(AOwner) {
    fpNome = QStringLiteral("Bradesco");
    fpNumero = 237;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 2;
    fCorrespondente = true;
    fpNumeroCorrespondente = 643;
}

void RegistrarLayoutPineBradesco() {
    RegistrarLayout(cobBancoPineBradesco,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoPineBradesco>(dono); });
}

// Weights 2 to 7 repeat from the right over the 13 digits of wallet and number. For 09 and
// 00000000045 the sum is 5×2 + 4×3 + 9×7 = 85, remainder 8, so the digit is 11 - 8 = 3.
QString TFxBancoPineBradesco::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    fpModulo.CalculoPadrao();
    fpModulo.MultFim = 7;
    fpModulo.Docto = CampoDigitos(titulo.Carteira().trimmed(), 2, "carteira") +
                     CampoDigitos(titulo.NossoNumero(), 11, "nosso número");
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal;
    // Remainder 1 would give 10, which does not fit in one character, so it becomes "P"; remainder
    // 0 would give 11 and becomes "0".
    if (r == 1) {
        return QStringLiteral("P");
    }
    return r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

QString TFxBancoPineBradesco::MontarCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    // These are 43 characters, still without the check digit. The account is cut to its last seven
    // digits before the width check, so a longer one loses its leading digits, whereas a longer
    // branch raises.
    const QString texto = QStringLiteral("2379") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          CampoDigitos(SomenteNumeros(c.Agencia()), 4, "agência") +
                          CampoDigitos(titulo.Carteira().trimmed(), 2, "carteira") +
                          CampoDigitos(titulo.NossoNumero(), 11, "nosso número") +
                          CampoDigitos(SomenteNumeros(c.Conta()).right(7), 7, "conta") + QChar('0');
    // The check digit covers the 43 characters and becomes the fifth of the final 44.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

QString TFxBancoPineBradesco::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoPineBradesco::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + c.Conta() + QChar('-') +
           c.ContaDigito;
}

QString TFxBancoPineBradesco::DefineCampoNossoNumeroRemessa(const TFxTitulo& titulo) {
    // Positions 74-86: the number zero-filled to 12 and its digit, which can be "P". When the bank
    // issues the slip, the 13 positions go as zeros.
    const QString numero =
        Cedente().ResponEmissao == tbCliEmite
            ? CampoNumerico(titulo.NossoNumero(), 11, "nosso número (posições 74 a 86)")
                      .rightJustified(12, QChar('0')) +
                  CalcularDigitoVerificador(titulo)
            : QString(13, QChar('0'));
    // 11 + 13 + 3 characters fill the 27 of the area; another total would shift the rest of the
    // detail.
    return QString(11, QChar('0')) + numero + QString(3, QChar(' '));
}

QString TFxBancoPineBradesco::DefineCodigoCarteiraRemessa(const TFxTitulo&) {
    return Cedente().ResponEmissao == tbCliEmite ? QStringLiteral("4") : QStringLiteral("7");
}

void TFxBancoPineBradesco::LerNossoNumeroRetorno(const LinhaRetorno& linha, TFxTitulo& titulo) {
    // The same detail carries both numbers: Pine's goes to the title's own field and Bradesco's,
    // at positions 95-105, to the correspondent field.
    TFxBancoPine::LerNossoNumeroRetorno(linha, titulo);
    titulo.NossoNumeroCorrespondente = linha.Copiar(95, fpTamanhoMaximoNossoNum);
}

}  // namespace banking
