// Asaas layout: the slip's barcode free field and texts; CNAB files refused.
#include "banking/asaas/core/fx_banco_asaas.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "platform/fxutil/texto.h"

namespace banking {

namespace {

// Puts the operation into the refusal shared by the six CNAB methods. Being marked noreturn, it
// lets the methods that return QString end with this call and no return statement. The
// two-argument form of arg fills both places in one pass.
[[noreturn]] void Recusar(const char* operacao) {
    throw EFxBoletoAsaasException(
        QStringLiteral("ESSE METODO %1 %2 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE")
            .arg(QStringLiteral("TFxBancoAsaas"), QString::fromUtf8(operacao)));
}

}  // namespace

TFxBancoAsaas::TFxBancoAsaas(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNome = QStringLiteral("ASAAS");
    fpNumero = 461;
    fpDigito = 8;
    // A nosso número has nine positions, so "123" is stored as "000000123" and ten digits are too
    // many.
    fpTamanhoMaximoNossoNum = 9;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

void RegistrarLayoutAsaas() {
    RegistrarLayout(cobBancoAsaas,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoAsaas>(dono); });
}

// "111", zeros to 20 with the nosso número, and the wallet as stored: a wallet that does not
// make the field 25 digits is refused.
QString TFxBancoAsaas::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    // The parts are 3 + 20 + 2 digits: number 000000123 with wallet 01 gives 111,
    // 00000000000000000123 and 01.
    const QString livre = QStringLiteral("111") +
                          titulo.NossoNumero().trimmed().rightJustified(20, QChar('0')).left(20) +
                          titulo.Carteira();
    // Length alone is not enough: a two-letter wallet would also reach 25 characters, so the text
    // must equal its own digits. Nothing is cut or padded to make a wallet fit.
    if (livre.size() != 25 || platform::fxutil::SomenteNumeros(livre) != livre) {
        throw EFxBoleto(QStringLiteral("O campo livre do código de barras pede 25 dígitos e "
                                       "recebeu: %1 (confira a carteira \"%2\")")
                            .arg(livre, titulo.Carteira()));
    }
    return livre;
}

// Left empty on purpose of the rule in the class: overriding the check with nothing means a
// missing branch digit raises no error.
void TFxBancoAsaas::EhObrigatorioAgenciaDV() {}

QString TFxBancoAsaas::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.NossoNumero();
}

QString TFxBancoAsaas::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    QString conta = c.Conta();
    // Stops at one character, so an account made of zeros still prints "0"; "0012345" prints
    // "12345".
    while (conta.size() > 1 && conta.startsWith(QChar('0'))) {
        conta.remove(0, 1);
    }
    return c.Agencia() + QStringLiteral(" / ") + conta + QChar('-') + c.ContaDigito;
}

void TFxBancoAsaas::GerarRegistroHeader400(int, QStringList&) {
    Recusar("Remessa CNAB400");
}

QString TFxBancoAsaas::GerarRegistroHeader240(int) {
    Recusar("Remessa CNAB240");
}

void TFxBancoAsaas::GerarRegistroTransacao400(TFxTitulo&, QStringList&) {
    Recusar("Remessa CNAB400");
}

QString TFxBancoAsaas::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar("Remessa CNAB240");
}

void TFxBancoAsaas::LerRetorno400(const QStringList&) {
    Recusar("Retorno CNAB400");
}

void TFxBancoAsaas::LerRetorno240(const QStringList&) {
    Recusar("Retorno CNAB240");
}

}  // namespace banking
