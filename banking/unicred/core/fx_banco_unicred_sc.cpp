// Unicred SC layout: identity on Bradesco's number, barcode free field, species codes, the
// CNAB 400 detail and the refusal of a CNAB 240 remittance.
#include "banking/unicred/core/fx_banco_unicred_sc.h"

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

// Keeps just the digits, so an agency typed "1234-5" gives 12345. Text without digits, or with
// more than fit in 64 bits, makes the conversion fail and gives 0, which the numeric field then
// writes as zeros.
std::int64_t DigitosComoNumero(const QString& texto) {
    bool ok = false;
    const std::int64_t n = SomenteNumeros(texto).toLongLong(&ok);
    return ok ? n : 0;
}

}  // namespace

TFxBancoUnicredSC::TFxBancoUnicredSC(TFxBanco* AOwner) : TFxBancoUnicredRS(AOwner) {
    // The bank number set here opens the barcode (237 in its first three digits), although
    // cobUnicredSC selects a Unicred layout.
    DefinirIdentidade(237, 2, "BRADESCO");
    // The first width is that of the nosso número, so "1" becomes "00000000001". The account width
    // of 7 is also what TamanhoContaRetorno gives for a return in Bradesco's form.
    DefinirTamanhos(11, 4, 7, 3);
    fpCodParametroMovimento = QStringLiteral("MX");
    // Highest weight of the modulus 11 behind the nosso número digit: weights run from 2 to 7 and
    // start again at 2. Another limit would change the digit printed on the slip and sent at
    // position 82.
    fpModuloMultiplicadorFinal = 7;
}

namespace {

// Looks at the first line alone. Index 79 is position 80, and the name is trimmed because its 15
// positions are padded with blanks. An empty return gives false before the first line is touched,
// and a 240-character line is ruled out because these positions apply to the CNAB 400 header.
bool FormaBradesco400(const QStringList& retorno) {
    return !retorno.isEmpty() && retorno[0].size() != 240 &&
           retorno[0].mid(79, 15).trimmed() == QLatin1String("BRADESCO");
}

}  // namespace

// The form has to be settled before the inherited reader starts, since TamanhoContaRetorno answers
// from it. It is worked out again for each return, so the form of an earlier file does not carry
// over.
void TFxBancoUnicredSC::LerRetorno400(const QStringList& retorno) {
    formaBradesco_ = FormaBradesco400(retorno);
    TFxBancoUnicredRS::LerRetorno400(retorno);
}

// Sets the form for itself, so the beneficiary can be looked up without LerRetorno400 having run
// first.
TabelaBeneficiarioRetorno TFxBancoUnicredSC::BeneficiarioRetorno(const QStringList& retorno) {
    formaBradesco_ = FormaBradesco400(retorno);
    return TFxBancoUnicredRS::BeneficiarioRetorno(retorno);
}

// With Bradesco's form the account stops at position 36 and leaves 37 to its digit. Until a return
// in that form has been examined, the inherited width applies.
int TFxBancoUnicredSC::TamanhoContaRetorno() {
    return formaBradesco_ ? fpTamanhoConta : TFxBancoUnicredRS::TamanhoContaRetorno();
}

// Must run before cobUnicredSC is selected with SetTipoCobranca, so that the selection finds this
// class.
void RegistrarLayoutUnicredSC() {
    RegistrarLayoutDe<TFxBancoUnicredSC>(cobUnicredSC);
}

// The parts add up to the 25 digits of the free field: 4 + 2 + 11 + 7 + 1. Agency 1234, short
// wallet 09, number 1 and account 1234567 give "1234" "09" "00000000001" "1234567" "0". Of a
// longer account the last 7 digits are used.
QString TFxBancoUnicredSC::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(SomenteNumeros(c.Agencia()), 4, "agência") +
           CampoNumerico(CarteiraCurta(titulo), 2, "carteira") +
           CampoNumerico(titulo.NossoNumero(), 11, "nosso número") +
           CampoNumerico(c.Conta().right(7), 7, "conta") + QChar('0');
}

