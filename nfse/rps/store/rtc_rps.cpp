/*
 * Computes the IBS/CBS of an RPS and puts the result into its columns in TB_RPS. CalcularRTCDaNota
 * picks one of two rule lookups, one for exports and one by competence date, builds the base
 * through the tax functions and hands both to CalcularRTCNota. An edited row takes the result in
 * memory through GravarDadosRTC; a copy goes through RecalcularRTCDaCopia, which reads the row,
 * sums its items and runs an update on the caller's connection. Both paths need ColunasRTC and
 * ValoresRTC to keep the same order, because values meet columns by position alone.
 */
#include "nfse/rps/store/rtc_rps.h"

#include "nfse/rps/core/rascunho_rps.h"
#include "nfse/rps/store/fechamento_conexao.h"
#include "nfse/rps/store/linha_rps_banco.h"
#include "platform/base/recusa.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tax/rtc/core/calculo_rtc.h"

#include <QDate>
#include <QDateTime>

namespace nfse {
namespace {

using platform::base::ERecusa;

// A null rate, reduction or deferral counts as 0, so a rule may leave such columns empty.
double Percentual(const platform::db::Field& f) {
    return f.IsNull() ? 0 : f.AsFloat();
}

// Fills just the classification and its CST; every other field of the rule keeps its default.
// TB_RTC_REGRA is not read and no date is taken, so an export needs no rule in force.
TDadosRegraRTC RegraExportacao(platform::db::Connection& conexao, const QString& classificacao) {
    platform::db::Query q(conexao);
    q.Open(QStringLiteral("select CST_IBSCBS from TB_RTC_CLASSIFICACAO where CCLASSTRIB = "
                          "cast(:CODIGO as varchar(20))"),
           {classificacao});
    // The row is read before Close, and the query is closed before a refusal can be thrown.
    const bool achou = !q.Eof();
    const QString cst = achou ? q.Fields(0).AsString().trimmed() : QString();
    q.Close();
    if (!achou || cst != QLatin1String("410") ||
        (classificacao != QLatin1String("410004") && classificacao != QLatin1String("410027")))
        throw ERecusa(QStringLiteral("Selecione uma classificacao RTC de exportacao de servicos."));
    TDadosRegraRTC r;
    r.Classificacao = classificacao;
    r.CST = cst;
    return r;
}

// Both ends of the validity period are inclusive and a null end leaves it open. Where periods
// overlap, the descending order with "first 1" takes the latest start. The join also demands the
// same CST, so a rule that disagrees with its classification is skipped and an older matching one
// can win.
TDadosRegraRTC RegraVigente(platform::db::Connection& conexao, const QString& classificacao,
                            const QString& codigoNacional, const QDate& data) {
    platform::db::Query q(conexao);
    // :DATA occurs twice but takes one value, as the list holds one per distinct name. The fields
    // below are read by position, so a change to the select list means renumbering them.
    q.Open(
        QStringLiteral(
            "select first 1 R.CST_IBSCBS, R.NFSE_CINDOP, R.NFSE_IND_FINAL, R.ALIQ_IBSUF,\r\n"
            "  R.ALIQ_IBSMUN, R.ALIQ_CBS, R.P_RED_IBSUF, R.P_RED_IBSMUN, R.P_RED_CBS,\r\n"
            "  R.P_DIF_IBSUF, R.P_DIF_IBSMUN, R.P_DIF_CBS, R.CBS_PENDENTE, C.P_RED_IBS,\r\n"
            "  C.P_RED_CBS\r\n"
            "from TB_RTC_REGRA R\r\n"
            "join TB_RTC_CLASSIFICACAO C on C.CCLASSTRIB = R.CCLASSTRIB\r\n"
            "  and C.CST_IBSCBS = R.CST_IBSCBS\r\n"
            "where R.CCLASSTRIB = cast(:CODIGO as varchar(20)) and R.DT_INI_VIGENCIA <= :DATA\r\n"
            "  and (R.DT_FIM_VIGENCIA is null or R.DT_FIM_VIGENCIA >= :DATA)\r\n"
            "order by R.DT_INI_VIGENCIA desc"),
        {classificacao, data});
    if (q.Eof())
        throw ERecusa(
            QStringLiteral("Regra RTC vigente ou classificacao compativel ausente para %1.")
                .arg(classificacao));
    TDadosRegraRTC r;
    r.Classificacao = classificacao;
    r.CST = q.Fields(0).AsString();
    // The rule's indicator is only an input here: the national service code can replace it. With
    // "030102" in the rule, code "171001" yields "040101".
    tax::AjustarClassificacaoTributariaNFSe(codigoNacional, q.Fields(1).AsString(),
                                            r.IndicadorOperacao);
    r.IndicadorFinal = q.Fields(2).AsString();
    r.AliquotaIBSUF = Percentual(q.Fields(3));
    r.AliquotaIBSMunicipal = Percentual(q.Fields(4));
    r.AliquotaCBS = Percentual(q.Fields(5));
    r.ReducaoIBSUF = Percentual(q.Fields(6));
    r.ReducaoIBSMunicipal = Percentual(q.Fields(7));
    r.ReducaoCBS = Percentual(q.Fields(8));
    r.DiferimentoIBSUF = Percentual(q.Fields(9));
    r.DiferimentoIBSMunicipal = Percentual(q.Fields(10));
    r.DiferimentoCBS = Percentual(q.Fields(11));
    r.CBS_Pendente = q.Fields(12).AsString() == QLatin1String("S");
    // These two reductions come from the classification's row, unlike the ones above, which come
    // from the rule.
    r.ReducaoOficialIBS = Percentual(q.Fields(13));
    r.ReducaoOficialCBS = Percentual(q.Fields(14));
    q.Close();
    return r;
}

// The order must match ColunasRTC entry by entry: Base is at index 3, as is NFSE_VL_BC_IBSCBS. A
// swap between two amounts would raise no error and store them in each other's column.
QVariantList ValoresRTC(const TDadosRTCNota& d) {
    // Wraps the amount as a Currency inside the QVariant, so it isn't turned into a floating-point
    // number on the way.
    const auto m = [](Currency c) { return QVariant::fromValue(c); };
    return {d.CST,
            d.IndicadorOperacao,
            d.IndicadorFinal,
            m(d.Base),
            m(d.AliquotaIBSUF),
            m(d.AliquotaIBSMunicipal),
            m(d.AliquotaCBS),
            m(d.ReducaoIBSUF),
            m(d.ReducaoIBSMunicipal),
            m(d.ReducaoCBS),
            m(d.DiferimentoIBSUF),
            m(d.DiferimentoIBSMunicipal),
            m(d.DiferimentoCBS),
            m(d.ValorIBSUF),
            m(d.ValorIBSMunicipal),
            m(d.ValorCBS)};
}

}  // namespace

const QStringList& ColunasRTC() {
    // Built once, on the first call; later calls return the same list.
    static const QStringList colunas = {
        "NFSE_CST_IBSCBS",   "NFSE_CINDOP",      "NFSE_IND_FINAL",   "NFSE_VL_BC_IBSCBS",
        "NFSE_ALIQ_IBSUF",   "NFSE_ALIQ_IBSMUN", "NFSE_ALIQ_CBS",    "NFSE_P_RED_IBSUF",
        "NFSE_P_RED_IBSMUN", "NFSE_P_RED_CBS",   "NFSE_P_DIF_IBSUF", "NFSE_P_DIF_IBSMUN",
        "NFSE_P_DIF_CBS",    "NFSE_VL_IBSUF",    "NFSE_VL_IBSMUN",   "NFSE_VL_CBS"};
    return colunas;
}

TResultadoCalculoRTC CalcularRTCDaNota(
    platform::db::Connection& AConexao, const QString& AIndicadorDestinatario,
    const QString& AClassificacao, bool AExportacao, const QString& ACodigoTributacaoNacional,
    Currency AAjusteComex, Currency AAjustesBase, Currency AValorServicos, Currency ACofinsPropria,
    Currency APISProprio, Currency ADescontoIncondicionado, Currency AISSExcluir,
    platform::base::TDateTime ACompetencia) {
    // Declared before the lookups so that it covers them and also acts when a refusal leaves the
    // function. A connection the caller had opened stays open.
    const TFechamentoConexao comoEstava(AConexao, TFechamentoConexao::TQuando::SeEstavaFechada);
    // Stored codes may carry spaces, and the export lookup compares the code with exact literals.
    const QString classificacao = AClassificacao.trimmed();
    const QDateTime competencia = platform::base::TDateTimeToDateTime(ACompetencia);
    TEntradaCalculoRTC entrada;
    // Only the date goes to the lookup, so a competence at 15:30 on a rule's last day still finds
    // that rule.
    entrada.Regra = AExportacao ? RegraExportacao(AConexao, classificacao)
                                : RegraVigente(AConexao, classificacao, ACodigoTributacaoNacional,
                                               competencia.date());
    entrada.Competencia = ACompetencia;
    tax::TValoresAjusteBaseRTC ajustes;
    // The two adjustments go in the reverse of this function's parameter order. Both are Currency,
    // so the compiler would not notice a swap.
    tax::InicializarValoresBaseRTC(ajustes, AAjustesBase, AAjusteComex);
    // The year of the competence decides which exclusions count. For services of 1000, discount
    // 100, ISS 45.005, PIS 6.5 and COFINS 30, the base is 818.49 in 2026, 854.99 in 2027 and 900
    // in 2033.
    entrada.Base =
        tax::CalcularBaseRTCNFSe(ajustes, AValorServicos, AISSExcluir, ADescontoIncondicionado,
                                 APISProprio, ACofinsPropria, competencia);
    entrada.IndicadorDestinatario = AIndicadorDestinatario;
    return CalcularRTCNota(entrada);
}

Currency ValorISSParaBaseRTC(platform::db::Connection& AConexao, const ILinhaRPS& ARPS) {
    QString regime;
    {
        // The inner block limits the guard to the regime query. When the row itself is read
        // through an open query on this connection, the connection was already open and is left
        // so.
        const TFechamentoConexao comoEstava(AConexao, TFechamentoConexao::TQuando::SeEstavaFechada);
        regime = AConexao
                     .ExecScalar(QStringLiteral("select EMP_REGIMETRIBUTARIO from TBEMPRESA "
                                                "where EMP_IDEMPRESA = 1"))
                     .toString();
    }
    // An origin above 0 marks the ISS as withheld. With VLR_ISS 50 and RETISSQN_VLIMPOSTO 20,
    // regime "S" gives 20 if withheld and 0 if not, "N" and "E" give 50, and "M" gives 0.
    return tax::ValorBaseRTCPorTipo(regime,
                                    InteiroDaLinha(ARPS, QStringLiteral("RETISSQN_ORIGEM")) > 0,
                                    MoedaDaLinha(ARPS, QStringLiteral("VLR_ISS")),
                                    MoedaDaLinha(ARPS, QStringLiteral("RETISSQN_VLIMPOSTO")));
}

void GravarDadosRTC(platform::db::CachedTable& ARPS, int ALinha, const TDadosRTCNota& ADados) {
    const QVariantList valores = ValoresRTC(ADados);
    for (int i = 0; i < ColunasRTC().size(); ++i)
        ARPS.SetValue(ALinha, ColunasRTC()[i], valores[i]);
}

// A refusal, here or from the calculation, leaves the transaction open for the caller to roll
// back.
void RecalcularRTCDaCopia(platform::db::Connection& AConexao, int ACodigo) {
    platform::db::Query q(AConexao);
    q.Open(
        QStringLiteral("select ID_RPS, DTHR_COMPETENCIA, NFSE_CCLASSTRIB, NFSE_IND_DEST,\r\n"
                       "  NFSE_COD_TRIB_NACIONAL, VLR_ISS, RETISSQN_ORIGEM, RETISSQN_VLIMPOSTO,\r\n"
                       "  VLR_DESCONTO_INCONDICIONADO, NFSE_PIS_PROPRIO, NFSE_COFINS_PROPRIO,\r\n"
                       "  NFSE_COMEX_AJUSTE, NFSE_COMEX_EXPORTACAO\r\n"
                       "from TB_RPS where ID_RPS = :CODIGO"),
        {ACodigo});
    if (q.Eof())
        throw ERecusa(QString::fromUtf8("A cópia do RPS não está disponível para calcular a RTC."));
    // Copies the row into memory, so the query can be closed before the other statements run and
    // the values stay readable.
    TLinhasMemoriaRPS linhas = LinhasDaConsulta(q);
    q.Close();
    const TLinhaDoConjuntoRPS rps(linhas, 0);
    const platform::base::TDateTime competencia =
        DataHoraDaLinha(rps, QStringLiteral("DTHR_COMPETENCIA"));
    // Must come before the rule lookup: an old copy whose classification has no rule would
    // otherwise be refused instead of left alone.
    if (!tax::RTCVigente(platform::base::TDateTimeToDateTime(competencia)))
        return;
    platform::db::Query soma(AConexao);
    soma.Open(QStringLiteral("select sum(VALOR_SERVICO) from TB_RPS_ITENS where ID_RPS = :CODIGO"),
              {ACodigo});
    // The sum skips null items and is itself null when there are no items, which counts as zero.
    const Currency servicos = soma.Fields(0).IsNull() ? Currency() : soma.Fields(0).AsCurrency();
    soma.Close();
    const TResultadoCalculoRTC r = CalcularRTCDaNota(
        AConexao, IndicadorDestinatarioLido(TextoDaLinha(rps, QStringLiteral("NFSE_IND_DEST"))),
        TextoDaLinha(rps, QStringLiteral("NFSE_CCLASSTRIB")),
        TextoDaLinha(rps, QStringLiteral("NFSE_COMEX_EXPORTACAO")) == QLatin1String("S"),
        TextoDaLinha(rps, QStringLiteral("NFSE_COD_TRIB_NACIONAL")),
        MoedaDaLinha(rps, QStringLiteral("NFSE_COMEX_AJUSTE")), Currency(), servicos,
        MoedaDaLinha(rps, QStringLiteral("NFSE_COFINS_PROPRIO")),
        MoedaDaLinha(rps, QStringLiteral("NFSE_PIS_PROPRIO")),
        MoedaDaLinha(rps, QStringLiteral("VLR_DESCONTO_INCONDICIONADO")),
        ValorISSParaBaseRTC(AConexao, rps), competencia);
    QStringList atribuicoes;
    for (const QString& c : ColunasRTC())
        atribuicoes << c + QStringLiteral(" = ?");
    // The placeholders are positional: the sixteen values first, in column order, then the ID for
    // the where clause.
    QVariantList valores = ValoresRTC(r.Dados);
    valores << ACodigo;
    // Any count other than one means the copy's row was not there to update, so it is refused like
    // a missing row.
    if (AConexao.ExecSQL(QStringLiteral("update TB_RPS set %1 where ID_RPS = ?")
                             .arg(atribuicoes.join(QStringLiteral(", "))),
                         valores) != 1)
        throw ERecusa(QString::fromUtf8("A cópia do RPS não está disponível para calcular a RTC."));
}

}  // namespace nfse
