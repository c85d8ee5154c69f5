/*
 * Loads what a consignment receipt prints and picks its layout. ConsultarComprovanteCondicional is
 * the guarded entry: it refuses a code below 1, passes an empty structure to the query object and
 * turns a header code still at 0 into a "not found" error. Consultar uses one connection and one
 * query object for three selects in turn: header with quantity sums, kept items, company row. The
 * header comes first because without it the other two are not read. The layout choice is a
 * separate function that touches no data.
 */
#include "sales/consignments/store/consulta_comprovante_condicional_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/query.h"

namespace sales {

// Bobina is tested first, so with both flags true the result is fcBobina and Promissoria is not
// looked at.
TFormatoComprovanteCondicional FormatoComprovanteCondicional(bool Bobina, bool Promissoria) {
    if (Bobina)
        return TFormatoComprovanteCondicional::fcBobina;
    return Promissoria ? TFormatoComprovanteCondicional::fcPromissoria
                       : TFormatoComprovanteCondicional::fcFolha;
}

TConsultaComprovanteCondicionalFireDAC::TConsultaComprovanteCondicionalFireDAC(
    const QString& Definicao)
    : definicao_(Definicao) {}

void TConsultaComprovanteCondicionalFireDAC::Consultar(int Codigo,
                                                       TDadosComprovanteCondicional& d) {
    // Itens is filled by appending and a missing consignment is recognised by code 0, so leftovers
    // from an earlier call in the same structure would duplicate items or hide the miss.
    d = TDadosComprovanteCondicional();
    auto conexao = framework::CriarConexaoFireDAC(definicao_);
    {
        // The inner block ends the query's life before the connection is closed at the bottom; the
        // early exit closes the query by hand first, then the connection.
        platform::db::Query q(*conexao);
        // Captures the query by reference, so the same helper reads whichever of the three selects
        // is open at the moment of the call.
        const auto texto = [&](const char* campo) {
            return q.FieldByName(QLatin1String(campo)).AsString();
        };
        const auto momento = [&](const char* campo) {
            const platform::db::Field& f = q.FieldByName(QLatin1String(campo));
            return f.IsNull() ? QDateTime() : f.AsDateTime();
        };
        // The sums add quantities, not rows: items of 2 and 3 marked 'S' and one of 1 marked 'N'
        // give 5 returned and 1 kept. The coalesce makes a consignment without matching items
        // yield 0 instead of null.
        q.Open(QStringLiteral(
                   "select C.ID_CONDICIONAL, C.ID_CLIENTE, C.ID_USUARIO, C.CLIENTE_RAZAOSOCIAL,\r\n"
                   "  C.CLIENTE_CNPJCPF, C.CLIENTE_ENDERECO, C.CLIENTE_ENDNUMERO, "
                   "C.CLIENTE_ENDBAIRRO,\r\n"
                   "  C.CLIENTE_ENDCIDADE, C.CLIENTE_ENDUF, C.TELEFONE, C.USUARIO_APELIDO, "
                   "C.OBSERVACOES,\r\n"
                   "  C.DT_CADASTRO, C.DT_FECHAMENTO, C.DT_VALIDADE, C.VALOR_TOTAL,\r\n"
                   "  (select coalesce(sum(I.QUANTIDADE), 0) from VW_CONDICIONAL_ITEM I\r\n"
                   "    where I.ID_CONDICIONAL = C.ID_CONDICIONAL and I.DEVOLVIDO = 'S') as "
                   "QUANT_DEVOLVIDO,\r\n"
                   "  (select coalesce(sum(I.QUANTIDADE), 0) from VW_CONDICIONAL_ITEM I\r\n"
                   "    where I.ID_CONDICIONAL = C.ID_CONDICIONAL and I.DEVOLVIDO = 'N') as "
                   "QUANT_EFETIVADO\r\n"
                   "from VW_CONDICIONAL C where C.ID_CONDICIONAL = ?"),
               {Codigo});
        // Leaves the structure as it was reset, with header code 0, which is the signal the caller
        // checks.
        if (q.Eof()) {
            q.Close();
            conexao->Close();
            return;
        }
        TCabecalhoComprovanteCondicional& c = d.Cabecalho;
        c.Codigo = q.FieldByName("ID_CONDICIONAL").AsInteger();
        c.CodigoCliente = q.FieldByName("ID_CLIENTE").AsInteger();
        c.CodigoUsuario = q.FieldByName("ID_USUARIO").AsInteger();
        c.Cliente = texto("CLIENTE_RAZAOSOCIAL");
        c.DocumentoCliente = texto("CLIENTE_CNPJCPF").trimmed();
        c.Endereco = texto("CLIENTE_ENDERECO");
        c.Numero = texto("CLIENTE_ENDNUMERO");
        c.Bairro = texto("CLIENTE_ENDBAIRRO");
        c.Cidade = texto("CLIENTE_ENDCIDADE");
        c.UnidadeFederativa = texto("CLIENTE_ENDUF");
        c.Telefone = texto("TELEFONE");
        c.Usuario = texto("USUARIO_APELIDO");
        c.Observacoes = texto("OBSERVACOES");
        c.Cadastro = momento("DT_CADASTRO");
        c.Fechamento = momento("DT_FECHAMENTO");
        c.Validade = momento("DT_VALIDADE");
        c.ValorTotal = q.FieldByName("VALOR_TOTAL").AsCurrency();
        c.QuantidadeDevolvida = q.FieldByName("QUANT_DEVOLVIDO").AsCurrency();
        c.QuantidadeEfetivada = q.FieldByName("QUANT_EFETIVADO").AsCurrency();
        q.Close();

        // Returned items are never printed.
        q.Open(QStringLiteral(
                   "select ID_CONDICIONAL_ITEM, ID_PRODUTO, PRODUTO_DESCRICAO, QUANTIDADE, "
                   "VL_UNITARIO,\r\n"
                   "  VL_PRODUTO, VL_DESCONTO, VL_TOTAL\r\n"
                   "from VW_CONDICIONAL_ITEM where ID_CONDICIONAL = ? and DEVOLVIDO = 'N'\r\n"
                   "order by ID_CONDICIONAL_ITEM"),
               {Codigo});
        while (!q.Eof()) {
            TItemComprovanteCondicional i;
            i.Codigo = q.FieldByName("ID_CONDICIONAL_ITEM").AsInteger();
            i.Produto = q.FieldByName("ID_PRODUTO").AsInteger();
            i.Descricao = texto("PRODUTO_DESCRICAO");
            i.Quantidade = q.FieldByName("QUANTIDADE").AsCurrency();
            i.Unitario = q.FieldByName("VL_UNITARIO").AsCurrency();
            i.ValorProduto = q.FieldByName("VL_PRODUTO").AsCurrency();
            i.Desconto = q.FieldByName("VL_DESCONTO").AsCurrency();
            i.Total = q.FieldByName("VL_TOTAL").AsCurrency();
            d.Itens.append(i);
            q.Next();
        }
        q.Close();

        // A missing company row prints empty company fields.
        q.Open(QStringLiteral(
            "select EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, "
            "EMP_CIDADE,\r\n"
            "  EMP_UF, EMP_FONE from TBEMPRESA where EMP_IDEMPRESA = 1"));
        // The values fill TEmpresaComprovanteCondicional by position. All its fields are strings,
        // so a changed order here or in the struct still compiles and prints values in the wrong
        // places.
        if (!q.Eof())
            d.Empresa = {texto("EMP_RAZAOSOCIAL"), texto("EMP_CNPJCPF"), texto("EMP_ENDERECO"),
                         texto("EMP_NUMERO"),      texto("EMP_BAIRRO"),  texto("EMP_CIDADE"),
                         texto("EMP_UF"),          texto("EMP_FONE")};
        q.Close();
    }
    conexao->Close();
}

TDadosComprovanteCondicional ConsultarComprovanteCondicional(
    IConsultaComprovanteCondicional& Consulta, int Codigo) {
    // Checked before the query object is called, so an invalid code opens no connection.
    if (Codigo < 1)
        throw framework::EArgumentException(kMsgSelecioneCondicional);
    TDadosComprovanteCondicional d;
    Consulta.Consultar(Codigo, d);
    // The select filters on the requested code, which is at least 1 here, so a row that was found
    // cannot leave 0 in the header.
    if (d.Cabecalho.Codigo == 0)
        throw framework::EInvalidOpException(kMsgCondicionalNaoEncontrado);
    return d;
}

}  // namespace sales
