/*
 * Resolves the product code and barcode of an XML item to a single product id, and throws unless
 * exactly one is found. A company setting decides whether the code is tried as an id or as a
 * reference; the barcode table, when present, is searched in both modes. The results meet in one
 * set, so searches that agree on a product count once. Optional tables are looked up in the
 * catalogue before they are queried.
 */
#include "tools/xmlexport/checks/store/produto_item.h"

#include "platform/db/query.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/checks/store/estrutura_banco.h"

#include <QSet>

namespace tools::xmlexport {

namespace {

// Expects SQL with one parameter and the id in the first column; ids of zero or less are dropped.
void Coletar(platform::db::Connection& conexao, const QString& sql, const QString& valor,
             QSet<qint64>& ids) {
    platform::db::Query q(conexao);
    q.Open(sql, {valor});
    for (; !q.Eof(); q.Next()) {
        const qint64 id = q.Fields(0).AsLargeInt();
        if (id > 0) {
            ids.insert(id);
        }
    }
    q.Close();
}

bool ModoReferencia(platform::db::Connection& conexao) {
    // Naming a column that does not exist would make the SELECT fail, so the catalogue is asked
    // first. Without the column, codes are treated as ids.
    if (!CampoExiste(conexao, QStringLiteral("TBEMPRESA"),
                     QStringLiteral("EMP_NFE_UTILIZAREFERENCIA"))) {
        return false;
    }
    platform::db::Query q(conexao);
    q.Open(QStringLiteral("SELECT FIRST 1 EMP_NFE_UTILIZAREFERENCIA FROM TBEMPRESA"));
    // Reads one row only; an empty table or a value other than S, in either case, means false.
    const bool sim = !q.Eof() && q.Fields(0).AsString().trimmed().compare(QStringLiteral("S"),
                                                                          Qt::CaseInsensitive) == 0;
    q.Close();
    return sim;
}

}  // namespace

qint64 LocalizarProduto(platform::db::Connection& conexao, const QString& cProdInformado,
                        const QString& cEANInformado) {
    const QString cProd = cProdInformado.trimmed();
    const QString cEAN = cEANInformado.trimmed();
    const bool referencia = ModoReferencia(conexao);
    ExigirCampos(conexao, QStringLiteral("TBPRODUTO"), {QStringLiteral("PROD_IDPRODUTO")});
    QSet<qint64> ids;
    bool numero = false;
    // 0012 becomes id 12, while 7891234567895 does not fit an int and is left to the barcode
    // search.
    const int codigo = cProd.toInt(&numero);
    if (!referencia && numero && codigo > 0) {
        Coletar(conexao,
                QStringLiteral("SELECT PROD_IDPRODUTO FROM TBPRODUTO WHERE "
                               "PROD_IDPRODUTO=CAST(:VALOR AS INTEGER)"),
                QString::number(codigo), ids);
    }
    // The join leaves out references whose product is not in TBPRODUTO.
    if (referencia && TabelaExiste(conexao, QStringLiteral("TB_PRODUTO_REFERENCIA"))) {
        ExigirCampos(conexao, QStringLiteral("TB_PRODUTO_REFERENCIA"),
                     {QStringLiteral("ID_PRODUTO"), QStringLiteral("REFERENCIA")});
        Coletar(conexao,
                QStringLiteral("SELECT DISTINCT R.ID_PRODUTO FROM TB_PRODUTO_REFERENCIA R "
                               "JOIN TBPRODUTO P ON P.PROD_IDPRODUTO=R.ID_PRODUTO "
                               "WHERE R.REFERENCIA=CAST(:VALOR AS VARCHAR(200))"),
                cProd, ids);
    }
    if (TabelaExiste(conexao, QStringLiteral("TBEAN"))) {
        ExigirCampos(conexao, QStringLiteral("TBEAN"),
                     {QStringLiteral("EAN_CODEAN"), QStringLiteral("EAN_IDPRODUTO")});
        const QString porCodigo = QStringLiteral(
            "SELECT DISTINCT EAN_IDPRODUTO FROM TBEAN WHERE "
            "TRIM(EAN_CODEAN)=CAST(:VALOR AS VARCHAR(200))");
        // SEM GTIN is the NF-e text for an item without a barcode, so it must not be looked up as
        // one.
        auto codigoDeBarras = [](const QString& v) {
            return !v.isEmpty() && v.compare(QStringLiteral("SEM GTIN"), Qt::CaseInsensitive) != 0;
        };
        if (codigoDeBarras(cEAN)) {
            Coletar(conexao, porCodigo, cEAN, ids);
        }
        // The code may itself be a barcode; when it equals cEAN, that search has already been
        // done.
        if (cProd != cEAN && codigoDeBarras(cProd)) {
            Coletar(conexao, porCodigo, cProd, ids);
        }
    }
    // If code 12 is product 12 but also a barcode of product 30, the set holds both and the call
    // throws instead of choosing.
    if (ids.size() != 1) {
        throw EExportadorXML(QStringLiteral("Produto ausente ou ambiguo para cProd=") + cProd +
                             QStringLiteral(" e cEAN=") + cEAN);
    }
    return *ids.begin();
}

}  // namespace tools::xmlexport
