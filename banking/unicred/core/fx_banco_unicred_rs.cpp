// Unicred RS layout: identity, nosso-número digit and barcode free field, the remittance codes,
// the CNAB 400 detail and message records and the CNAB 240 segments.
#include "banking/unicred/core/fx_banco_unicred_rs.h"

#include <QDate>
#include <cmath>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Blank, non-numeric, negative or overflowing text becomes 0, so such a field is filled with zeros
// and not refused. Punctuation also makes the conversion fail: "1234-5" gives 0, which is why
// agency and account go through SomenteNumeros first.
std::int64_t NumeroOuZero(const QString& texto) {
    bool ok = false;
    const std::int64_t n = texto.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? n : 0;
}

}  // namespace

TFxBancoUnicredRS::TFxBancoUnicredRS(TFxBanco* AOwner) : TFxBancoIdentificado(AOwner) {
    // The CNAB 240 segments take the bank from fpNumero, set here, but the CNAB 400 detail writes
    // "091" itself. A derived layout for another bank has to replace that record as well as the
    // number.
    DefinirIdentidade(91, 4, "UNICRED");
    // The number has 10 digits and the agency 4. Both widths go into the barcode free field, where
    // they add up with the 10 of the account and the check digit to 25, so one of them cannot
    // change alone.
    DefinirTamanhos(10, 4, 7, 3);
    fpCodParametroMovimento = QStringLiteral("113");
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 7;
}

// Ties this class to cobUnicredRS, which is how a bank object of that type comes to use it. The
// derived ES layout has a registration function of its own.
void RegistrarLayoutUnicredRS() {
    RegistrarLayoutDe<TFxBancoUnicredRS>(cobUnicredRS);
}

// The cooperatives' branches have no check digit of their own.
void TFxBancoUnicredRS::EhObrigatorioAgenciaDV() {}

// Reduces the wallet to two digits by padding it to three and dropping the first: "21" becomes
// "021" and then "21", "1" becomes "01", and "112" becomes "12".
QString TFxBancoUnicredRS::CarteiraCurta(const TFxTitulo& titulo) {
    return titulo.Carteira().trimmed().rightJustified(3, QChar('0')).mid(1, 2);
}

// The digit covers the wallet as well as the number: wallet 21 with number 0000000001 gives
// 210000000001. The same number in another wallet can thus have another digit.
QString TFxBancoUnicredRS::MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) {
    return CarteiraCurta(titulo) + titulo.NossoNumero();
}

// The printed form, such as 21/0000000001 followed by a hyphen and the digit. The digit is worked
// out from the title each time, so it follows a change of wallet or number.
QString TFxBancoUnicredRS::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return CarteiraCurta(titulo) + QChar('/') + titulo.NossoNumero() + QChar('-') +
           CalcularDigitoVerificador(titulo);
}

// Agency, account with its digit, number and check digit, 25 digits without separators. Account
// 12345678 with digit 9 is padded to 0123456789; from a longer one only the last 10 characters are
// kept, so digits are lost on the left and the check digit of the account stays.
QString TFxBancoUnicredRS::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(SomenteNumeros(c.Agencia()), fpTamanhoAgencia, "agência") +
           CampoNumerico((c.Conta() + c.ContaDigito).right(10), 10, "conta") +
           CampoNumerico(titulo.NossoNumero(), fpTamanhoMaximoNossoNum, "nosso número") +
           CalcularDigitoVerificador(titulo);
}

// Types without a case of their own fall to "5", no interest. The ES layout relies on this value:
// with "5" it sends neither the date nor the amount.
QString TFxBancoUnicredRS::CodigoMoraJurosRemessa(const TFxTitulo& titulo) {
    switch (titulo.CodigoMoraJuros) {
        case cjValorDia:
            return QStringLiteral("1");
        case cjTaxaMensal:
            return QStringLiteral("2");
        case cjTaxaDiaria:
            return QStringLiteral("4");
        default:
            return QStringLiteral("5");
    }
}

// Every kind of discount shares code "1"; only the absence of a discount is told apart.
QString TFxBancoUnicredRS::CodigoDescontoRemessa(const TFxTitulo& titulo) {
    return titulo.CodigoDesconto == cdSemDesconto ? QStringLiteral("0") : QStringLiteral("1");
}

// ValorMulta240 chooses by this code between an amount, a percentage and zeros, so a new code here
// needs a branch there too. Anything but a fixed amount or a percentage is "3", no fine.
QString TFxBancoUnicredRS::CodigoMultaRemessa(const TFxTitulo& titulo) {
    switch (titulo.CodigoMulta) {
        case cmValorFixo:
            return QStringLiteral("1");
        case cmPercentual:
            return QStringLiteral("2");
        default:
            return QStringLiteral("3");
    }
}

