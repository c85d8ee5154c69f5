#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace tools::xmlexport {

class TLogTela;
class TManifestoXML;

// The model-65 inutilizações of a table whose receipt date lies in the period, both ends
// included, stored in the exporter's inutilização store for the CNPJ and environment
// (GravarInutilizacao validates each and refuses a conflicting protocol; its failure stops
// the export). Nothing is read unless the table exists and has an XML column; with a MODELO
// column only its model-65 rows are read. The table and date column are the program's own.
void LerInutilizacoesTabela(platform::db::Connection& conexao, const QString& tabela,
                            const QString& campoData, const QDate& inicial, const QDate& final,
                            const QString& cnpj, int ambiente);

// What the inutilização writer works with.
struct TExportacaoInutilizacoes {
    platform::db::Connection& Conexao;  // back office
    QDate Inicial, Final;
    QString CNPJ;
    int Ambiente = 0;  // 0 production, 1 homologation
    // The point-of-sale databases to read (Procurar no(s) PDV´(s)): called with a reader that
    // runs on each terminal connection; empty when the box is unchecked.
    std::function<void(const std::function<void(platform::db::Connection&)>&)> LerPDVs;
};

// The inutilizações of the period into the folder (NFCE_INUTILIZACOES): the back office's and,
// with LerPDVs, each terminal's stored first; then every stored one of the CNPJ and
// environment received in the period written as
// "<CNPJ>-<year>-<series>-<first>-<last>-procInutNFe.xml" through the manifest and copied into
// the report table. A model-65 protocol of the back-office table in the period that is not
// among the stored ones stops with "Inutilizacao conhecida sem XML completo; marque a busca no
// PDV para ler o documento existente.". Returns the files written.
int GerarXMLInutilizacoes(const TExportacaoInutilizacoes& exportacao, const QString& pasta,
                          TManifestoXML& manifesto, platform::db::MemoryTable& relatorio,
                          TLogTela& log);

}  // namespace tools::xmlexport
