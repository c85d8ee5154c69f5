/*
 * Reads the PIS and COFINS figures of a period, either per item or as daily totals. TotalPorDia
 * picks the stored procedure and also decides which columns Consultar reads, so the statement and
 * the reading loop depend on the same flag. ExecutarConsulta checks the period first and then
 * hands over to the query object.
 */
#include "analytics/reports/store/consulta_apuracao_piscofins_firedac.h"

#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "framework/common/store/cabecalho_empresa.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {

void ExecutarConsulta(IConsultaApuracaoPisCofins& Consulta, const TPeriodoApuracaoPisCofins& Filtro,
                      TDadosApuracaoPisCofins& Dados) {
    VerificarPeriodoRelatorio(Filtro.Inicio, Filtro.Fim);
    Consulta.Consultar(Filtro, Dados);
}

QString SQLApuracaoPisCofins(const TPeriodoApuracaoPisCofins& Filtro) {
    // Both procedures take the same parameter names, so Consultar can bind them without knowing
    // which one was chosen.
    QString sql =
        Filtro.TotalPorDia
            ? QStringLiteral(
                  "select * from PR_APURACAO_PISCOFINS_TOTAL_DIA(:DT_INICIAL, :DT_FINAL)")
            : QStringLiteral("select * from PR_APURACAO_PISCOFINS(:DT_INICIAL, :DT_FINAL)");
    // One of the three conditions is added in every case. A row with a PIS rate of 1.65 and a
    // COFINS rate of 0 fails the taxed selection, as both must be above zero.
    if (!Filtro.Monofasicos)
        sql += QStringLiteral("\nwhere COFINS_ALIQUOTA > 0 and PIS_ALIQUOTA > 0");
    else if (Filtro.TotalPorDia)
        sql += QStringLiteral("\nwhere PIS_CST = 4 and COFINS_CST = 4");
    else
        sql += QStringLiteral("\nwhere PIS_CST = 4 or COFINS_CST = 4");
    return sql;
}

void TConsultaApuracaoPisCofinsFireDAC::Consultar(const TPeriodoApuracaoPisCofins& Filtro,
                                                  TDadosApuracaoPisCofins& Dados) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    auto q = framework::CriarConsultaFireDAC(*conexao);
    const framework::TCabecalhoEmpresaRelatorio e =
        framework::LerCabecalhoEmpresaObrigatorio(*conexao);
    Dados.RazaoSocial = e.RazaoSocial;
    Dados.Endereco = e.Endereco;
    Dados.Numero = e.Numero;
    Dados.Complemento = e.Complemento;
    q->SetSQL(SQLApuracaoPisCofins(Filtro));
    q->ParamByName(QStringLiteral("DT_INICIAL")).SetAsDate(Filtro.Inicio);
    q->ParamByName(QStringLiteral("DT_FINAL")).SetAsDate(Filtro.Fim);
    q->Open();
    QVector<TItemApuracaoPisCofins> itens;
    // Reads from the cursor's current row, so it is valid between Open and Close while Eof is
    // false.
    auto real = [&q](const char* c) { return q->FieldByName(QString::fromLatin1(c)).AsFloat(); };
    while (!q->Eof()) {
        TItemApuracaoPisCofins i;
        // The product columns are read for the per-item procedure alone; in a daily total these
        // fields keep the defaults of TItemApuracaoPisCofins.
        if (!Filtro.TotalPorDia) {
            i.Codigo = q->FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger();
            i.Descricao = q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
            i.Quantidade = real("QUANTIDADE");
        }
        i.Data = q->FieldByName(QStringLiteral("DATA")).AsDate();
        i.Total = real("VLR_TOTAL");
        i.BasePis = real("VLR_BASE_PIS");
        i.AliquotaPis = real("PIS_ALIQUOTA");
        i.Pis = real("VLR_PIS");
        i.BaseCofins = real("VLR_BASE_COFINS");
        i.AliquotaCofins = real("COFINS_ALIQUOTA");
        i.Cofins = real("VLR_COFINS");
        itens.append(i);
        q->Next();
    }
    q->Close();
    Dados.Itens = std::move(itens);
}

}  // namespace analytics