// The same width the remittance gives the account without its digit: 8 to 19 in the CNAB 400
// detail and 24 to 35 in segment P.
int TFxBancoUnicredRS::TamanhoContaRetorno() {
    return 12;
}

int TFxBancoUnicredRS::DefinePosicaoNossoNumeroRetorno() {
    // Segment T carries the number where segment P sends it, from position 38.
    return FxBoleto().LayoutRemessa == c240 ? 38 : TFxBancoClass::DefinePosicaoNossoNumeroRetorno();
}

// The file header identifies the beneficiary by this code and not by the account. The ES layout
// inherits it and writes it, trimmed, in 59 to 72.
QString TFxBancoUnicredRS::CodigoBeneficiarioHeader240() {
    return Cedente().CodigoCedente;
}

// Appends one detail record and, when the title has further messages, a second record right after
// it. Both take their number from the length of the list, so records must be appended in file
// order.
void TFxBancoUnicredRS::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString agencia = CampoNumerico(NumeroOuZero(SomenteNumeros(c.Agencia())), 5, "agência");
    // The widths fixed here matter beyond their own fields: agency (5), account (7) and account
    // digit (1) are joined to fill the 13 positions from 25 to 37.
    const QString conta = CampoNumerico(NumeroOuZero(SomenteNumeros(c.Conta())), 7, "conta");
    const QString carteira = CampoNumerico(NumeroOuZero(titulo.Carteira()), 3, "carteira");
    // The number is written twice from this one value, joined with its digit at 68 and apart from
    // it at 193 and 203, so the two places cannot disagree.
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    // A discount date before this day counts as not set and goes as an empty date. The field has a
    // two-digit year, so an earlier date could not be told from one a century later.
    static const TDateTime k2000 = platform::base::DateToTDateTime(QDate(2000, 1, 1));

    using enum TipoCampoCnab;
    // The sequential number is the length of the list plus one, read before the record is added:
    // with only the header in the list, the first detail gets 000002.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 5, Fixo, agencia, "agência"},
                {7, 1, Alfa, c.AgenciaDigito, "dígito da agência"},
                {8, 12, Num, conta, "conta"},
                {20, 1, Alfa, c.ContaDigito, "dígito da conta"},
                {21, 1, Fixo, "0", "zero"},
                {22, 3, Fixo, carteira, "carteira"},
                {25, 13, Num, agencia + conta + SomenteNumeros(c.ContaDigito), "agência e conta"},
                {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
                {63, 3, Fixo, "091", "banco"},
                {66, 2, Fixo, "00", "zeros"},
                {68, 15, Num, nn.NossoNumero + nn.Digito, "nosso número"},
                {83, 10, Valor, titulo.ValorDescontoAntDia, "desconto por antecipação"},
                {93, 1, Fixo, "0", "zero"},
                {94, 12, Brancos},
                {106, 1, Fixo, "0", "zero"},
                {107, 2, Brancos},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 11, Zeros},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, titulo.DataDesconto >= k2000 ? titulo.DataDesconto : TDateTime(0),
                 "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 10, Num, nn.NossoNumero, "nosso número"},
                {203, 1, Num, nn.Digito, "dígito do nosso número"},
                {204, 2, Fixo, "00", "zeros"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 40, Alfa, sacado.Logradouro + QChar(' ') + sacado.Numero,
                 "endereço do sacado"},
                {315, 12, Alfa, sacado.Bairro, "bairro do sacado"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 20, Alfa, sacado.Cidade, "cidade do sacado"},
                {355, 2, Alfa, sacado.UF, "UF do sacado"},
                {357, 38, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    // By now the list includes the detail, so its length is the number of that record;
    // MontaInstrucoesCNAB400 adds one to it. After a detail numbered 2 the message record gets 3.
    const QString mensagens = MontaInstrucoesCNAB400(titulo, static_cast<int>(remessa.size()));
    // An empty text means the title has nothing for a message record. Appending it would put a
    // blank line in the file and shift the numbers of the records after it.
    if (!mensagens.isEmpty()) {
        remessa.append(mensagens);
    }
}

