// Cora layout: the slip's barcode and texts; CNAB files refused.
#include "banking/cora/core/fx_banco_cora.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "platform/fxutil/texto.h"

namespace banking {

namespace {

// Because it is [[noreturn]], the QString overrides below can end in this call without a return
// statement. The exception text names the class and the operation passed in, and the test compares
// it word for word.
[[noreturn]] void Recusar(const char* operacao) {
    throw EFxBoletoCoraException(
        QStringLiteral("ESSE METODO %1 %2 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE")
            .arg(QStringLiteral("TFxBancoCora"), QString::fromUtf8(operacao)));
}

}  // namespace

TFxBancoCora::TFxBancoCora(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpDigito = 9;
    fpNome = QStringLiteral("CORA");
    fpNumero = 403;
    // With the five zeros and the 8 characters of the CNPJ, these two widths fill the 25 positions
    // of the free field: 5 + 8 + 10 + 2.
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoCarteira = 2;
}

void RegistrarLayoutCora() {
    RegistrarLayout(cobBancoCora,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoCora>(dono); });
}

// Letters and digits of the CNPJ survive and the punctuation goes, so 12.345.678/0001-95 with
// number 0000000042 gives 123456780000000042.
QString TFxBancoCora::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return platform::fxutil::SomenteLetrasENumeros(Cedente().CNPJCPF()).toUpper().left(8) +
           titulo.NossoNumero();
}

QString TFxBancoCora::MontarCampoCodigoCedente(const TFxTitulo&) {
    return Cedente().Agencia();
}

// The wallet goes as stored: one that does not make the barcode 44 digits is refused.
QString TFxBancoCora::MontarCodigoBarras(const TFxTitulo& titulo) {
    // Letters let through by MontarCampoNossoNumero are caught here, since the free field must
    // equal its own digits.
    const QString livre =
        QStringLiteral("00000") + MontarCampoNossoNumero(titulo) + titulo.Carteira();
    if (livre.size() != 25 || platform::fxutil::SomenteNumeros(livre) != livre) {
        throw EFxBoleto(QStringLiteral("O código de barras pede 25 dígitos de CNPJ, nosso número "
                                       "e carteira e recebeu: %1 (confira a carteira \"%2\")")
                            .arg(livre, titulo.Carteira()));
    }
    // Bank and currency (4), due factor (4), amount (10) and free field (25) make 43 digits; the
    // check digit is calculated over them and then inserted as the fifth, giving 44.
    const QString texto = QStringLiteral("4039") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") + livre;
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

// This and the overrides below throw before touching their arguments, so a caller's list keeps
// what it had.
void TFxBancoCora::GerarRegistroHeader400(int, QStringList&) {
    Recusar("Remessa 400");
}

QString TFxBancoCora::GerarRegistroHeader240(int) {
    Recusar("Remessa 240");
}

void TFxBancoCora::GerarRegistroTransacao400(TFxTitulo&, QStringList&) {
    Recusar("Remessa 400");
}

QString TFxBancoCora::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar("Remessa 240");
}

void TFxBancoCora::LerRetorno400(const QStringList&) {
    Recusar("Retorno 400");
}

void TFxBancoCora::LerRetorno240(const QStringList&) {
    Recusar("Retorno 240");
}

}  // namespace banking
