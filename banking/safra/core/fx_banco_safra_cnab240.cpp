// Banco Safra CNAB 240: file and lot headers, segment P (and Q and R for a registration), the
// trailers that count the titles of each collection kind, and the return (segments T and U).
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/safra/core/fx_banco_safra.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// The group of the lot trailer a collection kind counts in.
int GrupoDaCobranca(TFxCaracTitulo carac) {
    // The result indexes fQuantidade and fValor, so it must stay within the four groups
    // GerarRegistroTrailler240 copies. Group 3 takes whatever is not named here; for titles being
    // written that means discounted collection, because CodigoCaracteristicaTitulo has already
    // refused the other kinds.
    switch (carac) {
        case tcSimples:
            return 0;
        case tcVinculada:
            return 1;
        case tcCaucionada:
            return 2;
        default:
            return 3;
    }
}

}  // namespace

// The kind comes from the beneficiary and the title is ignored, so titles written under one
// beneficiary setting share the code. It is not the trailer group: vinculada is code 5 but group
// 1, caucionada is code 3 but group 2.
QString TFxBancoSafra::CodigoCaracteristicaTitulo(const TFxTitulo&) {
    switch (Cedente().CaracTitulo) {
        case tcSimples:
            return QStringLiteral("1");
        case tcVinculada:
            return QStringLiteral("5");
        case tcCaucionada:
            return QStringLiteral("3");
        case tcDescontada:
            return QStringLiteral("4");
        default:
            // Without a code the segment would be short: refused.
            throw EFxBoleto(
                QStringLiteral("O campo código da carteira (posição 61 do segmento P) aceita "
                               "apenas cobrança simples, vinculada, caucionada ou descontada."));
    }
}

// The amount decides first: with zero or negative interest the answer is 3, whatever code the
// title holds. With interest of 0.05 the title's own code is used, or 1 if that is blank.
QString TFxBancoSafra::CodigoMoraJurosRemessa(const TFxTitulo& titulo) {
    if (titulo.ValorMoraJuros <= 0) {
        return QStringLiteral("3");
    }
    const QString codigo = titulo.CodigoMora().trimmed();
    return codigo.isEmpty() ? QStringLiteral("1") : codigo;
}

// Only the three kinds listed have a code here. Any other throws, and GerarRegistroTransacao240
// asks for this code before it advances the sequence or the totals.
QString TFxBancoSafra::CodigoDescontoRemessa(const TFxTitulo& titulo) {
    switch (titulo.TipoDesconto) {
        case tdNaoConcederDesconto:
            return QStringLiteral("0");
        case tdValorFixoAteDataInformada:
            return QStringLiteral("1");
        case tdPercentualAteDataInformada:
            return QStringLiteral("2");
        default:
            throw EFxBoleto(
                QStringLiteral("O campo código do desconto (posição 142 do segmento P) aceita "
                               "apenas sem desconto, valor fixo ou percentual até a data "
                               "informada."));
    }
}

// PercentualMulta holds an amount or a percentage depending on MultaValorFixo, and this code tells
// the bank which: 1 for an amount, 2 for a percentage, 0 for no fine.
QString TFxBancoSafra::CodigoMultaRemessa(const TFxTitulo& titulo) {
    if (titulo.PercentualMulta <= 0) {
        return QStringLiteral("0");
    }
    return titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2");
}

// Any value other than 2 is sent as 1, so an unset or unknown type does not stop the remittance.
QString TFxBancoSafra::CodigoTipoDocumento() {
    return Cedente().TipoDocumento == 2 ? QStringLiteral("2") : QStringLiteral("1");
}

