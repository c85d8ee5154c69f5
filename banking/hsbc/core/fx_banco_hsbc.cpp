// HSBC layout: identity, the CSB and CNR nosso número and check digits, barcode, printed
// fields, the CNAB 400 remittance and the refusal of a CNAB 240 one.
#include "banking/hsbc/core/fx_banco_hsbc.h"

#include <QDate>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "platform/fxutil/digitos_verificadores.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::Modulo11;
using platform::fxutil::SomenteNumeros;

namespace {

// Accepts only the characters '0' to '9', so a sign, a space or a digit of another script makes
// the text fail. An empty text fails too, which spares the callers a separate test before they
// convert.
bool SoDigitos(const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < '0' || c.unicode() > '9') {
            return false;
        }
    }
    return !texto.isEmpty();
}

// The beneficiary code as a number: digits only, else an error naming the field.
std::int64_t CodigoCedenteNumerico(const QString& codigo) {
    const QString t = codigo.trimmed();
    // The limit of 15 digits keeps the conversion within 64 bits and also bounds the sum that
    // CalcularDigitoVerificador makes with this number. Blanks around the code are dropped first;
    // the message shows the code as it was typed.
    if (!SoDigitos(t) || t.size() > 15) {
        throw EFxBoleto(QStringLiteral("O campo código do cedente deve ser um número de até 15 "
                                       "dígitos: \"%1\".")
                            .arg(codigo));
    }
    return t.toLongLong();
}

// Day of the year (3 digits) and the last digit of the year; "0000" without a date.
QString DataJuliana(TDateTime data) {
    // A title without a due date still has to fill its four positions of the barcode.
    if (data <= 0) {
        return QStringLiteral("0000");
    }
    const QDate d = platform::base::TDateTimeToDate(data);
    // The day is filled to three positions and followed by the year's last digit: 1 February 2024
    // is day 32 and gives "0324".
    return QString::number(d.dayOfYear()).rightJustified(3, QChar('0')) +
           QString::number(d.year() % 10);
}

// The account of the header and detail: its digits and the account digit, 7 positions.
QString ContaComDigito(const TFxCedente& c) {
    // Punctuation is removed from both parts before they are joined, so account "12.345" with
    // digit "67" gives 1234567. The return reader splits the same seven positions back into 5 for
    // the account and 2 for the digit.
    return CampoNumerico(SomenteNumeros(c.Conta()) + SomenteNumeros(c.ContaDigito), 7,
                         "conta e dígito");
}

QString Agencia4(const TFxCedente& c) {
    return CampoNumerico(SomenteNumeros(c.Agencia()), 4, "agência");
}

}  // namespace

TFxBancoHSBC::TFxBancoHSBC(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNumero = 399;
    fpDigito = 9;
    fpNome = QStringLiteral("HSBC");
    // This is the size of a CNR number; CalcularTamMaximoNossoNumero answers 5 for a CSB title.
    fpTamanhoMaximoNossoNum = 13;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 3;
}

void RegistrarLayoutHSBC() {
    // What is registered is a factory, not an instance: each call builds a new layout tied to the
    // TFxBanco it is given and hands its ownership to the caller. The reading state in
    // fTamanhoLeitura is therefore separate for each object.
    RegistrarLayout(cobHSBC, [](TFxBanco* dono) { return std::make_unique<TFxBancoHSBC>(dono); });
}

namespace {

// The wallet as the title keeps it: "CSB"/"CNR", or its number, which the title stores
// zero-filled to the wallet size ("1" is kept as "001").
bool CarteiraE(const QString& carteira, const char* nome, int numero) {
    const QString c = carteira.trimmed();
    // The name is compared exactly, so "csb" in small letters does not match. The number is
    // compared by value, so "1", "01" and "001" are the same wallet.
    return c == QLatin1String(nome) || (SoDigitos(c) && c.toInt() == numero);
}

}  // namespace

// The bank's branches have no check digit.
void TFxBancoHSBC::EhObrigatorioAgenciaDV() {}

