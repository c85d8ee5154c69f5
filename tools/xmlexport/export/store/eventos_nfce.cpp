/*
 * Writes the stored cancellation events of a period's cancelled NFC-e. The distinct keys are first
 * read into a list; then each key's stored XML is looked up outside the database query, validated,
 * and split into the events that go through the manifest one file at a time.
 */
#include "tools/xmlexport/export/store/eventos_nfce.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/checks/core/manifesto_xml.h"
#include "tools/xmlexport/export/core/nomes_arquivo.h"
#include "tools/xmlexport/fiscalxml/core/confirmacao_fiscal.h"
#include "tools/xmlexport/road/core/log_tela.h"

#include <QStringList>

namespace tools::xmlexport {

int GerarXMLCancelamentos(platform::db::Connection& conexao, const QDate& inicial,
                          const QDate& final, int ambiente, const QString& pasta,
                          TManifestoXML& manifesto, TLogTela& log) {
    QStringList chaves;
    {
        // The block ends the query's life before the keys are processed, so no cursor stays open
        // while files are read and written.
        platform::db::Query q(conexao);
        q.SetSQL(QStringLiteral(
            "SELECT DISTINCT DFE_CHAVE FROM TBCUPOMFISCAL WHERE DFE_MODELO = 65 AND "
            "CUF_CANCELADO = 'S' AND CAST(CUF_DTEMISSAO AS DATE) BETWEEN :INICIAL AND :FINAL "
            "ORDER BY DFE_CHAVE"));
        q.ParamByName(QStringLiteral("INICIAL")).SetAsDate(inicial);
        q.ParamByName(QStringLiteral("FINAL")).SetAsDate(final);
        for (q.Open(); !q.Eof(); q.Next()) {
            chaves << q.Fields(0).AsString().trimmed();
        }
        q.Close();
    }
    int gravados = 0;
    for (const QString& chave : chaves) {
        const QString armazenado = LerEventoXML(chave, ambiente);
        // Validation is called only when something is stored, so a key without stored XML is an
        // ordinary case that gets a log line and not a validation error.
        const QStringList eventos = armazenado.isEmpty()
                                        ? QStringList()
                                        : ValidarEventosCancelamento(armazenado, chave, ambiente);
        if (eventos.isEmpty()) {
            log.AdicionarLog(
                QStringLiteral("Sem evento adicional de cancelamento para exportar: ") + chave);
            continue;
        }
        for (int i = 0; i < eventos.size(); ++i) {
            // The file number starts at 1 for each key: two events of one key become evento-1 and
            // evento-2, and the next key begins at 1 again.
            manifesto.Gravar(CaminhoNaPasta(pasta, NomeArquivoEventoNFCe(chave, i + 1)),
                             eventos.at(i));
            ++gravados;
        }
    }
    return gravados;
}

}  // namespace tools::xmlexport
