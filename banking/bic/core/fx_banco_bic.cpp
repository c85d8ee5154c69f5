// BICBANCO layout: identity, the nosso número and its two check digits, barcode, printed
// fields, the CNAB 400 remittance, the reading of returns under either bank number and the
// refusal of a CNAB 240 remittance.
#include "banking/bic/core/fx_banco_bic.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The number BICBANCO's remittance and return files carry in place of Bradesco's.
constexpr int kNumeroArquivo = 320;

}  // namespace

TFxBancoBic::TFxBancoBic(TFxBanco* AOwner) : TFxBancoIdentificado(AOwner) {
    // The slip side uses 237 with digit 2, while the header and detail records write 320
    // themselves. The number in force stays 237 and changes only while a return numbered 320 is
    // being read.
    DefinirIdentidade(237, 2, "Bradesco");
    // Widths of the nosso número, agency, account and wallet. The barcode reserves the same 6, 4
    // and 7 digits, and a nosso número of seven digits is refused as soon as a title receives it.
    DefinirTamanhos(6, 4, 7, 2);
    // The files go under BICBANCO's number: the component takes a return carrying it.
    fpNumeroCorrespondente = kNumeroArquivo;
}

void RegistrarLayoutBic() {
    RegistrarLayoutDe<TFxBancoBic>(cobBicBanco);
}

// Gives seven digits, 2 + 2 + 3: wallet 09, modality 019 and code 123 make "0919123". The modality
// is first brought to three digits and then loses the first, so 019 and 119 share a prefix,
// although the file digit tells them apart.
QString TFxBancoBic::PrefixoNossoNumero(const TFxTitulo& titulo) const {
    const TFxCedente& c = Cedente();
    return CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira") +
           CampoNumerico(c.Modalidade.trimmed(), 3, "modalidade").mid(1, 2) +
           CampoNumerico(c.CodigoCedente.trimmed(), 3, "código do cedente");
}

// Both check digits go through the one fpModulo with different top weights, so each call sets it
// up again. CalculoPadrao comes before MultFim because the standard set-up would otherwise replace
// the top weight asked for. Weights run from the right and start again at 2 after pesoMaximo.
int TFxBancoBic::Resto11(const QString& texto, int pesoMaximo) {
    fpModulo.CalculoPadrao();
    fpModulo.MultFim = pesoMaximo;
    fpModulo.Docto = texto;
    fpModulo.Calcular();
    return fpModulo.ModuloFinal;
}

// For 0919123000123 the products with weights 2 to 7 add up to 146, which leaves remainder 3 and
// digit 11 - 3 = 8.
QString TFxBancoBic::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const int r = Resto11(
        PrefixoNossoNumero(titulo) + CampoNumerico(titulo.NossoNumero(), 6, "nosso número"), 7);
    // Remainder 1 would give 10, which does not fit one character, so "P" is printed. Remainder 0
    // would give 11 and is printed as "0".
    if (r == 1) {
        return QStringLiteral("P");
    }
    return r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

// Uses all three modality digits and leaves out the wallet and the beneficiary code: 019000123
// adds up to 97, remainder 9, digit 2. The printed digit of that same title is 8, so one cannot
// stand in for the other.
QString TFxBancoBic::CalcularDigitoVerificadorArquivo(const TFxTitulo& titulo) {
    const int r = Resto11(CampoNumerico(Cedente().Modalidade.trimmed(), 3, "modalidade") +
                              CampoNumerico(titulo.NossoNumero(), 6, "nosso número"),
                          9);
    // Remainder 10 would reach "1" by the subtraction below as well; it is remainder 0 that needs
    // the rule, since 11 - 0 has two digits. No letter comes out of this digit, unlike the printed
    // one.
    if (r == 0 || r == 10) {
        return QStringLiteral("1");
    }
    return r == 1 ? QStringLiteral("0") : QString::number(11 - r);
}

