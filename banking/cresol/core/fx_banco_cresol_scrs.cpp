// Cresol SC/RS layout: Bradesco's identity, nosso número and its digit, barcode, printed fields,
// the CNAB 400 remittance (detail and message record) and return. The code tables are in
// fx_banco_cresol_scrs_codigos.cpp.
#include "banking/cresol/core/fx_banco_cresol_scrs.h"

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

// The digits of a beneficiary number without the zeros in front, so that a field holds it
// zero-filled; too many digits are refused naming the field.
QString Digitos(const QString& valor) {
    // Everything but the digits goes first and the zeros in front after that, so "0123-4" becomes
    // "01234" and then "1234". The result has no fixed width; the callers fill it to the width of
    // their own field.
    return SemZerosAEsquerda(SomenteNumeros(valor));
}

}  // namespace

TFxBancoCresolSCRS::TFxBancoCresolSCRS(TFxBanco* AOwner) : TFxBancoFormatoBradesco400(AOwner) {
    // The SC/RS agreement works under number 237, so slips and files carry that number and 133
    // stays only the correspondent number.
    DefinirIdentidade(237, 2, "Bradesco", 133);
    // The 11 is the length of nosso número: a title given "2" holds and prints "00000000002".
    // CalcularDigitoVerificador relies on this filling.
    DefinirTamanhos(11, 5, 7, 2);
}

void RegistrarLayoutCresolSCRS() {
    RegistrarLayoutDe<TFxBancoCresolSCRS>(cobBancoCresolSCRS);
}

// The digit covers wallet and number joined as one string. With weights 2 to 7 from the right,
// wallet 19 and number 2 give 2*2 + 9*7 + 1*2 = 69, remainder 3, digit 11 - 3 = 8.
QString TFxBancoCresolSCRS::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    const QString carteira = titulo.Carteira().trimmed();
    // A wallet with letters is refused here, not stripped: dropping the letter of "X9" would give
    // a digit for another wallet.
    if (SomenteNumeros(carteira) != carteira) {
        throw EFxBoleto(
            QStringLiteral("O campo carteira aceita apenas dígitos: %1").arg(titulo.Carteira()));
    }
    return DigitoModulo11P(carteira + titulo.NossoNumero());
}

QString TFxBancoCresolSCRS::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    // The digit comes from CalcularDigitoVerificador, so printing a title whose wallet has letters
    // throws as well.
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoCresolSCRS::MontarCampoCodigoCedente(const TFxTitulo&) {
    // The branch passes through an integer to lose its zeros in front and is then filled to four
    // digits: "01234" prints as "1234". A branch without digits falls back to 0.
    return AgenciaContaCedente(
        CampoNumerico(CodigoNumerico(SomenteNumeros(Cedente().Agencia()), 0), 4, "agência"));
}

QString TFxBancoCresolSCRS::MontarCodigoBarras(const TFxTitulo& titulo) {
    // Branch and number go in without punctuation, and the wallet trimmed, since the free field
    // holds digits alone: 1234, 09, 00000001234, then the account 1234567 and a closing 0.
    return CodigoBarrasFormato(titulo, Digitos(Cedente().Agencia()), titulo.Carteira().trimmed(),
                               titulo.NossoNumero(), true);
}

TFxNossoNumeroRemessa TFxBancoCresolSCRS::MontarNossoNumeroRemessa(const TFxTitulo& titulo) {
    const QString digitos = SomenteNumeros(titulo.NossoNumero());
    // An empty number also reads as 0 here, so empty and all-zero numbers are both taken as unset.
    // The digit is then a plain "0" and the wallet is not looked at.
    if (Cedente().ResponEmissao == tbBancoEmite && digitos.toLongLong() == 0) {
        return {QString(11, QChar('0')), QStringLiteral("0")};
    }
    // The beneficiary issues the slip: the number is its own, never left open (a title holds
    // an unset number as zeros).
    if (digitos.toLongLong() == 0) {
        throw EFxBoleto(
            QStringLiteral("O campo nosso número (posições 71 a 81) deve ser "
                           "informado quando o beneficiário emite o boleto."));
    }
    // A number already set is kept, with its own digit, even when the bank issues the slip.
    return {CampoNumerico(titulo.NossoNumero(), 11, "nosso número (posições 71 a 81)"),
            CalcularDigitoVerificador(titulo)};
}

QString TFxBancoCresolSCRS::DefineEspecieDoc(const TFxTitulo& titulo) {
    struct Especie {
        const char* sigla;
        const char* codigo;
    };
    static const Especie kEspecies[] = {
        {"CH", "01"},  {"DM", "02"}, {"DS", "04"}, {"DR", "06"}, {"LC", "07"},
        {"NP", "12"},  {"RC", "17"}, {"ND", "19"}, {"WR", "26"}, {"DE", "27"},
        {"DAM", "28"}, {"DU", "29"}, {"EC", "30"}, {"OU", "99"},
    };
    const QString especie = titulo.EspecieDoc.trimmed();
    // The table comes before the two-character rule: "DM" has to go as "02", not as its own
    // letters. "XY" is not in the table and goes as it stands, while "DMI" is refused.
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

QString TFxBancoCresolSCRS::Movimento400(TFxTipoOcorrencia tipo) {
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaProtestoFinsFalimentares:
            return QStringLiteral("03");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaCancelarAbatimento:
            return QStringLiteral("05");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaAlterarControleParticipante:
            return QStringLiteral("07");
        case toRemessaAlterarNumeroControle:
            return QStringLiteral("08");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaCancelarInstrucaoProtestoBaixa:
            return QStringLiteral("10");
        case toRemessaCancelarInstrucaoProtesto:
            return QStringLiteral("11");
        case toRemessaAlterarValorTitulo:
            return QStringLiteral("20");
        case toRemessaTransferenciaCarteira:
            return QStringLiteral("23");
        case toRemessaDevTransferenciaCarteira:
            return QStringLiteral("24");
        case toRemessaOutrasOcorrencias:
            return QStringLiteral("31");
        default:
            // Every kind without a case goes as 01, a registration, so a new movement needs its
            // own case here.
            return QStringLiteral("01");
    }
}

