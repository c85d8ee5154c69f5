// Sisprime layout: identity, nosso número and its digit, barcode, printed fields, the protest
// instruction, the CNAB 400 remittance (detail and message record) and return. The code tables
// are in fx_banco_sisprime_codigos.cpp.
#include "banking/sisprime/core/fx_banco_sisprime.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The weekdays (Monday to Friday) after `inicio` up to and including `fim`.
int DiasUteis(TDateTime inicio, TDateTime fim) {
    // Without a due date the count is 0 rather than a walk from the start of the calendar; under
    // code 2 the range check in MontarInstrucoesProtesto400 then refuses the title.
    if (inicio <= 0) {
        return 0;
    }
    const QDate de = platform::base::TDateTimeToDate(inicio);
    const QDate ate = platform::base::TDateTimeToDate(fim);
    int dias = 0;
    // Starts the day after `inicio`, so the due date itself is not counted, and a `fim` on or
    // before it gives 0. From a Thursday to the Friday of the next week: Friday, then Monday to
    // Friday, 6 days. Only the weekday is looked at, so a holiday on a weekday counts.
    for (QDate d = de.addDays(1); d <= ate; d = d.addDays(1)) {
        if (d.dayOfWeek() <= 5) {
            ++dias;
        }
    }
    return dias;
}

// Whole days between two dates, in either order. The cast drops the fraction, and the 1e-9 keeps a
// difference held as 9.9999999999 from being cut to 9 instead of 10.
int DiasCorridos(TDateTime a, TDateTime b) {
    return static_cast<int>(std::abs(static_cast<double>(b) - static_cast<double>(a)) + 1e-9);
}

}  // namespace

TFxBancoSisprime::TFxBancoSisprime(TFxBanco* AOwner) : TFxBancoFormatoBradesco400(AOwner) {
    DefinirIdentidade(84, 1, "SISPRIME");
    // The widths agree with the free field of the barcode: 11 for the nosso número, 4 for the
    // branch, 7 for the account and 2 for the wallet, which with the closing "0" make 25 digits.
    DefinirTamanhos(11, 4, 7, 2);
}

void RegistrarLayoutSisprime() {
    // Both types get the same class, and the constructor fixes the identity, so a Uniprime file
    // also carries bank 084 and the name SISPRIME.
    for (TFxTipoCobranca tipo : {cobBancoSisprime, cobUniprimeNortePR}) {
        RegistrarLayoutDe<TFxBancoSisprime>(tipo);
    }
}

QString TFxBancoSisprime::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString carteira = titulo.Carteira().trimmed();
    // The wallet takes part in the modulus-11 sum together with the number, so it has to be
    // numeric before the two are joined. The message quotes the wallet as entered, spaces
    // included.
    if (!SoDigitos(carteira)) {
        throw EFxBoleto(
            QStringLiteral("O campo carteira aceita apenas dígitos: %1").arg(titulo.Carteira()));
    }
    return DigitoModulo11P(carteira + titulo.NossoNumero());
}

QString TFxBancoSisprime::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoSisprime::MontarCampoCodigoCedente(const TFxTitulo&) {
    return AgenciaContaCedente(Cedente().Agencia());
}

QString TFxBancoSisprime::MontarCodigoBarras(const TFxTitulo& titulo) {
    return CodigoBarrasFormato(titulo, SomenteNumeros(Cedente().Agencia()),
                               titulo.Carteira().trimmed(), titulo.NossoNumero(), true);
}

// Gives the number and its digit separately for the remittance detail. A title with no number yet
// goes as eleven zeros and the digit "0", without computing a digit.
TFxNossoNumeroRemessa TFxBancoSisprime::MontarNossoNumeroRemessa(const TFxTitulo& titulo) {
    const QString digitos = SomenteNumeros(titulo.NossoNumero());
    // An empty text converts to 0, so it passes the first test as well. A number of only zeros
    // counts as missing when the bank issues the boleto; when the client issues it, it goes on
    // with its computed digit. An empty number counts as missing in both cases.
    if (digitos.toLongLong() == 0 &&
        (Cedente().ResponEmissao == tbBancoEmite || digitos.isEmpty())) {
        return {QString(11, QChar('0')), QStringLiteral("0")};
    }
    return {CampoNumerico(digitos, 11, "nosso número (posições 71 a 81)"),
            CalcularDigitoVerificador(titulo)};
}

