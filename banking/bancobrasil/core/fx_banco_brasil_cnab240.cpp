// CNAB 240 remittance and return of the Banco do Brasil layout: file and batch headers,
// segments P, Q, R and (for titles sent by e-mail) S, the trailers of the base class (which
// count the records and the titles by collection kind) and the reading of segments T and U.
#include "banking/bancobrasil/core/campos_brasil.h"
#include "banking/bancobrasil/core/fx_banco_brasil.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_campos240.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using namespace bancobrasil;
using layout::Documento;
using platform::fxutil::SomenteNumeros;

namespace {

// The code is the 1-based position in kSiglas: "CH" gives "01", "DM" gives "02" and "PC", the last
// entry, "22". Inserting or moving an entry renumbers those after it, so the order of the table is
// part of the layout. The match is case-sensitive after trimming: "dm" finds no entry and falls
// through to the numeric test.
QString CodigoEspecie240(const QString& especie) {
    static const char* const kSiglas[] = {"CH",  "DM",  "DMI", "DS", "DSI", "DR", "LC", "NCC",
                                          "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",
                                          "RC",  "FAT", "ND",  "AP", "ME",  "PC"};
    const QString e = especie.trimmed();
    for (int i = 0; i < static_cast<int>(std::size(kSiglas)); ++i) {
        if (e == QLatin1String(kSiglas[i])) {
            return CodigoDoisDigitos(i + 1);
        }
    }
    // A species already given as its code goes as it is; any other is "99" (others): the
    // field is numeric.
    bool ok = false;
    // toInt reports failure through ok, and the range test keeps the result within two digits: "4"
    // goes out as "04", while "0", "100", an empty species or an unlisted abbreviation goes out as
    // "99".
    const int n = e.toInt(&ok);
    return ok && n > 0 && n <= 99 ? CodigoDoisDigitos(n) : QStringLiteral("99");
}

// Both headers and segment P take the beneficiary from here, so the account data agrees across the
// records of a file. A registration type other than pJuridica is written as "1", and the check
// digits are cut to one character.
febraban240::Empresa Empresa240(const TFxCedente& c, int banco) {
    febraban240::Empresa e;
    e.banco = banco;
    e.tipoInscricao = c.TipoInscricao() == pJuridica ? QStringLiteral("2") : QStringLiteral("1");
    e.documento = c.CNPJCPF();
    e.agencia = SomenteNumeros(c.Agencia());
    e.agenciaDigito = DigitoOuZero(c.AgenciaDigito).left(1);
    e.conta = SomenteNumeros(c.Conta());
    e.contaDigito = DigitoOuZero(c.ContaDigito).left(1);
    e.nome = c.Nome;
    return e;
}

}  // namespace

// A configured version outside this list becomes 30 instead of raising an error. The file header
// writes the result and VersaoLote240 derives the batch version from it, so a new version has to
// enter both switches; left out of the second, it would go out with batch version 20.
int TFxBancoBrasil::VersaoArquivo240() const {
    switch (fpLayoutVersaoArquivo) {
        case 30:
        case 40:
        case 80:
        case 82:
        case 83:
        case 84:
        case 87:
            return fpLayoutVersaoArquivo;
        default:
            return 30;
    }
}

// The batch version is paired with the file version, as 87 with 45 or 84 with 43. Unknown values
// have already been turned into 30 by VersaoArquivo240, so the default branch is simply the pair
// of file version 30.
int TFxBancoBrasil::VersaoLote240() const {
    switch (VersaoArquivo240()) {
        case 40:
            return 30;
        case 80:
            return 40;
        case 82:
            return 41;
        case 83:
            return 42;
        case 84:
            return 43;
        case 87:
            return 45;
        default:
            return 20;
    }
}

