/*
 * Compares the NFC-e rows of a period with the XML stored beside them and adds up what the XML
 * says. The pass loads the rows, closes the query, then parses each document in turn: it checks
 * the number, sums items and note total, and appends one payments row per payment, classified
 * through the table of kinds. Number mismatches go to the screen log, the figures of each parsed
 * note go to the execution log, and the period's sums are written last through the money
 * formatter.
 */
#include "tools/xmlexport/consistency/store/valores.h"

#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "platform/base/date_time.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/base/core/utilitarios.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"

#include <cstdlib>

namespace tools::xmlexport {

namespace {

using platform::base::Currency;

struct TipoTabela {
    const char* codigo;
    const char* descricao;
};
// Position = index.
const TipoTabela kTipos[] = {
    {"01", "Dinheiro"},
    {"02", "Cheque"},
    {"03", "Cartao Credito"},
    {"04", "Cartao Debito"},
    {"05", "Credito Loja"},
    {"10", "Vale Alimentacao"},
    {"11", "Vale Refeicao"},
    {"12", "Vale Presente"},
    {"13", "Vale Combustivel"},
    {"14", "Duplicata Mercantil"},
    {"15", "Boleto Bancario"},
    {"16", "Deposito Bancario"},
    {"17", "Pagamento Instantaneo"},
    {"18", "Transf. Bancaria"},
    {"19", "Programa Fidelidade"},
    {"90", "Sem Pagamento"},
    {"98", "Regime Especial"},
    {"99", "Outro"},
};

}  // namespace

TTipoPagamentoResumo TipoPagamentoResumo(const QString& codigoTPag, const QString& xPag) {
    // Stops before row 17, the code "99", so that it takes the path below, where the note's own
    // description can replace "Outro". Code "04" returns position 3; "20" matches nothing and also
    // ends at 17.
    for (int i = 0; i < 17; ++i) {
        if (codigoTPag == QLatin1String(kTipos[i].codigo)) {
            return {i, QString::fromLatin1(kTipos[i].descricao)};
        }
    }
    // Blankness is judged on the trimmed text, but the text kept is the untrimmed one, cut to 50
    // characters.
    const QString descricao = xPag.trimmed().isEmpty() ? QStringLiteral("Outro") : xPag.left(50);
    return {17, descricao};
}

QString FormatarMoeda(Currency valor) {
    // The raw value counts ten-thousandths, so after rounding to two places the division by 100
    // gives exact cents: raw 12345678950 (1234567.8950) becomes 123456790 cents.
    const std::int64_t centavos = valor.RoundHalfAwayFromZero(2).Raw() / 100;
    const auto& fs = platform::base::FormatSettings();
    // The sign is left out here and taken from the cents at the end; for -0.50 the integer part is
    // 0 and could not carry it.
    const QString inteiro = QString::number(std::llabs(centavos) / 100);
    QString agrupado;
    for (qsizetype i = 0; i < inteiro.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three: "1234567"
        // gets one at i = 1 and i = 4, giving 1.234.567 with Brazilian settings.
        if (i > 0 && (inteiro.size() - i) % 3 == 0) {
            agrupado += fs.ThousandSeparator;
        }
        agrupado += inteiro.at(i);
    }
    return (centavos < 0 ? QStringLiteral("-") : QString()) + agrupado + fs.DecimalSeparator +
           QString::number(std::llabs(centavos) % 100).rightJustified(2, QLatin1Char('0'));
}

int VerificarValores(TContextoRoteiro& contexto) {
    TLogTela& log = contexto.Log;
    TEstadoExecucao& estado = contexto.Estado;
    log.AdicionarLog(QStringLiteral(" "));
    log.AdicionarLog(QStringLiteral("Verificando registros com divergência de valor com XML..."));
    // The results of an earlier run on the same state must go first, since the rows below are only
    // appended.
    estado.EsvaziarPagamentos();
    estado.EsvaziarDivergencias();
    platform::db::MemoryTable& pagamentos = *estado.Pagamentos;
    QStringList buffer;
    Currency somaItens, somaNotas, somaPagamentos;
    int pendencias = 0;

    struct Linha {
        qint64 id;
        QVariant numero, serie;
        QByteArray xml;
        QString chave;
    };
    // The rows are copied to memory so that the query is closed before the slower XML work begins.
    std::vector<Linha> linhas;
    {
        platform::db::Query q(contexto.Conexao);
        q.SetTimeoutMs(30000);
        // The cast to DATE drops the time of day, so a coupon issued at 10:00 on the final day is
        // still inside the range. Both ends are included.
        q.SetSQL(QStringLiteral(
            "SELECT C.CUF_IDCPFISCAL, C.DFE_NUMERO, C.DFE_SERIE, C.CUF_CANCELADO, C.DFE_XML, "
            "C.DFE_CHAVE, C.CUF_VLRDESCONTO, COALESCE((SELECT SUM(I.CFI_VLRTOTAL) FROM "
            "TBCUPOMFISCALITEM I WHERE I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL AND I.CFI_CANCELADO = "
            "'N'), 0) AS CUF_VLRTOTAL FROM TBCUPOMFISCAL C WHERE C.DFE_MODELO = 65 AND "
            "C.CUF_CANCELADO = 'N' AND CAST(C.CUF_DTEMISSAO AS DATE) BETWEEN :INICIAL AND :FINAL "
            "ORDER BY C.CUF_IDCPFISCAL"));
        q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(estado.Opcoes.DataInicial);
        q.ParamByName(QStringLiteral("FINAL")).SetAsDate(estado.Opcoes.DataFinal);
        for (q.Open(); !q.Eof(); q.Next()) {
            linhas.push_back({q.Fields(0).AsLargeInt(), q.Fields(1).Value(), q.Fields(2).Value(),
                              q.Fields(4).AsBytes(), q.Fields(5).AsString().trimmed()});
        }
        q.Close();
    }

    // One reader for the pass.
    dfe::nfe::TFxNFe nfe;
    const int total = int(linhas.size());
    int posicao = 0;
    for (const Linha& l : linhas) {
        // Counted before the skip below, so the progress position keeps step with the total even
        // when rows are passed over.
        ++posicao;
        if (estado.IdsNaoFiscais.contains(l.id)) {
            continue;
        }
        log.AvancarProgresso(QStringLiteral("Conferindo XMLs e totais"), total, posicao);
        // The reader is reused, so the previous note has to be cleared for Items(0) to be this
        // row's note.
        nfe.NotasFiscais().Clear();
        nfe.NotasFiscais().LoadFromString(QString::fromUtf8(l.xml).trimmed(), false);
        // A row whose XML yields no note adds nothing to the sums, the payments or the pendencies.
        if (nfe.NotasFiscais().Count() == 0) {
            continue;
        }
        const dfe::nfe::TNFe& nota = nfe.NotasFiscais().Items(0).NFe();
        const qint64 numero = l.numero.isNull() ? 0 : l.numero.toLongLong();
        const qint64 serie = l.serie.isNull() ? 0 : l.serie.toLongLong();
        if (numero != nota.Ide.nNF) {
            // Each mismatch is logged, but it counts only if the XML carries a protocol number, or
            // if the option is off and the row's number or series is below 1. Number 0 without a
            // protocol counts with the option off and not with it on; number 5, series 1, without
            // a protocol counts in neither case.
            if (!nota.procNFe.nProt.trimmed().isEmpty() ||
                (!estado.Opcoes.ConsiderarZerados && (numero < 1 || serie < 1))) {
                ++pendencias;
            }
            log.AdicionarLog(QStringLiteral(" "));
            log.AdicionarLog(QStringLiteral("NFCE: ") + NumeroComZeros(l.numero, 6) +
                             QStringLiteral(", Série: ") + NumeroComZeros(l.serie, 3) +
                             QStringLiteral(", Foi encontrado inconsistência com o XML, diferenca "
                                            "de numero!"));
            log.AdicionarLog(QStringLiteral("CHAVE: ") + l.chave);
            log.AdicionarLog(QStringLiteral(" "));
        }
        Currency itens;
        for (int i = 0; i < nota.Det.Count(); ++i) {
            const auto& prod = nota.Det.Items(i).Prod;
            // Other charges are added and the discount taken off, item by item.
            itens += prod.vProd + prod.vOutro - prod.vDesc;
        }
        somaItens += itens;
        somaNotas += nota.Total.ICMSTot.vNF;
        Currency pagos;
        const QDateTime emissao = platform::base::TDateTimeToDateTime(nota.Ide.dEmi);
        for (int i = 0; i < nota.pag.Count(); ++i) {
            const auto& pag = nota.pag.Items(i);
            pagos += pag.vPag;
            const TTipoPagamentoResumo tipo =
                TipoPagamentoResumo(dfe::nfe::TipoPagamentoToStr(pag.tPag), pag.xPag);
            // Series and number come from the XML, not from the row. The change belongs to the
            // whole note, so only its first payment carries it; repeating it would deduct it once
            // per payment in a summary.
            pagamentos.Append({65, nota.Ide.serie, nota.Ide.nNF, emissao, tipo.Posicao,
                               tipo.Descricao, QVariant::fromValue(pag.vPag),
                               QVariant::fromValue(i == 0 ? nota.pag.vTroco : Currency())});
        }
        // This sum is gross, whereas the log line below shows the payments less the change.
        somaPagamentos += pagos;
        const auto& fs = platform::base::FormatSettings();
        auto dois = [&](Currency v) {
            // Formatting with 'f' writes a point whatever the locale, so the replacement finds it.
            // Thousands are not grouped.
            QString t = QString::number(v.RoundHalfAwayFromZero(2).ToDouble(), 'f', 2);
            return t.replace(QLatin1Char('.'), fs.DecimalSeparator);
        };
        RegistrarLog(
            QStringLiteral("ANALISE_VALORES"),
            QStringLiteral("ID %1; chave %2; numero banco=%3; numero XML=%4; serie XML=%5; "
                           "itens XML=%6; total XML=%7; pagamentos liquidos XML=%8")
                .arg(l.id)
                .arg(l.chave)
                .arg(numero)
                .arg(nota.Ide.nNF)
                .arg(nota.Ide.serie)
                .arg(dois(itens), dois(nota.Total.ICMSTot.vNF), dois(pagos - nota.pag.vTroco)));
    }
    buffer << QString();
    // A sum of zero or less gets no line, so a period without notes logs only blank lines here.
    if (somaItens > Currency()) {
        buffer << QStringLiteral("NFC-e, XML´s, total itens......: ") + FormatarMoeda(somaItens);
    }
    if (somaNotas > Currency()) {
        buffer << QStringLiteral("NFC-e, XML´s, total notas......: ") + FormatarMoeda(somaNotas);
    }
    if (somaPagamentos > Currency()) {
        buffer << QStringLiteral("NFC-e, XML´s, total pagamentos.: ") +
                      FormatarMoeda(somaPagamentos);
    }
    buffer << QString();
    // The summary enters the log as one entry with inner line breaks, not as one entry per line.
    log.AdicionarLog(buffer.join(QStringLiteral("\r\n")));
    return pendencias;
}

}  // namespace tools::xmlexport