QString TFxBancoSisprime::DefineEspecieDoc(const TFxTitulo& titulo) {
    struct Especie {
        const char* sigla;
        const char* codigo;
    };
    // The match is on the exact letters: "DM" gives "01", while "dm" is not found here and goes on
    // as a two-character species. "Outros" can only pass through this table, being longer than two
    // characters.
    static const Especie kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},     {"REC", "05"},
        {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"Outros", "99"},
    };
    // Trimmed first, so that " DM " is found in the table and spaces do not count towards the
    // length of two checked below.
    const QString especie = titulo.EspecieDoc.trimmed();
    if (const char* codigo = CodigoDaEspecie(kEspecies, especie)) {
        return QString::fromLatin1(codigo);
    }
    // Another species goes as its own two characters; a longer one is not cut into another.
    if (especie.size() != 2) {
        throw EFxBoleto(QStringLiteral("O campo espécie do documento (posições 148 e 149) não "
                                       "aceita a espécie %1.")
                            .arg(titulo.EspecieDoc));
    }
    return especie;
}

// Builds the four digits of positions 157 to 160: two for the instruction code, two for the days.
// Protest after 10 calendar days gives "0110", and no instruction at all gives "0300".
QString TFxBancoSisprime::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    // A code in Instrucao1 wins over what the title's protest and negativation days would choose.
    // When both of those are set, protest comes first.
    int codigo = CodigoNumerico(titulo.Instrucao1, 0);
    if (codigo == 0) {
        if (titulo.DiasDeProtesto > 0) {
            codigo = titulo.TipoDiasProtesto == diUteis ? 2 : 1;
        } else {
            codigo = titulo.DiasDeNegativacao > 0 ? 7 : 3;
        }
    }
    int dias = 0;
    // The days are counted again from the dates; DiasDeProtesto and DiasDeNegativacao only choose
    // the code. Changing a day count without its date therefore does not change what is sent.
    switch (codigo) {
        case 1:
            dias = DiasCorridos(titulo.Vencimento(), titulo.DataProtesto());
            break;
        case 2:
            dias = DiasUteis(titulo.Vencimento(), titulo.DataProtesto());
            break;
        case 7:
            dias = DiasCorridos(titulo.Vencimento(), titulo.DataNegativacao);
            break;
        // These codes carry no term and go with "00" days, as in "9900".
        case 3:
        case 99:
            break;
        // A code outside the list is not refused but sent as "0000"; Instrucao1 = "05" ends here.
        default:
            codigo = 0;
            break;
    }
    // Both limits are accepted: 5 and 55 pass, 4 and 56 throw. Only codes with a term are tested,
    // since the others hold 0 days and would fail.
    if ((codigo == 1 || codigo == 2 || codigo == 7) && (dias < 5 || dias > 55)) {
        throw EFxBoleto(QStringLiteral(
            "O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias"));
    }
    return CampoNumerico(codigo, 2, "código de protesto") + CampoNumerico(dias, 2, "dias");
}

void TFxBancoSisprime::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    using enum TipoCampoCnab;
    // The code fills positions 27 to 46, with zeros on the left: "4455667" goes as
    // "00000000000004455667". More than 20 digits is refused.
    AnexarHeaderRemessa400(numeroRemessa, remessa,
                           {{27, 20, Num, Cedente().CodigoCedente.trimmed(), "código da empresa"}});
}

