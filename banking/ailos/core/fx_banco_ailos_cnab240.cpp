// Ailos CNAB 240: file and lot headers, segments P and Q, R for a fine and S for the messages,
// the trailers that count the records, titles and total written, and the return (T, U).
#include "banking/ailos/core/fx_banco_ailos.h"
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

// Writes a CNAB 240 remittance and reads the return, leaving the column layouts to the febraban240
// helpers and supplying the values that are particular to this bank. GerarRegistroHeader240 must
// run first because it clears the counters, each title then raises them, and the trailer turns
// them into totals. The sender's data is built in one place for the headers and for segment P, so
// the agency and account digits are the same throughout the file. Records made in one call are
// joined by a line break, with none after the last.
febraban240::Empresa EmpresaAilos(const TFxCedente& c, int banco) {
    febraban240::Empresa e = EmpresaDoCedente(c, banco);
    e.agenciaDigito = DigitoOuZero(c.AgenciaDigito);
    e.contaDigito = DigitoOuZero(c.ContaDigito);
    e.digitoAgenciaConta = c.DigitoVerificadorAgenciaConta.trimmed();
    return e;
}

}  // namespace

QString TFxBancoAilos::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    // The clock is read once, so the file header and the lot header carry the same moment.
    const QDateTime agora = FxBoleto().Agora();
    const febraban240::Empresa e = EmpresaAilos(Cedente(), fpNumero);
    const QString arquivo =
        febraban240::HeaderArquivo(Registro(240, QStringLiteral("header de arquivo CNAB 240")), e,
                                   {fpNome, agora, numeroRemessa, fpLayoutVersaoArquivo});
    const QString lote =
        febraban240::HeaderLote(Registro(240, QStringLiteral("header de lote CNAB 240")), e,
                                {fpLayoutVersaoLote, numeroRemessa, agora});
    // Two records go back as one string. They are not counted in fRegistros; the trailer adds
    // them.
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Gives segments P and Q for each title, R when there is a fine and S when there are messages, in
// that order. A first title with all four takes numbers 1 to 4, so the next title's P is 5.
QString TFxBancoAilos::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxSacado& sacado = titulo.Sacado;
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    const febraban240::Empresa e = EmpresaAilos(Cedente(), fpNumero);

    // Protest or negativação days count only for a date after the due date.
    const QString protesto = CodigoProtestoNegativacao(titulo);
    int dias = 0;
    if (protesto == QLatin1String("1") && titulo.DataProtesto() > titulo.Vencimento()) {
        dias = titulo.DiasDeProtesto;
    } else if (protesto == QLatin1String("2") && titulo.DataNegativacao > titulo.Vencimento()) {
        dias = titulo.DiasDeNegativacao;
    }
    // The same condition under which CodigoMoraJurosRemessa looks at the title's code; when it
    // fails, that code is "3" and the date below stays empty.
    const bool juros = titulo.ValorMoraJuros > 0 && titulo.DataMoraJuros > 0;
    const bool desconto = titulo.ValorDesconto > Currency() && titulo.DataDesconto > 0;

    febraban240::TituloP dp;
    dp.nossoNumero = FormatarNossoNumero(titulo);
    dp.carteira = CodigoCaracteristicaTitulo(titulo);
    // The assignments that follow come after the common filling, so this bank's values stand
    // wherever both set the same field.
    PreencherTituloP(*this, titulo, dp);
    dp.codigoJuros = CodigoMoraJurosRemessa(titulo);
    dp.dataJuros = juros ? titulo.DataMoraJuros : TDateTime(0);
    // A negative amount is sent as zero.
    dp.juros = titulo.ValorMoraJuros > 0 ? titulo.ValorMoraJuros : 0;
    dp.codigoDesconto =
        titulo.CodigoDesconto == cdSemDesconto ? QStringLiteral("0") : QStringLiteral("1");
    dp.dataDesconto = desconto ? titulo.DataDesconto : TDateTime(0);
    dp.valorDesconto = titulo.ValorDesconto;
    dp.valorIOF = titulo.ValorIOF;
    dp.valorAbatimento = titulo.ValorAbatimento;
    dp.usoEmpresa = titulo.SeuNumero;
    dp.codigoProtesto = protesto;
    dp.diasProtesto = dias;
    dp.codigoBaixa = QStringLiteral("2");
    using enum TipoCampoCnab;
    // The sequence is raised while the record is being built, so the segments must be created in
    // the order in which they appear in the file. The last list holds the columns this bank fills
    // in its own way: 37, and 61 to 62.
    const QString p = febraban240::SegmentoP(
        Registro(240, QStringLiteral("segmento P")), e, {fpNumero, ++fRegistros, "P", movimento},
        dp,
        {
            {37, 1, Brancos},
            {61, 2, Fixo, EmissaoEntregaFebrabanOuErro(Cedente().ResponEmissao),
             "emissão do boleto"},
        });
    QString detalhe =
        p + QStringLiteral("\r\n") +
        febraban240::SegmentoQ(Registro(240, QStringLiteral("segmento Q")),
                               {fpNumero, ++fRegistros, "Q", movimento}, Pagador240(sacado));
    if (titulo.PercentualMulta > 0) {
        // A fixed fine goes as its amount; a rate the title charges as an amount goes as its
        // share of the document; any other as the rate.
        const QString codigo = CodigoMultaRemessa(titulo);
        double multa = titulo.PercentualMulta;
        if (!titulo.MultaValorFixo && codigo == QLatin1String("1")) {
            // A rate of 2 on a document of 150.00 goes as 3.00 with code "1". A fixed fine skips
            // this step because PercentualMulta already holds its amount.
            multa = titulo.PercentualMulta / 100.0 * titulo.ValorDocumento().ToDouble();
        }
        febraban240::TituloR dr;
        dr.codigoMulta = codigo;
        // With no fine date on the title, the fine starts on the day after the due date.
        dr.dataMulta = titulo.DataMulta > 0 ? titulo.DataMulta : titulo.Vencimento() + 1;
        dr.multa = multa;
        detalhe += QStringLiteral("\r\n") +
                   febraban240::SegmentoR(Registro(240, QStringLiteral("segmento R")),
                                          {fpNumero, ++fRegistros, "R", movimento}, dr);
    }
    if (!titulo.Mensagem.isEmpty()) {
        QString texto;
        // Each line is trimmed and followed by one blank, and the last blank is cut afterwards: "
        // Pagar " and "no caixa" become "Pagar no caixa".
        for (const QString& linha : titulo.Mensagem) {
            texto += linha.trimmed() + QChar(' ');
        }
        texto = texto.trimmed();
        detalhe += QStringLiteral("\r\n") +
                   febraban240::SegmentoS(Registro(240, QStringLiteral("segmento S")),
                                          {fpNumero, ++fRegistros, "S", movimento}, texto);
    }
    // The title and its amount are counted last, once all its segments have been built.
    ++fTitulos;
    fValorTotalDocs += titulo.ValorDocumento();
    return detalhe;
}

