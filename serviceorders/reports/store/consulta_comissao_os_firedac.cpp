/*
 * Reads commission rows through one of two stored procedures, chosen by TotalPorTecnico: one row
 * per person or one per item. Both statements share one list of parameter values, and both loops
 * append to the same item type. The period and an empty result are not checked here;
 * ExecutarConsulta does that around the call.
 */
#include "serviceorders/reports/store/consulta_comissao_os_firedac.h"

#include "framework/common/store/cabecalho_empresa.h"
#include "platform/db/query.h"

#include <memory>

namespace serviceorders {

using platform::db::Query;

namespace {

// Keeps SQL null as an invalid QVariant, so a missing amount or date stays distinct from zero.
QVariant V(Query& q, const char* c) {
    const auto& f = q.FieldByName(QString::fromLatin1(c));
    return f.IsNull() ? QVariant() : f.Value();
}

}  // namespace

TConsultaComissaoOSFireDAC::TConsultaComissaoOSFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

void TConsultaComissaoOSFireDAC::Consultar(const TFiltroComissaoOS& F, TDadosComissaoOS& Dados) {
    // The loops only append, so rows left from an earlier call must go first.
    Dados = TDadosComissaoOS();
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    const framework::TCabecalhoEmpresaRelatorio empresa = framework::LerCabecalhoEmpresa(*c);
    Dados.Empresa.RazaoSocial = empresa.RazaoSocial;
    Dados.Empresa.Endereco = empresa.Endereco;
    Dados.Empresa.Numero = empresa.Numero;
    Dados.Empresa.Complemento = empresa.Complemento;
    Query q(*c);
    const QDate inicio = platform::base::TDateTimeToDate(F.Inicio);
    const QDate fim = platform::base::TDateTimeToDate(F.Fim);
    const QString tipo = CodigoIncidenciaComissaoOS(F.Incidencia);
    // The values follow the order in which the names first appear in both statements. Tecnico 0
    // gives the pair 1, 0 and the where clause lets everyone through; Tecnico 3 gives 0, 3 and
    // only code 3 passes.
    const QVariantList valores{inicio, fim, tipo, F.Tecnico == 0 ? 1 : 0, F.Tecnico};
    if (F.TotalPorTecnico) {
        // In SQL a sum with a null part is null, so one null base makes VL_TOTAL null, and V
        // passes that on.
        q.Open(QStringLiteral(
                   "select C.NOME, C.VL_BASE_PRODUTOS + C.VL_BASE_SERVICOS + C.VL_BASE_COBRANCA "
                   "+ C.VL_BASE_CARTAO + C.VL_BASE_CHEQUE as VL_TOTAL, C.VL_COMISSAO_PRODUTOS + "
                   "C.VL_COMISSAO_SERVICOS + C.VL_COMISSAO_COBRANCA + C.VL_COMISSAO_CARTAO + "
                   "C.VL_COMISSAO_CHEQUE as VL_COMISSAO from PR_COMISSAO_OS_TOTAL(:INICIO, :FIM, "
                   ":TIPO) C where (:TODOSTECNICOS = 1 or C.CODIGO = :TECNICO) order by C.NOME, "
                   "C.CODIGO"),
               valores);
        for (; !q.Eof(); q.Next()) {
            TItemComissaoOS i;
            i.Nome = q.FieldByName(QStringLiteral("NOME")).AsString();
            i.Base = V(q, "VL_TOTAL");
            i.Comissao = V(q, "VL_COMISSAO");
            Dados.Itens.append(i);
        }
        return;
    }
    // The subquery picks a single object, so an order with several still gives one row per item; a
    // plain join would repeat the commission. An order without objects gets an empty text, while
    // the inner joins drop rows whose order or customer is not found.
    q.Open(QStringLiteral(
               "select C.NOME, C.OS, C.DT_FECHAMENTO, CL.CLI_RAZAOSOCIAL as CLIENTE, "
               "coalesce((select first 1 CO.DESCRICAO from TB_OSGERAL_OBJETO B join "
               "TB_CLIENTE_OBJETO CO on CO.ID_CLIENTE_OBJETO = B.ID_CLIENTE_OBJETO where "
               "B.ID_OSGERAL = C.OS order by B.ID_CLIENTE_OBJETO), '') as OBJETO, "
               "C.PRODUTO_DESCRICAO, C.VL_TOTAL, C.VL_COMISSAO "
               "from PR_COMISSAO_OS_ITENS(:INICIO, :FIM, :TIPO) C "
               "join TB_OSGERAL O on O.ID_OSGERAL = C.OS "
               "join TBCLIENTE CL on CL.CLI_IDCLIENTE = O.ID_CLIENTE "
               "where (:TODOSTECNICOS = 1 or C.CODIGO = :TECNICO) order by C.NOME, C.CODIGO, "
               "C.OS"),
           valores);
    for (; !q.Eof(); q.Next()) {
        TItemComissaoOS i;
        i.Nome = q.FieldByName(QStringLiteral("NOME")).AsString();
        i.Ordem = V(q, "OS");
        i.Fechamento = V(q, "DT_FECHAMENTO");
        i.Cliente = q.FieldByName(QStringLiteral("CLIENTE")).AsString();
        i.Objeto = q.FieldByName(QStringLiteral("OBJETO")).AsString();
        i.Produto = q.FieldByName(QStringLiteral("PRODUTO_DESCRICAO")).AsString();
        i.Base = V(q, "VL_TOTAL");
        i.Comissao = V(q, "VL_COMISSAO");
        Dados.Itens.append(i);
    }
}

}  // namespace serviceorders
