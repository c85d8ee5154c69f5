/*
 * Reads the period's NFC-e rows into memory, then sorts them into files for sold, cancelled and
 * denied notes. LerNFCe filters by model, sale state and date only; GerarXMLNFCe judges key,
 * status and XML row by row, reusing one note reader throughout. A row it cannot accept is either
 * skipped or ends the run with an exception, and in that case the files already written stay where
 * they are.
 */
#include "tools/xmlexport/export/store/nfce_exportadas.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "platform/base/date_time.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/checks/core/manifesto_xml.h"
#include "tools/xmlexport/checks/core/modelo_xml.h"
#include "tools/xmlexport/export/core/nomes_arquivo.h"
#include "tools/xmlexport/export/core/tabelas_relatorio.h"
#include "tools/xmlexport/fiscalxml/core/regras_fiscais.h"
#include "tools/xmlexport/road/core/log_tela.h"

namespace tools::xmlexport {

namespace {

// Loads the XML into the reader; false unless it holds exactly one note.
bool CarregarUmaNota(dfe::nfe::TFxNFe& nfe, const QString& xml) {
    // Emptied first so that the count below speaks of this text alone and not of the previous
    // row's note.
    nfe.NotasFiscais().Clear();
    // A load error becomes a count of zero, so the caller gets the same false for broken XML, no
    // note or several notes.
    try {
        nfe.NotasFiscais().LoadFromString(xml.trimmed(), false);
    } catch (const std::exception&) {
        nfe.NotasFiscais().Clear();
    }
    return nfe.NotasFiscais().Count() == 1;
}

void LinhaRelatorio(platform::db::MemoryTable& tabela, const dfe::nfe::TNFe& nota) {
    // Number, series and key come from the XML, not from the database row, so they can differ from
    // those in the file name.
    tabela.Append({platform::base::TDateTimeToDateTime(nota.Ide.dEmi), nota.Ide.nNF, nota.Ide.serie,
                   nota.infNFe.ID, QVariant::fromValue(nota.Total.ICMSTot.vNF)});
}

}  // namespace

std::vector<TNFCeExportada> LerNFCe(platform::db::Connection& conexao, const QDate& inicial,
                                    const QDate& final) {
    std::vector<TNFCeExportada> linhas;
    platform::db::Query q(conexao);
    // A null CUF_CANCELADO fails the IN test, so such a row is not selected.
    q.SetSQL(QStringLiteral(
        "SELECT CUF_IDCPFISCAL, CUF_ECF, DFE_NUMERO, DFE_SERIE, DFE_STATUS, DFE_XML, DFE_CHAVE, "
        "CUF_CANCELADO FROM TBCUPOMFISCAL WHERE DFE_MODELO = 65 AND CUF_CANCELADO IN ('N', 'S') "
        "AND CAST(CUF_DTEMISSAO AS DATE) BETWEEN :INICIAL AND :FINAL "
        "ORDER BY CUF_ECF, DFE_NUMERO"));
    q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(inicial);
    q.ParamByName(QStringLiteral("FINAL")).SetAsDate(final);
    for (q.Open(); !q.Eof(); q.Next()) {
        TNFCeExportada l;
        l.Id = q.Fields(0).AsLargeInt();
        l.ECF = q.Fields(1).AsLargeInt();
        l.Numero = q.Fields(2).AsLargeInt();
        l.Serie = q.Fields(3).AsLargeInt();
        l.Status = q.Fields(4).AsInteger();
        l.XML = q.Fields(5).AsBytes();
        l.Chave = q.Fields(6).AsString().trimmed();
        l.Cancelado = q.Fields(7).AsString().trimmed();
        linhas.push_back(std::move(l));
    }
    q.Close();
    return linhas;
}

int GerarXMLNFCe(const std::vector<TNFCeExportada>& linhas, const QSet<qint64>& idsNaoFiscais,
                 const QString& pasta, TManifestoXML& manifesto, TRelatoriosNFCe relatorios,
                 TLogTela& log) {
    log.AdicionarLog(QStringLiteral("Gerando XML de NFC-e"));
    // Emptied before the loop, so a run without rows also leaves both reports empty.
    EsvaziarTabelaRelatorio(relatorios.Canceladas);
    EsvaziarTabelaRelatorio(relatorios.Vendidas);
    // The suffix is joined without a separator, which makes sibling folders: ".../NFCE" gives
    // ".../NFCE_CANCELADAS".
    const QString canceladas = pasta + QStringLiteral("_CANCELADAS");
    const QString denegadas = pasta + QStringLiteral("_DENEGADAS");
    dfe::nfe::TFxNFe nfe;
    const int total = int(linhas.size());
    int posicao = 0;
    int gravados = 0;
    for (const TNFCeExportada& l : linhas) {
        // Advanced before the skips below, so rows left out still move the progress.
        log.AvancarProgresso(QStringLiteral("Gerando XML de NFC-e"), total, ++posicao);
        if (idsNaoFiscais.contains(l.Id)) {
            continue;
        }
        const bool vendida = l.Cancelado == QLatin1String("N");
        if (!vendida && l.Cancelado != QLatin1String("S")) {
            continue;
        }
        const QString xml = QString::fromUtf8(l.XML);
        // A model mismatch only skips the row, and must be tested before the load, whose failure
        // stops the whole export.
        if (!ConferirModeloXML(xml, l.Chave, 65)) {
            continue;
        }
        if (!CarregarUmaNota(nfe, xml)) {
            throw EExportadorXML(QStringLiteral("XML de NFC-e invalido: ") + l.Chave);
        }
        // Denial is tested before sold or cancelled: status 301 with "S" goes to the denied
        // folder. As it adds no report row, the returned count can exceed the rows of both
        // reports.
        if (StatusDenegacao(l.Status)) {
            manifesto.Gravar(CaminhoNaPasta(denegadas, NomeArquivoNFCeDenegada(l.Chave)), xml);
            ++gravados;
            continue;
        }
        // ECF 7, number 123 and series 1 give "ECF007_NFCE000123_SERIE01_<key>-procNFCe.xml".
        manifesto.Gravar(
            vendida ? CaminhoNaPasta(pasta, NomeArquivoNFCe(l.ECF, l.Numero, l.Serie, l.Chave))
                    : CaminhoNaPasta(canceladas,
                                     NomeArquivoNFCeCancelada(l.ECF, l.Numero, l.Serie, l.Chave)),
            xml);
        ++gravados;
        // The note loaded above is the file's: its report row needs no second load.
        LinhaRelatorio(vendida ? relatorios.Vendidas : relatorios.Canceladas,
                       nfe.NotasFiscais().Items(0).NFe());
    }
    log.AvancarProgresso(QStringLiteral("Gerando XML de NFC-e"), total, 0);
    return gravados;
}

}  // namespace tools::xmlexport