QString TFxBancoBic::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    const QString prefixo = PrefixoNossoNumero(titulo);
    // The slash parts the wallet from the rest, as in 09/19123000123-8. The number is joined as
    // the title holds it, already filled to six digits.
    return prefixo.left(2) + QChar('/') + prefixo.mid(2) + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

// Prints agency and account with their stored digits, as in 1234-5/1234567-8. CodigoCedente is not
// part of this text; it shows up inside the nosso número.
QString TFxBancoBic::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + c.Conta() + QChar('-') +
           c.ContaDigito;
}

QString TFxBancoBic::MontarCodigoBarras(const TFxTitulo& titulo) {
    // Builds the 43 digits without the check digit: bank 237, currency 9, due date factor, amount
    // in 10 digits, then a free field of 25 made of agency 4, prefix 7, nosso número 6, account 7
    // and a closing zero. An account that is too long keeps its last seven digits, while
    // CampoNumerico refuses a longer value, which would push the later fields out of place.
    const QString texto =
        QStringLiteral("2379") + MontarFatorVencimento(titulo.Vencimento()) +
        CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
        CampoNumerico(SomenteNumeros(Cedente().Agencia()), 4, "agência") +
        PrefixoNossoNumero(titulo) + CampoNumerico(titulo.NossoNumero(), 6, "nosso número") +
        CampoNumerico(SomenteNumeros(Cedente().Conta()).right(7), 7, "conta") + QChar('0');
    // The check digit covers the other 43 digits and goes in fifth place, which completes the 44:
    // "2379", then "8", then "1047" and the rest.
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

QString TFxBancoBic::CodigoTipoAvalista(const TFxTitulo& titulo) {
    const TFxSacadoAvalista& a = titulo.Sacado.SacadoAvalista;
    // The name alone decides whether there is a guarantor. Without one the type is blank even if a
    // document is stored, and record 2 then drops the document too.
    if (a.NomeAvalista.trimmed().isEmpty()) {
        return QStringLiteral("  ");
    }
    // Punctuation is stripped before counting, so a masked CNPJ still has 14 digits. Any other
    // length, an empty document included, is coded as CPF.
    return SomenteNumeros(a.CNPJCPF).size() == 14 ? QStringLiteral("02") : QStringLiteral("01");
}

QString TFxBancoBic::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    // The order of the tests is their priority: a protest date after the due date wins over the
    // rest. GerarRegistroTransacao400 repeats this condition for the days at position 392, so the
    // two must change together: due on 10/04 with protest on 15/04 gives "0700" here and "05"
    // there.
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        return QStringLiteral("0700");
    }
    // Movement 31 replaces whatever instructions the title holds, but only when no protest date
    // has already decided the field.
    if (TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo) == QLatin1String("31")) {
        return QStringLiteral("9999");
    }
    return CampoNumerico(titulo.Instrucao1.trimmed(), 2, "instrução 1") +
           CampoNumerico(titulo.Instrucao2.trimmed(), 2, "instrução 2");
}

// Works out the code without changing the title: " DM " gives "01", "RC" is not in the table and
// goes as it is, and "DMI" throws because it cannot fit.
QString TFxBancoBic::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString especie = titulo.EspecieDoc.trimmed();
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"},
                     {"CS", "04"}, {"ND", "11"}, {"DS", "12"}};
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.sigla)) {
            return QLatin1String(e.codigo);
        }
    }
    // Any other kind goes as stored, which the two positions hold only when it has two.
    if (especie.size() != 2) {
        throw EFxBoleto(
            QStringLiteral("O campo espécie do documento (2 posições) não aceita \"%1\".")
                .arg(titulo.EspecieDoc));
    }
    return especie;
}