QString TFxBancoUnicredRS::MontaInstrucoesCNAB400(TFxTitulo& titulo, int nRegistro) {
    // The first message, index 0, is not part of this record, so a title with one message or none
    // gets no record. Indexes 1 to 4 fill the four texts of 80 characters; value gives an empty
    // text past the end of the list, so two messages leave three texts blank, and a sixth message
    // is not sent.
    if (titulo.Mensagem.size() <= 1) {
        return {};
    }
    const TFxCedente& c = Cedente();
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    using enum TipoCampoCnab;
    // The 10-digit number goes zero-filled in the record's 11 positions.
    return Registro(400, QStringLiteral("de mensagens (tipo 2)"))
        .Montar({
            {1, 1, Fixo, "2", "tipo de registro"},
            {2, 80, Alfa, titulo.Mensagem.value(1), "mensagem 2"},
            {82, 80, Alfa, titulo.Mensagem.value(2), "mensagem 3"},
            {162, 80, Alfa, titulo.Mensagem.value(3), "mensagem 4"},
            {242, 80, Alfa, titulo.Mensagem.value(4), "mensagem 5"},
            {322, 38, Zeros},
            {360, 7, Brancos},
            {367, 3, Num, NumeroOuZero(titulo.Carteira()), "carteira"},
            {370, 5, Num, NumeroOuZero(SomenteNumeros(c.Agencia())), "agência"},
            {375, 7, Num, NumeroOuZero(SomenteNumeros(c.Conta())), "conta"},
            {382, 1, Alfa, c.ContaDigito, "dígito da conta"},
            {383, 11, Num, nn.NossoNumero, "nosso número"},
            {394, 1, Num, nn.Digito, "dígito do nosso número"},
            {395, 6, Num, nRegistro + 1, "sequencial do registro"},
        });
}

// The same 15 positions hold an amount or a percentage, and the code at 66 of segment R tells the
// bank which. Both are derived from CodigoMultaRemessa, so they agree.
QString TFxBancoUnicredRS::ValorMulta240(const TFxTitulo& titulo) {
    const QString codigo = CodigoMultaRemessa(titulo);
    if (codigo == QLatin1String("1")) {
        // With MultaValorFixo the figure is already the amount. Otherwise it is a rate on the
        // document value: 2 on a title of 150.00 gives 3.00.
        const double valor = titulo.MultaValorFixo ? titulo.PercentualMulta
                                                   : titulo.PercentualMulta / 100.0 *
                                                         titulo.ValorDocumento().ToDouble();
        return layout::Escalado(valor, 15, "valor da multa");
    }
    if (codigo == QLatin1String("2")) {
        return layout::Escalado(PercentualMultaSobreDocumento(titulo), 15, "percentual de multa");
    }
    // Code "3" means no fine, so the figure held by the title is not sent.
    return CampoZeros(15);
}

// Gives code and days together, three characters for 221 to 223. Both a protest date and a
// positive number of days are needed: 10 running days give "110" and 5 working days give "205".
QString TFxBancoUnicredRS::Protesto240(const TFxTitulo& titulo) const {
    // Days go only with a protest code: "3" (no protest) carries "00".
    if (titulo.DataProtesto() > 0 && titulo.DiasDeProtesto > 0) {
        const QString codigo =
            titulo.TipoDiasProtesto == diUteis ? QStringLiteral("2") : QStringLiteral("1");
        return codigo + layout::Num(titulo.DiasDeProtesto, 2, "dias de protesto");
    }
    return QStringLiteral("300");
}