// Has to run before the titles and the trailer of the same file, since it resets the counters they
// build on. Returns two records, file header and lot header, joined by a line break.
QString TFxBancoSafra::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    fNumeroRemessa = numeroRemessa;
    const TFxBoleto& boleto = FxBoleto();
    const TFxCedente& c = Cedente();
    // The clock is read once so that both headers carry the same date and time.
    const QDateTime agora = boleto.Agora();
    febraban240::Empresa e;
    e.banco = fpNumero;
    e.tipoInscricao = CodigoTipoInscricaoBeneficiario();
    e.documento = c.CNPJCPF();
    e.agencia = SomenteNumeros(c.Agencia());
    e.conta = SomenteNumeros(c.Conta());
    e.contaDigito = c.ContaDigito.trimmed();
    e.nome = c.Nome;
    using enum TipoCampoCnab;
    const QString arquivo = febraban240::HeaderArquivo(
        Registro(240, QStringLiteral("header de arquivo CNAB 240")), e,
        {QStringLiteral("BANCO SAFRA S/A"), agora, numeroRemessa, fpLayoutVersaoArquivo},
        {
            {33, 20, Brancos},
            {58, 1, Brancos},
            {72, 1, Brancos},
            {167, 5, Fixo, "01600", "densidade"},
        });
    // The lot header has these fields one position further on than the file header, so the blanks
    // at 33, 58 and 72 above become 34, 59 and 73 here.
    const QString lote =
        febraban240::HeaderLote(Registro(240, QStringLiteral("header de lote CNAB 240")), e,
                                {fpLayoutVersaoLote, numeroRemessa, agora},
                                {
                                    {34, 20, Brancos},
                                    {59, 1, Brancos},
                                    {73, 1, Brancos},
                                    {200, 8, Data8, boleto.DataCreditoLanc, "data do crédito"},
                                });
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Writes one title as segment P alone, or as P, Q and R when it is a registration, and adds it to
// the totals that the trailer reports. The order of titles fixes the sequence numbers, so each
// title must be generated once per file.
QString TFxBancoSafra::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    // Asked for early, so an unsupported collection kind throws before any counter has moved.
    const QString carteira = CodigoCaracteristicaTitulo(titulo);

    // Protest: the title's first instruction unless it names none of the bank's protest codes;
    // the title itself keeps its instruction.
    QString protesto = titulo.Instrucao1.trimmed();
    int diasProtesto = 0;
    // Both a protest date and at least one day are required; otherwise code 3 goes out with zero
    // days, even if the instruction names a protest code.
    if (titulo.DataProtesto() == 0 || titulo.DiasDeProtesto < 1) {
        protesto = QStringLiteral("3");
    } else {
        static const QStringList kCodigos = {QStringLiteral("1"), QStringLiteral("2"),
                                             QStringLiteral("4"), QStringLiteral("5"),
                                             QStringLiteral("8"), QStringLiteral("9")};
        // The match is on the exact text, so 06 or 01 is not in the list. Such a title with five
        // calendar days is sent as code 1 and 5 days, and with working days as code 2.
        if (!kCodigos.contains(protesto)) {
            protesto =
                titulo.TipoDiasProtesto == diUteis ? QStringLiteral("2") : QStringLiteral("1");
        }
        diasProtesto = titulo.DiasDeProtesto;
    }
    const bool baixa = titulo.DataBaixa > 0;
    // The write-off code: the title's second instruction, else write off when a date is set.
    QString codigoBaixa = titulo.Instrucao2.trimmed();
    if (codigoBaixa.isEmpty()) {
        codigoBaixa = baixa ? QStringLiteral("1") : QStringLiteral("2");
    }
    const bool juros = titulo.ValorMoraJuros > 0;

    febraban240::Empresa e;
    e.agencia = SomenteNumeros(c.Agencia());
    e.agenciaDigito = c.AgenciaDigito.trimmed();
    e.conta = SomenteNumeros(c.Conta());
    e.contaDigito = c.ContaDigito.trimmed();
    febraban240::TituloP dp;
    dp.nossoNumero = titulo.NossoNumero();
    dp.carteira = CampoNumerico(titulo.Carteira().trimmed(), 1, "carteira");
    dp.cadastramento = c.TipoCarteira == tctRegistrada ? QStringLiteral("1") : QStringLiteral("2");
    dp.tipoDocumento = CodigoTipoDocumento();
    // The emission field carries the collection kind: it is the position 61 that the error in
    // CodigoCaracteristicaTitulo refers to. The title's own carteira goes in dp.carteira.
    dp.emissao = carteira;
    dp.distribuicao = QStringLiteral("2");
    // Called before the assignments below, so where both set a field, the value assigned below is
    // the one sent.
    PreencherTituloP(*this, titulo, dp);
    // A title without a document number is identified by its nosso número instead.
    dp.numeroDocumento =
        titulo.NumeroDocumento.isEmpty() ? titulo.NossoNumero() : titulo.NumeroDocumento;
    dp.codigoJuros = CodigoMoraJurosRemessa(titulo);
    // Without interest the date is cleared, so a date left on the title does not go out beside
    // code 3. The discount date below follows the same rule.
    dp.dataJuros = juros ? titulo.DataMoraJuros : TDateTime(0);
    dp.juros = titulo.ValorMoraJuros;
    dp.codigoDesconto = CodigoDescontoRemessa(titulo);
    dp.dataDesconto = titulo.ValorDesconto > Currency() ? titulo.DataDesconto : TDateTime(0);
    dp.valorDesconto = titulo.ValorDesconto;
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    dp.usoEmpresa = titulo.SeuNumero;
    dp.codigoProtesto = protesto;
    dp.diasProtesto = diasProtesto;
    dp.codigoBaixa = codigoBaixa;
    // The days depend on the write-off date alone: a code taken from the second instruction
    // without a date goes out with zero days.
    dp.diasBaixa = baixa ? DiasEntre(titulo.DataBaixa, titulo.Vencimento()) : 0;

    using enum TipoCampoCnab;
    // Each segment takes the next sequence number. A registration uses three and any other
    // movement one, so a registration followed by a change is numbered 1, 2, 3 and 4.
    const QString p = febraban240::SegmentoP(Registro(240, QStringLiteral("segmento P")), e,
                                             {fpNumero, ++fSequencia, "P", movimento}, dp,
                                             {
                                                 {37, 1, Brancos},
                                                 {101, 5, Num, e.agencia, "agência cobradora"},
                                                 {221, 1, Num, protesto, "código de protesto"},
                                                 {224, 1, Num, codigoBaixa, "código de baixa"},
                                             });
    const int grupo = GrupoDaCobranca(c.CaracTitulo);
    // Counted once per title, not per segment, and before the early return below, so titles that
    // send only segment P are in the totals too.
    ++fQuantidade[grupo];
    fValor[grupo] += titulo.ValorDocumento();
    // Payer, guarantor, fine and messages travel only with a registration (movement 01).
    if (movimento != QLatin1String("01")) {
        return p;
    }

    febraban240::Pagador pq = Pagador240(sacado);
    pq.tipoInscricao = CodigoTipoPagador(titulo);
    pq.tipoInscricaoAvalista = CodigoTipoAvalista(titulo);
    const QString q = febraban240::SegmentoQ(
        Registro(240, QStringLiteral("segmento Q")), {fpNumero, ++fSequencia, "Q", movimento}, pq,
        {
            {210, 3, Fixo, "422", "banco correspondente"},
            {213, 20, Alfa, titulo.NossoNumero(), "nosso número no correspondente"},
        });

    febraban240::TituloR dr;
    const bool multa = titulo.PercentualMulta > 0;
    dr.codigoMulta = CodigoMultaRemessa(titulo);
    dr.dataMulta = multa ? titulo.DataMulta : TDateTime(0);
    // The value is sent as it stands, without converting a fixed amount to a percentage, since
    // codigoMulta says how to read it. Zero or negative becomes 0, with no date.
    dr.multa = multa ? titulo.PercentualMulta : 0;
    // value() gives an empty string when the list is shorter, so a title with no messages or just
    // one needs no check.
    dr.mensagem3 = titulo.Mensagem.value(0);
    dr.mensagem4 = titulo.Mensagem.value(1);
    // Segment R is written for every registration, even without a fine or messages, so the count
    // of three segments holds.
    const QString r =
        febraban240::SegmentoR(Registro(240, QStringLiteral("segmento R")),
                               {fpNumero, ++fSequencia, "R", movimento}, dr, {{180, 61, Brancos}});
    return p + QStringLiteral("\r\n") + q + QStringLiteral("\r\n") + r;
}