// Must run before the titles of a remittance are generated: it restarts the counting that
// GerarRegistroTransacao240 continues when it numbers its segments.
QString TFxBancoBrasil::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxBoleto& boleto = FxBoleto();
    const TFxCedente& c = Cedente();
    // The clock is read once so that the file header and the batch header carry the same moment.
    const QDateTime agora = boleto.Agora();
    // The headers have a single wallet field, filled from the first title. The count is tested
    // first because an empty list has no element 0 to read.
    const QString carteira =
        boleto.ListadeBoletos.Count() > 0 ? boleto.ListadeBoletos[0].Carteira() : QString();
    const QString variacao = c.Modalidade.trimmed();
    // Besides being written in the file header, the version decides columns 223 to 228: "CSP" and
    // "000" for version 30, blanks for the others.
    const int versao = VersaoArquivo240();
    const febraban240::Empresa e = Empresa240(c, fpNumero);
    using enum TipoCampoCnab;
    // The agreement fields carry the convênio, the collection kind, wallet and variation.
    const QString arquivo =
        febraban240::HeaderArquivo(Registro(240, QStringLiteral("header de arquivo CNAB 240")), e,
                                   {fpNome, agora, numeroRemessa, versao},
                                   {
                                       {33, 9, Num, c.Convenio.trimmed(), "convênio"},
                                       {42, 4, Fixo, "0014", "cobrança cedente"},
                                       {46, 2, Num, Ultimos(carteira, 2, "carteira"), "carteira"},
                                       {48, 3, Num, variacao, "variação da carteira"},
                                       {51, 2, Brancos},
                                       {72, 1, Brancos},
                                       {192, 20, Zeros},
                                       {212, 11, Brancos},
                                       {223, 3, Fixo, versao == 30 ? "CSP" : "   ", "uso do banco"},
                                       {226, 3, Fixo, versao == 30 ? "000" : "   ", "uso do banco"},
                                       {229, 12, Brancos},
                                   });
    // The bank's fields sit one column further right here than in the file header: the agreement
    // takes 34 to 42 instead of 33 to 41, and the variation starts at 49 instead of 48. Columns 52
    // and 53 mark a test remittance with "TS".
    const QString lote = febraban240::HeaderLote(
        Registro(240, QStringLiteral("header de lote CNAB 240")), e,
        {VersaoLote240(), numeroRemessa, agora},
        {
            {34, 9, Num, c.Convenio.trimmed(), "convênio"},
            {43, 4, Fixo, "0014", "cobrança cedente"},
            {47, 2, Num, Ultimos(carteira, 2, "carteira"), "carteira"},
            {49, 3, Num, variacao, "variação da carteira"},
            {52, 2, Fixo, boleto.Homologacao ? "TS" : "  ", "remessa de teste"},
            {73, 1, Brancos},
        });
    // The two records are joined by CRLF with no line end after the second, the same convention
    // GerarRegistroTransacao240 follows for its segments.
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Works in two stages: the codes, dates and days that depend on one another are settled in local
// variables, then the segments are built from them and joined by CRLF. The order of the segments
// matters, since building one takes the next sequence number of the batch.
QString TFxBancoBrasil::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;

    // 1. Nosso número: zeros for a number the bank gives.
    const std::int64_t carteira = InteiroOuZero(titulo.Carteira());
    // For a wallet outside these six the number is composed by ComporNossoNumero even when the
    // title's number is zero.
    const bool carteiraDoBanco = carteira == 11 || carteira == 12 || carteira == 15 ||
                                 carteira == 17 || carteira == 31 || carteira == 51;
    QString nossoNumero;
    // The three conditions go together: one of the wallets above, an issuer other than the client,
    // and a title whose number is still zero. A title that already has a number keeps it, whoever
    // issues the slip.
    if (carteiraDoBanco && c.ResponEmissao != tbCliEmite &&
        InteiroOuZero(titulo.NossoNumero()) == 0) {
        nossoNumero = QString(20, QChar('0'));
    } else {
        nossoNumero = ComporNossoNumero(titulo);
        // With the API collection kind the first three characters are dropped, so a composed
        // number of 20 characters would continue with 17.
        if (Owner().TipoCobranca() == cobBancoDoBrasilAPI) {
            nossoNumero = nossoNumero.mid(3);
        }
        const int tamanho =
            CalcularTamMaximoNossoNumero(titulo.Carteira(), titulo.NossoNumero(), QString());
        const auto l = c.Convenio.size();
        // The check digit is left off for a seven-character agreement, and for a six-character one
        // when the maximum size is 17. A six-character agreement with another size does get the
        // digit.
        if (!(l == 7 || (l == 6 && tamanho == 17))) {
            nossoNumero += CalcularDigitoVerificador(titulo);
        }
    }
    // The size is tested after the digit is appended, since the digit counts towards the 20
    // positions. The exception leaves before a sequence number has been taken for this title.
    if (nossoNumero.size() > 20) {
        throw EFxBoleto(
            QStringLiteral("O campo nosso número excede 20 posições: %1").arg(nossoNumero));
    }

    // The same movement code goes on the segments of this title, and further down it decides
    // whether the write-off days are filled in.
    const QString movimento = MovimentoRemessaFebraban240(titulo.OcorrenciaOriginal.Tipo);
    const bool email = titulo.CarteiraEnvio == tceBancoEmail;

    // 5. Issue and distribution.
    QString emissao;
    // Sending by e-mail changes the code just for tbBancoEmite ("11" to "13") and tbBancoReemite
    // ("41" to "43"). The other issuers keep "52" or "22", yet segment S is still added for them
    // when the title goes by e-mail.
    switch (c.ResponEmissao) {
        case tbBancoEmite:
            emissao = email ? QStringLiteral("13") : QStringLiteral("11");
            break;
        case tbBancoReemite:
            emissao = email ? QStringLiteral("43") : QStringLiteral("41");
            break;
        case tbBancoNaoReemite:
            emissao = QStringLiteral("52");
            break;
        default:
            emissao = QStringLiteral("22");
            break;
    }

    // 6. Collection code.
    QString cobranca;
    // This is a first choice from the title's characteristic; the wallet test below may still
    // replace it with "7".
    switch (titulo.CaracTitulo) {
        case tcVinculada:
            cobranca = QStringLiteral("2");
            break;
        case tcCaucionada:
            cobranca = QStringLiteral("3");
            break;
        case tcDescontada:
            cobranca = QStringLiteral("4");
            break;
        case tcVendor:
            cobranca = QStringLiteral("5");
            break;
        case tcDiretaEspecial:
            cobranca = QStringLiteral("7");
            break;
        default:
            cobranca = QStringLiteral("1");
            break;
    }
    // Wallet 11 keeps codes 1 to 4, wallet 12 keeps just 1, wallet 17 keeps 2 to 4, and wallets 31
    // and 51 keep whatever was chosen. So a simple title ("1") goes out as "1" in wallet 11 but as
    // "7" in wallet 17.
    const bool mantem = ((carteira == 11 || carteira == 12) && cobranca == QLatin1String("1")) ||
                        ((carteira == 11 || carteira == 17) &&
                         (cobranca == QLatin1String("2") || cobranca == QLatin1String("3") ||
                          cobranca == QLatin1String("4"))) ||
                        carteira == 31 || carteira == 51;
    if (!mantem) {
        cobranca = QStringLiteral("7");
    }

    // 7. Interest: the title's code, or the one its amount implies (the title is not changed).
    const bool comJuros = titulo.ValorMoraJuros > 0;
    // An explicit code on the title wins, cut to its first character. With none, an amount above
    // zero gives "1" and no amount gives "3".
    const QString codigoMora = titulo.CodigoMora().trimmed().isEmpty()
                                   ? (comJuros ? QStringLiteral("1") : QStringLiteral("3"))
                                   : titulo.CodigoMora().trimmed().left(1);
    // A date of 0 stands for no date. It is sent when there is no interest, even if the title has
    // a DataMoraJuros, so the date never appears without an amount.
    const TDateTime dataJuros = comJuros && titulo.DataMoraJuros > 0 ? titulo.DataMoraJuros : 0;

    // 8. Discounts. A second or third discount without an amount says "no discount".
    const bool comDesconto = titulo.ValorDesconto > Currency();
    QString codigoDesconto;
    TDateTime dataDesconto = 0;
    // A dated discount is "2" for a percentage up to the date and "1" otherwise. An amount without
    // a date becomes "3" with the date left at 0, and no amount gives "0".
    if (comDesconto && titulo.DataDesconto > 0) {
        codigoDesconto = titulo.TipoDesconto == tdPercentualAteDataInformada ? QStringLiteral("2")
                                                                             : QStringLiteral("1");
        dataDesconto = titulo.DataDesconto;
    } else {
        codigoDesconto = comDesconto ? QStringLiteral("3") : QStringLiteral("0");
    }
    const bool comDesconto2 = titulo.ValorDesconto2 > Currency();
    const bool comDesconto3 = titulo.ValorDesconto3 > Currency();
    // A later discount keeps its date when it falls strictly after the one before it. The
    // comparison uses the title's own dates, not the filtered locals: with a first date of the
    // 10th, a second of the 15th is kept and one of the 10th is sent as 0.
    const TDateTime dataDesconto2 =
        comDesconto2 && titulo.DataDesconto2 > titulo.DataDesconto ? titulo.DataDesconto2 : 0;
    const TDateTime dataDesconto3 =
        comDesconto3 && titulo.DataDesconto3 > titulo.DataDesconto2 ? titulo.DataDesconto3 : 0;

    // 9. Protest or negativação.
    QString codigoProtesto;
    // Starts from the protest days; cnNegativar swaps in its own day count and cnNaoProtestar
    // clears it. The code and the days have to be changed together, as the test after the switch
    // relies on the final count.
    int diasProtesto = titulo.DiasDeProtesto;
    switch (titulo.CodigoNegativacao) {
        case cnProtestarCorrido:
            codigoProtesto = QStringLiteral("1");
            break;
        case cnProtestarUteis:
            codigoProtesto = QStringLiteral("2");
            break;
        case cnNaoProtestar:
            codigoProtesto = QStringLiteral("3");
            diasProtesto = 0;
            break;
        case cnNegativar:
            codigoProtesto = QStringLiteral("8");
            diasProtesto = titulo.DiasDeNegativacao;
            break;
        default:
            codigoProtesto =
                titulo.TipoDiasProtesto == diCorridos ? QStringLiteral("1") : QStringLiteral("2");
            break;
    }
    // Without a positive number of days there is nothing to schedule, so the choice above is
    // overruled: cnNegativar with 0 days goes out as "3" and 0, not as "8".
    if (diasProtesto <= 0) {
        codigoProtesto = QStringLiteral("3");
        diasProtesto = 0;
    }

    // 10. Days for the write-off; days given go with the code to write the title off ("1"),
    // since the bank reads the days only under it.
    QString diasBaixa = QStringLiteral("   ");
    QString codigoBaixa = QStringLiteral("0");
    // The limit is the later of DataLimitePagto and DataBaixa. Due on 10 March with a limit of 9
    // April gives "030" and code "1"; a limit on or before the due date gives "000" and code "0".
    // Movements other than "01" keep the three blanks.
    if (movimento == QLatin1String("01")) {
        const TDateTime limite = std::max(titulo.DataLimitePagto, titulo.DataBaixa);
        diasBaixa = limite > titulo.Vencimento()
                        ? layout::Num(DiasEntre(limite, titulo.Vencimento()), 3, "dias para baixa")
                        : QStringLiteral("000");
        if (limite > titulo.Vencimento()) {
            codigoBaixa = QStringLiteral("1");
        }
    }

    const bool comMulta = titulo.PercentualMulta > 0;

    const febraban240::Empresa e = Empresa240(c, fpNumero);
    febraban240::TituloP dp;
    dp.nossoNumero = nossoNumero;
    // The segment's wallet field takes the collection code settled above, not the title's own
    // Carteira.
    dp.carteira = cobranca;
    dp.tipoDocumento = CodigoTipoDocumento();
    dp.numeroDocumento = titulo.NumeroDocumento;
    dp.vencimento = titulo.Vencimento();
    dp.valor = titulo.ValorDocumento();
    dp.especie = CodigoEspecie240(titulo.EspecieDoc);
    dp.aceite = titulo.Aceite == atSim;
    dp.dataEmissao = titulo.DataDocumento;
    dp.codigoJuros = codigoMora;
    dp.dataJuros = dataJuros;
    dp.juros = comJuros ? titulo.ValorMoraJuros : 0;
    dp.codigoDesconto = codigoDesconto;
    dp.dataDesconto = dataDesconto;
    dp.valorDesconto = titulo.ValorDesconto;
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    // SeuNumero travels in the company-use field, and LerRetorno240 takes it back from columns 106
    // to 130 of segment T to identify the title.
    dp.usoEmpresa = titulo.SeuNumero;
    dp.codigoProtesto = codigoProtesto;
    dp.diasProtesto = diasProtesto;
    dp.codigoBaixa = codigoBaixa;

    using enum TipoCampoCnab;
    // The counter is incremented before use, in a separate statement for P, Q and R. From a
    // counter at 0 the first title takes 1, 2 and 3, plus 4 if it has a segment S. The write-off
    // days are passed as fixed text because they may be blanks, which a numeric field could not
    // express.
    const QString p = febraban240::SegmentoP(Registro(240, QStringLiteral("segmento P")), e,
                                             {fpNumero, ++fpQtdRegsLote, "P", movimento}, dp,
                                             {
                                                 {37, 1, Brancos},
                                                 {61, 2, Fixo, emissao, "emissão e distribuição"},
                                                 {225, 3, Fixo, diasBaixa, "dias para baixa"},
                                             });

    const febraban240::Pagador pq = Pagador240(sacado);
    const QString q = febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")),
                                             {fpNumero, ++fpQtdRegsLote, "Q", movimento}, pq);

    febraban240::TituloR dr;
    // The second and third discounts have no type of their own here: they repeat the first one's
    // code, or "0" when their amount is not above zero.
    dr.codigoDesconto2 = comDesconto2 ? codigoDesconto : QStringLiteral("0");
    dr.dataDesconto2 = dataDesconto2;
    dr.valorDesconto2 = titulo.ValorDesconto2;
    dr.codigoDesconto3 = comDesconto3 ? codigoDesconto : QStringLiteral("0");
    dr.dataDesconto3 = dataDesconto3;
    dr.valorDesconto3 = titulo.ValorDesconto3;
    dr.codigoMulta = CodigoMultaSegmentoR(titulo);
    dr.dataMulta = comMulta ? titulo.DataMulta : TDateTime(0);
    dr.multa = comMulta ? titulo.PercentualMulta : 0;
    // value(0) yields an empty string when the title has no messages, where plain indexing would
    // be out of range.
    dr.mensagem3 = titulo.Mensagem.value(0);
    const QString r =
        febraban240::SegmentoR(Registro(240, QStringLiteral("segmento R")),
                               {fpNumero, ++fpQtdRegsLote, "R", movimento}, dr, {{208, 24, Zeros}});
    // Segment S is laid out by hand, so it needs the eight opening columns built here: three
    // digits of bank, "0001" for the batch and "3" for the record type.
    const QString banco = layout::Num(fpNumero, 3, "número do banco") + QStringLiteral("00013");
    QString registros = p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
    // The number is taken inside this branch, so a title without segment S leaves no gap in the
    // sequence. The ten fields must go on adding up to 240 columns: the e-mail ends at 160, two
    // zeros follow, and the blanks run from 163 to 240.
    if (email) {
        registros +=
            QStringLiteral("\r\n") + Registro(240, QStringLiteral("segmento S"))
                                         .Montar({
                                             {1, 8, Fixo, banco, "banco, lote e registro"},
                                             {9, 5, Num, ++fpQtdRegsLote, "sequencial do registro"},
                                             {14, 1, Fixo, "S", "segmento"},
                                             {15, 1, Brancos},
                                             {16, 2, Fixo, movimento, "movimento"},
                                             {18, 1, Fixo, "8", "tipo de impressão"},
                                             {19, 2, Zeros},
                                             {21, 140, Livre, sacado.Email, "e-mail do sacado"},
                                             {161, 2, Zeros},
                                             {163, 78, Brancos},
                                         });
    }
    // Comes after the segments are built, so a title whose data makes one of them throw is not
    // added to the batch totals.
    ContarTituloLote(titulo);
    return registros;
}

