// Uniprime layout: identity, nosso número and its digit, barcode, printed fields, the CNAB 400
// remittance, the CNAB 400 and 240 returns and the refusal of a CNAB 240 remittance.
#include "banking/uniprime/core/fx_banco_uniprime.h"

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

// Strips everything but digits and pads with zeros to the given width: wallet "09" with width 3
// gives "009". Text without digits counts as 0 and fills the field with zeros instead of stopping
// the remittance.
QString NumeroPreenchido(const QString& texto, int largura, const char* campo) {
    bool ok = false;
    const qint64 n = SomenteNumeros(texto).toLongLong(&ok);
    return CampoNumerico(ok ? n : 0, largura, campo);
}

}  // namespace

TFxBancoUniprime::TFxBancoUniprime(TFxBanco* AOwner) : TFxBancoFormatoBradesco400(AOwner) {
    DefinirIdentidade(99, 10, "Uniprime");
    DefinirTamanhos(11, 4, 7, 2);
}

// Must run before cobUniprime is selected, so that the selection finds this class.
void RegistrarLayoutUniprime() {
    RegistrarLayoutDe<TFxBancoUniprime>(cobUniprime);
}

// The digit covers 13 digits, wallet first: wallet 09 and number 1 are computed over
// "0900000000001". It can be the letter "P", so callers keep it as text and must not convert it to
// a number.
QString TFxBancoUniprime::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    return DigitoModulo11P(CampoNumerico(titulo.Carteira().trimmed(), 2, "carteira") +
                           CampoNumerico(titulo.NossoNumero(), 11, "nosso número"));
}

// Printed form, such as "09/00000000001-" followed by the digit. The digit is computed here and
// not stored, so it follows any change to the wallet or number.
QString TFxBancoUniprime::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.Carteira() + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoUniprime::MontarCampoCodigoCedente(const TFxTitulo&) {
    return AgenciaContaCedente(Cedente().Agencia());
}

// The agency is reduced to digits and the wallet trimmed, so punctuation or blanks typed by the
// user stay out of the barcode.
QString TFxBancoUniprime::MontarCodigoBarras(const TFxTitulo& titulo) {
    return CodigoBarrasFormato(titulo, SomenteNumeros(Cedente().Agencia()),
                               titulo.Carteira().trimmed(), titulo.NossoNumero(), false);
}

TFxNossoNumeroRemessa TFxBancoUniprime::MontarNossoNumeroRemessa(const TFxTitulo& titulo) {
    const QString digitos = SomenteNumeros(titulo.NossoNumero());
    // True for a missing number and for one made of zeros alone, such as "00000000000", since
    // nothing is left of it once the leading zeros go.
    const bool zero = digitos.isEmpty() || SemZerosAEsquerda(digitos).isEmpty();
    // Zeros go out when the bank issues the slip and the title has no number yet. A title that
    // already has a number keeps it, even when the bank issues the slip.
    if (Cedente().ResponEmissao == tbBancoEmite && zero) {
        return {QString(11, QChar('0')), QStringLiteral("0")};
    }
    // Without a number the record would be short: the office must number its titles.
    if (digitos.isEmpty()) {
        throw EFxBoleto(
            QStringLiteral("O campo nosso número (posições 71 a 81) precisa ser "
                           "informado quando o banco não emite o boleto."));
    }
    // The same digit as on the printed slip, so paper and remittance agree.
    return {CampoNumerico(digitos, 11, "nosso número"), CalcularDigitoVerificador(titulo)};
}

QString TFxBancoUniprime::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    return InstrucoesProtestoFormato400(titulo);
}

QString TFxBancoUniprime::DefineEspecieDoc(const TFxTitulo& titulo) {
    // The trimmed text is used for the search, the length test and the result, so "DM " gives
    // "01".
    const QString especie = titulo.EspecieDoc.trimmed();
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},    {"REC", "05"},
                     {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"Outros", "99"}};
    if (const char* codigo = CodigoDaEspecie(kEspecies, especie)) {
        return QLatin1String(codigo);
    }
    // A kind outside the table would be cut ("DMI" as "DM"): refused.
    if (especie.size() > 2) {
        // Table entries longer than two characters, "REC" and "Outros", have already returned
        // their codes, so this stops unknown ones only.
        throw EFxBoleto(QStringLiteral("Espécie de documento informada incorretamente!"));
    }
    // Up to two characters go as typed; the alphanumeric field at 148 fills a shorter or empty
    // text with blanks.
    return especie;
}

void TFxBancoUniprime::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    using enum TipoCampoCnab;
    // The beneficiary code is this layout's own part of the shared header: 20 numeric positions,
    // 27 to 46, with any punctuation removed first.
    AnexarHeaderRemessa400(
        numeroRemessa, remessa,
        {{27, 20, Num, SomenteNumeros(Cedente().CodigoCedente), "código do cedente"}});
}