// Uses only the counters gathered since the header, not the records passed in, so it must come
// after the last title.
QString TFxBancoSafra::GerarRegistroTrailler240(const QStringList&) {
    febraban240::Totais totais;
    for (int k = 0; k < 4; ++k) {
        totais.quantidade[k] = fQuantidade[k];
        totais.valor[k] = fValor[k];
    }
    // The lot's count adds its own header and trailer to the segments: 4 segments give 6 records.
    const QString lote =
        febraban240::TrailerLote(Registro(240, QStringLiteral("trailer de lote CNAB 240")),
                                 fpNumero, fSequencia + 2, totais);
    // The file's count also adds the file header and this trailer: the same 4 segments give 8
    // records.
    const QString arquivo = febraban240::TrailerArquivo(
        Registro(240, QStringLiteral("trailer de arquivo CNAB 240")), fpNumero, fSequencia + 4);
    return lote + QStringLiteral("\r\n") + arquivo;
}

void TFxBancoSafra::LerRetorno240(const QStringList& retorno) {
    CabecalhoRetorno240 cabecalho;
    cabecalho.tipoAntesDoNome = true;
    const LinhaRetorno header = LerCabecalhoRetorno240(retorno, cabecalho);
    // The beneficiary is overwritten from the file header only on request; otherwise this method
    // leaves it as configured.
    if (FxBoleto().LeCedenteRetorno) {
        TFxCedente& c = Cedente();
        // Leading zeros are dropped, so 000012345 becomes 12345. If nothing is left, the raw field
        // decides: all zeros are stored as 0, while a blank field stays empty, which keeps an
        // agreement number of zero apart from none at all.
        QString convenio = SemZerosAEsquerda(header.Copiar(33, 9).trimmed()).trimmed();
        c.Convenio =
            convenio.isEmpty() && !header.Aparado(33, 9).isEmpty() ? QStringLiteral("0") : convenio;
        c.SetAgencia(header.Aparado(53, 5));
        c.AgenciaDigito = header.Aparado(58, 1);
        c.SetConta(header.Aparado(59, 12));
        c.ContaDigito = header.Aparado(71, 1);
    }
    // Segments other than T and U (the PIX segment Y among them) are not read.
    SegmentosRetorno240 segmentos;
    segmentos.lenNossoNumero = 9;
    segmentos.pagoERecebido = true;
    LerTitulosRetorno240(retorno, segmentos);
}

}  // namespace banking
