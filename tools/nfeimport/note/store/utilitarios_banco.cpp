/*
 * Helpers that build or run short queries through Query, plus one that only formats an error.
 * Table and column names are checked before they enter the SQL text, while values travel as bound
 * parameters. Failures leave as exceptions.
 */
#include "tools/nfeimport/note/store/utilitarios_banco.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

#include <QRegularExpression>

namespace tools::nfeimport {

using platform::db::DbError;
using platform::db::Query;

namespace {

bool Identificador(const QString& nome) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(nome).hasMatch();
}

}  // namespace

int ProximaChave(platform::db::Connection& conexao, const QString& coluna, const QString& tabela,
                 const QString& condicao, const QVariantList& valores) {
    if (!Identificador(coluna) || !Identificador(tabela))
        throw platform::db::UsageError(
            QStringLiteral("Nome de tabela ou coluna inválido: %1.%2").arg(tabela, coluna));
    // SQL parameters can't stand for names, so these two are concatenated, which is why the check
    // above must come first. The condition is pasted in as it is; its values belong in valores.
    QString sql =
        QStringLiteral("select max(") + coluna + QStringLiteral(") as Maior from ") + tabela;
    if (!condicao.trimmed().isEmpty())
        sql += QStringLiteral("\rWhere ") + condicao;
    Query q(conexao);
    q.SetSQL(sql);
    q.SetParamValues(valores);
    q.Open();
    const platform::db::Field& maior = q.FieldByName(QStringLiteral("MAIOR"));
    // max over no rows still yields one row, holding NULL, hence 1; a maximum of 41 gives 42.
    const int proxima = maior.IsNull() ? 1 : maior.AsInteger() + 1;
    q.Close();
    return proxima;
}

bool ProdutoTemGrade(platform::db::Connection& conexao, const QString& idProduto) {
    if (idProduto.trimmed().isEmpty())
        return false;
    Query q(conexao);
    q.SetSQL(QStringLiteral(
        "select first 1 1 as TEM from TB_PRODUTO_GRADE where ID_PRODUTO = :PRODUTO"));
    q.ParamByName(QStringLiteral("PRODUTO")).SetValue(idProduto.trimmed());
    q.Open();
    const bool tem = !q.Eof();
    q.Close();
    return tem;
}

void AtualizarMantendoPosicao(platform::db::MemoryTable& tabela, platform::db::Query& consulta) {
    const bool aberta = tabela.Active();
    // Read before CopyFrom replaces the rows. At position 2 of three rows, a reload that brings
    // two makes MoveTo fail and First takes over.
    const int posicao = tabela.RecNo();
    if (consulta.Active())
        consulta.Close();
    consulta.Open();
    tabela.CopyFrom(consulta);
    consulta.Close();
    if (aberta && posicao >= 0 && !tabela.MoveTo(posicao))
        tabela.First();
}

void ErroCampo(const platform::db::MemoryField& campo, const QString& padrao) {
    throw DbError(padrao.arg(campo.Label()));
}

}  // namespace tools::nfeimport
