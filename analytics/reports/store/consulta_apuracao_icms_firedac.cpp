/*
 * Checks the period, then reads the company heading and the ICMS sums over a connection opened for
 * that one call. ExecutarConsulta is the entry that applies the period rules; a direct call of
 * Consultar skips them. Rows gather in a local list that replaces Dados.Itens after the last one
 * is read.
 */
#include "analytics/reports/store/consulta_apuracao_icms_firedac.h"

#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "framework/common/store/cabecalho_empresa.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {

void ExecutarConsulta(IConsultaApuracaoICMS& Consulta, const TPeriodoApuracaoICMS& Filtro,
                      TDadosApuracaoICMS& Dados) {
    VerificarPeriodoRelatorio(Filtro.Inicio, Filtro.Fim);
    Consulta.Consultar(Filtro, Dados);
}

void TConsultaApuracaoICMSFireDAC::Consultar(const TPeriodoApuracaoICMS& Filtro,
                                             TDadosApuracaoICMS& Dados) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    // The query is built on the connection, so it is declared after it and destroyed before it.
    auto q = framework::CriarConsultaFireDAC(*conexao);
    const framework::TCabecalhoEmpresaRelatorio e =
        framework::LerCabecalhoEmpresaObrigatorio(*conexao);
    // The heading is written before the query opens: if the query fails, Dados has the new heading
    // and its former items.
    Dados.RazaoSocial = e.RazaoSocial;
    Dados.Endereco = e.Endereco;
    Dados.Numero = e.Numero;
    Dados.Complemento = e.Complemento;
    q->SetSQL(QStringLiteral(
        "select TIPO, CFOP_TIPO, CFOP, sum(VL_CONTABIL) VL_CONTABIL, sum(VL_ICMS_BC) VL_ICMS_BC, "
        "sum(VL_ICMS_IMPOSTO) VL_ICMS_IMPOSTO, sum(VL_ISENTAS) VL_ISENTAS, sum(VL_OUTRAS) "
        "VL_OUTRAS\n"
        "from PR_APURACAO_ICMS(:DT_INICIAL, :DT_FINAL)\n"
        "group by TIPO, CFOP_TIPO, CFOP\n"
        "order by TIPO, CFOP"));
    q->ParamByName(QStringLiteral("DT_INICIAL")).SetAsDate(Filtro.Inicio);
    q->ParamByName(QStringLiteral("DT_FINAL")).SetAsDate(Filtro.Fim);
    q->Open();
    QVector<TItemApuracaoICMS> itens;
    auto real = [&q](const char* c) { return q->FieldByName(QString::fromLatin1(c)).AsFloat(); };
    while (!q->Eof()) {
        TItemApuracaoICMS i;
        i.Tipo = q->FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
        // The kind is trimmed first, as a padded "E " would not equal "E". Anything other than
        // "E", an empty kind included, is labelled as an exit.
        i.Descricao =
            i.Tipo == QLatin1String("E") ? QStringLiteral("ENTRADAS") : QString::fromUtf8("SAÍDAS");
        i.GrupoCFOP = q->FieldByName(QStringLiteral("CFOP_TIPO")).AsString().trimmed();
        i.CFOP = q->FieldByName(QStringLiteral("CFOP")).AsString().trimmed();
        i.Contabil = real("VL_CONTABIL");
        i.BaseICMS = real("VL_ICMS_BC");
        i.Imposto = real("VL_ICMS_IMPOSTO");
        i.Isentas = real("VL_ISENTAS");
        i.Outras = real("VL_OUTRAS");
        itens.append(i);
        q->Next();
    }
    q->Close();
    Dados.Itens = std::move(itens);
}

}  // namespace analytics