QString TFxBancoUnicredSC::DefineEspecieDoc(const TFxTitulo& titulo) {
    static const struct {
        const char* especie;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"REC", "05"},
                     {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"OU", "99"}};
    // The trimmed copy serves the table search alone, so "DM " still finds "01"; the length test
    // after the loop looks at the text as typed.
    const QString especie = titulo.EspecieDoc.trimmed();
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.especie)) {
            return QString::fromLatin1(e.codigo);
        }
    }
    // Any other species goes as typed, and must fill the two positions exactly.
    if (titulo.EspecieDoc.size() != 2) {
        // An empty species ends here too, as does "XYZ"; "XY" passes and is sent unchanged.
        throw EFxBoleto(QStringLiteral("O campo espécie do título (posições 148 a 149) pede 2 "
                                       "caracteres: \"%1\".")
                            .arg(titulo.EspecieDoc));
    }
    return titulo.EspecieDoc;
}

// Appends one detail and, when the title has messages to send, one more entry after it. The detail
// is built completely before it is appended, so a refused field leaves the list as it was.
void TFxBancoUnicredSC::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    // An alphanumeric field cuts text that is too long, so "12" would go out as "1", a wrong
    // account digit. An empty digit is refused as well.
    if (c.ContaDigito.size() != 1) {
        throw EFxBoleto(QStringLiteral("O campo dígito da conta (posição 37) pede 1 caractere: "
                                       "\"%1\".")
                            .arg(c.ContaDigito));
    }
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    // The field holds a percentage: a fixed fine goes as its share of the document.
    const double multa = titulo.PercentualMulta > 0 ? PercentualMultaSobreDocumento(titulo) : 0;

    using enum TipoCampoCnab;
    // Each entry gives position, length, kind, value and the name used in error messages, and each
    // field starts where the previous one ends, from 1 to 400. A 2 % fine writes "2" and "0200" at
    // 66 to 70, as does a fixed 3.00 on a 150.00 title; no fine writes "00000". The sequence
    // number is the list size before the append plus one: after the header, the first detail is 2.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 19, Brancos},
                {21, 1, Fixo, "0", "zero"},
                {22, 3, Fixo, "009", "carteira"},
                {25, 1, Fixo, "0", "zero"},
                {26, 4, Num, DigitosComoNumero(c.Agencia()), "agência"},
                {30, 7, Num, DigitosComoNumero(c.Conta()), "conta"},
                {37, 1, Alfa, c.ContaDigito, "dígito da conta"},
                {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
                {63, 3, Fixo, "000", "banco do débito"},
                {66, 1, Fixo, multa > 0 ? "2" : "0", "indicador de multa"},
                {67, 4, Fixo, layout::Escalado(multa, 4, "percentual de multa"),
                 "percentual de multa"},
                {71, 11, Num, nn.NossoNumero, "nosso número"},
                {82, 1, Num, nn.Digito, "dígito do nosso número"},
                {83, 10, Valor, titulo.ValorDescontoAntDia, "desconto por dia"},
                {93, 1, Fixo, "2", "emissão do boleto"},
                {94, 1, Brancos},
                {95, 10, Brancos},
                {105, 1, Brancos},
                {106, 1, Fixo, "2", "aviso de débito"},
                {107, 2, Brancos},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Zeros},
                {143, 5, Zeros},
                {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, titulo.DataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 40, Alfa, sacado.Logradouro + QChar(' ') + sacado.Numero,
                 "endereço do sacado"},
                {315, 12, Alfa, titulo.Mensagem.value(0), "primeira mensagem"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 20, Alfa, sacado.Bairro, "bairro do sacado"},
                {355, 38, Alfa, sacado.Cidade, "cidade do sacado"},
                {393, 2, Alfa, sacado.UF, "UF do sacado"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    // The size now includes the detail just added, so it equals that detail's own sequence number.
    // An empty result must not be appended, as it would put a blank line in the file and shift the
    // numbers of the records that follow.
    const QString mensagens = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    if (!mensagens.isEmpty()) {
        remessa.append(mensagens);
    }
}

// The 11 digits and the check digit need 12 positions where the segment has 11. Refusing at the
// header stops the remittance before a title is written.
QString TFxBancoUnicredSC::GerarRegistroHeader240(int) {
    throw EFxBoleto(QStringLiteral(
        "O campo nosso número do segmento P (posições 38 a 48) tem 11 posições: o nosso número "
        "de 11 dígitos da Unicred SC e seu dígito não cabem nele; gere a remessa em CNAB 400."));
}

// Goes through the header method to raise the same refusal; the 0 is a filler, since that method
// ignores its argument.
QString TFxBancoUnicredSC::GerarRegistroTransacao240(TFxTitulo&) {
    return GerarRegistroHeader240(0);
}

}  // namespace banking