void TFxBancoBic::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    // The list is laid over the header fields shared with other layouts. The bank is written as
    // 320, not the 237 of the identity. This record must be the first in the list, because the
    // details number themselves from the list's size.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("header CNAB 400")),
        CamposHeaderRemessa400(c.Nome, platform::base::DateTimeToTDateTime(FxBoleto().Agora())),
        {
            {1, 11, Fixo, "01REMESSA02", "identificação do arquivo"},
            {27, 10, Num, SomenteNumeros(c.CodigoTransmissao), "código de transmissão"},
            {37, 7, Brancos},
            {44, 3, Num, c.Modalidade.trimmed(), "modalidade"},
            {77, 3, Fixo, "320", "banco"},
            {80, 15, Alfa, QStringLiteral("BICBANCO"), "nome do banco"},
            {101, 5, Fixo, "01600", "densidade"},
            {106, 3, Fixo, "BPI", "unidade de densidade"},
            {109, 7, Num, numeroRemessa, "número da remessa"},
            {116, 279, Brancos},
        }));
}

void TFxBancoBic::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;

    // The file digit; a slip the bank issues has no number of the office yet.
    const QString digito = c.ResponEmissao != tbCliEmite && titulo.NossoNumero().isEmpty()
                               ? QStringLiteral("0")
                               : CalcularDigitoVerificadorArquivo(titulo);
    // Six digits and the file digit fill positions 64 to 70: number 123 with digit 2 becomes
    // "0001232".
    const QString nossoNumero = CampoNumerico(titulo.NossoNumero(), 6, "nosso número") + digito;
    // Only wallet 09 has a code in the one position the record gives it.
    const QString carteira = titulo.Carteira().trimmed().rightJustified(2, QChar('0'));
    // The wallet was padded to two digits first, so "9" passes as "09". This test is what allows
    // record 1 to write a constant "4" at position 108.
    if (carteira != QLatin1String("09")) {
        throw EFxBoleto(QStringLiteral("O campo carteira (posição 108) só aceita a carteira 09, "
                                       "não \"%1\".")
                            .arg(titulo.Carteira()));
    }
    // A kind with no remittance code comes back as "01", a registration.
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento();
    // Two positions hold at most 99 days. A protest on 01/09/2025 for a title due on 10/04/2025 is
    // 144 days away and throws.
    const QString diasProtesto =
        protesto ? CampoNumerico(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), 2,
                                 "dias de protesto")
                 : QStringLiteral("  ");
    const QString tipoCedente = c.TipoInscricao() == pFisica     ? QStringLiteral("01")
                                : c.TipoInscricao() == pJuridica ? QStringLiteral("02")
                                                                 : QStringLiteral("  ");
    const QString transmissao =
        CampoNumerico(SomenteNumeros(c.CodigoTransmissao), 10, "código de transmissão");
    // The fine field holds a rate: a fixed amount goes as its share of the document.
    const bool multa = titulo.PercentualMulta > 0;
    // The date is written even when there is no fine: a title due on 10/04/2025 carries 110425
    // next to code "3". TDateTime counts days, so adding 1 gives the next day.
    const TDateTime dataMulta = titulo.DataMulta > 0 ? titulo.DataMulta : titulo.Vencimento() + 1;
    // A date before the year 2000 counts as no discount date, and zero makes the field go out as
    // "000000".
    const TDateTime dataDesconto =
        titulo.DataDesconto >= platform::base::DateToTDateTime(QDate(2000, 1, 1))
            ? titulo.DataDesconto
            : TDateTime(0);

    using enum TipoCampoCnab;
    // The fine rate is written with two implied decimals: a fixed 3.00 on a document of 150.00 is
    // 2 %, so the field holds 0000000000200.
    const QString registro1 =
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 2, Fixo, tipoCedente, "tipo de inscrição do cedente"},
                {4, 15, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
                {19, 10, Fixo, transmissao, "código de transmissão"},
                {29, 34, Brancos},
                {63, 1, Fixo, "0", "zero"},
                {64, 7, Fixo, nossoNumero, "nosso número"},
                {71, 37, Brancos},
                {108, 1, Fixo, "4", "carteira"},
                {109, 2, Fixo, movimento, "código de ocorrência"},
                {111, 10, Alfa, titulo.SeuNumero, "seu número"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Fixo, "320", "banco"},
                {143, 5, Fixo, "00900", "agência depositária"},
                {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, dataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 15, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {236, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {276, 40, Alfa, sacado.Logradouro + sacado.Numero, "endereço do sacado"},
                {316, 12, Alfa, sacado.Bairro, "bairro do sacado"},
                {328, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {336, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                {351, 2, Alfa, sacado.UF, "UF do sacado"},
                {353, 1, Fixo, multa ? "2" : "3", "código da multa"},
                {354, 6, Data6, dataMulta, "data da multa"},
                {360, 13, Fixo,
                 layout::Escalado(multa ? PercentualMultaSobreDocumento(titulo) : 0, 13,
                                  "percentual de multa"),
                 "percentual de multa"},
                {373, 19, Brancos},
                {392, 2, Fixo, diasProtesto, "dias de protesto"},
                {394, 1, Fixo, "9", "moeda"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            });
    // Record 1 is not in the list yet, hence size plus 2. With only the header there, the pair
    // takes numbers 2 and 3, and the next title takes 4 and 5. Appending record 1 earlier would
    // leave a gap.
    const QString registro2 =
        Registro(400, QStringLiteral("de detalhe (tipo 2)"))
            .Montar({
                {1, 1, Fixo, "2", "tipo de registro"},
                {2, 2, Fixo, tipoCedente, "tipo de inscrição do cedente"},
                {4, 15, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
                {19, 10, Fixo, transmissao, "código de transmissão"},
                {29, 34, Brancos},
                {63, 1, Fixo, "0", "zero"},
                {64, 7, Fixo, nossoNumero, "nosso número"},
                {71, 37, Brancos},
                {108, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {148, 2, Fixo, CodigoTipoAvalista(titulo), "tipo de inscrição do avalista"},
                {150, 15, Inscricao,
                 CodigoTipoAvalista(titulo).trimmed().isEmpty() ? QString()
                                                                : sacado.SacadoAvalista.CNPJCPF,
                 "CNPJ/CPF do avalista"},
                {165, 230, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 2, "sequencial do registro"},
            });
    // Both records are complete before either is added, so a field that throws does not leave half
    // a pair in the remittance.
    remessa.append(registro1);
    remessa.append(registro2);
}

void TFxBancoBic::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

// Being [[noreturn]], it lets the three CNAB 240 methods below end without returning a QString.
void TFxBancoBic::Recusar240() const {
    RecusarRemessa240(QStringLiteral("BICBANCO"));
}

QString TFxBancoBic::GerarRegistroHeader240(int) {
    Recusar240();
}

QString TFxBancoBic::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar240();
}

QString TFxBancoBic::GerarRegistroTrailler240(const QStringList&) {
    Recusar240();
}

void TFxBancoBic::LerRetorno400(const QStringList& retorno) {
    // The bank's returns carry BICBANCO's number or Bradesco's: the generic reader checks
    // the file against the number in force while it reads.
    const LinhaRetorno header = Linha(retorno, 0);
    // An unreadable number becomes -1 and takes this path too, where the generic reader compares
    // the file with 237 and refuses a different bank.
    if (header.Inteiro(77, 3, -1) != kNumeroArquivo) {
        TFxBancoClass::LerRetorno400(retorno);
        return;
    }
    // Puts the old number back when the scope ends, by a normal return or by an exception from the
    // reader. It has to be created before the assignment below, or it would remember 320 instead
    // of 237.
    struct Numero {
        int& numero;
        int anterior;
        ~Numero() { numero = anterior; }
    } restaura{fpNumero, fpNumero};
    fpNumero = kNumeroArquivo;
    TFxBancoClass::LerRetorno400(retorno);
}

}  // namespace banking
