/*
 * Reads the people who may earn commission from TBUSUARIO with one query, whose parameter picks
 * one of two separate sets, and copies the rows into a plain vector.
 */
#include "framework/users/store/operadores_comissao.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace framework {

QVector<TOperadorComissao> ListarOperadoresComissao(const QString& Definicao, bool Terceiros) {
    auto conexao = CriarConexaoFireDAC(Definicao);
    auto q = CriarConsultaFireDAC(*conexao);
    // A null USU_TIPO makes its comparisons unknown, so such a row fails both branches; the trim
    // drops blank types. The code in the order by settles the order of equal names.
    q->SetSQL(QStringLiteral(
        "select USU_IDUSUARIO, USU_NOME, USU_APELIDO from TBUSUARIO where USU_ATIVO = 'S' and "
        "((:Terceiros = 1 and USU_TIPO = 'O') or (:Terceiros = 0 and USU_TIPO <> 'O' and "
        "trim(USU_TIPO) <> '')) order by USU_NOME, USU_IDUSUARIO"));
    q->ParamByName(QStringLiteral("Terceiros")).SetAsInteger(Terceiros ? 1 : 0);
    q->Open();
    QVector<TOperadorComissao> r;
    while (!q->Eof()) {
        r.append({q->FieldByName(QStringLiteral("USU_IDUSUARIO")).AsInteger(),
                  q->FieldByName(QStringLiteral("USU_NOME")).AsString(),
                  q->FieldByName(QStringLiteral("USU_APELIDO")).AsString()});
        q->Next();
    }
    q->Close();
    return r;
}

}  // namespace framework
