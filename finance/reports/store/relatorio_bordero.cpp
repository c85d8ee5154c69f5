/*
 * Gathers the data for printing one payment batch. The query class reads the company header and
 * then the batch's titles over one connection, while the free function checks the code before that
 * read and the lines after it. It works on the interface, so the same checks hold for whichever
 * implementation is passed in.
 */
#include "finance/reports/store/relatorio_bordero.h"

#include "finance/reports/store/empresa_relatorio.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace finance {

TConsultaRelatorioBorderoFireDAC::TConsultaRelatorioBorderoFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

TDadosRelatorioBordero TConsultaRelatorioBorderoFireDAC::Consultar(int Codigo) {
    TDadosRelatorioBordero d;
    platform::db::Connection c(FDefinicao);
    LerEmpresaRelatorio(c, d.Empresa, d.Endereco, d.Numero, d.Complemento);
    platform::db::Query q(c);
    // The titles' current values, not the batch's snapshot.
    q.SetSQL(QStringLiteral(
        "select F.FOR_RAZAOSOCIAL, P.PAG_VALOR, P.PAG_NUMDOCUMENTO\r\n"
        "from TBCONTAP_BORDERO B\r\n"
        "join TBCONTAP_BORDERO_ITENS I on I.ID_TBCONTAP_BORDERO = B.ID_TBCONTAP_BORDERO\r\n"
        "join TBCONTAP P on P.PAG_IDPAGAR = I.PAG_IDPAGAR\r\n"
        "join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = P.PAG_IDFORNECEDOR\r\n"
        "where B.ID_TBCONTAP_BORDERO = :Codigo\r\n"
        "order by I.PAG_IDPAGAR"));
    q.ParamByName("Codigo").SetAsInteger(Codigo);
    q.Open();
    // Fields are taken by select position and placed in the struct's member order: supplier 0,
    // document 2, value 1. Reordering the select list or the members of TLinhaRelatorioBordero
    // breaks this mapping.
    for (; !q.Eof(); q.Next())
        d.Linhas.append({VariantParaTexto(q.Fields(0).Value()),
                         VariantParaTexto(q.Fields(2).Value()),
                         VariantParaMoeda(q.Fields(1).Value())});
    q.Close();
    return d;
}

TDadosRelatorioBordero ConsultarRelatorioBordero(IConsultaRelatorioBordero& Consulta, int Codigo) {
    if (Codigo < 1)
        throw framework::EArgumentException(kMsgSelecioneBorderoGravado);
    TDadosRelatorioBordero d = Consulta.Consultar(Codigo);
    // The inner joins give no rows for an unknown code as well as for a batch without titles, so
    // both cases end in this same message.
    if (d.Linhas.isEmpty())
        throw framework::EInvalidOpException(kMsgBorderoSemTitulos);
    return d;
}

}  // namespace finance