// Kept apart from the rest of segment P because the ES layout uses it as well. The fields run from
// 142 to 220 and from 224 to 240; the gap of three is left to the caller, whose protest codes may
// differ. Moving a field here changes both layouts.
std::vector<CampoCnab> TFxBancoUnicredRS::CamposDescontoSegmentoP(const TFxTitulo& titulo) {
    using enum TipoCampoCnab;
    return {
        {142, 1, Fixo, CodigoDescontoRemessa(titulo), "código do desconto"},
        {143, 8, Fixo, DefineDataDesconto(titulo, QStringLiteral("ddmmyyyy")), "data do desconto"},
        {151, 15, Valor, titulo.ValorDesconto, "valor do desconto"},
        {166, 15, Valor, titulo.ValorIOF, "valor do IOF"},
        {181, 15, Valor, titulo.ValorAbatimento, "valor do abatimento"},
        {196, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
        {224, 4, Brancos},
        {228, 2, Fixo, "09", "moeda"},
        {230, 10, Zeros},
        {240, 1, Brancos},
    };
}

// Returns segments P and Q, and R for a title with a fine, joined by CR and LF. Fine and protest
// are worked out first, so a value that does not fit its field is refused before the title is
// counted.
QString TFxBancoUnicredRS::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    const bool comMulta = titulo.PercentualMulta > 0;
    // Segment R is the last to be assembled, after the counting, but its amount is settled here
    // while a refusal still leaves the counters untouched.
    const QString multa = comMulta ? ValorMulta240(titulo) : QString();
    const QString protesto = Protesto240(titulo);
    // Segments are numbered as they are written, and the trailers count them.
    const int p = fpQtdRegsLote + 1;
    const int q = p + 1;
    // Used only with a fine. Without one, this number goes to segment P of the next title, because
    // the counter then advances by two.
    const int r = q + 1;

    using enum TipoCampoCnab;
    // These fields form the base, and the list below completes it with 1 to 141 and the protest
    // field at 221 to 223.
    const std::vector<CampoCnab> desconto = CamposDescontoSegmentoP(titulo);
    // Negative interest is raised to zero before it is scaled, and the interest date goes only
    // with a positive amount. The number and its digit share the 11 positions from 38, which is
    // also where DefinePosicaoNossoNumeroRetorno looks for them in the return.
    const QString segP = MontarSobreBase(
        Registro(240, QStringLiteral("segmento P")), desconto,
        {
            {1, 3, Num, fpNumero, "banco"},
            {4, 4, Fixo, "0001", "lote"},
            {8, 1, Fixo, "3", "tipo de registro"},
            {9, 5, Num, p, "sequencial do registro"},
            {14, 1, Fixo, "P", "segmento"},
            {15, 1, Brancos},
            {16, 2, Fixo, movimento, "movimento"},
            {18, 5, Num, SomenteNumeros(c.Agencia()), "agência"},
            {23, 1, Alfa, c.AgenciaDigito, "dígito da agência"},
            {24, 12, Num, SomenteNumeros(c.Conta()), "conta"},
            {36, 1, Num, SomenteNumeros(c.ContaDigito).left(1), "dígito da conta"},
            {37, 1, Fixo, "0", "zero"},
            {38, 11, Fixo, CampoTexto(nn.NossoNumero + nn.Digito, 11, QChar('0')), "nosso número"},
            {49, 8, Brancos},
            {57, 2, Fixo, CarteiraCurta(titulo), "carteira"},
            {59, 4, Brancos},
            {63, 15, Alfa, titulo.NumeroDocumento, "número do documento"},
            {78, 8, Data8, titulo.Vencimento(), "vencimento"},
            {86, 15, Valor, titulo.ValorDocumento(), "valor do título"},
            {101, 6, Brancos},
            {107, 1, Fixo, "N", "identificação"},
            {108, 1, Brancos},
            {109, 1, Fixo, CodigoAceite(titulo), "aceite"},
            {110, 8, Data8, titulo.DataDocumento, "data de emissão"},
            {118, 1, Fixo, CodigoMoraJurosRemessa(titulo), "código de juros"},
            {119, 8, Data8, titulo.ValorMoraJuros > 0 ? titulo.DataMoraJuros : TDateTime(0),
             "data de juros"},
            {127, 15, Fixo, layout::Escalado(std::max(titulo.ValorMoraJuros, 0.0), 15, "juros"),
             "juros"},
            {221, 3, Fixo, protesto, "protesto"},
        });
    // Segment Q as FEBRABAN lays it out, blank from 210.
    const QString segQ = febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")),
                                                {fpNumero, q, "Q", movimento}, Pagador240(sacado),
                                                {{210, 31, Brancos}});
    // Comes after P and Q have been assembled, so a field refused in them does not leave a counted
    // title without records.
    ContarTituloLote(titulo);
    if (!comMulta) {
        // The counter must advance by exactly the segments returned, two here and three below;
        // otherwise the next title repeats or skips a number and the trailer total is wrong.
        fpQtdRegsLote += 2;
        return segP + QLatin1String("\r\n") + segQ;
    }
    const QString segR = Registro(240, QStringLiteral("segmento R"))
                             .Montar({
                                 {1, 3, Num, fpNumero, "banco"},
                                 {4, 4, Fixo, "0001", "lote"},
                                 {8, 1, Fixo, "3", "tipo de registro"},
                                 {9, 5, Num, r, "sequencial do registro"},
                                 {14, 1, Fixo, "R", "segmento"},
                                 {15, 1, Brancos},
                                 {16, 2, Fixo, movimento, "movimento"},
                                 {18, 48, Brancos},
                                 {66, 1, Fixo, CodigoMultaRemessa(titulo), "código da multa"},
                                 {67, 8, Fixo, DataMultaRemessa(titulo, QStringLiteral("ddmmyyyy")),
                                  "data da multa"},
                                 {75, 15, Fixo, multa, "multa"},
                                 {90, 151, Brancos},
                             });
    fpQtdRegsLote += 3;
    return segP + QLatin1String("\r\n") + segQ + QLatin1String("\r\n") + segR;
}

// Starts from the standard CNAB 400 table and adapts it when the file turns out to be CNAB 240.
// The first line is read directly, so the return must have at least one.
TabelaBeneficiarioRetorno TFxBancoUnicredRS::BeneficiarioRetorno(const QStringList& retorno) {
    TabelaBeneficiarioRetorno t = BeneficiarioRetornoPadrao400(retorno);
    // The length of the first line tells the format, whatever LayoutRemessa says. Marking the item
    // as absent, with its reason, keeps the blank columns from being taken for an agreement code.
    if (retorno[0].size() == 240) {
        t.Ausente(ItemBeneficiario::Convenio, QStringLiteral("a Unicred deixa 33-52 em branco"));
    }
    return t;
}

}  // namespace banking