bool TFxBancoHSBC::CarteiraCSB(const QString& carteira) {
    return CarteiraE(carteira, "CSB", 1);
}

int TFxBancoHSBC::CalcularTamMaximoNossoNumero(const QString& carteira, const QString&,
                                               const QString&) {
    // While a return is read, its own width wins over the wallet's, because a CSB file brings 11
    // positions where the title to be remitted has 5. The test stands before the one for an empty
    // wallet, so a blank wallet in a return is not refused here.
    if (fTamanhoLeitura > 0) {
        return fTamanhoLeitura;
    }
    if (carteira.trimmed().isEmpty()) {
        throw EFxBoleto(QStringLiteral(
            "Banco HSBC requer que a carteira seja informada antes do Nosso Número."));
    }
    // The size follows the title's own wallet, whatever an earlier title used.
    return CarteiraCSB(carteira) ? 5 : 13;
}

QString TFxBancoHSBC::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // The number is reduced to its digits and brought to exactly 13 positions, the last 13 if
    // there are more: "12345" becomes "0000000012345".
    const QString n13 =
        SomenteNumeros(titulo.NossoNumero()).right(13).rightJustified(13, QChar('0'));
    const int d1 = Modulo11(n13, 9);
    // The sum reaches 16 digits at most: exact in 64 bits.
    const std::int64_t base = (n13 + QString::number(d1) + QChar('4')).toLongLong();
    // The due date enters the sum as the plain number ddmmyy, so 5 March 2025 counts as 50325.
    // Changing the due date of a title can therefore change its check group, and a number already
    // printed would no longer agree.
    const std::int64_t vencimento =
        FormatarDataCnab(titulo.Vencimento(), QStringLiteral("ddmmyy")).toLongLong();
    // For the number 12345, if D1 were 7, the base would be 1234574; with beneficiary code 1234567
    // and the due date above, the sum is 1234574 + 1234567 + 50325 = 2519466, and D2 is taken from
    // those digits.
    const std::int64_t soma = base + CodigoCedenteNumerico(Cedente().CodigoCedente) + vencimento;
    const int d2 = Modulo11(QString::number(soma), 9);
    return QString::number(d1) + QChar('4') + QString::number(d2);
}

QString TFxBancoHSBC::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    if (!CarteiraCSB(titulo.Carteira())) {
        // The CNR number is printed whole, followed by a hyphen and the three digits of its check
        // group. The hyphen is one reason why users of this text that need a number strip it
        // first.
        return titulo.NossoNumero() + QChar('-') + CalcularDigitoVerificador(titulo);
    }
    const QString& nn = titulo.NossoNumero();
    // A number of more than 5 positions is used by its last 10 as it stands, without the covenant
    // in front. A shorter one gets the covenant filled to 5: covenant "123" and number "00045"
    // give "0012300045".
    const QString base =
        nn.size() > 5 ? nn.right(10)
                      : Cedente().Convenio.trimmed().rightJustified(5, QChar('0')) + nn.right(5);
    // Ten positions and the check digit make the 11 that both the remittance detail and the CSB
    // barcode reserve for this number.
    return base.right(10) + QString::number(Modulo11(base, 7));
}

QString TFxBancoHSBC::MontarCampoCodigoCedente(const TFxTitulo& titulo) {
    if (!CarteiraCSB(titulo.Carteira())) {
        return Cedente().CodigoCedente;
    }
    // For CSB the printed field joins agency and code with a hyphen, while CNR shows the code
    // alone.
    return Cedente().Agencia() + QChar('-') + Cedente().CodigoCedente;
}

QString TFxBancoHSBC::ChaveNossoNumero(const TFxTitulo& titulo) {
    // A CSB return carries covenant (5), number (5) and digit in 11 positions; the remitted
    // title keeps the 5 digits alone. CNR numbers are 13 digits on both sides.
    QString nn = SomenteNumeros(titulo.NossoNumero());
    // The length alone tells the return form: "12345678901" is covenant 12345, number 67890 and
    // digit 1, and the key becomes 67890. Numbers of other lengths go on whole.
    if (nn.size() == 11) {
        nn = nn.mid(5, 5);
    }
    // Leading zeros are dropped on both sides of the comparison, so "00045" from the file and "45"
    // in the title give the same key.
    return SemZerosAEsquerda(nn);
}