// Starts from the detail fields of the shared Bradesco format and lays over them those that differ
// here. The first message travels inside the detail; further ones go into a message record right
// after it.
void TFxBancoUniprime::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    // The same account data goes to the detail and to the message record, so both identify the
    // title alike. Agency 1234 becomes "01234" here, one digit wider than the 4 set in the
    // constructor.
    ContaTitulo400 conta;
    conta.nossoNumero = MontarNossoNumeroRemessa(titulo);
    conta.carteira = NumeroPreenchido(titulo.Carteira().trimmed(), 3, "carteira");
    conta.agencia = NumeroPreenchido(c.Agencia(), 5, "agência");
    conta.conta = NumeroPreenchido(c.Conta(), 7, "conta");
    conta.contaDigito = c.ContaDigito;
    const std::vector<CampoCnab> base = CamposDetalhe400(titulo, remessa, &conta);
    // A title without messages has no first element to read; the empty text leaves positions 335
    // to 394 blank.
    const QString primeiraMensagem = titulo.Mensagem.isEmpty() ? QString() : titulo.Mensagem[0];
    using enum TipoCampoCnab;
    // The first message takes 60 positions from 335 and so ends at 394, just before the sequence
    // number at 395.
    remessa.append(MontarSobreBase(
        Registro(400, QStringLiteral("de detalhe (tipo 1)")), base,
        {
            {63, 3, Fixo, "000", "banco do débito"},
            {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
             "código de ocorrência"},
            {148, 2, Alfa, DefineEspecieDoc(titulo), "espécie"},
            {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
            {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
            {335, 60, Alfa, primeiraMensagem, "primeira mensagem"},
        }));
    // Starts at index 1, because message 0 is already in the detail. The list size now counts that
    // detail, so a detail with number 2 is followed by a message record with number 3.
    if (titulo.Mensagem.size() > 1) {
        remessa.append(RegistroMensagens400(titulo, 1, static_cast<int>(remessa.size()) + 1, &conta,
                                            {{322, 45, Brancos}}));
    }
}

void TFxBancoUniprime::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

// Declared noreturn, which is why the three CNAB 240 methods below can call it without returning a
// string.
void TFxBancoUniprime::Recusar240() const {
    RecusarRemessa240(QStringLiteral("Uniprime"));
}

QString TFxBancoUniprime::GerarRegistroHeader240(int) {
    Recusar240();
}

QString TFxBancoUniprime::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar240();
}

QString TFxBancoUniprime::GerarRegistroTrailler240(const QStringList&) {
    Recusar240();
}

// Both LerRetorno400 and BeneficiarioRetorno use this description, so a file is matched against
// the beneficiary in the same way in either. It is built on each call to pick up the current
// beneficiary code.
CabecalhoRetorno400 TFxBancoUniprime::Cabecalho400() {
    CabecalhoRetorno400 cabecalho;
    cabecalho.codigoEsperado = Cedente().CodigoCedente;
    cabecalho.guardaCodigoCedente = true;
    return cabecalho;
}

void TFxBancoUniprime::LerRetorno400(const QStringList& retorno) {
    LerRetornoFormato400(retorno, Cabecalho400());
}

void TFxBancoUniprime::LerRetorno240(const QStringList& retorno) {
    CabecalhoRetorno240 cabecalho;
    cabecalho.dataConferida = false;
    // The header is processed before any title, and its line is kept to take the agreement from
    // it.
    const LinhaRetorno header = LerCabecalhoRetorno240(retorno, cabecalho);
    // The configured agreement is replaced by the 20 positions from 33 only when the caller asked
    // for the beneficiary to be read from the return.
    if (FxBoleto().LeCedenteRetorno) {
        Cedente().Convenio = header.Aparado(33, 20);
    }
    // Any other segment after a "T" completes it; a later one overwrites an earlier one.
    SegmentosRetorno240 segmentos;
    segmentos.apenasU = false;
    // Matches the 11 digits that this layout gives the nosso número.
    segmentos.lenNossoNumero = 11;
    LerTitulosRetorno240(retorno, segmentos);
}

TabelaBeneficiarioRetorno TFxBancoUniprime::BeneficiarioRetorno(const QStringList& retorno) {
    // The emptiness test must come first, since the second one reads the first line. An empty
    // return, or one whose first line is not 240 characters long, is handled as CNAB 400.
    if (retorno.isEmpty() || retorno[0].size() != 240) {
        return BeneficiarioFormato400(retorno, Cabecalho400());
    }
    // The CNAB 240 header has no agency and account to compare here, so the table starts without
    // them and the document check is added to it.
    TabelaBeneficiarioRetorno t = BeneficiarioSemConta240(retorno);
    t.Definir(DocumentoInvalidoHeader240());
    return t;
}

}  // namespace banking
