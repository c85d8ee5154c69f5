/*
 * Reads the sales-returns report, meaning the company heading and the filtered items, and supplies
 * the choices offered for the report's filters. Consultar does its two selects one after the other
 * on a connection that it opens and closes itself. ListarOpcoesFiltroRelatorio first looks for a
 * reader registered through DefinirListaOpcoesFiltroRelatorio and hands the whole request to it;
 * its own selects run just when none is set. That registered reader is the state shared across
 * calls.
 */
#include "sales/consignments/store/consulta_devolucoes_firedac.h"

#include "platform/db/query.h"

namespace sales {

namespace {

// The static lives inside the function so that it is built on first use, which lets a reader be
// registered even while other globals are still being initialised.
TListarOpcoesFiltroRelatorio& ListarOpcoes() {
    static TListarOpcoesFiltroRelatorio listar;
    return listar;
}

}  // namespace

TConsultaRelacaoDevolucoesFireDAC::TConsultaRelacaoDevolucoesFireDAC(const QString& Definicao)
    : definicao_(Definicao) {}

void TConsultaRelacaoDevolucoesFireDAC::Consultar(const TFiltroRelacaoDevolucoes& f,
                                                  TDadosRelacaoDevolucoes& d) {
    // Items are appended below, so a reused structure has to start empty.
    d = TDadosRelacaoDevolucoes();
    auto conexao = framework::CriarConexaoFireDAC(definicao_);
    {
        platform::db::Query q(*conexao);
        const auto texto = [&](const char* campo) {
            return q.FieldByName(QLatin1String(campo)).AsString();
        };
        q.Open(
            QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, "
                           "EMP_COMPLEMENTO from TBEMPRESA where EMP_IDEMPRESA = 1"));
        if (!q.Eof()) {
            d.RazaoSocial = texto("EMP_RAZAOSOCIAL");
            d.Endereco = texto("EMP_ENDERECO");
            d.Numero = texto("EMP_NUMERO");
            d.Complemento = texto("EMP_COMPLEMENTO");
        }
        q.Close();
        // The end day is whole: the emission's date part between the two days.
        q.Open(QStringLiteral(
                   "select TIPO, DATA_EMISSAO, CFOP, PRODUTO, PRODUTO_DESCRICAO, QUANTIDADE,\r\n"
                   "  VALOR_COMPRA, VL_TOTAL_ITEM, DOCUMENTO, CLIENTE, CLIENTE_NOME\r\n"
                   "from VW_DEVOLUCAO_GERAL\r\n"
                   "where cast(DATA_EMISSAO as date) between ? and ?\r\n"
                   "  and (cast(? as integer) < 0 or CLIENTE = ?)\r\n"
                   "  and (cast(? as integer) < 0 or PRODUTO = ?)\r\n"
                   "  and (cast(? as integer) < 0 or ID_VENDEDOR = ?)"),
               {f.Inicio.date(), f.Fim.date(), f.Cliente, f.Cliente, f.Produto, f.Produto,
                f.Vendedor, f.Vendedor});
        while (!q.Eof()) {
            TItemRelacaoDevolucoes i;
            i.Tipo = texto("TIPO");
            i.Emissao = q.FieldByName("DATA_EMISSAO").IsNull()
                            ? QDateTime()
                            : q.FieldByName("DATA_EMISSAO").AsDateTime();
            i.CFOP = q.FieldByName("CFOP").AsInteger();
            i.Produto = q.FieldByName("PRODUTO").AsInteger();
            i.ProdutoDescricao = texto("PRODUTO_DESCRICAO");
            i.Quantidade = q.FieldByName("QUANTIDADE").AsCurrency();
            i.ValorCompra = q.FieldByName("VALOR_COMPRA").AsCurrency();
            i.Total = q.FieldByName("VL_TOTAL_ITEM").AsCurrency();
            i.Documento = q.FieldByName("DOCUMENTO").AsInteger();
            // Left unset for a null, so a return without customer stays distinct from one with
            // customer code 0.
            if (!q.FieldByName("CLIENTE").IsNull())
                i.Cliente = q.FieldByName("CLIENTE").AsInteger();
            i.ClienteNome = texto("CLIENTE_NOME");
            d.Itens.append(i);
            q.Next();
        }
        q.Close();
    }
    conexao->Close();
}

// Passing an empty function brings the built-in selects back.
void DefinirListaOpcoesFiltroRelatorio(TListarOpcoesFiltroRelatorio Listar) {
    ListarOpcoes() = std::move(Listar);
}

QList<TOpcaoFiltroRelatorio> ListarOpcoesFiltroRelatorio(const QString& Definicao, int Tipo,
                                                         int Pai) {
    // Pai reaches a registered reader only; the selects below do not use it.
    if (ListarOpcoes())
        return ListarOpcoes()(Definicao, Tipo, Pai);
    QString sql;
    switch (Tipo) {
        case 4:
            sql = QStringLiteral(
                "select CLI_IDCLIENTE, CLI_RAZAOSOCIAL from TBCLIENTE "
                "order by CLI_RAZAOSOCIAL, CLI_IDCLIENTE");
            break;
        case 5:
            sql = QStringLiteral(
                "select PROD_IDPRODUTO, PROD_DESCRICAO from VW_PRODUTO_BUSCA "
                "where PROD_ATIVO = 'S' order by PROD_DESCRICAO, PROD_IDPRODUTO");
            break;
        case 6:
            // A null USU_ATIVO counts as active. The coalesce on USU_TIPO is needed because
            // comparing null with 'O' is neither true nor false and would drop the user.
            sql = QStringLiteral(
                "select USU_IDUSUARIO, USU_NOME from TBUSUARIO where "
                "coalesce(USU_ATIVO, 'S') = 'S' and coalesce(USU_TIPO, '') <> "
                "'O' order by USU_NOME, USU_IDUSUARIO");
            break;
        // An unknown kind ends here with an empty list, before a connection is opened.
        default:
            return {};
    }
    QList<TOpcaoFiltroRelatorio> r;
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    {
        platform::db::Query q(*conexao);
        q.Open(sql);
        while (!q.Eof()) {
            // Columns are read by position, so each select above must return the code first and
            // the text second.
            r.append({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
            q.Next();
        }
        q.Close();
    }
    conexao->Close();
    return r;
}

}  // namespace sales
