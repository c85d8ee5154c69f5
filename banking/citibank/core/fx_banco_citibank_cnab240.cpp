// Citibank CNAB 240: file and batch headers, segments P and Q per title, and the trailers that
// count the records, the titles and their total. The return is the base reader's.
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/citibank/core/fx_banco_citibank.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The result fills positions 16 and 17 of both segments, so P and Q of a title carry the same
// code. A title set to toRemessaBaixar gives "02" in both.
QString Movimento240(TFxTipoOcorrencia tipo) {
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaConcederDesconto:
            return QStringLiteral("07");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaSustarProtesto:
            return QStringLiteral("11");
        default:
            // Any kind without a case of its own, return kinds included, goes out as "01" and
            // raises no error. A new command needs its own case here, or the bank receives it
            // under that default code.
            return QStringLiteral("01");
    }
}

// Compares a trimmed, uppercased copy, so "dm" and " DMI " both give "03" while the title keeps
// its text as typed. Anything else, an empty text included, gives "99".
QString Especie240(const QString& especie) {
    const QString e = especie.trimmed().toUpper();
    return e == QLatin1String("DM") || e == QLatin1String("DMI") ? QStringLiteral("03")
                                                                 : QStringLiteral("99");
}

// Segment Q writes this for the payer in every case, but for the guarantor only when a document is
// present. A kind that is neither person nor company gives "9" and is not refused.
QString CodigoPessoa(TFxPessoa pessoa) {
    switch (pessoa) {
        case pFisica:
            return QStringLiteral("1");
        case pJuridica:
            return QStringLiteral("2");
        default:
            return QStringLiteral("9");
    }
}

}  // namespace

