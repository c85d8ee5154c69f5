/*
 * Each reader runs one query on the caller's connection, keyed by series and note. The two
 * single-row readers copy the row into a plain struct and leave its flag false when nothing
 * matches, so callers test Informada or Informado before they use the amounts. AbrirItensRTC hands
 * back an open cursor instead, which the caller owns and steps through with Eof and Next.
 */
#include "invoicing/rules/store/leitura_rtc_nfsaida.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace invoicing {

using platform::db::Query;

TFotografiaMonoProprioGLP LerFotografiaMonoProprio(platform::db::Connection& conexao, int serie,
                                                   int nota, int item) {
    Query q(conexao);
    q.Open(QStringLiteral(
               "select ANO, BASE, QUANTIDADE, UNIDADE, ALIQ_UF, ALIQ_MUN, ALIQ_CBS, ADREM_IBS,\r\n"
               "  ADREM_CBS, VALOR_IBS, VALOR_CBS\r\n"
               "from TBNF_RTC_MONO_PRO where SERIE = :SERIE and NOTA = :NOTA and ITEM = :ITEM"),
           {serie, nota, item});
    TFotografiaMonoProprioGLP f;
    if (q.Eof())
        return f;
    const auto c = [&q](const char* nome) -> const platform::db::Field& {
        return q.FieldByName(QString::fromLatin1(nome));
    };
    f.Informada = true;
    // Padding around the stored unit is dropped: ' KG ' is returned as "KG".
    f.Unidade = c("UNIDADE").AsString().trimmed();
    f.Dados.Ano = c("ANO").AsInteger();
    f.Dados.Base = c("BASE").AsCurrency();
    f.Dados.Quantidade = c("QUANTIDADE").AsCurrency();
    f.Dados.AliqUF = c("ALIQ_UF").AsCurrency();
    f.Dados.AliqMun = c("ALIQ_MUN").AsCurrency();
    f.Dados.AliqCBS = c("ALIQ_CBS").AsCurrency();
    f.Dados.AdRemIBS = c("ADREM_IBS").AsCurrency();
    f.Dados.AdRemCBS = c("ADREM_CBS").AsCurrency();
    // The flags keep a stored zero apart from a missing rate: with ALIQ_MUN 0 and ALIQ_CBS null,
    // AliqMunInformada is true and AliqCBSInformada is false.
    f.Dados.AliqUFInformada = !c("ALIQ_UF").IsNull();
    f.Dados.AliqMunInformada = !c("ALIQ_MUN").IsNull();
    f.Dados.AliqCBSInformada = !c("ALIQ_CBS").IsNull();
    f.Dados.AdRemIBSInformado = !c("ADREM_IBS").IsNull();
    f.Dados.AdRemCBSInformado = !c("ADREM_CBS").IsNull();
    f.ValorIBS = c("VALOR_IBS").AsCurrency();
    f.ValorCBS = c("VALOR_CBS").AsCurrency();
    return f;
}

TMonoRetidoNF LerMonoRetidoNF(platform::db::Connection& conexao, int serie, int nota, int item) {
    Query q(conexao);
    q.Open(QStringLiteral("select VL_IBS_RET, VL_CBS_RET from TBNF_RTC_MONO_RET where SERIE = "
                          ":SERIE and NOTA = :NOTA and ITEM = :ITEM"),
           {serie, nota, item});
    TMonoRetidoNF r;
    if (q.Eof())
        return r;
    r.Informado = true;
    // Read by position, so the order of the select list above must stay IBS, then CBS.
    r.ValorIBS = q.Fields(0).AsCurrency();
    r.ValorCBS = q.Fields(1).AsCurrency();
    return r;
}

// The inner join leaves out a line whose product has no row in TBPRODUTO, and CCLASSTRIB is the
// product's, not the one kept on the line.
std::unique_ptr<Query> AbrirItensRTC(platform::db::Connection& conexao, int serie, int nota) {
    auto q = std::make_unique<Query>(conexao);
    q->Open(
        QStringLiteral(
            "select I.NFSI_IDNFSAIDAITEM, I.NFSI_IDPRODUTO, I.NFSI_COMB_CODANP, P.CCLASSTRIB\r\n"
            "from TBNFSAIDAITEM I\r\n"
            "inner join TBPRODUTO P on P.PROD_IDPRODUTO = I.NFSI_IDPRODUTO\r\n"
            "where I.NFSI_SERIE = :SERIE and I.NFSI_IDNFSAIDA = :NOTA\r\n"
            "order by I.NFSI_IDNFSAIDAITEM"),
        {serie, nota});
    return q;
}

}  // namespace invoicing
