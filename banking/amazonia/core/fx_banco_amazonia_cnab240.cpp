// Banco da Amazônia CNAB 240: file and lot headers, segments P, Q and R, the trailers and the
// return (segments T and U).
#include "banking/amazonia/core/fx_banco_amazonia.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_campos240.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// Turns the document kind into the two-character code of the segment P field. "DM" gives "02" and
// "RC" gives "17". The match is exact and case-sensitive, so the caller trims the text first.
QString EspecieDocumento(const QString& especie) {
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "02"}, {"RC", "17"}, {"NP", "12"},
                     {"NS", "16"}, {"ND", "19"}, {"DS", "04"}};
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.sigla)) {
            return QLatin1String(e.codigo);
        }
    }
    // Text of up to two characters that the table lacks passes through unchanged, which lets a
    // title carry the code itself, such as "02", or nothing at all. Anything longer cannot fit
    // columns 107-108 and is refused here, before the title takes any sequence number.
    if (especie.size() > 2) {
        throw EFxBoleto(
            QStringLiteral("O campo espécie do documento (2 posições) não aceita \"%1\".")
                .arg(especie));
    }
    return especie;
}

// Gives -1 for a wallet that is empty or not a number. The caller relies on this: -1 matches none
// of the wallets the bank may number, and it fails the "greater than 0" test that otherwise puts
// the wallet's first digit in column 58.
int NumeroDaCarteira(const QString& carteira) {
    bool ok = false;
    const int n = carteira.trimmed().toInt(&ok);
    return ok ? n : -1;
}

}  // namespace

