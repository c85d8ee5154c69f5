/*
 * Translates the fiscal codes of a supplier's note into the company's own through the
 * correspondence tables, and reads a state's ICMS and FCP rates. A lookup gets its statement from
 * Preparada, which creates it on first use and keeps it in a member, then binds, opens, reads the
 * first row and closes, so the same query can serve the next note line. A missing row is no error:
 * each method falls back to its own value, such as the passed CFOP, a default or a zero rate.
 */
#include "tools/nfeimport/datamodule/store/correspondencias_fiscais_dtm.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "tax/correspondencia/core/correspondencia.h"
#include "tools/nfeimport/datamodule/store/valores_importacao.h"

namespace tools::nfeimport {

using platform::db::Query;

namespace {

// Spaces around the number are accepted, but the message quotes the text untrimmed, as it came.
int Inteiro(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw EConversaoImportacao(mensagens_correspondencia::kInteiroInvalido.arg(texto));
    return v;
}

}  // namespace

TCorrespondenciasFiscais::TCorrespondenciasFiscais(platform::db::Connection& conexao)
    : conexao_(conexao) {}

// Defined here, where Query is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TCorrespondenciasFiscais::~TCorrespondenciasFiscais() = default;

Query& TCorrespondenciasFiscais::Preparada(std::unique_ptr<Query>& q, const QString& sql) {
    // The SQL counts only while the slot is empty, so a slot must be used with one text
    // throughout.
    if (!q) {
        q = std::make_unique<Query>(conexao_);
        q->SetSQL(sql);
    }
    return *q;
}

int TCorrespondenciasFiscais::CorresponderCfop(const QString& cfopFornecedor) {
    Query& q = Preparada(cfop_, QStringLiteral("select CFOP_ENTRADA from TB_CONFIG_CORR_CFOP "
                                               "where CFOP_FORNECEDOR = :CFOP"));
    bool numero = false;
    const int fornecedor = cfopFornecedor.trimmed().toInt(&numero);
    int entrada = 0;
    // A CFOP that is no number has no row (the column holds integers).
    if (numero) {
        q.ParamByName(QStringLiteral("CFOP")).SetValue(fornecedor);
        q.Open();
        if (!q.Eof() && !q.Fields(0).IsNull())
            entrada = q.Fields(0).AsInteger();
        q.Close();
    }
    // Zero stands for no row, a NULL and a stored zero alike, and these fall back to the
    // supplier's CFOP: 5405 without a row stays 5405. A text that is no number skipped the query
    // and throws in Inteiro.
    if (entrada > 0)
        return entrada;
    return Inteiro(cfopFornecedor);
}

std::pair<QString, QString> TCorrespondenciasFiscais::CstCsosn(const QString& cstCsosn) {
    Query& q = Preparada(cstCsosn_, QStringLiteral("SELECT CST, CSOSN FROM TB_CONFIG_CORR_CSTCSOSN "
                                                   "WHERE CST_CSOSN = :pcstcsosn"));
    LigarTexto(q, QStringLiteral("pcstcsosn"), cstCsosn);
    q.Open();
    std::pair<QString, QString> r;
    if (!q.Eof())
        r = {q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed()};
    q.Close();
    return r;
}

QString TCorrespondenciasFiscais::CorresponderSituacaoFiscalCST_B(const QString& cstCsosn,
                                                                  const QString& padrao) {
    QString r = CstCsosn(cstCsosn).first;
    // A row with a blank CST was trimmed to empty, so it takes the default just like a missing
    // row.
    if (r.isEmpty())
        r = padrao.trimmed();
    if (r.isEmpty())
        r = QStringLiteral("102");
    return r;
}

QString TCorrespondenciasFiscais::CorresponderSituacaoFiscalCSOSN(const QString& cstCsosn,
                                                                  const QString& padrao) {
    const QString r = CstCsosn(cstCsosn).second;
    return r.isEmpty() ? padrao.trimmed() : r;
}

QString TCorrespondenciasFiscais::GetCstCorrespondente(const QString& cst) {
    // The check comes before the query: a text that is no number throws EConversaoImportacao in
    // Inteiro, a number outside the set throws DbError, and the table is read in neither case.
    if (!tax::CstPisCofinsValido(Inteiro(cst)))
        throw platform::db::DbError(tax::mensagens_correspondencia::kCSTInvalido);
    Query& q =
        Preparada(pisCofins_, QStringLiteral("SELECT CST_ORIGINAL, CST_FINAL FROM "
                                             "TB_CONFIG_CORR_PISCOFINS WHERE CST_ORIGINAL = :CST"));
    q.ParamByName(QStringLiteral("CST")).SetValue(cst.trimmed());
    q.Open();
    QString r = cst;
    if (!q.Eof()) {
        const QString final = q.Fields(1).AsString().trimmed();
        r = final.isEmpty() ? q.Fields(0).AsString().trimmed() : final;
    }
    q.Close();
    return r;
}

// The column name is joined into the SQL because a parameter can stand only for a value; both
// callers pass a constant. Each column needs its own slot, since a filled slot keeps its first
// SQL.
double TCorrespondenciasFiscais::Aliquota(std::unique_ptr<Query>& q, const QString& coluna,
                                          const QString& uf) {
    Query& c = Preparada(
        q, QStringLiteral("select ") + coluna + QStringLiteral(" from TBUF where UF_IDUF = :UF"));
    LigarTexto(c, QStringLiteral("UF"), uf);
    c.Open();
    // An unknown state gives 0, the same as a state whose rate is zero.
    const double v = c.Eof() ? 0 : c.Fields(0).AsFloat();
    c.Close();
    return v;
}

double TCorrespondenciasFiscais::GetAliquotaICMSUF(const QString& uf) {
    return Aliquota(icms_, QStringLiteral("UF_ICMS"), uf);
}

double TCorrespondenciasFiscais::GetAliquotaFCPUF(const QString& uf) {
    return Aliquota(fcp_, QStringLiteral("UF_FCP"), uf);
}

}  // namespace tools::nfeimport