// Writes one title as a detail record and, if it has messages, a record "2" after it. Whatever can
// throw runs before the first append, so a refused title leaves `remessa` as it was.
void TFxBancoSisprime::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString carteira = titulo.Carteira().trimmed();
    // Checked here too, because MontarNossoNumeroRemessa returns before the digit calculation, and
    // its own wallet check, when the title has no number.
    if (!SoDigitos(carteira)) {
        throw EFxBoleto(
            QStringLiteral("O campo carteira (posições 22 a 24) aceita apenas dígitos: %1")
                .arg(titulo.Carteira()));
    }
    ContaTitulo400 conta;
    conta.nossoNumero = MontarNossoNumeroRemessa(titulo);
    // Leading zeros go first, so a value stored wider than its field still fits: wallet "0009"
    // becomes "9" and then "009". The branch and the account are treated alike.
    conta.carteira = CampoNumerico(SemZerosAEsquerda(carteira), 3, "carteira");
    conta.agencia = CampoNumerico(SemZerosAEsquerda(SomenteNumeros(c.Agencia())), 5, "agência");
    conta.conta = CampoNumerico(SemZerosAEsquerda(SomenteNumeros(c.Conta())), 7, "conta");
    conta.contaDigito = c.ContaDigito.trimmed();
    const std::vector<CampoCnab> base = CamposDetalhe400(titulo, remessa, &conta);
    const QString pessoa = sacado.TipoPessoa == pFisica     ? QStringLiteral("01")
                           : sacado.TipoPessoa == pJuridica ? QStringLiteral("02")
                                                            : QStringLiteral("99");
    // The detail takes the next line of the file: after the header alone it is 2, and the message
    // record then gets 3.
    const int sequencia = static_cast<int>(remessa.size()) + 1;
    using enum TipoCampoCnab;
    // Each entry gives start, length and kind, so {157, 4} covers 157 to 160. What is not listed
    // comes from `base`, such as the fine from position 66 and the postcode at 327.
    const QString detalhe = MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), base,
        {
            {63, 3, Fixo, "084", "banco"},
            {83, 10, Brancos},
            {94, 15, Brancos},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código de ocorrência"},
            {140, 8, Brancos},
            {148, 2, Alfa, DefineEspecieDoc(titulo), "espécie"},
            {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instrução de protesto"},
            {193, 13, Brancos},
            {219, 2, Fixo, pessoa, "tipo de inscrição do sacado"},
            {275, 40, Alfa,
             sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
             "endereço do sacado"},
            {335, 20, Alfa, sacado.Bairro, "bairro do sacado"},
            {355, 38, Alfa, sacado.Cidade, "cidade do sacado"},
            {393, 2, Alfa, sacado.UF, "UF do sacado"},
        });
    if (titulo.Mensagem.isEmpty()) {
        remessa.append(detalhe);
        return;
    }
    const QString registro2 =
        RegistroMensagens400(titulo, 0, sequencia + 1, nullptr, {{322, 73, Brancos}});
    // Both records of the title, or neither.
    remessa.append(detalhe);
    remessa.append(registro2);
}

void TFxBancoSisprime::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

QString TFxBancoSisprime::GerarRegistroHeader240(int) {
    // The call has to throw: nothing is returned after it, here or in the other two CNAB 240
    // methods.
    RecusarRemessa240(fpNome);
}

QString TFxBancoSisprime::GerarRegistroTransacao240(TFxTitulo&) {
    RecusarRemessa240(fpNome);
}

QString TFxBancoSisprime::GerarRegistroTrailler240(const QStringList&) {
    RecusarRemessa240(fpNome);
}

// One description for both readers of the return, BeneficiarioRetorno and LerRetorno400, so that
// they locate and compare the beneficiary in the same way.
CabecalhoRetorno400 TFxBancoSisprime::Cabecalho400() {
    CabecalhoRetorno400 cabecalho;
    // The company code is the one the remittance header sends.
    cabecalho.codigoEsperado = Cedente().CodigoCedente;
    cabecalho.guardaCodigoCedente = true;
    cabecalho.zeraDatasVazias = true;
    cabecalho.tipoInscricaoSempre = true;
    return cabecalho;
}

TabelaBeneficiarioRetorno TFxBancoSisprime::BeneficiarioRetorno(const QStringList& retorno) {
    return BeneficiarioFormato400(retorno, Cabecalho400());
}

void TFxBancoSisprime::LerRetorno400(const QStringList& retorno) {
    LerRetornoFormato400(retorno, Cabecalho400());
}

// Sets two options for Sisprime and leaves the reading itself to the shared Bradesco-form code;
// other options keep the defaults of DetalheRetorno400.
void TFxBancoSisprime::LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) {
    DetalheRetorno400 detalhe;
    detalhe.valorPago = false;
    detalhe.nossoNumeroSoDigitos = true;
    LerDetalheFormato400(linha, titulo, detalhe);
}

}  // namespace banking