void TFxBancoCresolSCRS::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    using enum TipoCampoCnab;
    // The company code fills positions 27 to 46. A code with letters or more than 20 digits is
    // refused, not cut.
    AnexarHeaderRemessa400(numeroRemessa, remessa,
                           {
                               {27, 20, Num, Cedente().Convenio.trimmed(), "código da empresa"},
                               {101, 10, Brancos},
                           });
}

void TFxBancoCresolSCRS::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    ContaTitulo400 conta;
    // Settled before any line is appended, so a title refused for its number leaves no detail
    // behind.
    conta.nossoNumero = MontarNossoNumeroRemessa(titulo);
    const QString carteira = titulo.Carteira().trimmed();
    // Checked again because MontarNossoNumeroRemessa does not look at the wallet when the number
    // is left to the bank.
    if (SomenteNumeros(carteira) != carteira) {
        throw EFxBoleto(
            QStringLiteral("O campo carteira (posições 22 a 24) aceita apenas dígitos: %1")
                .arg(titulo.Carteira()));
    }
    // The detail holds the wallet in three digits, where the barcode has two: "09" becomes "9" and
    // then "009".
    conta.carteira = CampoNumerico(SemZerosAEsquerda(carteira), 3, "carteira");
    conta.agencia = CampoNumerico(Digitos(c.Agencia()), 5, "agência");
    conta.conta = CampoNumerico(Digitos(c.Conta()), 7, "conta");
    conta.contaDigito = c.ContaDigito.trimmed();
    const std::vector<CampoCnab> base = CamposDetalhe400(titulo, remessa, &conta);
    using enum TipoCampoCnab;
    // The fields listed here go over the base fields of the shared form, so only what Cresol sets
    // differently is named.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), base,
        {
            // The bank to debit: zeros, no automatic debit (a number, never blanks).
            {63, 3, Zeros},
            {83, 10, Zeros},  // bonus discount per day
            {109, 2, Fixo, Movimento400(titulo.OcorrenciaOriginal.Tipo), "código de ocorrência"},
            // Collecting bank and branch at 140 (zeros): the bank chooses them.
            {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
            {157, 4, Zeros},  // first and second instructions: none
            {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
            {335, 60, Brancos},
        }));
    // Lines 1 to 4 of the message, so that a message of one line reaches the bank too.
    if (titulo.Mensagem.isEmpty()) {
        // Without a message the title is its detail alone, so files have no fixed number of lines
        // per title.
        return;
    }
    // The record number is taken after the detail was appended: with the header as 1 and the first
    // detail as 2, size is 2 and this record is 3.
    remessa.append(RegistroMensagens400(titulo, 0, static_cast<int>(remessa.size()) + 1, &conta,
                                        {
                                            {322, 38, Zeros},  // second and third discounts
                                            {360, 7, Brancos},
                                        }));
}

QString TFxBancoCresolSCRS::GerarRegistroTransacao240(TFxTitulo&) {
    // This call has to throw, as no value is returned after it.
    RecusarRemessa240(QStringLiteral("Cresol SC/RS"));
}

void TFxBancoCresolSCRS::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

CabecalhoRetorno400 TFxBancoCresolSCRS::Cabecalho400() {
    CabecalhoRetorno400 cabecalho;
    cabecalho.posAgencia = 25;
    // The expected code is read from the beneficiary at each call, so it must be set before a file
    // is compared.
    cabecalho.codigoEsperado = Cedente().Convenio;
    cabecalho.zeraDatasVazias = true;
    cabecalho.tipoInscricaoSempre = true;
    return cabecalho;
}

TabelaBeneficiarioRetorno TFxBancoCresolSCRS::BeneficiarioRetorno(const QStringList& retorno) {
    return BeneficiarioFormato400(retorno, Cabecalho400());
}

void TFxBancoCresolSCRS::LerRetorno400(const QStringList& retorno) {
    // The comparison runs before the convênio is replaced below; the other way round the file
    // would be compared with its own code.
    LerRetornoFormato400(retorno, Cabecalho400());
    // The header's code is the convênio the file is compared with.
    if (FxBoleto().LeCedenteRetorno) {
        // The header holds the code zero-filled to 20 digits, so 4455667 is stored again without
        // the zeros in front.
        Cedente().Convenio = SemZerosAEsquerda(Linha(retorno, 0).Aparado(27, 20));
    }
}

void TFxBancoCresolSCRS::LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) {
    DetalheRetorno400 detalhe;
    // Reasons stay text, since codes such as "A1" have no number and CodMotivoRejeicaoToDescricao
    // compares them whole.
    detalhe.motivosComoTexto = true;
    detalhe.valorPago = false;
    detalhe.nossoNumeroSoDigitos = true;
    LerDetalheFormato400(linha, titulo, detalhe);
}

}  // namespace banking
