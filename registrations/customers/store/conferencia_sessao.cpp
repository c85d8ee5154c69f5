/*
 * Checks that what a write stored equals the cached rows of the session. LerLinhasSessao reads the
 * rows with their values in the order of the cache's fields, so one column index serves both
 * sides; MestreConfere compares a single row and DetalheConfere a set of rows matched by key. Any
 * difference gives false, while database errors are not caught here.
 */
#include "registrations/customers/store/conferencia_sessao.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace registrations {

QVector<QVector<QVariant>> LerLinhasSessao(platform::db::Connection& Conexao, const QString& Sql,
                                           int Codigo, const QStringList& Campos) {
    platform::db::Query q(Conexao);
    q.Open(Sql, {Codigo});
    QVector<QVector<QVariant>> linhas;
    while (!q.Eof()) {
        QVector<QVariant> linha;
        for (const QString& c : Campos)
            linha.append(q.FieldByName(c).Value());
        linhas.append(linha);
        q.Next();
    }
    q.Close();
    return linhas;
}

bool MestreConfere(platform::db::Connection& Conexao, const QString& Sql, int Codigo,
                   const platform::db::CachedTable& Tabela) {
    const QStringList campos = Tabela.Fields();
    const auto lidos = LerLinhasSessao(Conexao, Sql, Codigo, campos);
    // No row or several rows is already a mismatch, and this also guards the access to row 0
    // below.
    if (lidos.size() != 1 || Tabela.RowCount() != 1)
        return false;
    for (int c = 0; c < campos.size(); ++c)
        if (!platform::db::SameStoredValue(lidos[0][c], Tabela.Value(0, campos[c])))
            return false;
    return true;
}

bool DetalheConfere(platform::db::Connection& Conexao, const QString& Sql, int Codigo,
                    const platform::db::CachedTable& Tabela, const QStringList& Chave) {
    const QStringList campos = Tabela.Fields();
    const auto lidos = LerLinhasSessao(Conexao, Sql, Codigo, campos);
    if (lidos.size() != Tabela.RowCount())
        return false;
    // Row order does not matter: cached keys 1, 2 match rows read as 2, 1. The columns of Chave
    // must be among the cache's fields, because indexOf gives -1 for a missing one. With no rows
    // on both sides the result is true.
    for (int r = 0; r < Tabela.RowCount(); ++r) {
        const QVector<QVariant>* achado = nullptr;
        for (const auto& l : lidos) {
            bool igual = true;
            for (const QString& k : Chave)
                igual = igual &&
                        platform::db::SameStoredValue(l[campos.indexOf(k)], Tabela.Value(r, k));
            if (igual) {
                achado = &l;
                break;
            }
        }
        if (!achado)
            return false;
        for (int c = 0; c < campos.size(); ++c)
            if (!platform::db::SameStoredValue((*achado)[c], Tabela.Value(r, campos[c])))
                return false;
    }
    return true;
}

}  // namespace registrations
