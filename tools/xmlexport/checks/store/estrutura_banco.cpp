/*
 * Verifies, by reading Firebird's RDB$ system tables, that a database has the tables, views and
 * columns that other SQL relies on. TabelaExiste and CampoExiste answer yes or no through a count,
 * while ExigirCampos loads a table's column set once and turns a gap into an exception. The two
 * ExigirEstrutura functions hand fixed column lists to ExigirCampos table by table, so the first
 * table that falls short ends the check. Nothing is cached: a repeated call reads the catalogue
 * again.
 */
#include "tools/xmlexport/checks/store/estrutura_banco.h"

#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"

#include <QSet>

namespace tools::xmlexport {

namespace {

// Takes the first column of the first row, and 0 when there is no row. The query is closed before
// returning, so it does not stay open on the caller's connection.
qint64 Contar(platform::db::Connection& conexao, const QString& sql, const QVariantList& valores) {
    platform::db::Query q(conexao);
    q.Open(sql, valores);
    const qint64 n = q.Eof() ? 0 : q.Fields(0).AsLargeInt();
    q.Close();
    return n;
}

}  // namespace

// RDB$RELATIONS lists views as well as tables, so a view also gives true. Firebird stores unquoted
// names in upper case, hence toUpper; a name created in quotes with lower-case letters would not
// be found.
bool TabelaExiste(platform::db::Connection& conexao, const QString& tabela) {
    return Contar(
               conexao,
               QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME=:TABELA"),
               {tabela.toUpper()}) > 0;
}

bool CampoExiste(platform::db::Connection& conexao, const QString& tabela, const QString& campo) {
    return Contar(conexao,
                  QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE "
                                 "RDB$RELATION_NAME=:TABELA AND RDB$FIELD_NAME=:CAMPO"),
                  {tabela.toUpper(), campo.toUpper()}) > 0;
}

QSet<QString> CamposDaTabela(platform::db::Connection& conexao, const QString& tabela) {
    QSet<QString> existentes;
    platform::db::Query q(conexao);
    q.Open(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS "
                          "WHERE RDB$RELATION_NAME=:TABELA"),
           {tabela.toUpper()});
    for (; !q.Eof(); q.Next()) {
        // Firebird pads catalogue names with blanks to a fixed width. Without trimming, a lookup
        // of DFE_XML in this set would fail.
        existentes.insert(q.Fields(0).AsString().trimmed().toUpper());
    }
    q.Close();
    return existentes;
}

// Only the requested names are upper-cased here, so existentes must already be in upper case, as
// CamposDaTabela returns it. An empty campos gives true even for an empty set, so true alone does
// not prove that the table exists.
bool ContemCampos(const QSet<QString>& existentes, const QStringList& campos) {
    for (const QString& campo : campos) {
        if (!existentes.contains(campo.toUpper())) {
            return false;
        }
    }
    return true;
}

void ExigirCampos(platform::db::Connection& conexao, const QString& tabela,
                  const QStringList& campos) {
    const QSet<QString> existentes = CamposDaTabela(conexao, tabela);
    // A table or view has at least one column, so an empty set means that it is missing. Testing
    // this first gives a message about the table instead of a list of all its columns.
    if (existentes.isEmpty()) {
        throw EExportadorXML(QStringLiteral("Estrutura existente nao possui tabela/view ") +
                             tabela + QStringLiteral(". Nenhuma estrutura sera criada."));
    }
    // Gathers all the missing names before throwing, so one message shows the whole gap, in the
    // caller's spelling and order.
    QStringList faltam;
    for (const QString& campo : campos) {
        if (!existentes.contains(campo.toUpper())) {
            faltam << campo;
        }
    }
    if (!faltam.isEmpty()) {
        throw EExportadorXML(QStringLiteral("Estrutura existente de ") + tabela +
                             QStringLiteral(" nao possui: ") + faltam.join(QStringLiteral(", ")) +
                             QStringLiteral(". Operacao interrompida antes de executar o SQL; "
                                            "banco preservado."));
    }
}

void ExigirEstruturaCupom(platform::db::Connection& conexao, bool protocolo) {
    QStringList cupom = {QStringLiteral("CUF_IDCPFISCAL"), QStringLiteral("CUF_DTEMISSAO"),
                         QStringLiteral("CUF_CANCELADO"),  QStringLiteral("CUF_ECF"),
                         QStringLiteral("DFE_MODELO"),     QStringLiteral("DFE_CHAVE"),
                         QStringLiteral("DFE_NUMERO"),     QStringLiteral("DFE_SERIE"),
                         QStringLiteral("DFE_XML"),        QStringLiteral("DFE_PROTOCOLO"),
                         QStringLiteral("DFE_STATUS"),     QStringLiteral("CUF_VLRDESCONTO")};
    // Demanded only with the option, so a database without these two columns still passes when
    // protocolo is false.
    if (protocolo) {
        cupom << QStringLiteral("DFE_DTHRPROTOCOLO") << QStringLiteral("DFE_STATUS_MSG");
    }
    ExigirCampos(conexao, QStringLiteral("TBCUPOMFISCAL"), cupom);
    ExigirCampos(conexao, QStringLiteral("TBCUPOMFISCALITEM"),
                 {QStringLiteral("CFI_IDCPFISCAL"), QStringLiteral("CFI_IDPRODUTO"),
                  QStringLiteral("CFI_IDITEM"), QStringLiteral("CFI_CANCELADO"),
                  QStringLiteral("CFI_QUANTIDADE"), QStringLiteral("CFI_VLRUNITARIO"),
                  QStringLiteral("CFI_VLRTOTAL")});
    ExigirCampos(conexao, QStringLiteral("TBCUPOMFISCALFINALIZADORA"),
                 {QStringLiteral("CFF_IDCPFISCAL"), QStringLiteral("CFF_IDFINALIZADORA"),
                  QStringLiteral("CFF_VALOR"), QStringLiteral("CFF_TROCO")});
    ExigirCampos(conexao, QStringLiteral("TB_NFELETRONICA_CFG"),
                 {QStringLiteral("WS_TIPO_AMBIENTE")});
}

// With both flags false no query runs and nothing is thrown. With saidas alone, a missing
// TBNFENTRADA goes unnoticed.
void ExigirEstruturaNotas(platform::db::Connection& conexao, bool saidas, bool entradas) {
    if (saidas) {
        ExigirCampos(conexao, QStringLiteral("TBNFSAIDA"),
                     {QStringLiteral("NFS_IDNFSAIDA"), QStringLiteral("NFS_NFE_XML"),
                      QStringLiteral("NFS_NFE_CHAVE"), QStringLiteral("NFS_SITUACAO"),
                      QStringLiteral("NFS_DTEMISSAO")});
    }
    if (entradas) {
        ExigirCampos(conexao, QStringLiteral("TBNFENTRADA"),
                     {QStringLiteral("NFE_XML"), QStringLiteral("NFE_CHAVE"),
                      QStringLiteral("NFE_SITUACAO"), QStringLiteral("NFE_DTENTRADA")});
    }
}

}  // namespace tools::xmlexport