QString TFxBancoHSBC::MontarCodigoBarras(const TFxTitulo& titulo) {
    const QString& carteira = titulo.Carteira();
    QString produto;
    // Both wallets are tested by name or number here, instead of taking whatever is not CSB as
    // CNR, so an unknown wallet stops with an error and no barcode is made for it.
    if (CarteiraE(carteira, "CSB", 1)) {
        produto = QStringLiteral("1");
    } else if (CarteiraE(carteira, "CNR", 2)) {
        produto = QStringLiteral("2");
    } else {
        throw EFxBoleto(
            QStringLiteral("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""));
    }
    const TFxCedente& c = Cedente();
    // The tail is everything after the check digit: due factor (4), amount (10) and a free field
    // of 25 positions that depends on the wallet. With the prefix (4) and the check digit (1) this
    // makes the 44 positions of a barcode.
    QString cauda = MontarFatorVencimento(titulo.Vencimento()) +
                    CampoValor(titulo.ValorDocumento(), 10, "valor do documento");
    if (produto == QLatin1String("2")) {
        // The CNR free field adds up to 25: beneficiary code (7), number (13), day of the year
        // with the year's digit (4) and the closing "2". The number goes in without its check
        // group.
        cauda += CampoNumerico(c.CodigoCedente.trimmed(), 7, "código do cedente") +
                 CampoNumerico(SomenteNumeros(titulo.NossoNumero()).right(13), 13, "nosso número") +
                 DataJuliana(titulo.Vencimento()) + QChar('2');
    } else {
        // The CSB free field also adds up to 25: number with covenant and digit (11), agency (4),
        // account (5), account digit (2) and the closing "001". A change in one width has to be
        // balanced in another.
        cauda += CampoNumerico(MontarCampoNossoNumero(titulo).right(11), 11, "nosso número") +
                 Agencia4(c) + CampoNumerico(SomenteNumeros(c.Conta()), 5, "conta") +
                 CampoNumerico(SomenteNumeros(c.ContaDigito), 2, "dígito da conta") +
                 QStringLiteral("001");
    }
    const QString prefixo = QStringLiteral("3999");
    // The check digit is worked out over the 43 other positions and then put in fifth place,
    // between the prefix and the tail.
    return prefixo + CalcularDVCodigoBarras(prefixo + cauda) + cauda;
}

void TFxBancoHSBC::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // Each row gives the starting position, the length, the kind of field, the value and the name
    // of the field. The rows follow one another without a gap from 1 to 400, so a new length
    // shifts every later position. The sequence number is fixed at 1 because the header is the
    // first line; the details count on from the size of the list.
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 1, Fixo, "0", "zero"},
                           {28, 4, Fixo, Agencia4(c), "agência"},
                           {32, 2, Fixo, "55", "subconta"},
                           {34, 4, Fixo, Agencia4(c), "agência"},
                           {38, 7, Fixo, ContaComDigito(c), "conta e dígito"},
                           {45, 2, Brancos},
                           {47, 30, Alfa, c.Nome, "nome do cedente"},
                           {77, 3, Fixo, "399", "banco"},
                           {80, 15, Alfa, QStringLiteral("HSBC"), "nome do banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 5, Fixo, "01600", "densidade"},
                           {106, 3, Fixo, "BPI", "unidade de densidade"},
                           {109, 2, Brancos},
                           {111, 7, Fixo, "LANCV08", "sigla do leiaute"},
                           {118, 277, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

QString TFxBancoHSBC::CodigoEspecie(const TFxTitulo& titulo) const {
    static const struct {
        const char* especie;
        const char* codigo;
    } kEspecies[] = {
        {"DP", "01"}, {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
        {"DS", "10"}, {"SD", "08"}, {"CE", "09"}, {"PD", "98"},
    };
    // The match is exact after trimming, so small letters are not recognised. "DP" and "DM" share
    // the code 01.
    const QString especie = titulo.EspecieDoc.trimmed();
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.especie)) {
            return QString::fromLatin1(e.codigo);
        }
    }
    // There is no default species: sending a wrong code would register the title as another kind
    // of document, so the remittance stops and the message shows the value found.
    throw EFxBoleto(QStringLiteral("O campo espécie do título (posições 148 a 149) não tem código "
                                   "no HSBC para \"%1\".")
                        .arg(titulo.EspecieDoc));
}

QString TFxBancoHSBC::GrupoAbatimentoMulta(const TFxTitulo& titulo,
                                           const QString& ocorrencia) const {
    using layout::Num;
    // The rebate and the fine share the same 13 positions, so just one of them can be sent. With
    // occurrence 04 or 05 and a rebate above zero the rebate takes the place, and a fine on the
    // title is left out.
    if ((ocorrencia == QLatin1String("04") || ocorrencia == QLatin1String("05")) &&
        titulo.ValorAbatimento > Currency()) {
        return CampoValor(titulo.ValorAbatimento, 13, "valor do abatimento");
    }
    if (titulo.PercentualMulta <= 0) {
        return CampoZeros(13);
    }
    const QString instrucao = titulo.Instrucao1.trimmed();
    // The fine is a percentage of the document unless the title gives a fixed amount.
    const double percentual = PercentualMultaSobreDocumento(titulo);
    // PercentualMulta holds a percentage or, when MultaValorFixo is set, the amount itself. A
    // percentage of 2 on a document of 150.00 gives 3.00; with the flag set, the same 2 means
    // 2.00.
    const Currency valor = titulo.MultaValorFixo
                               ? Currency::FromDoubleBankers(titulo.PercentualMulta)
                               : Currency::FromDoubleBankers(titulo.PercentualMulta / 100.0 *
                                                             titulo.ValorDocumento().ToDouble());
    // The day count is worked out when a branch calls it, so the instructions that send no days do
    // not depend on DataMoraJuros here.
    const auto dias = [&titulo] {
        return Num(DiasEntre(titulo.DataMoraJuros, titulo.Vencimento()), 3, "dias de multa");
    };
    // Instructions 15 and 16 send a date (6), the percentage (4) and three zeros. Each branch
    // below likewise has to add up to 13 positions.
    if (instrucao == QLatin1String("15") || instrucao == QLatin1String("16")) {
        return FormatarDataCnab(titulo.DataMoraJuros, QStringLiteral("ddmmyy")) +
               layout::Escalado(percentual, 4, "percentual de multa") + CampoZeros(3);
    }
    // Instruction 22 sends the fine as an amount (10) followed by the days (3); a fine of 3.00
    // with 5 days gives "0000000300" and "005".
    if (instrucao == QLatin1String("22")) {
        return CampoValor(valor, 10, "valor da multa") + dias();
    }
    if (instrucao == QLatin1String("24")) {
        return CampoValor(valor, 10, "valor da multa") + CampoZeros(3);
    }
    // Instructions 73 and 74 leave the six date positions at zero and send the percentage (4) with
    // a number of days (3).
    if (instrucao == QLatin1String("73") || instrucao == QLatin1String("74")) {
        return CampoZeros(6) + layout::Escalado(percentual, 4, "percentual de multa") + dias();
    }
    // With another first instruction, or none, the positions stay at zero even if the title has a
    // fine.
    return CampoZeros(13);
}

void TFxBancoHSBC::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    // This test comes before the record is built, so the fixed wallet "1" at position 108 is right
    // for each title that passes.
    if (!CarteiraCSB(titulo.Carteira())) {
        throw EFxBoleto(QStringLiteral(
            "O campo nosso número (posições 63 a 73) tem 11 posições: o nosso número da carteira "
            "CNR não cabe nele; a remessa CNAB 400 é só da carteira CSB."));
    }
    static const TDateTime k2000 = platform::base::DateToTDateTime(QDate(2000, 1, 1));
    // A discount date before 2000 counts as no date and is replaced by 0. The same rule holds for
    // the three discounts.
    const TDateTime dataDesconto = titulo.DataDesconto >= k2000 ? titulo.DataDesconto : 0;
    const TDateTime dataDesconto2 = titulo.DataDesconto2 >= k2000 ? titulo.DataDesconto2 : 0;
    const TDateTime dataDesconto3 = titulo.DataDesconto3 >= k2000 ? titulo.DataDesconto3 : 0;
    const QString ocorrencia = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    // The protest is sent as days counted from the due date: due on 10 March and protested on 15
    // March gives "05", and a title without a protest date gives "00".
    const QString diasProtesto =
        titulo.DataProtesto() > 0
            ? layout::Num(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), 2,
                          "dias de protesto")
            : CampoZeros(2);

    using enum TipoCampoCnab;
    // The record is built completely before it joins the list, so a field that throws, such as an
    // unknown species, leaves the remittance as it was. For the same reason remessa.size() + 1 is
    // this line's own number: with just the header in the list it is 2.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
                {4, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
                {18, 1, Fixo, "0", "zero"},
                {19, 4, Fixo, Agencia4(c), "agência"},
                {23, 2, Fixo, "55", "subconta"},
                {25, 4, Fixo, Agencia4(c), "agência"},
                {29, 7, Fixo, ContaComDigito(c), "conta e dígito"},
                {36, 2, Brancos},
                {38, 25, Alfa, titulo.SeuNumero, "controle do participante"},
                {63, 11, Num, SomenteNumeros(MontarCampoNossoNumero(titulo)), "nosso número"},
                {74, 6, Data6, dataDesconto2, "data do segundo desconto"},
                {80, 11, Valor, titulo.ValorDesconto2, "valor do segundo desconto"},
                {91, 6, Data6, dataDesconto3, "data do terceiro desconto"},
                {97, 11, Valor, titulo.ValorDesconto3, "valor do terceiro desconto"},
                {108, 1, Fixo, "1", "carteira"},
                {109, 2, Fixo, ocorrencia, "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "seu número"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Fixo, "399", "banco"},
                {143, 5, Fixo, "00000", "agência depositária"},
                {148, 2, Fixo, CodigoEspecie(titulo), "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 2, Num, titulo.Instrucao1.trimmed(), "instrução 1"},
                {159, 2, Num, titulo.Instrucao2.trimmed(), "instrução 2"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, dataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Fixo, GrupoAbatimentoMulta(titulo, ocorrencia), "abatimento ou multa"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 38, Alfa, sacado.Logradouro + sacado.Numero + sacado.Complemento,
                 "endereço do sacado"},
                {313, 2, Brancos},
                {315, 12, Alfa, sacado.Bairro, "bairro do sacado"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                {350, 2, Alfa, sacado.UF, "UF do sacado"},
                {352, 39, Alfa, sacado.SacadoAvalista.NomeAvalista, "sacador/avalista"},
                {391, 1, Fixo, c.ResponEmissao != tbCliEmite ? "S" : " ", "tipo de bloqueto"},
                {392, 2, Fixo, diasProtesto, "dias de protesto"},
                {394, 1, Fixo, "9", "moeda"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

void TFxBancoHSBC::GerarRegistroTrailler400(QStringList& remessa) {
    // The trailer goes into the same list as the header and the details, so it has to be added
    // after the last title.
    AnexarTrailerSimples400(remessa);
}

void TFxBancoHSBC::Recusar240() const {
    // This call must throw: Recusar240 is declared as not returning, and the three 240 methods
    // below have no return statement of their own.
    RecusarRemessa240(fpNome);
}

QString TFxBancoHSBC::GerarRegistroHeader240(int) {
    Recusar240();
}

QString TFxBancoHSBC::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar240();
}

QString TFxBancoHSBC::GerarRegistroTrailler240(const QStringList&) {
    Recusar240();
}

}  // namespace banking
