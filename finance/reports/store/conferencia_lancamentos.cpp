/*
 * Reads the fiscal entries of a period, together with the company header, and refuses a report
 * with nothing in it. ConsultarConferenciaLancamentos checks the dates, calls the query object it
 * is given and throws if both lists come back empty; Consultar itself checks nothing, so callers
 * should enter through the function. The database class uses one connection for the company row
 * and then for the procedure chosen by Tipo, whose rows fill either Cupons or Notas.
 */
#include "finance/reports/store/conferencia_lancamentos.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace finance {

using platform::db::Connection;
using platform::db::Query;

TConsultaConferenciaLancamentosFireDAC::TConsultaConferenciaLancamentosFireDAC(
    const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

TDadosConferenciaLancamentos TConsultaConferenciaLancamentosFireDAC::Consultar(
    const TFiltroConferenciaLancamentos& f) {
    TDadosConferenciaLancamentos d;
    Connection c(FDefinicao);
    {
        Query q(c);
        q.SetSQL(
            QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, "
                           "EMP_COMPLEMENTO from TBEMPRESA where EMP_IDEMPRESA = 1"));
        q.Open();
        // Without a company row the header texts keep their defaults and the report still goes on.
        // The fields are read by position, in the order of the select.
        if (!q.Eof()) {
            d.RazaoSocial = VariantParaTexto(q.Fields(0).Value());
            d.Endereco = VariantParaTexto(q.Fields(1).Value());
            d.Numero = VariantParaTexto(q.Fields(2).Value());
            d.Complemento = VariantParaTexto(q.Fields(3).Value());
        }
        q.Close();
    }
    Query q(c);
    using T = TTipoConferenciaLancamentos;
    // The ECF procedure takes just the two dates, so Servico is bound in the other branch alone.
    if (f.Tipo == T::tlECF) {
        q.SetSQL(QStringLiteral("select * from PR_LANCAMENTOS_ECF(:Inicio, :Fim)"));
    } else {
        // The entries query adds a null ESPECIE so that the loop below can read the same columns
        // for entries and exits. Both sort by date and then note, which keeps the lines of one
        // note together.
        q.SetSQL(f.Tipo == T::tlEntradas
                     ? QStringLiteral("select L.*, cast(null as char(3)) as ESPECIE\r\nfrom "
                                      "PR_LANCAMENTOS_ENTRADAS(:Inicio, :Fim, :Servico) L\r\n"
                                      "order by L.DT_REFERENCIA, L.ID_NF, L.CFOP, L.ALIQUOTA")
                     : QStringLiteral("select L.*\r\nfrom PR_LANCAMENTOS_SAIDAS(:Inicio, :Fim, "
                                      ":Servico) L\r\norder by L.DT_REFERENCIA, L.ID_NF, L.CFOP, "
                                      "L.ALIQUOTA"));
        q.ParamByName("Servico").SetValue(f.Servico ? QStringLiteral("S") : QStringLiteral("N"));
    }
    q.ParamByName("Inicio").SetValue(f.Inicio);
    q.ParamByName("Fim").SetValue(f.Fim);
    q.Open();
    // Replaces a typed null from the database with a plain empty QVariant, so the row structs hold
    // a single kind of null.
    const auto v = [&q](const char* campo) {
        const QVariant x = q.FieldByName(QLatin1String(campo)).Value();
        return x.isNull() ? QVariant() : x;
    };
    const auto t = [&q](const char* campo) {
        return VariantParaTexto(q.FieldByName(QLatin1String(campo)).Value());
    };
    for (; !q.Eof(); q.Next()) {
        if (f.Tipo == T::tlECF) {
            // The values fill TLancamentoECF by position. Nearly all its members are QVariant, so
            // a swapped pair would still compile; keep this order equal to the struct's, and
            // likewise for TLancamentoNota below.
            d.Cupons.append({t("ECF"), v("DT_EMISSAO"), v("COO_INICIAL"), v("COO_FINAL"),
                             v("CONTADOR_REDUCAO"), v("GT_INICIAL"), v("GT_FINAL"),
                             v("VL_DESCONTOS"), v("VL_ISS"), v("VL_CANCELAMENTOS"),
                             v("VL_VENDALIQUIDA"), v("VL_ISENTAS"), v("VL_NTRIBUTADAS"), v("VL_ST"),
                             v("VL_ICMS_ALIQUOTA"), v("VL_ICMS_BC"), v("VL_ICMS_IMPOSTO")});
        } else {
            d.Notas.append({v("ID_NF"), v("DT_REFERENCIA"), t("A_PRAZO"), v("NUMERO"), t("SERIE"),
                            t("TIPO_DOCUMENTO"), v("CFOP"), t("ESPECIE"), v("ALIQUOTA"),
                            v("VL_CONTABIL"), v("VL_ICMS_BC"), v("VL_ICMS_IMPOSTO"),
                            v("VL_ISENTAS"), v("VL_ST"), v("VL_OUTRAS")});
        }
    }
    q.Close();
    return d;
}

TDadosConferenciaLancamentos ConsultarConferenciaLancamentos(
    IConsultaConferenciaLancamentos& Consulta, const TFiltroConferenciaLancamentos& f) {
    if (!f.Inicio.isValid() || !f.Fim.isValid())
        throw framework::EArgumentException(QString::fromUtf8("Informe as datas inicial e final."));
    // Equal dates pass and give a one-day period.
    if (f.Inicio > f.Fim)
        throw framework::EArgumentException(
            QString::fromUtf8("A data final deve ser igual ou posterior à inicial."));
    TDadosConferenciaLancamentos d = Consulta.Consultar(f);
    if (d.Notas.isEmpty() && d.Cupons.isEmpty())
        throw platform::base::EErro(kMsgNenhumLancamentoFiscal);
    return d;
}

}  // namespace finance
