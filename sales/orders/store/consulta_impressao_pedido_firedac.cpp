/*
 * Loads everything a printed order needs: the order's header, the company row and the items, read
 * one after another on a connection opened for the call. An unknown order ends the read early
 * without an error. ConsultarImpressaoPedido wraps any implementation of the query interface,
 * rejects unusable numbers beforehand and turns a missing order into a message afterwards, so
 * callers that need those checks should go through it.
 */
#include "sales/orders/store/consulta_impressao_pedido_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace sales {

TConsultaImpressaoPedidoFireDAC::TConsultaImpressaoPedidoFireDAC(const QString& Definicao)
    : definicao_(Definicao) {}

void TConsultaImpressaoPedidoFireDAC::Consultar(int Codigo, TDadosImpressaoPedido& d) {
    d = TDadosImpressaoPedido();
    auto conexao = framework::CriarConexaoFireDAC(definicao_);
    {
        platform::db::Query q(*conexao);
        q.Open(QStringLiteral("select * from VW_PEDIDO where ID_PEDIDO = ?"), {Codigo});
        // The result stays as it was reset, with no order number filled in, and that is what
        // ConsultarImpressaoPedido later checks. The company is not read in this case.
        if (q.Eof()) {
            q.Close();
            conexao->Close();
            return;
        }
        TCabecalhoImpressaoPedido& c = d.Cabecalho;
        // Holds q by reference and reads whatever row is current, so the same helper serves the
        // header, the company and the items. It must not be used once q has been closed and not
        // reopened.
        const auto texto = [&](const char* campo) {
            return q.FieldByName(QLatin1String(campo)).AsString();
        };
        c.Codigo = q.FieldByName("ID_PEDIDO").AsInteger();
        c.CodigoCliente = q.FieldByName("ID_CLIENTE").AsInteger();
        c.CodigoUsuario = q.FieldByName("ID_USUARIO").AsInteger();
        c.Cupom = q.FieldByName("CUPOM_COOCUPOM").AsInteger();
        // A null date becomes an invalid QVariant, which keeps an order without a date apart from
        // one that has a date.
        c.Cadastro = q.FieldByName("DT_CADASTRO").IsNull()
                         ? QVariant()
                         : QVariant(q.FieldByName("DT_CADASTRO").AsDateTime());
        c.Cliente = texto("CLIENTE_RAZAOSOCIAL");
        c.Documento = texto("CLIENTE_CNPJCPF");
        c.Endereco = texto("CLIENTE_ENDERECO");
        c.Numero = texto("CLIENTE_ENDNUMERO");
        c.Bairro = texto("CLIENTE_ENDBAIRRO");
        c.Cidade = texto("CLIENTE_ENDCIDADE");
        c.UnidadeFederativa = texto("CLIENTE_ENDUF");
        c.CEP = texto("CLIENTE_ENDCEP");
        c.Telefone = texto("TELEFONE");
        c.Usuario = texto("USUARIO_APELIDO");
        c.Observacao = texto("OBSERVACAO");
        q.Close();

        q.Open(QStringLiteral(
            "select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_UF,\r\n"
            "  EMP_CNPJCPF, EMP_FONE, EMP_COMPLEMENTO, EMP_NOMEFANTASIA\r\n"
            "from TBEMPRESA where EMP_IDEMPRESA = 1"));
        // By now the header is already filled, so after this exception d holds only part of the
        // order and should not be printed.
        if (q.Eof())
            throw platform::db::DbError(kMsgEmpresaImpressao);
        TEmpresaImpressaoPedido& e = d.Empresa;
        e.RazaoSocial = texto("EMP_RAZAOSOCIAL");
        e.Endereco = texto("EMP_ENDERECO");
        e.Numero = texto("EMP_NUMERO");
        e.Bairro = texto("EMP_BAIRRO");
        e.Cidade = texto("EMP_CIDADE");
        e.UnidadeFederativa = texto("EMP_UF");
        e.Documento = texto("EMP_CNPJCPF");
        e.Telefone = texto("EMP_FONE");
        e.Complemento = texto("EMP_COMPLEMENTO");
        e.NomeFantasia = texto("EMP_NOMEFANTASIA");
        q.Close();

        // Cancelled items are left out by the query itself, so an order with nothing but cancelled
        // items yields an empty list. Sorting by item number keeps the printed order stable.
        q.Open(QStringLiteral("select * from VW_PEDIDOITEM where ID_PEDIDO = ? and CANCELADO = "
                              "'N' order by ID_PEDIDOITEM"),
               {Codigo});
        while (!q.Eof()) {
            TItemImpressaoPedido i;
            i.Produto = q.FieldByName("ID_PRODUTO").AsInteger();
            i.Descricao = texto("PRODUTO_DESCRICAO");
            i.Quantidade = q.FieldByName("QT_PEDIDA").AsCurrency();
            i.Desconto = q.FieldByName("VL_DESCONTO").AsCurrency();
            i.ValorProduto = q.FieldByName("VL_PRODUTO").AsCurrency();
            // The total is taken from the view as it stands; it is not worked out again from
            // quantity, price and discount.
            i.Total = q.FieldByName("VL_TOTAL").AsCurrency();
            i.Unitario = q.FieldByName("VL_UNITARIO").AsCurrency();
            d.Itens.append(i);
            q.Next();
        }
        q.Close();
    }
    conexao->Close();
}

TDadosImpressaoPedido ConsultarImpressaoPedido(IConsultaImpressaoPedido& Consulta, int Codigo) {
    // Zero and negative numbers stand for no selection and are refused before a connection is
    // opened.
    if (Codigo <= 0)
        throw framework::EArgumentException(kMsgSelecioneRegistroImpressao);
    TDadosImpressaoPedido d;
    Consulta.Consultar(Codigo, d);
    // Consultar reports a missing order only by leaving the header unfilled, so comparing the
    // numbers is what detects it. Another implementation must therefore set Cabecalho.Codigo to
    // the number asked for whenever it finds the order.
    if (d.Cabecalho.Codigo != Codigo)
        throw framework::EArgumentException(kMsgRegistroNaoEncontradoImpressao);
    return d;
}

}  // namespace sales