// Starts by resetting the counters, because the trailer clears them only when it is reached. A
// remittance refused halfway through its titles would otherwise leave its count and total to the
// next one.
QString TFxBancoCitiBank::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    // The clock is read once, so the date and time in the file header and the date in the batch
    // header belong to the same instant even when the call runs across midnight.
    const QDateTime agora = FxBoleto().Agora();
    const TDateTime hoje = platform::base::DateTimeToTDateTime(agora);
    // Two codes only: anything but pFisica goes out as "2". CodigoPessoa, used for payer and
    // guarantor, has a third code "9" instead.
    const char* inscricao = c.TipoInscricao() == pFisica ? "1" : "2";
    const QString conta = SomenteNumeros(c.Conta());
    using enum TipoCampoCnab;
    // The table is laid over the common start of the record and runs from position 18 without a
    // gap: each start plus its length gives the next start, and the last field, 172 plus 69, ends
    // at 240. Changing one length means moving every field after it.
    const QString arquivo = MontarSobreBase(
        Registro(240, QStringLiteral("header de arquivo CNAB 240")),
        febraban240::InicioHeaderArquivo(fpNumero),
        {
            {18, 1, Fixo, inscricao, "tipo de inscrição"},
            {19, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
            {33, 20, Alfa, c.CodigoCedente, "código do cedente"},
            {53, 5, Zeros},
            {58, 1, Brancos},
            {59, 12, Num, conta, "conta"},
            {71, 2, Brancos},
            {73, 30, Alfa, c.Nome, "nome do cedente"},
            {103, 30, Alfa, QStringLiteral("CITIBANK"), "nome do banco"},
            {133, 10, Brancos},
            {143, 1, Fixo, "1", "código remessa"},
            {144, 8, Data8, hoje, "data de geração"},
            {152, 6, Fixo, agora.toString(QStringLiteral("hhmmss")), "hora de geração"},
            {158, 6, Num, numeroRemessa, "número da remessa"},
            {164, 3, Fixo, "040", "versão do leiaute"},
            {167, 5, Fixo, "01600", "densidade"},
            {172, 69, Brancos},
        });
    // The document takes 15 positions here against 14 in the file header, so the fields after it
    // start one position later: the beneficiary code at 34 instead of 33, the account at 60
    // instead of 59.
    const QString lote =
        MontarSobreBase(Registro(240, QStringLiteral("header de lote CNAB 240")),
                        febraban240::InicioHeaderLote(fpNumero, 41),
                        {
                            {18, 1, Fixo, inscricao, "tipo de inscrição"},
                            {19, 15, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
                            {34, 20, Alfa, c.CodigoCedente, "código do cedente"},
                            {54, 5, Zeros},
                            {59, 1, Brancos},
                            {60, 12, Num, conta, "conta"},
                            {72, 2, Brancos},
                            {74, 30, Alfa, c.Nome, "nome do cedente"},
                            {104, 80, Brancos},
                            {184, 8, Zeros},
                            {192, 8, Data8, hoje, "data de gravação"},
                            {200, 8, Zeros},
                            {208, 33, Brancos},
                        });
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Builds segments P and Q from one title and counts it last. A field that refuses its value throws
// before the counters move, so a refused title never enters the trailer's count or total.
QString TFxBancoCitiBank::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    QString emissao;
    // The two digits fill positions 61 and 62 together. The other kinds of issue have no code
    // here, so the remittance is refused before either segment is built.
    switch (c.ResponEmissao) {
        case tbCliEmite:
            emissao = QStringLiteral("22");
            break;
        case tbBancoEmite:
            emissao = QStringLiteral("11");
            break;
        default:
            throw EFxBoleto(
                QStringLiteral("O campo emissão do boleto (posições 61 e 62 do "
                               "segmento P) tem código apenas para boletos emitidos "
                               "pelo cliente ou pelo banco."));
    }
    const QString movimento = Movimento240(titulo.OcorrenciaOriginal.Tipo);
    // Each title takes two numbers, P the odd one and Q the next. With two titles already counted,
    // the third gets 2 * 2 + 1 = 5 for P and 6 for Q. This relies on fTitulos240 being raised only
    // after both segments are built.
    const int registro = 2 * fTitulos240 + 1;
    // The comparison is strict: a protest date equal to the due date counts as no protest and
    // gives "3" with "00" days. Ten days after the due date gives "1" with "10".
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento();
    // Follows the same strict rule as the protest and selects only the code at position 224.
    const bool baixa = titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento();
    const bool desconto = titulo.ValorDesconto > Currency();
    // A discount without a date of its own is valid until the due date. When there is no discount,
    // a date left in the title is ignored and zero is used.
    const TDateTime dataDesconto = !desconto                 ? TDateTime(0)
                                   : titulo.DataDesconto > 0 ? titulo.DataDesconto
                                                             : titulo.Vencimento();
    using enum TipoCampoCnab;
    // The fields cover positions 1 to 240 in order. A value too large for its field is refused
    // under the field's name: a protest 100 days after the due date does not fit the two digits at
    // 222. The interest is already an amount per day when it arrives here: 3 % a month on 100.00
    // is 3.00 a month, so 0.10 a day, written as 10 in the last of the 15 digits.
    const QString p =
        Registro(240, QStringLiteral("segmento P"))
            .Montar({
                {1, 3, Num, fpNumero, "banco"},
                {4, 4, Fixo, "0001", "lote"},
                {8, 1, Fixo, "3", "tipo de registro"},
                {9, 5, Num, registro, "sequencial do registro"},
                {14, 1, Fixo, "P", "segmento"},
                {15, 1, Brancos},
                {16, 2, Fixo, movimento, "código de movimento"},
                {18, 5, Zeros},
                {23, 1, Brancos},
                {24, 12, Num, SomenteNumeros(c.Conta()), "conta"},
                {36, 2, Brancos},
                {38, 12, Alfa, NossoNumeroComDigito(titulo), "nosso número"},
                {50, 8, Brancos},
                {58, 1, Alfa, c.Modalidade.left(1), "modalidade"},
                {59, 1, Fixo, "1", "forma de cadastramento"},
                {60, 1, Brancos},
                {61, 2, Fixo, emissao, "emissão do boleto"},
                {63, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {73, 5, Brancos},
                {78, 8, Data8, titulo.Vencimento(), "vencimento"},
                {86, 15, Valor, titulo.ValorDocumento(), "valor do título"},
                {101, 5, Zeros},
                {106, 1, Brancos},
                {107, 2, Fixo, Especie240(titulo.EspecieDoc), "espécie"},
                {109, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {110, 8, Data8, titulo.DataDocumento, "data de emissão"},
                // Code "1" is an amount per day: a monthly rate goes as its daily amount.
                {118, 1, Fixo, "1", "código de juros"},
                {119, 8, Zeros},
                {127, 15, Fixo,
                 layout::Escalado(CalcularJurosDiaCNAB400(titulo), 15, "juros por dia"),
                 "juros por dia"},
                {142, 1, Fixo, "1", "código de desconto"},
                {143, 8, Data8, dataDesconto, "data do desconto"},
                {151, 15, Valor, titulo.ValorDesconto, "valor do desconto"},
                {166, 15, Valor, titulo.ValorIOF, "valor do IOF"},
                {181, 15, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {196, 25, Alfa, titulo.NumeroDocumento, "uso da empresa"},
                {221, 1, Fixo, protesto ? "1" : "3", "código de protesto"},
                {222, 2, Num, protesto ? DiasEntre(titulo.Vencimento(), titulo.DataProtesto()) : 0,
                 "dias de protesto"},
                {224, 1, Fixo, baixa ? "1" : "2", "código de baixa"},
                // A numeric field of FEBRABAN (days to write off): zeros, never blanks.
                {225, 3, Zeros},
                {228, 2, Fixo, "09", "moeda"},
                {230, 10, Zeros},
                {240, 1, Brancos},
            });

    const QString documentoAvalista = layout::Documento(avalista.CNPJCPF);
    // A guarantor document that is empty or made of zeros alone counts as missing and gets type
    // "0", whatever TipoPessoa says. The zeros are removed from a copy, since remove changes the
    // string it is called on.
    const QString tipoAvalista = QString(documentoAvalista).remove(QChar('0')).isEmpty()
                                     ? QStringLiteral("0")
                                     : CodigoPessoa(avalista.TipoPessoa);
    // Brought to exactly eight digits before it is split into the two fields below. The masked
    // "6.029-900" has seven digits, becomes "06029900" and splits into "06029" and "900"; without
    // the leading zero the split would fall one digit too late.
    const QString cep = CampoNumerico(SomenteNumeros(sacado.CEP), 8, "CEP do sacado");
    // The comma appears only when there is a number, so a street without one does not end in a
    // stray comma. "Praça São Tomé" with number 10 is written as "PRACA SAO TOME, 10".
    const QString endereco = sacado.Numero.isEmpty()
                                 ? sacado.Logradouro
                                 : sacado.Logradouro + QStringLiteral(", ") + sacado.Numero;
    // Takes the number after P and repeats its movement code. The guarantor's type, document and
    // name are written even when there is no guarantor, because the record has a fixed length.
    const QString q = Registro(240, QStringLiteral("segmento Q"))
                          .Montar({
                              {1, 3, Num, fpNumero, "banco"},
                              {4, 4, Fixo, "0001", "lote"},
                              {8, 1, Fixo, "3", "tipo de registro"},
                              {9, 5, Num, registro + 1, "sequencial do registro"},
                              {14, 1, Fixo, "Q", "segmento"},
                              {15, 1, Brancos},
                              {16, 2, Fixo, movimento, "código de movimento"},
                              {18, 1, Fixo, CodigoPessoa(sacado.TipoPessoa), "tipo de inscrição"},
                              {19, 15, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                              {34, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                              {74, 40, Alfa, endereco.trimmed(), "endereço do sacado"},
                              {114, 15, Alfa, sacado.Bairro, "bairro do sacado"},
                              {129, 5, Fixo, cep.left(5), "CEP do sacado"},
                              {134, 3, Fixo, cep.mid(5), "sufixo do CEP"},
                              {137, 15, Alfa, sacado.Cidade, "cidade do sacado"},
                              {152, 2, Alfa, sacado.UF, "UF do sacado"},
                              {154, 1, Fixo, tipoAvalista, "tipo de inscrição do avalista"},
                              // A document: zero-filled on the left.
                              {155, 15, Inscricao, avalista.CNPJCPF, "CNPJ/CPF do avalista"},
                              {170, 40, Alfa, avalista.NomeAvalista, "nome do avalista"},
                              {210, 9, Zeros},
                              {219, 22, Brancos},
                          });
    // Both counters move together and only here, once the two segments exist. The trailer takes
    // its record count, title count and total from them.
    ++fTitulos240;
    fValorTotalDocs += titulo.ValorDocumento();
    return p + QStringLiteral("\r\n") + q;
}

// Ignores the lines passed in and relies on the counters alone, so it must run after the last
// title and before another header resets them.
QString TFxBancoCitiBank::GerarRegistroTrailler240(const QStringList&) {
    // The titles written into this remittance: n = titles + 1 as the records count them.
    const int n = fTitulos240 + 1;
    using enum TipoCampoCnab;
    // The batch holds two segments per title plus its own header and trailer, which is 2 * n. Two
    // titles of 150.00 give n = 3: 6 records, 2 titles and a total of 300.00.
    const QString lote = Registro(240, QStringLiteral("trailer de lote CNAB 240"))
                             .Montar({
                                 {1, 3, Num, fpNumero, "banco"},
                                 {4, 4, Fixo, "0001", "lote"},
                                 {8, 1, Fixo, "5", "tipo de registro"},
                                 {9, 9, Brancos},
                                 {18, 6, Num, 2 * n, "registros do lote"},
                                 {24, 6, Num, n - 1, "títulos em cobrança"},
                                 {30, 17, Valor, fValorTotalDocs, "valor dos títulos"},
                                 {47, 69, Zeros},
                                 {116, 125, Brancos},
                             });
    // The file adds its own header and trailer to the batch's records, so two titles make 2 * 3 +
    // 2 = 8. The batch count is fixed at one because the header method opens a single batch.
    const QString arquivo = Registro(240, QStringLiteral("trailer de arquivo CNAB 240"))
                                .Montar({
                                    {1, 3, Num, fpNumero, "banco"},
                                    {4, 4, Fixo, "9999", "lote"},
                                    {8, 1, Fixo, "9", "tipo de registro"},
                                    {9, 9, Brancos},
                                    {18, 6, Fixo, "000001", "lotes do arquivo"},
                                    {24, 6, Num, 2 * n + 2, "registros do arquivo"},
                                    {30, 6, Zeros},
                                    {36, 205, Brancos},
                                });
    // Cleared only after both trailers have used the values. The next remittance from the same
    // object then starts at record 1 with an empty total.
    fValorTotalDocs = Currency();
    fTitulos240 = 0;
    return lote + QStringLiteral("\r\n") + arquivo;
}

}  // namespace banking
