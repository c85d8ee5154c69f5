/*
 * Works out the IBS/CBS figures of one service line, either from what was saved with the line or
 * from a database procedure. One query brings the class, the saved figures and the saved amounts
 * together. The saved figures are taken while the line's total, ISS, PIS, COFINS and emission day
 * equal the stored ones; otherwise the class and the current amounts go to SP_NFE_RTC_SERVICO.
 * Both statements are selects, so storing a fresh result is left to the caller.
 */
#include "invoicing/rules/store/rtc_servico.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace invoicing {

using platform::db::DbError;
using platform::db::Field;
using platform::db::Query;

namespace {

// The query starts at TBPRODUTO and left-joins the rest, so an existing product gives a row even
// when the line was never saved; the saved columns are then null. The join to S also matches the
// product, so a line whose product was swapped finds no saved values. The class saved with the
// line wins over the product's.
const QString kLeitura = QStringLiteral(
    "select coalesce(R.CCLASSTRIB, P.CCLASSTRIB) as CCLASSTRIB, R.CCLASSTRIB as CLASSE_SALVA,\r\n"
    "  R.BASE as BASE_SALVA, R.VL_UF as UF_SALVO, R.VL_MUN as MUN_SALVO, R.VL_CBS as CBS_SALVO,\r\n"
    "  R.VL_IS as IS_SALVO, S.NFSS_VLTOTAL, S.NFSS_ISSQN_VLIMPOSTO, S.NFSS_PIS_VLIMPOSTO,\r\n"
    "  S.NFSS_COFINS_VLIMPOSTO, N.NFS_DTEMISSAO as DATA_SALVA\r\n"
    "from TBPRODUTO P\r\n"
    "left join TBNFSAIDASERVICO S on S.NFSS_SERIE = :SERIE and S.NFSS_IDNFSAIDA = :NOTA\r\n"
    "  and S.NFSS_IDNFSSERVICO = :SERVICO and S.NFSS_IDPRODUTO = P.PROD_IDPRODUTO\r\n"
    "left join TBNFSERV_RTC R on R.SERIE = S.NFSS_SERIE and R.NOTA = S.NFSS_IDNFSAIDA\r\n"
    "  and R.SERVICO = S.NFSS_IDNFSSERVICO\r\n"
    "left join TBNFSAIDA N on N.NFS_SERIE = S.NFSS_SERIE and N.NFS_IDNFSAIDA = S.NFSS_IDNFSAIDA\r\n"
    "where P.PROD_IDPRODUTO = :PRODUTO");

// A null stored amount equals nothing, not even zero, so an unsaved line can't pass for an
// unchanged one.
bool Igual(const Field& f, Currency valor) {
    return !f.IsNull() && f.AsCurrency() == valor;
}

}  // namespace

void CalcularRTCServico(platform::db::Connection& conexao, const TServicoRTCNFSaida& s,
                        TNFeRTCServico& r, const QDate& dataEmissao) {
    if (s.NFSS_IDPRODUTO <= 0)
        throw DbError(QStringLiteral("Informe o servico para calcular a RTC."));
    if (!dataEmissao.isValid())
        throw DbError(QStringLiteral("Informe a data de emissao da nota para calcular a RTC."));
    Query q(conexao);
    q.SetSQL(kLeitura);
    q.ParamByName(QStringLiteral("SERIE")).SetAsInteger(s.NFSS_SERIE);
    q.ParamByName(QStringLiteral("NOTA")).SetAsInteger(s.NFSS_IDNFSAIDA);
    q.ParamByName(QStringLiteral("SERVICO")).SetAsInteger(s.NFSS_IDNFSSERVICO);
    q.ParamByName(QStringLiteral("PRODUTO")).SetAsInteger(s.NFSS_IDPRODUTO);
    q.Open();
    if (q.Eof())
        throw DbError(QStringLiteral("Servico nao encontrado para calcular a RTC."));
    const auto f = [&q](const char* nome) -> const Field& {
        return q.FieldByName(QString::fromLatin1(nome));
    };
    // Cleared after the checks above: a missing product, date or row leaves the caller's old
    // values in place.
    r = TNFeRTCServico();
    r.Classe = f("CCLASSTRIB").AsString().trimmed();
    // With 1000, 50, 6.5 and 30 saved for 2026-04-20, the same line on that day reuses the saved
    // figures; on 2026-04-21, or with an ISS of 10.01, the procedure runs.
    const bool guardado = !f("CLASSE_SALVA").IsNull() && Igual(f("NFSS_VLTOTAL"), s.NFSS_VLTOTAL) &&
                          Igual(f("NFSS_ISSQN_VLIMPOSTO"), s.NFSS_ISSQN_VLIMPOSTO) &&
                          Igual(f("NFSS_PIS_VLIMPOSTO"), s.NFSS_PIS_VLIMPOSTO) &&
                          Igual(f("NFSS_COFINS_VLIMPOSTO"), s.NFSS_COFINS_VLIMPOSTO) &&
                          !f("DATA_SALVA").IsNull() && f("DATA_SALVA").AsDate() == dataEmissao;
    if (guardado) {
        r.Base = f("BASE_SALVA").AsCurrency();
        r.IBSUF = f("UF_SALVO").AsCurrency();
        r.IBSMun = f("MUN_SALVO").AsCurrency();
        r.CBS = f("CBS_SALVO").AsCurrency();
        r.ISel = f("IS_SALVO").AsCurrency();
        q.Close();
        return;
    }
    q.Close();
    if (r.Classe.isEmpty())
        throw DbError(QStringLiteral("Informe a classificacao RTC no cadastro do servico."));
    Query p(conexao);
    p.SetSQL(
        QStringLiteral("select * from SP_NFE_RTC_SERVICO(:CLASSE,:DATA,:VALOR,:ISS,:PIS,:COFINS)"));
    p.ParamByName(QStringLiteral("CLASSE")).SetAsString(r.Classe);
    p.ParamByName(QStringLiteral("DATA")).SetAsDate(dataEmissao);
    p.ParamByName(QStringLiteral("VALOR")).SetAsCurrency(s.NFSS_VLTOTAL);
    p.ParamByName(QStringLiteral("ISS")).SetAsCurrency(s.NFSS_ISSQN_VLIMPOSTO);
    p.ParamByName(QStringLiteral("PIS")).SetAsCurrency(s.NFSS_PIS_VLIMPOSTO);
    p.ParamByName(QStringLiteral("COFINS")).SetAsCurrency(s.NFSS_COFINS_VLIMPOSTO);
    p.Open();
    r.Base = p.FieldByName(QStringLiteral("BASE")).AsCurrency();
    r.IBSUF = p.FieldByName(QStringLiteral("VL_UF")).AsCurrency();
    r.IBSMun = p.FieldByName(QStringLiteral("VL_MUN")).AsCurrency();
    r.CBS = p.FieldByName(QStringLiteral("VL_CBS")).AsCurrency();
    r.ISel = p.FieldByName(QStringLiteral("VL_IS")).AsCurrency();
    p.Close();
}

}  // namespace invoicing
