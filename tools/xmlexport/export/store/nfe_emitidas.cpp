/*
 * Reads the issued notes of a period and writes the model-55 ones to a folder, with report rows
 * taken from their XML. LerNFeEmitidas fetches the rows into a vector and closes its query;
 * GerarXMLNFe then works on that vector alone and needs no connection. It empties the report
 * first, so the table ends up with rows of the latest call only.
 */
#include "tools/xmlexport/export/store/nfe_emitidas.h"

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
#include "tools/xmlexport/road/core/log_tela.h"

namespace tools::xmlexport {

std::vector<TNFeEmitida> LerNFeEmitidas(platform::db::Connection& conexao, const QDate& inicial,
                                        const QDate& final) {
    std::vector<TNFeEmitida> notas;
    platform::db::Query q(conexao);
    // The cast drops the time of day: for a period ending on 31 March, a note of 23:59 that day is
    // in and one of 00:00 on 1 April is out.
    q.SetSQL(QStringLiteral(
        "SELECT NFS_NFE_XML, NFS_NFE_CHAVE FROM TBNFSAIDA WHERE NFS_SITUACAO = 'E' AND "
        "CAST(NFS_DTEMISSAO AS DATE) BETWEEN :INICIAL AND :FINAL "
        "ORDER BY NFS_IDNFSAIDA, NFS_SERIE"));
    q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(inicial);
    q.ParamByName(QStringLiteral("FINAL")).SetAsDate(final);
    for (q.Open(); !q.Eof(); q.Next()) {
        // Field 1 is the key and field 0 the XML, the reverse of the SELECT, to suit the member
        // order of TNFeEmitida.
        notas.push_back({q.Fields(1).AsString().trimmed(), q.Fields(0).AsBytes()});
    }
    q.Close();
    return notas;
}

int GerarXMLNFe(const std::vector<TNFeEmitida>& notas, const QString& pasta,
                TManifestoXML& manifesto, platform::db::MemoryTable& relatorio, TLogTela& log) {
    log.AdicionarLog(QStringLiteral("Gerando XML de NF-e"));
    EsvaziarTabelaRelatorio(relatorio);
    dfe::nfe::TFxNFe nfe;
    const int total = int(notas.size());
    int posicao = 0;
    int gravados = 0;
    for (const TNFeEmitida& n : notas) {
        log.AvancarProgresso(QStringLiteral("Gerando XML de NF-e"), total, ++posicao);
        const QString xml = QString::fromUtf8(n.XML);
        if (!ConferirModeloXML(xml, n.Chave, 55)) {
            continue;
        }
        // Written before the note is loaded, so a note that fails below leaves its file in the
        // folder when the export stops.
        manifesto.Gravar(CaminhoNaPasta(pasta, NomeArquivoNFe(n.Chave)), xml);
        ++gravados;
        nfe.NotasFiscais().Clear();
        try {
            nfe.NotasFiscais().LoadFromString(xml.trimmed(), false);
        } catch (const std::exception&) {
            // Brings the count to 0, so a load that threw ends in the same error as an XML with no
            // note or several.
            nfe.NotasFiscais().Clear();
        }
        if (nfe.NotasFiscais().Count() != 1) {
            throw EExportadorXML(QStringLiteral("XML sem uma nota valida para exportacao: ") +
                                 n.Chave);
        }
        const dfe::nfe::TNFe& nota = nfe.NotasFiscais().Items(0).NFe();
        // Follows the field order of CriarTabelaNotasRelatorio, which starts with the date-time
        // and ends with the total, unlike the cancelled notes' table.
        relatorio.Append({platform::base::TDateTimeToDateTime(nota.Ide.dEmi), nota.Ide.nNF,
                          nota.Ide.serie, nota.infNFe.ID,
                          QVariant::fromValue(nota.Total.ICMSTot.vNF)});
    }
    log.AvancarProgresso(QStringLiteral("Gerando XML de NF-e"), total, 0);
    return gravados;
}

}  // namespace tools::xmlexport
