#include "banking/boleto_dm/store/config_boleto_firedac.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace banking {

QStringList ColunasConfigBoleto() {
    QStringList colunas = kColunasConfigBoleto.split(QChar(','));
    for (QString& c : colunas) {
        c = c.trimmed();
    }
    return colunas;
}

framework::TConsultaComConexao AbrirConfiguracaoBoleto(const QString& definicao) {
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    framework::TConsultaComConexao consulta(std::move(conexao));
    consulta.Conexao().Open();
    consulta->Open(QStringLiteral("select ") + kColunasConfigBoleto +
                   QStringLiteral(" from TB_CONFIG_BOLETO where ID = 1"));
    return consulta;
}

void GravarConfiguracaoBoleto(const platform::db::MemoryTable& Dados, bool Inclusao,
                              const QVariantList& ValoresOriginais, const QString& definicao) {
    const QStringList colunas = ColunasConfigBoleto();
    QStringList parametros;
    QStringList atribuicoes;
    QStringList guardas;
    QVariantList valores;
    for (int i = 0; i < colunas.size(); ++i) {
        const QString parametro = QStringLiteral(":Novo%1").arg(i);
        parametros << parametro;
        atribuicoes << colunas[i] + QStringLiteral(" = ") + parametro;
        guardas << colunas[i] + QStringLiteral(" is not distinct from :Anterior%1").arg(i);
        valores << Dados.Value(colunas[i]);
    }
    QString sql;
    if (Inclusao) {
        sql = QStringLiteral("insert into TB_CONFIG_BOLETO (ID, ") + kColunasConfigBoleto +
              QStringLiteral(") values (1, ") + parametros.join(QStringLiteral(", ")) +
              QStringLiteral(")");
    } else {
        if (ValoresOriginais.size() != colunas.size()) {
            throw platform::db::UsageError(
                QStringLiteral("GravarConfiguracaoBoleto: %1 valores originais para %2 colunas")
                    .arg(ValoresOriginais.size())
                    .arg(colunas.size()));
        }
        sql = QStringLiteral("update TB_CONFIG_BOLETO set ") +
              atribuicoes.join(QStringLiteral(", ")) + QStringLiteral(" where ID = 1 and ") +
              guardas.join(QStringLiteral(" and "));
        valores << ValoresOriginais;
    }
    auto conexao = framework::CriarConexaoTransacional(definicao);
    platform::db::WriteTransaction tx(*conexao);
    try {
        conexao->Open();
        tx.Start();
        platform::db::Query q(*conexao);
        q.SetSQL(sql);
        q.SetParamValues(valores);
        q.ExecSQL();
        if (q.RowsAffected() != 1) {
            throw platform::db::DbError(kConfigBoletoAlterada);
        }
        tx.Commit();
    } catch (const platform::db::LockConflictError& e) {
        tx.Rollback();
        throw platform::db::LockConflictError(kConfigBoletoEmUso, e.GdsCode(), e.SqlCode());
    } catch (...) {
        tx.Rollback();
        throw;
    }
}

}  // namespace banking
