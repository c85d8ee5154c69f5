/*
 * Exports purchase entries in two separate steps. LerEntradas copies the closed entries of a
 * period into memory, and GerarXMLNFEntrada later walks that list without touching the database,
 * writing through the manifest each XML that is neither blank nor refused by the model check. The
 * split lets a caller know the size of the selection before it creates any file.
 */
#include "tools/xmlexport/export/store/entradas.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/checks/core/manifesto_xml.h"
#include "tools/xmlexport/checks/core/modelo_xml.h"
#include "tools/xmlexport/export/core/nomes_arquivo.h"
#include "tools/xmlexport/road/core/log_tela.h"

namespace tools::xmlexport {

std::vector<TEntradaExportada> LerEntradas(platform::db::Connection& conexao, const QDate& inicial,
                                           const QDate& final) {
    std::vector<TEntradaExportada> entradas;
    platform::db::Query q(conexao);
    // Id, number, series and date are cast to text in SQL because they are only quoted in the log
    // message for an entry without XML.
    q.SetSQL(QStringLiteral(
        "SELECT CAST(NFE_IDNFENTRADA AS VARCHAR(30)), CAST(NFE_NUMERO AS VARCHAR(30)), "
        "CAST(NFE_SERIE AS VARCHAR(30)), CAST(NFE_DTENTRADA AS VARCHAR(30)), NFE_XML, NFE_CHAVE "
        "FROM TBNFENTRADA WHERE NFE_SITUACAO = 'F' AND "
        "CAST(NFE_DTENTRADA AS DATE) BETWEEN :INICIAL AND :FINAL ORDER BY NFE_IDNFENTRADA"));
    q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(inicial);
    q.ParamByName(QStringLiteral("FINAL")).SetAsDate(final);
    for (q.Open(); !q.Eof(); q.Next()) {
        // The initialiser follows the member order of TEntradaExportada, not the column order: the
        // key is field 5 and goes before the XML, which is field 4. Changing either order means
        // changing this line.
        entradas.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                            q.Fields(3).AsString(), q.Fields(5).AsString().trimmed(),
                            q.Fields(4).AsBytes()});
    }
    q.Close();
    return entradas;
}

int GerarXMLNFEntrada(const std::vector<TEntradaExportada>& entradas, const QString& pasta,
                      TManifestoXML& manifesto, TLogTela& log) {
    log.AdicionarLog(QStringLiteral("Gerando XML de NF-Entrada"));
    const int total = int(entradas.size());
    int posicao = 0;
    int gravados = 0;
    for (const TEntradaExportada& e : entradas) {
        // Advanced before the checks, so skipped entries move the bar too: with 3 rows it reaches
        // 3 even if only 1 file is written.
        log.AvancarProgresso(QStringLiteral("Gerando XML de NF-Entrada"), total, ++posicao);
        const QString xml = QString::fromUtf8(e.XML);
        // A null column and one holding only spaces, tabs or line breaks both end up here, since
        // trimming leaves nothing of either.
        if (xml.trimmed().isEmpty()) {
            RegistrarLog(QStringLiteral("ENTRADA_SEM_XML"),
                         QStringLiteral("ID=%1; numero=%2; serie=%3; data entrada=%4; chave=%5")
                                 .arg(e.Id, e.Numero, e.Serie, e.DataEntrada, e.Chave) +
                             QStringLiteral("; XML nulo, vazio ou somente espacos; entrada "
                                            "ignorada na exportacao; banco preservado."));
            continue;
        }
        // An entry refused by the model check is skipped and not counted, and this function adds
        // no log entry for it.
        if (!ConferirModeloXML(xml, e.Chave, 0)) {
            continue;
        }
        manifesto.Gravar(CaminhoNaPasta(pasta, NomeArquivoNFe(e.Chave)), xml);
        ++gravados;
    }
    // Puts the position back to 0 once the rows are done.
    log.AvancarProgresso(QStringLiteral("Gerando XML de NF-Entrada"), total, 0);
    return gravados;
}

}  // namespace tools::xmlexport
