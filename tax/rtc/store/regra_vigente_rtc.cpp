/*
 * Asks the database procedure for the rule covering a date and copies the row into a plain record,
 * so that callers hold no open query. The choice between rules is left to the procedure; here only
 * texts are trimmed and NULLs mapped.
 */
#include "tax/rtc/store/regra_vigente_rtc.h"

#include "platform/db/query.h"

namespace tax {

std::optional<TRegraVigenteRTC> RegraRTCVigente(platform::db::Connection& Conexao,
                                                const QString& Classificacao, const QDate& Data) {
    platform::db::Query q(Conexao);
    q.SetSQL(QStringLiteral("select * from PR_RTC_REGRA_VIGENTE(:CLASSE, :DATA)"));
    q.ParamByName(QStringLiteral("CLASSE")).SetAsString(Classificacao.trimmed());
    q.ParamByName(QStringLiteral("DATA")).SetAsDate(Data);
    q.Open();
    std::optional<TRegraVigenteRTC> r;
    // Only the first row is read; with no row, r stays without a value.
    if (!q.Eof()) {
        auto texto = [&](const char* c) {
            return q.FieldByName(QLatin1String(c)).AsString().trimmed();
        };
        // A default Currency stands in for NULL, so callers cannot tell a missing percentage from
        // a stored zero.
        auto moeda = [&](const char* c) {
            const auto& f = q.FieldByName(QLatin1String(c));
            return f.IsNull() ? platform::base::Currency() : f.AsCurrency();
        };
        TRegraVigenteRTC v;
        v.Classificacao = texto("CCLASSTRIB");
        v.Inicio = q.FieldByName(QStringLiteral("DT_INI_VIGENCIA")).AsDate();
        // On NULL, Fim stays a default QDate, which is invalid; callers must test isValid() before
        // comparing dates.
        if (!q.FieldByName(QStringLiteral("DT_FIM_VIGENCIA")).IsNull())
            v.Fim = q.FieldByName(QStringLiteral("DT_FIM_VIGENCIA")).AsDate();
        v.CST = texto("CST_IBSCBS");
        v.AliquotaIBSUF = moeda("ALIQ_IBSUF");
        v.AliquotaIBSMun = moeda("ALIQ_IBSMUN");
        v.AliquotaCBS = moeda("ALIQ_CBS");
        v.ReducaoIBSUF = moeda("P_RED_IBSUF");
        v.ReducaoIBSMun = moeda("P_RED_IBSMUN");
        v.ReducaoCBS = moeda("P_RED_CBS");
        v.DiferimentoIBSUF = moeda("P_DIF_IBSUF");
        v.DiferimentoIBSMun = moeda("P_DIF_IBSMUN");
        v.DiferimentoCBS = moeda("P_DIF_CBS");
        v.Monofasico = texto("IND_MONOFASICO");
        v.CBSPendente = texto("CBS_PENDENTE");
        r = v;
    }
    q.Close();
    return r;
}

}  // namespace tax
