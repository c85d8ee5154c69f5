/*
 * Looks up one fuel by its ANP code inside a read-only transaction and copies the row into a plain
 * record. The record starts with its defaults, so a code without a row returns them unchanged.
 */
#include "invoicing/filling/store/monofasico_combustivel.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

namespace invoicing {

TTributacaoMonofasicaCombustivel LerTributacaoMonofasicaCombustivel(int cProdANP,
                                                                    const QString& definicao) {
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    platform::db::TransactionOptions o;
    o.readOnly = true;
    conexao->StartTransaction(o);
    platform::db::Query q(*conexao);
    q.Open(QStringLiteral("select CPRODANP, DESCRICAO, PBIO, ORIGCOMB, UTRIB, ADREMICMS from "
                          "TB_COMBUSTIVEIS_MONOFASICA where CPRODANP = :ANP"),
           {cProdANP});
    TTributacaoMonofasicaCombustivel r;
    if (!q.Eof()) {
        const auto v = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).Value(); };
        r.cProdANP = v("CPRODANP").toInt();
        r.Descricao = v("DESCRICAO").toString();
        // A null PBIO or ORIGCOMB becomes -1, which keeps it distinct from a stored 0.
        r.pBio = v("PBIO").isNull() ? -1 : v("PBIO").toInt();
        r.origComb = v("ORIGCOMB").isNull() ? -1 : v("ORIGCOMB").toInt();
        // Blank padding is cut, so a stored 'L  ' comes back as "L".
        r.uTrib = v("UTRIB").toString().trimmed();
        r.adRemICMS = q.FieldByName(QStringLiteral("ADREMICMS")).AsFloat();
    }
    q.Close();
    conexao->Commit();
    return r;
}

}  // namespace invoicing