// The totals come from the counters, not from the list passed in. The lot adds 2 for its own
// header and trailer, and the file adds 2 more for its own. Two titles with only P and Q give 4
// segments, so 6 records in the lot and 8 in the file.
QString TFxBancoAilos::GerarRegistroTrailler240(const QStringList&) {
    return febraban240::TrailersCobrancaSimples(
        Registro(240, QStringLiteral("trailer de lote CNAB 240")),
        Registro(240, QStringLiteral("trailer de arquivo CNAB 240")), fpNumero, fRegistros + 2,
        fRegistros + 4, fTitulos, fValorTotalDocs);
}

void TFxBancoAilos::LerRetorno240(const QStringList& retorno) {
    const LinhaRetorno header = LerCabecalhoRetorno240(retorno, {});
    // The account, agency and convênio are replaced only on request, and only their digits are
    // kept.
    if (FxBoleto().LeCedenteRetorno) {
        TFxCedente& c = Cedente();
        c.SetConta(SomenteNumeros(header.Copiar(60, 11)));
        c.SetAgencia(SomenteNumeros(header.Copiar(53, 5)));
        c.Convenio = SomenteNumeros(header.Aparado(33, 20));
    }
    // Only the U segment completes a title; others, and a U before any T, are not read.
    SegmentosRetorno240 segmentos;
    LerTitulosRetorno240(retorno, segmentos);
}

}  // namespace banking