// The 20 columns from 38 hold the agreement followed by the title's number, and the agreement's
// length tells where to cut. With seven characters, columns 38 to 44 are the agreement and the
// number is the ten from 45.
QString TFxBancoBrasil::ExtrairNossoNumeroRetorno(const QString& texto) const {
    const LinhaRetorno linha(texto, 0, 2000);
    const auto v = Cedente().Convenio.size();
    // Has to precede the shorter cuts: a six-character agreement with a 17-character field is a
    // free number returned whole, while the v <= 6 test below would take just five characters of
    // it.
    if (v == 6 && linha.Aparado(38, 20).size() == 17) {
        return linha.Copiar(38, 17);
    }
    if (v <= 4) {
        return linha.Copiar(42, 7);
    }
    if (v <= 6) {
        return linha.Copiar(44, 5);
    }
    if (v == 7) {
        return linha.Copiar(45, 10);
    }
    return linha.Copiar(38, 20);
}

// Reads the header first, since the agreement it may store in the beneficiary decides how
// ExtrairNossoNumeroRetorno cuts the number of the titles read afterwards.
void TFxBancoBrasil::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 1, fpNumero);
    const bool cpf = header.Copiar(18, 1) == QLatin1String("1");
    // The document field is 14 columns, 19 to 32; a CPF fills the last 11, so it is read from 22
    // and the padding before it is left out.
    const QString documento = Documento(cpf ? header.Copiar(22, 11) : header.Copiar(19, 14));
    QString convenio = header.Aparado(33, 9);
    // The zeros are padding and have to go because the length of the agreement is significant:
    // "001234567" becomes "1234567", seven characters. The size test leaves one "0" when the field
    // is all zeros.
    while (convenio.size() > 1 && convenio.startsWith(QChar('0'))) {
        convenio.remove(0, 1);
    }

    // A field of zeros means no date and is stored as 0 without being parsed.
    boleto.DataArquivo = header.Inteiro(144, 8, 0) > 0 ? header.Data(144, 4) : 0;
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));
    // When this option is off the component keeps its own agreement, and the titles are cut by the
    // length of that one, not the one in the file.
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        c.Nome = header.Aparado(73, 30);
        c.SetCNPJCPF(documento);
        c.Convenio = convenio;
        c.SetAgencia(header.Aparado(53, 5));
        c.AgenciaDigito = header.Copiar(58, 1);
        c.SetConta(header.Aparado(59, 12));
        c.ContaDigito = header.Copiar(71, 1);
    }

    // Must be built before the size is set to 20 below, as it is handed the value in force until
    // then.
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    const TamanhoLeitura leitura(tamanhoLeitura_, 20);
    fpTamanhoMaximoNossoNum = 20;

    // The first function fills a title from its segment T; the second completes the same title
    // from the lines that follow it.
    LerTitulosSegmentos240(
        *this, retorno,
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            // Set before the rest because the strictness of the line and the wording of the
            // reasons both depend on it.
            titulo.OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(16, 2, 0)));
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo));
            titulo.SeuNumero = linha.Copiar(106, 25);
            titulo.NumeroDocumento = linha.Copiar(59, 15);
            titulo.SetCarteira(linha.Copiar(58, 1));
            // A zero due date is passed over on ordinary lines and leaves the title's date alone;
            // a settlement line is strict and has the field read regardless.
            if (linha.Inteiro(74, 8, 0) > 0 || linha.Estrita()) {
                const TDateTime v = linha.Data(74, 4);
                if (v > 0) {
                    titulo.SetVencimento(v);
                }
            }
            titulo.SetValorDocumento(linha.Valor(82, 15));
            titulo.SetNossoNumero(ExtrairNossoNumeroRetorno(linha.Texto()));
            titulo.ValorDespesaCobranca = linha.Valor(199, 15);
            // Five reasons of two characters each, starting at 214, 216, 218, 220 and 222. Blank
            // ones are skipped before either list is touched, so a code and its description share
            // the same index.
            for (int pos = 214; pos <= 222; pos += 2) {
                const QString codigo = linha.Copiar(pos, 2);
                if (codigo.trimmed().isEmpty()) {
                    continue;
                }
                int n = 0;
                // "A1" to "A9" become 101 to 109, the numbers under which kMotivoRecusa240 keeps
                // them; without the offset "A5" could not be told from reason 5.
                if (codigo.at(0) == QChar('A') && codigo.at(1).isDigit() &&
                    codigo.at(1) != QChar('0')) {
                    n = 100 + codigo.at(1).digitValue();
                } else {
                    n = CodigoNumerico(codigo, 0);
                }
                // The code is kept as it came, "A5" and not 105; the number serves just to find
                // the description.
                titulo.MotivoRejeicaoComando.append(codigo);
                titulo.DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, n));
            }
        },
        [&](LinhaRetorno& linha, TFxTitulo& titulo) {
            // Lines before the first segment T have no title to complete: they are skipped.
            if (linha.Copiar(14, 1) != QLatin1String("U")) {
                return;
            }
            // Segment U is another line, so strictness is set again, from the type that segment T
            // left in the title.
            linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo));
            titulo.CodigoLiquidacao = linha.Copiar(16, 2);
            LerValoresSegmentoU240(linha, titulo);
            LerDatasSegmentoU240(linha, titulo, 8);
        });
}

}  // namespace banking
