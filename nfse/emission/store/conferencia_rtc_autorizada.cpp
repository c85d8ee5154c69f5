/*
 * Checks the IBS/CBS values stored with an RPS against the XML of its authorised NFS-e. One query
 * brings the stored values together with the data that decides whether the ISSQN base and the
 * event's city take part; CompararRTCXML then does the comparison and its text is returned. A
 * std::exception on the way also ends as text, so the caller gets failures and divergences through
 * the same string.
 */
#include "nfse/emission/store/conferencia_rtc_autorizada.h"

#include "nfse/emission/core/conferencia_rtc.h"
#include "nfse/rps/core/calculo_nfse.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace nfse {

using platform::base::Currency;

namespace {

// The null test on NFSE_CST_IBSCBS makes an RPS without IBS/CBS data return no row, just like an
// unknown key. The exists keeps the result at one row however many adjustment documents there are.
const QString kConsulta = QStringLiteral(
    "select R.NFSE_CCLASSTRIB as CCLASSTRIB, R.NFSE_CST_IBSCBS as CST_IBSCBS,\r\n"
    "  R.NFSE_CINDOP as CINDOP, R.NFSE_IND_FINAL as IND_FINAL, R.NFSE_IND_DEST as IND_DEST,\r\n"
    "  R.NFSE_P_AJUSTE_BC_ISSQN, R.VLR_BSCALCULO, R.NFSE_COD_TRIB_NACIONAL,\r\n"
    "  R.NFSE_EVT_MUNICIPIO,\r\n"
    "  case when exists (select 1 from TB_RPS_DOC_AJUSTE D where D.ID_RPS = R.ID_RPS)\r\n"
    "    then 1 else 0 end as TEM_AJUSTE_DOCUMENTAL,\r\n"
    "  R.NFSE_VL_BC_IBSCBS as VL_BC_IBSCBS, R.NFSE_VL_IBSUF as VL_IBSUF,\r\n"
    "  R.NFSE_VL_IBSMUN as VL_IBSMUN, R.NFSE_VL_CBS as VL_CBS\r\n"
    "from TB_RPS R\r\n"
    "where R.ID_RPS = :ID_RPS and R.NFSE_CST_IBSCBS is not null");

QString Texto(const platform::db::Query& q, const char* campo) {
    const platform::db::Field& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? QString() : f.AsString();
}

// A null amount reads as 0 and is compared as 0.
Currency Valor(const platform::db::Query& q, const char* campo) {
    const platform::db::Field& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? Currency() : f.AsCurrency();
}

}  // namespace

QString ConferirRTCAutorizada(platform::db::Connection& AConexao, const QString& AXML,
                              std::int32_t ARPS) {
    try {
        platform::db::Query q(AConexao);
        q.Open(kConsulta, {ARPS});
        if (q.Eof())
            return QStringLiteral("Dados RTC nao encontrados no cabecalho da NFS-e autorizada.");
        TRTCGravadaNFSe g;
        g.Classificacao = Texto(q, "CCLASSTRIB");
        g.CST = Texto(q, "CST_IBSCBS");
        g.IndicadorOperacao = Texto(q, "CINDOP");
        g.IndicadorFinal = Texto(q, "IND_FINAL");
        g.IndicadorDestinatario = Texto(q, "IND_DEST");
        g.Base = Valor(q, "VL_BC_IBSCBS");
        g.IBSUF = Valor(q, "VL_IBSUF");
        g.IBSMunicipio = Valor(q, "VL_IBSMUN");
        g.CBS = Valor(q, "VL_CBS");
        const QString codigo = Texto(q, "NFSE_COD_TRIB_NACIONAL").trimmed();
        // -1 leaves the ISSQN base out of the comparison; 0 would be a possible base. Code 010101
        // with an adjustment of 10 passes VLR_BSCALCULO, while 990201 with the same adjustment
        // keeps -1.
        Currency baseISSQN = -Currency::FromInt(1);
        if (!CodigoSemIncidenciaISSQN(codigo) &&
            (!Valor(q, "NFSE_P_AJUSTE_BC_ISSQN").IsZero() ||
             q.FieldByName(QStringLiteral("TEM_AJUSTE_DOCUMENTAL")).AsInteger() == 1))
            baseISSQN = Valor(q, "VLR_BSCALCULO");
        const platform::db::Field& evt = q.FieldByName(QStringLiteral("NFSE_EVT_MUNICIPIO"));
        const int municipioEvento = evt.IsNull() ? 0 : evt.AsInteger();
        QString evento;
        // The city counts only for codes beginning with 1710; with 010101 a stored city is ignored
        // and evento stays empty.
        if (codigo.startsWith(QLatin1String("1710")) && municipioEvento > 0)
            evento = QString::number(municipioEvento);
        q.Close();
        return CompararRTCXML(AXML, g, evento, baseISSQN);
    } catch (const std::exception& e) {
        return QStringLiteral("Nao foi possivel conferir a RTC retornada: ") +
               QString::fromUtf8(e.what());
    }
}

}  // namespace nfse
