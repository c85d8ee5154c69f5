/*
 * Turns the cancelled notes of a period into pairs of XML files, the note and its event, plus one
 * report row for a note that loads. GerarXMLNFECancelamentos reads the rows in full and empties
 * the report, then GerarXMLNFeCancelada takes them in query order, with one parser object shared
 * by the whole loop. An exception leaves the loop at once, and nothing here undoes the files and
 * report rows of the rows before it.
 */
#include "tools/xmlexport/export/store/nfe_canceladas.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "platform/base/date_time.h"
#include "platform/db/memory_table.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/checks/core/manifesto_xml.h"
#include "tools/xmlexport/checks/core/modelo_xml.h"
#include "tools/xmlexport/export/core/nomes_arquivo.h"
#include "tools/xmlexport/export/core/tabelas_relatorio.h"
#include "tools/xmlexport/road/core/log_tela.h"

namespace tools::xmlexport {

using platform::db::MemoryTable;

void GerarXMLNFeCancelada(const std::vector<TCancelamentoNFe>& linhas, const QString& pasta,
                          TManifestoXML& manifesto, MemoryTable& relatorio, TLogTela& log) {
    dfe::nfe::TFxNFe nfe;
    const int total = int(linhas.size());
    int posicao = 0;
    for (const TCancelamentoNFe& l : linhas) {
        // The position advances before the model check, so skipped rows count too and the last row
        // reaches total.
        log.AvancarProgresso(QStringLiteral("Gerando XML de Cancelamentos NF-e"), total, ++posicao);
        const QString xml = QString::fromUtf8(l.XMLNota);
        if (!ConferirModeloXML(xml, l.Chave, 55)) {
            continue;
        }
        manifesto.Gravar(CaminhoNaPasta(pasta, NomeArquivoNFe(l.Chave)), xml);
        nfe.NotasFiscais().Clear();
        // The outcome is kept in a flag and not thrown at once, because the event below has to be
        // written before the export stops.
        bool carregada = false;
        try {
            nfe.NotasFiscais().LoadFromString(xml.trimmed(), false);
            carregada = nfe.NotasFiscais().Count() == 1;
        } catch (const std::exception&) {
            carregada = false;
        }
        if (carregada) {
            const dfe::nfe::TNFe& nota = nfe.NotasFiscais().Items(0).NFe();
            // Values go in by position and must follow the field order of
            // CriarTabelaNFeCanceladas: number, series, date, total, Id.
            relatorio.Append({nota.Ide.nNF, nota.Ide.serie,
                              platform::base::TDateTimeToDateTime(nota.Ide.dEmi).date(),
                              QVariant::fromValue(nota.Total.ICMSTot.vNF), nota.infNFe.ID});
        }
        // The event goes into the archive whether or not the note loaded.
        manifesto.Gravar(CaminhoNaPasta(pasta, NomeArquivoCancelamentoNFe(l.Chave)),
                         QString::fromUtf8(l.XMLEvento));
        if (!carregada) {
            throw EExportadorXML(QStringLiteral("XML sem uma nota valida para exportacao: ") +
                                 l.Chave);
        }
    }
    log.AvancarProgresso(QStringLiteral("Gerando XML de Cancelamentos NF-e"), total, 0);
}

void GerarXMLNFECancelamentos(platform::db::Connection& conexao, const QDate& inicial,
                              const QDate& final, const QString& pasta, TManifestoXML& manifesto,
                              MemoryTable& relatorio, TLogTela& log) {
    log.AdicionarLog(QStringLiteral("Gerando XML de Cancelamentos NF-e"));
    const std::vector<TCancelamentoNFe> linhas = LerCancelamentosNFe(conexao, inicial, final);
    EsvaziarTabelaRelatorio(relatorio);
    GerarXMLNFeCancelada(linhas, pasta, manifesto, relatorio, log);
}

}  // namespace tools::xmlexport
