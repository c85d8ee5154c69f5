// Alfa layout: identity, nosso número and its digit, the barcode's free field, printed fields,
// the CNAB 400 detail and message records and the refusal of a CNAB 240 remittance. The header,
// trailer and return reader are the generic ones; the code tables are in
// fx_banco_alfa_codigos.cpp.
#include "banking/alfa/core/fx_banco_alfa.h"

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

// A number of the slip's fields as its digits, without the zeros in front, zero-filled to
// `largura`: taken as text, so that no size of number is lost; any other character, or more
// significant digits than the field holds, raises naming the field.
QString Digitos(const QString& valor, int largura, const char* campo) {
    // Trimmed before the check, so outer blanks are accepted, while a dot, hyphen or sign inside
    // the number raises.
    const QString texto = valor.trimmed();
    for (QChar ch : texto) {
        if (!ch.isDigit()) {
            throw EFxBoleto(QStringLiteral("O campo %1 é numérico e recebeu: %2")
                                .arg(QString::fromUtf8(campo), texto));
        }
    }
    // Zeros in front are dropped before the width is applied, so a number stored wider than its
    // field still fits: 00000000123 becomes 0000000123 in ten digits. Only significant digits can
    // overflow.
    return CampoNumerico(SemZerosAEsquerda(texto), largura, campo);
}

}  // namespace

TFxBancoAlfa::TFxBancoAlfa(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNome = QStringLiteral("BANCO ALFA S.A.");
    fpNumero = 25;
    fpDigito = 2;
    // Eleven digits fit the detail record, but the barcode and the printed number use ten, so a
    // number with eleven significant digits is refused there.
    fpTamanhoMaximoNossoNum = 11;
    // The beneficiary keeps five digits of branch; the barcode and the printed code use four, and
    // Digitos refuses a branch that needs the fifth.
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpCodParametroMovimento = QStringLiteral("32");
    fpModuloMultiplicadorFinal = 7;
}

void RegistrarLayoutAlfa() {
    // The factory builds a new object for each owner and hands over its ownership. Registration
    // has to come before this bank type is used.
    RegistrarLayout(cobBancoAlfa,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoAlfa>(dono); });
}

QString TFxBancoAlfa::GetLocalPagamento() {
    return QStringLiteral("Pagável em qualquer Banco, mesmo após o vencimento.");
}

// Builds the 13 digits the check digit is calculated over: carteira in 2, nosso número in 11.
// Carteira 11 with number 123 gives 00 and 00000000123; carteira 1 gives 01 in front instead.
QString TFxBancoAlfa::MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) {
    const QString carteira = titulo.Carteira().trimmed();
    // These four carteiras count as 00 in the digit only. The records and the barcode still carry
    // the real carteira, so changing it there would not change the digit.
    const bool semCarteira = carteira == QLatin1String("11") || carteira == QLatin1String("21") ||
                             carteira == QLatin1String("31") || carteira == QLatin1String("41");
    return (semCarteira ? QStringLiteral("00") : Digitos(carteira, 2, "carteira")) +
           Digitos(titulo.NossoNumero(), 11, "nosso número");
}

QString TFxBancoAlfa::ObterDigitoCalculado() {
    // The result goes into one-position fields of the barcode and records, so it must be a single
    // character. A ModuloFinal of 1 is settled here as 0 and does not use DigitoFinal.
    return fpModulo.ModuloFinal == 1 ? QStringLiteral("0") : QString::number(fpModulo.DigitoFinal);
}

// Gives the 25 digits of the free field: 4 + 2 + 10 + 1 + 7 + 1. Branch 00012, carteira 1, number
// 123, account 12345 and digit 6 give 0012, 01, 0000000123, the check digit, 0123456 and a closing
// 0.
QString TFxBancoAlfa::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    // Account and digit share 7 places, which leaves six significant digits for the account; the
    // detail record gives the account 7 of its own. The digit must be numeric, since it is joined
    // to the account before Digitos checks the text.
    return Digitos(c.Agencia(), 4, "agência") + Digitos(titulo.Carteira(), 2, "carteira") +
           Digitos(nn.NossoNumero, 10, "nosso número (código de barras)") + nn.Digito +
           Digitos(c.Conta() + c.ContaDigito.trimmed(), 7, "conta e dígito") + QChar('0');
}

// Printed as ten digits, hyphen and check digit. The digit is calculated over the eleven-digit
// form, and the added zero carries no weight in a weighted sum.
QString TFxBancoAlfa::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return Digitos(titulo.NossoNumero(), 10, "nosso número") + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

QString TFxBancoAlfa::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    // Branch 00012, account 12345 and digit 6 print as 0012/00123456, with no separator before the
    // digit.
    return Digitos(c.Agencia(), 4, "agência") + QChar('/') + Digitos(c.Conta(), 7, "conta") +
           c.ContaDigito;
}

QString TFxBancoAlfa::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString especie = titulo.EspecieDoc.trimmed();
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"RC", "03"}, {"NS", "04"}, {"CH", "05"}};
    for (const auto& e : kEspecies) {
        // The match is exact after trimming, so a lower-case code or a species outside the table
        // ends as 99 and is not refused.
        if (especie == QLatin1String(e.sigla)) {
            return QLatin1String(e.codigo);
        }
    }
    return QStringLiteral("99");
}