// Builds the file header and the header of the file's single lot, joined by a line break. It has
// to run before the titles of a file, because it resets the counters that
// GerarRegistroTransacao240 advances and GerarRegistroTrailler240 totals.
QString TFxBancoAmazonia::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxBoleto& boleto = FxBoleto();
    const TFxCedente& c = Cedente();
    // The clock is read once, so the date and time of the file header and the recording date of
    // the lot header all come from the same instant, even when generation runs across midnight.
    const QDateTime agora = boleto.Agora();
    const TDateTime hoje = platform::base::DateTimeToTDateTime(agora);
    const QString inscricao =
        c.TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
    using enum TipoCampoCnab;
    // The fields listed here start at column 18; InicioHeaderArquivo supplies the record before
    // that. Each entry gives start and length, and the entries must stay contiguous up to column
    // 240: a field that grows by one moves the start of all those after it.
    const QString arquivo = MontarSobreBase(
        Registro(240, QStringLiteral("header de arquivo CNAB 240")),
        febraban240::InicioHeaderArquivo(3),
        {
            {18, 1, Fixo, inscricao, "tipo de inscrição"},
            {19, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
            {33, 20, Alfa, SomenteNumeros(c.Convenio), "convênio"},
            {53, 5, Num, SomenteNumeros(c.Agencia()), "agência"},
            {58, 1, Fixo, DigitoOuZero(c.AgenciaDigito), "dígito da agência"},
            {59, 12, Num, SomenteNumeros(c.Conta()), "conta"},
            {71, 1, Fixo, DigitoOuZero(c.ContaDigito), "dígito da conta"},
            {72, 1, Brancos},
            {73, 30, Alfa, c.Nome, "nome do cedente"},
            {103, 30, Alfa, QStringLiteral("BANCO DA AMAZONIA"), "nome do banco"},
            {133, 10, Brancos},
            {143, 1, Fixo, "1", "código remessa"},
            {144, 8, Fixo, FormatarDataCnab(hoje, QStringLiteral("ddmmyyyy")), "data de geração"},
            {152, 6, Fixo, agora.time().toString(QStringLiteral("HHmmss")), "hora de geração"},
            {158, 6, Num, numeroRemessa, "número da remessa"},
            {164, 3, Fixo, "090", "versão do leiaute"},
            {167, 5, Fixo, "00000", "densidade"},
            {172, 20, Brancos},
            {192, 20, Alfa,
             boleto.Homologacao ? QStringLiteral("REMESSA-TESTE")
                                : QStringLiteral("REMESSA-PRODUCAO"),
             "uso da empresa"},
            {212, 29, Brancos},
        });
    // The lot header repeats the assignor data, but its CNPJ/CPF field is 15 wide instead of 14,
    // so the following fields sit one column further right than in the file header: the convênio
    // starts at 34, not 33, and the name at 74, not 73. The two lists cannot share positions.
    const QString lote =
        MontarSobreBase(Registro(240, QStringLiteral("header de lote CNAB 240")),
                        febraban240::InicioHeaderLote(3, 47),
                        {
                            {18, 1, Fixo, inscricao, "tipo de inscrição"},
                            {19, 15, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
                            {34, 20, Alfa, SomenteNumeros(c.Convenio), "convênio"},
                            {54, 5, Num, SomenteNumeros(c.Agencia()), "agência"},
                            {59, 1, Fixo, DigitoOuZero(c.AgenciaDigito), "dígito da agência"},
                            {60, 12, Num, SomenteNumeros(c.Conta()), "conta"},
                            {72, 1, Fixo, DigitoOuZero(c.ContaDigito), "dígito da conta"},
                            {73, 1, Brancos},
                            {74, 30, Alfa, c.Nome, "nome do cedente"},
                            {104, 80, Brancos},
                            {184, 8, Num, numeroRemessa, "número da remessa"},
                            {192, 8, Data8, hoje, "data de gravação"},
                            {200, 8, Zeros},
                            {208, 33, Brancos},
                        });
    return arquivo + QLatin1String("\r\n") + lote;
}

// Returns segments P, Q and R of one title as three lines. The nosso número, kind and emission are
// worked out before the lot counters move, so a title refused by those checks uses up no sequence
// numbers.
QString TFxBancoAmazonia::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const int carteira = NumeroDaCarteira(titulo.Carteira());

    // Nosso número and digit; a title the bank numbers goes without either.
    QString nossoNumero;
    QString digito;
    bool ok = false;
    const int numero = titulo.NossoNumero().toInt(&ok);
    // Three conditions must hold together: the wallet is one of these six, the emission is not
    // tbCliEmite, and the title's number converts to zero or does not convert, as happens when it
    // is empty. A title of wallet 17 that already has number 123 keeps it.
    const bool bancoNumera = (carteira == 11 || carteira == 12 || carteira == 15 ||
                              carteira == 17 || carteira == 31 || carteira == 51) &&
                             c.ResponEmissao != tbCliEmite && (!ok || numero == 0);
    if (bancoNumera) {
        nossoNumero = QString(20, QChar('0'));
        digito = QStringLiteral(" ");
    } else {
        nossoNumero = NossoNumeroFormatado(titulo);
        const int maximo =
            CalcularTamMaximoNossoNumero(titulo.Carteira(), titulo.NossoNumero(), c.Convenio);
        // The digit stays empty where the wallet's maximum is 20 or the convênio has exactly 7
        // characters; the number then goes alone into the field.
        if (maximo != 20 && c.Convenio.size() != 7) {
            digito = CalcularDigitoVerificador(titulo);
        }
    }
    nossoNumero = nossoNumero.trimmed();
    // Undoes the zero-filling of NossoNumeroFormatado so that the length check below counts only
    // significant characters. The last character is always kept, so a number made only of zeros
    // becomes "0" and not an empty text.
    while (nossoNumero.size() > 1 && nossoNumero[0] == QChar('0')) {
        nossoNumero.remove(0, 1);
    }
    QString campoNossoNumero = nossoNumero + digito;
    // The limit of 7 includes the digit, so a number that carries one may have at most 6
    // significant characters.
    if (campoNossoNumero.size() > 7) {
        throw EFxBoleto(
            QStringLiteral("O campo nosso número excede 7 posições: %1").arg(campoNossoNumero));
    }
    // The number is zero-filled to 7 and then blank-filled to the 20 columns of the field. For
    // example, "0000012345" with digit "X" was cut to "12345X" and becomes "012345X" followed by
    // 13 blanks.
    campoNossoNumero = campoNossoNumero.rightJustified(7, QChar('0')).leftJustified(20, QChar(' '));

    // Worked out once because all three segments must carry the same movement code, and the choice
    // of the write-off code below also depends on it.
    const QString movimento = MovimentoRemessaFebraban240(titulo.OcorrenciaOriginal.Tipo);
    const QString especie = EspecieDocumento(titulo.EspecieDoc.trimmed());
    const QString emissao = EmissaoEntregaFebrabanOuErro(c.ResponEmissao);

    QString codigoProtesto = QStringLiteral("3");
    int diasProtesto = 0;
    // Protest applies only when its date falls after the due date; otherwise the code stays "3"
    // with 0 days. Up to 5 days gives code "2" and more gives "1": a count of 5 yields "2", a
    // count of 6 yields "1".
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        diasProtesto = DiasEntre(titulo.Vencimento(), titulo.DataProtesto());
        codigoProtesto = diasProtesto > 5 ? QStringLiteral("1") : QStringLiteral("2");
    }
    const bool baixaDepois = titulo.DataBaixa > 0 && titulo.DataBaixa > titulo.Vencimento();
    QString codigoBaixa;
    // The order of the tests matters: movement "31" with a write-off date after the due date must
    // be caught first, or the next branch would give it "1". Code "2" is left for a title with a
    // protest date after the due date and no later write-off date.
    if (movimento == QLatin1String("31") && baixaDepois) {
        codigoBaixa = QStringLiteral("3");
    } else if (titulo.DataProtesto() == 0 || titulo.Vencimento() >= titulo.DataProtesto() ||
               baixaDepois) {
        codigoBaixa = QStringLiteral("1");
    } else {
        codigoBaixa = QStringLiteral("2");
    }
    // Uses the same condition as the code above, so code "1" goes with 0 days when it was chosen
    // only because no protest applies.
    const int diasBaixa = baixaDepois ? DiasEntre(titulo.Vencimento(), titulo.DataBaixa) : 0;

    const bool juros = titulo.ValorMoraJuros > 0;
    const bool desconto = titulo.ValorDesconto > Currency();
    const bool multa = titulo.PercentualMulta > 0;
    // Without a fine date of its own, the title's fine starts on the day after the due date. The
    // date is written only when there is a fine.
    const TDateTime dataMulta = titulo.DataMulta > 0 ? titulo.DataMulta : titulo.Vencimento() + 1;
    // The counter is read before it advances by the three segments. From 0, this title takes
    // numbers 1, 2 and 3 for P, Q and R, and the next one 4, 5 and 6. A segment added to the title
    // must change the step here and the multiples of 3 in the trailers.
    const int sequencial = fpQtdRegsLote;
    fpQtdRegsLote += 3;
    ContarTituloLote(titulo);

    using enum TipoCampoCnab;
    // Optional charges are written as a code plus its date and amount. Interest uses "1", or "3"
    // with a zero date and amount when there is none. A discount uses "0" for none, "1" when it
    // has a date and "3" when it has not. Column 58 keeps only the first digit of the wallet, so
    // 17 is written as "1" and 31 as "3".
    const QString p =
        Registro(240, QStringLiteral("segmento P"))
            .Montar({
                {1, 3, Fixo, "003", "banco"},
                {4, 4, Fixo, "0001", "lote"},
                {8, 1, Fixo, "3", "tipo de registro"},
                {9, 5, Num, sequencial + 1, "sequencial do registro"},
                {14, 1, Fixo, "P", "segmento"},
                {15, 1, Brancos},
                {16, 2, Fixo, movimento, "código de movimento"},
                {18, 5, Num, SomenteNumeros(c.Agencia()), "agência"},
                {23, 1, Fixo, DigitoOuZero(c.AgenciaDigito), "dígito da agência"},
                {24, 12, Num, SomenteNumeros(c.Conta()), "conta"},
                {36, 1, Fixo, DigitoOuZero(c.ContaDigito), "dígito da conta"},
                {37, 1, Brancos},
                {38, 20, Fixo, campoNossoNumero, "nosso número"},
                {58, 1, Fixo,
                 carteira > 0 ? QString::number(carteira).left(1) : QStringLiteral("0"),
                 "carteira"},
                {59, 1, Fixo, "1", "cadastramento"},
                {60, 1, Num, c.TipoDocumento == 0 ? 1 : c.TipoDocumento, "tipo de documento"},
                {61, 2, Fixo, emissao, "emissão do boleto"},
                {63, 15, Alfa, titulo.NumeroDocumento, "número do documento"},
                {78, 8, Data8, titulo.Vencimento(), "vencimento"},
                {86, 15, Valor, titulo.ValorDocumento(), "valor do título"},
                {101, 5, Num, SomenteNumeros(c.Agencia()), "agência cobradora"},
                {106, 1, Fixo, DigitoOuZero(c.AgenciaDigito), "dígito da agência cobradora"},
                {107, 2, Alfa, especie, "espécie"},
                {109, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {110, 8, Data8, titulo.DataDocumento, "data de emissão"},
                {118, 1, Fixo, juros ? "1" : "3", "código de juros"},
                {119, 8, Data8, juros ? titulo.DataMoraJuros : TDateTime(0), "data de juros"},
                {127, 15, Fixo,
                 layout::Escalado(juros ? titulo.ValorMoraJuros : 0, 15, "juros de mora"),
                 "juros de mora"},
                {142, 1, Fixo, !desconto ? "0" : (titulo.DataDesconto > 0 ? "1" : "3"),
                 "código de desconto"},
                {143, 8, Data8, desconto ? titulo.DataDesconto : TDateTime(0), "data do desconto"},
                {151, 15, Valor, titulo.ValorDesconto, "valor do desconto"},
                {166, 15, Valor, titulo.ValorIOF, "valor do IOF"},
                {181, 15, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {196, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
                {221, 1, Fixo, codigoProtesto, "código de protesto"},
                {222, 2, Num, diasProtesto, "dias de protesto"},
                {224, 1, Fixo, codigoBaixa, "código de baixa"},
                {225, 3, Num, diasBaixa, "dias de baixa"},
                {228, 2, Fixo, "09", "moeda"},
                {230, 10, Zeros},
                {240, 1, Brancos},
            });
    // Segment Q as FEBRABAN lays it out, without a guarantor.
    const QString q =
        febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")),
                               {fpNumero, sequencial + 2, "Q", movimento}, Pagador240(sacado),
                               {
                                   {154, 1, Fixo, "0", "tipo de inscrição do avalista"},
                                   {155, 15, Zeros},
                                   {170, 40, Brancos},
                               });
    // PercentualMulta supplies the number in column 75 whichever way the fine is expressed;
    // MultaValorFixo only selects the code, "1" when it is set and "2" when not. Without a fine,
    // the code, date and amount are all zero.
    const QString r =
        Registro(240, QStringLiteral("segmento R"))
            .Montar({
                {1, 3, Fixo, "003", "banco"},
                {4, 4, Fixo, "0001", "lote"},
                {8, 1, Fixo, "3", "tipo de registro"},
                {9, 5, Num, sequencial + 3, "sequencial do registro"},
                {14, 1, Fixo, "R", "segmento"},
                {15, 1, Brancos},
                {16, 2, Fixo, movimento, "código de movimento"},
                {18, 48, Zeros},
                {66, 1, Fixo, !multa ? "0" : (titulo.MultaValorFixo ? "1" : "2"),
                 "código da multa"},
                {67, 8, Data8, multa ? dataMulta : TDateTime(0), "data da multa"},
                {75, 15, Fixo, layout::Escalado(multa ? titulo.PercentualMulta : 0, 15, "multa"),
                 "multa"},
                {90, 110, Brancos},
                {200, 31, Zeros},
                {231, 1, Fixo, "0", "código de ocorrência do sacado"},
                {232, 9, Brancos},
            });
    return p + QLatin1String("\r\n") + q + QLatin1String("\r\n") + r;
}

// Closes the lot and the file from the running totals, so it must come after the last title; the
// list of lines passed in is not consulted.
QString TFxBancoAmazonia::GerarRegistroTrailler240(const QStringList&) {
    int titulos = 0;
    // The four slots are the collection kinds written separately in the lot trailer. Their sum is
    // the number of titles, from which both record counts are derived.
    for (int k = 0; k < 4; ++k) {
        titulos += fpQtdTitulosLote[k];
    }
    using enum TipoCampoCnab;
    // Each title makes three records, and the lot's header and trailer add two. With 2 titles that
    // is 3 * 2 + 2 = 8.
    const QString lote =
        Registro(240, QStringLiteral("trailer de lote CNAB 240"))
            .Montar({
                {1, 3, Fixo, "003", "banco"},
                {4, 4, Fixo, "0001", "lote"},
                {8, 1, Fixo, "5", "tipo de registro"},
                {9, 9, Brancos},
                {18, 6, Num, 3 * titulos + 2, "quantidade de registros do lote"},
                {24, 6, Num, fpQtdTitulosLote[0], "quantidade de títulos em cobrança simples"},
                {30, 17, Valor, fpVlrTitulosLote[0], "valor dos títulos em cobrança simples"},
                {47, 6, Num, fpQtdTitulosLote[1], "quantidade de títulos em cobrança vinculada"},
                {53, 17, Valor, fpVlrTitulosLote[1], "valor dos títulos em cobrança vinculada"},
                {70, 6, Num, fpQtdTitulosLote[2], "quantidade de títulos em cobrança caucionada"},
                {76, 17, Valor, fpVlrTitulosLote[2], "valor dos títulos em cobrança caucionada"},
                {93, 6, Num, fpQtdTitulosLote[3], "quantidade de títulos em cobrança descontada"},
                {99, 17, Valor, fpVlrTitulosLote[3], "valor dos títulos em cobrança descontada"},
                {116, 125, Brancos},
            });
    // The file count adds its own header and trailer to the lot's records: 2 titles give 3 * 2 + 4
    // = 10. The number of lots is fixed at 1, in step with the lot "0001" written in every segment
    // P and R.
    const QString arquivo =
        Registro(240, QStringLiteral("trailer de arquivo CNAB 240"))
            .Montar({
                {1, 3, Fixo, "003", "banco"},
                {4, 4, Fixo, "9999", "lote"},
                {8, 1, Fixo, "9", "tipo de registro"},
                {9, 9, Brancos},
                {18, 6, Fixo, "000001", "quantidade de lotes"},
                {24, 6, Num, 3 * titulos + 4, "quantidade de registros do arquivo"},
                {30, 6, Zeros},
                {36, 205, Brancos},
            });
    return lote + QLatin1String("\r\n") + arquivo;
}

// Reads the header first, then the titles. The order is required because the convênio taken from
// the header decides where the nosso número is read in the segments.
void TFxBancoAmazonia::LerRetorno240(const QStringList& retorno) {
    CabecalhoRetorno240 cabecalho;
    cabecalho.dataConferida = false;
    const LinhaRetorno header = LerCabecalhoRetorno240(retorno, cabecalho);
    TFxCedente& c = Cedente();
    // With LeCedenteRetorno set, the file's header replaces the convênio, agency and account held
    // by the assignor. Otherwise the configured values stay, and the configured convênio decides
    // the position below.
    if (FxBoleto().LeCedenteRetorno) {
        // The zeros in front must go because the length of the convênio is tested below:
        // "00123456" becomes "123456", which counts as 6 characters.
        c.Convenio = SemZerosAEsquerda(header.Copiar(33, 20).trimmed()).trimmed();
        c.SetAgencia(header.Aparado(53, 5));
        c.AgenciaDigito = header.Copiar(58, 1);
        c.SetConta(header.Aparado(59, 12));
        c.ContaDigito = header.Aparado(71, 1);
    }
    // This object must stay named and in scope until the titles are read; as an unnamed temporary
    // it would be destroyed at the end of this statement.
    const TamanhoDuranteLeitura tamanho(*this, 20);
    SegmentosRetorno240 segmentos;
    // With a 6-character convênio the nosso número is taken from columns 44 to 63, and from 38 to
    // 57 for any other length. LerSegmentoT240 receives the choice through segmentos.
    segmentos.posNossoNumero = c.Convenio.size() == 6 ? 44 : 38;
    LerTitulosRetorno240(retorno, segmentos);
}

void TFxBancoAmazonia::LerSegmentoT240(LinhaRetorno& linha, TFxTitulo& titulo,
                                       const SegmentosRetorno240& segmentos) {
    LerVencimentoEValorSegmentoT240(linha, titulo, 78, 4);
    // The 20 columns are passed on untrimmed; DefinirNossoNumeroLido is what reduces them to the
    // number the title's wallet can hold.
    DefinirNossoNumeroLido(titulo, linha.Copiar(segmentos.posNossoNumero, 20));
}

}  // namespace banking
