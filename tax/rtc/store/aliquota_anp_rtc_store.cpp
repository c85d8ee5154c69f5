/*
 * Loads and saves the rates of one ANP code under a rule, identified by classification, start date
 * and code. Gravar works in one transaction: it locks the rule, confirms that the rates still
 * match those the user loaded, writes, reads the row back and commits. Failures inside it become a
 * result code and a message, whereas Carregar lets exceptions through. Both close the connection
 * before they finish, and both read through Ler.
 */
#include "tax/rtc/store/aliquota_anp_rtc_store.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace tax {

namespace m = mensagens_anp_rtc;
using platform::db::DbError;
using platform::db::Query;

namespace {

const QString kSelecao = QStringLiteral(
    "select UNIDADE_TRIBUTAVEL, ADREM_IBS, ADREM_CBS from TB_RTC_MONO_REGRA\r\n"
    "where CCLASSTRIB = :CLASSE and DT_INI_VIGENCIA = :INICIO and COD_ANP = :ANP");

}  // namespace

TRepositorioAliquotaANPFireDAC::TRepositorioAliquotaANPFireDAC(platform::db::Connection& Conexao)
    : FConexao(Conexao) {}

// Leaves the connection open, because Gravar calls it in the middle of its transaction. When there
// is no row, only the ANP code is filled in.
TAliquotaRTC TRepositorioAliquotaANPFireDAC::Ler(const QString& Classe, const QDate& Inicio,
                                                 int CodigoANP) {
    TAliquotaRTC r;
    r.CodigoANP = CodigoANP;
    Query q(FConexao);
    q.SetSQL(kSelecao);
    q.ParamByName(QStringLiteral("CLASSE")).SetAsString(Classe);
    q.ParamByName(QStringLiteral("INICIO")).SetAsDate(Inicio);
    q.ParamByName(QStringLiteral("ANP")).SetAsInteger(CodigoANP);
    q.Open();
    if (!q.Eof()) {
        r.Presente = true;
        r.Unidade = q.FieldByName(QStringLiteral("UNIDADE_TRIBUTAVEL")).AsString().trimmed();
        const auto& ibs = q.FieldByName(QStringLiteral("ADREM_IBS"));
        const auto& cbs = q.FieldByName(QStringLiteral("ADREM_CBS"));
        // NULL and 0 both end up as a zero amount, so these flags are what tells "not informed"
        // from a rate of zero.
        r.IBSInformado = !ibs.IsNull();
        r.CBSInformado = !cbs.IsNull();
        r.IBS = ibs.IsNull() ? Currency() : ibs.AsCurrency();
        r.CBS = cbs.IsNull() ? Currency() : cbs.AsCurrency();
    }
    q.Close();
    return r;
}

TAliquotaRTC TRepositorioAliquotaANPFireDAC::Carregar(const QString& Classe, const QDate& Inicio,
                                                      int CodigoANP) {
    TAliquotaRTC r;
    try {
        r = Ler(Classe, Inicio, CodigoANP);
    } catch (...) {
        // A failure to close is swallowed here so that the caller receives the original error.
        try {
            FConexao.Close();
        } catch (...) {
        }
        throw;
    }
    FConexao.Close();
    return r;
}

int TRepositorioAliquotaANPFireDAC::Gravar(const QString& Classe, const QDate& Inicio,
                                           const TAliquotaRTC& Original, const TAliquotaRTC& Dados,
                                           QString& Mensagem) {
    Mensagem.clear();
    int resultado = 0;
    platform::db::WriteTransaction transacao(FConexao);
    try {
        // Started inside the try, so that a failure to start is also turned into a message with
        // result 0.
        transacao.Start();
        {
            // The lock keeps the rule row from being changed by others until this transaction
            // ends, so the monophasic check still holds when the rates are written.
            Query q(FConexao);
            q.SetSQL(
                QStringLiteral("select IND_MONOFASICO from TB_RTC_REGRA\r\n"
                               "where CCLASSTRIB = :CLASSE and DT_INI_VIGENCIA = :INICIO "
                               "with lock"));
            q.ParamByName(QStringLiteral("CLASSE")).SetAsString(Classe);
            q.ParamByName(QStringLiteral("INICIO")).SetAsDate(Inicio);
            q.Open();
            const bool monofasica =
                !q.Eof() && q.Fields(0).AsString().trimmed() == QLatin1String("S");
            q.Close();
            // Reached when the rule no longer exists as well as when its indicator is not "S"; the
            // exception leads to the rollback below.
            if (!monofasica)
                throw DbError(m::kRegraAlterada);
        }
        // Detects a change made by someone else since the rates were loaded, which the write would
        // otherwise overwrite silently.
        if (!AliquotasRTCIguais(Ler(Classe, Inicio, Original.CodigoANP), Original))
            throw DbError(m::kAliquotasMudaram);
        {
            // One statement serves both a first write and a change: the three matching columns
            // decide whether a row is updated or inserted.
            Query q(FConexao);
            q.SetSQL(QStringLiteral(
                "update or insert into TB_RTC_MONO_REGRA\r\n"
                "  (CCLASSTRIB, DT_INI_VIGENCIA, COD_ANP, UNIDADE_TRIBUTAVEL, ADREM_IBS, "
                "ADREM_CBS)\r\n"
                "values (:CLASSE, :INICIO, :ANP, :UNIDADE, :IBS, :CBS)\r\n"
                "matching (CCLASSTRIB, DT_INI_VIGENCIA, COD_ANP)"));
            q.ParamByName(QStringLiteral("CLASSE")).SetAsString(Classe);
            q.ParamByName(QStringLiteral("INICIO")).SetAsDate(Inicio);
            q.ParamByName(QStringLiteral("ANP")).SetAsInteger(Dados.CodigoANP);
            q.ParamByName(QStringLiteral("UNIDADE")).SetAsString(Dados.Unidade);
            auto& ibs = q.ParamByName(QStringLiteral("IBS"));
            // A rate that was not informed is stored as NULL, not as 0, so Ler can tell the two
            // apart later.
            Dados.IBSInformado ? ibs.SetAsCurrency(Dados.IBS) : ibs.Clear();
            auto& cbs = q.ParamByName(QStringLiteral("CBS"));
            Dados.CBSInformado ? cbs.SetAsCurrency(Dados.CBS) : cbs.Clear();
            q.ExecSQL();
            q.Close();
        }
        // Reads the row back before the commit, so that a value altered on its way into the table
        // still causes a rollback.
        if (!AliquotasRTCIguais(Ler(Classe, Inicio, Dados.CodigoANP), Dados))
            throw DbError(m::kDivergem);
        Confirmar(transacao);
        resultado = 1;
    } catch (const std::exception& e) {
        // Once the commit has been requested, an error does not tell whether the database
        // completed it. That case returns 2, apart from 0, which stands for a failure before the
        // commit.
        if (transacao.CommitRequested()) {
            resultado = 2;
            Mensagem = m::kIndeterminado;
        } else {
            resultado = 0;
            Mensagem = platform::db::ErrorText(e);
        }
        const QString falha = transacao.Rollback();
        if (!falha.isEmpty())
            Mensagem += QString::fromUtf8(" Falha ao encerrar a transação: ") + falha;
    }
    try {
        FConexao.Close();
    } catch (const std::exception& e) {
        // After a confirmed commit the data is stored, so a failure to close is not reported and
        // the result stays 1.
        if (resultado != 1)
            Mensagem +=
                QString::fromUtf8(" Falha ao fechar a conexão: ") + platform::db::ErrorText(e);
    }
    return resultado;
}

}  // namespace tax