// The return carries the branch in 4 digits; the beneficiary keeps its 5 throughout.
int TFxBancoAlfa::TamanhoAgenciaRetorno() {
    return 4;
}

// Appends the detail and, when the title has a message, a second record right after it. The
// entries give position and width, and together they cover 1 to 400 without gaps; a changed width
// means moving the entries after it.
void TFxBancoAlfa::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    using enum TipoCampoCnab;
    // The record is complete before it is appended, so a field that raises leaves the list as it
    // was. The sequence number likewise uses the size before the append: with one line in the
    // list, the detail is number 2.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 19, Brancos},
                {21, 1, Fixo, "0", "zero"},
                {22, 3, Fixo, Digitos(titulo.Carteira(), 3, "carteira"), "carteira"},
                {25, 5, Fixo, Digitos(c.Agencia(), 5, "agência"), "agência"},
                {30, 7, Fixo, Digitos(c.Conta(), 7, "conta"), "conta"},
                {37, 1, Num, c.ContaDigito.trimmed(), "dígito da conta"},
                {38, 25, Alfa, titulo.SeuNumero, "seu número"},
                {63, 3, Fixo, "025", "banco"},
                {66, 5, Zeros},
                {71, 11, Num, nn.NossoNumero, "nosso número"},
                {82, 1, Fixo, nn.Digito, "dígito do nosso número"},
                {83, 10, Valor, titulo.ValorDescontoAntDia, "desconto por dia"},
                {93, 1, Fixo, CodigoDistribuicaoBoleto(titulo), "emissão do boleto"},
                {94, 1, Brancos},
                {95, 10, Alfa, c.Operacao, "operação"},
                {105, 4, Brancos},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 8, Zeros},
                {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
                {150, 1, Fixo, CodigoAceite(titulo), "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Fixo, DefineDataDesconto(titulo, QStringLiteral("ddmmyy")),
                 "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
                 "endereço do sacado"},
                {315, 12, Brancos},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 15, Inscricao, sacado.SacadoAvalista.CNPJCPF, "CNPJ/CPF do avalista"},
                {350, 2, Brancos},
                {352, 43, Alfa, sacado.SacadoAvalista.NomeAvalista, "nome do avalista"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    // The size is read again because it now includes the detail: after detail 2 the function
    // receives 2 and numbers its record 3.
    const QString mensagens = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    // An empty text means the title has no message; appending it would put a blank line in the
    // file and shift the sequence numbers after it.
    if (!mensagens.isEmpty()) {
        remessa.append(mensagens);
    }
}

// Lines 1 to 4 of the message: the detail has no place for the first line, so the record
// carries it, also for a message of one line.
QString TFxBancoAlfa::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    if (titulo.Mensagem.isEmpty()) {
        return {};
    }
    const TFxCedente& c = Cedente();
    // Number and digit come from the same function as in the detail, so positions 367 to 394
    // repeat the identity of the title the message belongs to.
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    using enum TipoCampoCnab;
    // A message with fewer than four lines is completed with empty text, since value() returns an
    // empty string beyond the end of the list. Lines from the fifth on are not sent.
    return Registro(400, QStringLiteral("de mensagens (tipo 2)"))
        .Montar({
            {1, 1, Fixo, "2", "tipo de registro"},
            {2, 80, Alfa, titulo.Mensagem.value(0), "mensagem 1"},
            {82, 80, Alfa, titulo.Mensagem.value(1), "mensagem 2"},
            {162, 80, Alfa, titulo.Mensagem.value(2), "mensagem 3"},
            {242, 80, Alfa, titulo.Mensagem.value(3), "mensagem 4"},
            {322, 45, Brancos},
            {367, 3, Fixo, Digitos(titulo.Carteira(), 3, "carteira"), "carteira"},
            {370, 5, Fixo, Digitos(c.Agencia(), 5, "agência"), "agência"},
            {375, 7, Fixo, Digitos(c.Conta(), 7, "conta"), "conta"},
            {382, 1, Num, c.ContaDigito.trimmed(), "dígito da conta"},
            {383, 11, Num, nn.NossoNumero, "nosso número"},
            {394, 1, Fixo, nn.Digito, "dígito do nosso número"},
            {395, 6, Num, nRegistro + 1, "sequencial do registro"},
        });
}

// The bank's CNAB 240 has no title records here: a file of headers alone would be empty.
QString TFxBancoAlfa::GerarRegistroHeader240(int) {
    // The function has no return statement, so RecusarRemessa240 must always leave by exception;
    // the title and trailer functions below depend on this too.
    RecusarRemessa240(QStringLiteral("Alfa"));
}

QString TFxBancoAlfa::GerarRegistroTransacao240(TFxTitulo&) {
    RecusarRemessa240(QStringLiteral("Alfa"));
}

QString TFxBancoAlfa::GerarRegistroTrailler240(const QStringList&) {
    RecusarRemessa240(QStringLiteral("Alfa"));
}

}  // namespace banking
