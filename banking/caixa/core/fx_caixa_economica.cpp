/*
 * Builds the numbers Caixa prints and encodes for a title. Wallet and issuer give a two-digit
 * modality, which goes before the 15-digit number; that 17-digit text feeds the check digit, the
 * slip's field and the barcode. The beneficiary code takes 6 or 7 digits according to the layout
 * versions, so changing those changes the barcode too. The batch counters reset here are shared
 * with the CNAB 240 writer.
 */
#include "banking/caixa/core/fx_caixa_economica.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The bank's public site, at the end of the guidance lines.
constexpr const char* kSiteCaixa = "www.caixa.gov.br";

const QString& MensagemCarteira() {
    static const QString texto = QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"");
    return texto;
}

}  // namespace

TFxCaixaEconomica::TFxCaixaEconomica(TFxBanco* AOwner) : TFxBancoIdentificado(AOwner) {
    DefinirIdentidade(104, 0, "Caixa Economica Federal");
    DefinirTamanhos(15, 5, -1, 2);
    // With versions 50 and 30 the beneficiary code has six digits.
    fpLayoutVersaoArquivo = 50;
    fpLayoutVersaoLote = 30;
    fpCodigosMoraAceitos = QStringLiteral("123");
    fpOrientacoesBanco.clear();
    fpOrientacoesBanco.append(
        QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e "
                       "elogios) \r\nPara pessoas com deficiência auditiva ou de fala: 0800 726 "
                       "2492 \r\nOuvidoria: 0800 725 7474 - ") +
        QString::fromLatin1(kSiteCaixa));
}

void RegistrarLayoutCaixa() {
    RegistrarLayoutDe<TFxCaixaEconomica>(cobCaixaEconomica);
}

QString TFxCaixaEconomica::GetLocalPagamento() {
    return QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite");
}

QString TFxCaixaEconomica::CodigoAceiteSN(const TFxTitulo& titulo) {
    return titulo.Aceite == atSim ? QStringLiteral("A") : QStringLiteral("N");
}

// Deliberately empty: this layout does not insist on a branch check digit.
void TFxCaixaEconomica::EhObrigatorioAgenciaDV() {}

// For "14000000000000001" the last 1 weighs 9, the 4 weighs 2 and the first 1 weighs 9 again, as
// the weights restart after 2. The sum is 9 + 8 + 9 = 26 and 26 mod 11 gives "4". The text must
// hold digits alone, since digitValue() returns -1 for other characters.
QString TFxCaixaEconomica::Modulo11(const QString& digitos) {
    int soma = 0;
    int peso = 9;
    for (auto i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos.at(i).digitValue() * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    return resto == 10 ? QStringLiteral("0") : QString::number(resto);
}

// The wallet must match exactly, so "rg" or an empty wallet raises. Any sender other than
// tceCedente counts as the bank.
QString TFxCaixaEconomica::ModalidadeCarteira(const TFxTitulo& titulo) const {
    const QString& carteira = titulo.Carteira();
    QString primeiro;
    if (carteira == QLatin1String("RG")) {
        primeiro = QStringLiteral("1");
    } else if (carteira == QLatin1String("SR")) {
        primeiro = QStringLiteral("2");
    } else {
        throw EFxBoleto(MensagemCarteira());
    }
    return primeiro +
           (titulo.CarteiraEnvio == tceCedente ? QStringLiteral("4") : QStringLiteral("1"));
}

QString TFxCaixaEconomica::NossoNumeroComModalidade(const TFxTitulo& titulo) const {
    return ModalidadeCarteira(titulo) +
           layout::Num(SomenteNumeros(titulo.NossoNumero()), 15, "nosso número");
}

QString TFxCaixaEconomica::CodigoCedenteFormatado() const {
    const int largura = CodigoSeteDigitos() ? 7 : 6;
    return layout::Num(SomenteNumeros(Cedente().CodigoCedente), largura, "código do cedente");
}

QString TFxCaixaEconomica::CarteiraDaModalidade(int modalidade) {
    switch (modalidade) {
        case 11:
        case 14:
            return QStringLiteral("RG");
        case 21:
        case 24:
            return QStringLiteral("SR");
        // Zero raises as well, so a caller that accepts a missing modality has to test for it
        // first.
        default:
            throw EFxBoleto(
                QStringLiteral("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\""));
    }
}

QString TFxCaixaEconomica::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    return Modulo11(NossoNumeroComModalidade(titulo));
}

QString TFxCaixaEconomica::CalcularDVCedente(const TFxTitulo&) {
    return Modulo11(CodigoCedenteFormatado());
}

QString TFxCaixaEconomica::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return NossoNumeroComModalidade(titulo) + QChar('-') + CalcularDigitoVerificador(titulo);
}

// The code is shown as typed although its digit is computed on the zero-filled form; leading zeros
// add nothing to the sum.
QString TFxCaixaEconomica::MontarCampoCodigoCedente(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return c.Agencia().right(4) + QChar('/') + c.CodigoCedente + QChar('-') +
           CalcularDVCedente(titulo);
}

QString TFxCaixaEconomica::MontarCodigoBarras(const TFxTitulo& titulo) {
    const QString codigo = CodigoCedenteFormatado();
    // Either form fills seven places: a 7-digit code alone, or a 6-digit code with its check
    // digit.
    const QString bloco = codigo.size() == 7 ? codigo : codigo + CalcularDVCedente(titulo);
    const QString n = NossoNumeroComModalidade(titulo);
    // Spreads the modality through the number. For "14123456789012345" the part after the
    // beneficiary block is 123, 1, 456, 4, 789012345, making 24 digits in all.
    const QString livre =
        bloco + n.mid(2, 3) + n.mid(0, 1) + n.mid(5, 3) + n.mid(1, 1) + n.mid(8, 9);
    const QString campoLivre = livre + Modulo11(livre);
    const QString texto = layout::Num(fpNumero, 3, "número do banco") + QChar('9') +
                          MontarFatorVencimento(titulo.Vencimento()) +
                          layout::Valor(titulo.ValorDocumento(), 10, "valor do documento") +
                          campoLivre;
    // The check digit is computed on the 43 digits without it, then inserted as the fifth, giving
    // 44.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

bool TFxCaixaEconomica::CodigoSeteDigitos() const {
    return (fpLayoutVersaoArquivo == 107 && fpLayoutVersaoLote == 67) || fpLayoutVersaoArquivo == 7;
}

// Gives the same values as ModalidadeCarteira, but looks at the wallet passed in and not at the
// title's own.
int TFxCaixaEconomica::NumeroModalidade(const QString& carteira, const TFxTitulo& titulo) const {
    int primeiro = 0;
    if (carteira == QLatin1String("RG")) {
        primeiro = 1;
    } else if (carteira == QLatin1String("SR")) {
        primeiro = 2;
    } else {
        throw EFxBoleto(MensagemCarteira());
    }
    return primeiro * 10 + (titulo.CarteiraEnvio == tceCedente ? 4 : 1);
}

void TFxCaixaEconomica::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    fQtRegLote = 0;
    fValorTotalDocs = Currency();
}

}  // namespace banking
