/*
 * Reads what a printed quote needs in four queries over one connection opened for the call:
 * header, company, items, instalments. ConsultarImpressaoOrcamento is the guarded way in: it
 * checks the number, passes an empty struct to the reader and then judges by the header's code
 * whether the quote was found. A reader therefore reports a missing quote by leaving that code at
 * 0, while a missing company row is thrown as an error. The choice of layout is separate and
 * touches no database.
 */
#include "sales/quotes/store/consulta_impressao_orcamento_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace sales {

TFormatoImpressaoOrcamento FormatoImpressaoConfigurado(bool MeiaFolha, bool Bobina) {
    // Bobina is tested first, so it wins when both flags are on: (true, true) gives foBobina.
    if (Bobina)
        return TFormatoImpressaoOrcamento::foBobina;
    return MeiaFolha ? TFormatoImpressaoOrcamento::foMeiaFolha
                     : TFormatoImpressaoOrcamento::foInteiro;
}

TConsultaImpressaoOrcamentoFireDAC::TConsultaImpressaoOrcamentoFireDAC(const QString& Definicao)
    : definicao_(Definicao) {}

void TConsultaImpressaoOrcamentoFireDAC::Consultar(int Codigo, TDadosImpressaoOrcamento& d) {
    // Without this reset a struct used twice would keep the old header code, which the caller's
    // found check reads, and gain a second set of rows.
    d = TDadosImpressaoOrcamento();
    auto conexao = framework::CriarConexaoFireDAC(definicao_);
    {
        platform::db::Query q(*conexao);
        // Both lambdas look the column up in the current row of q, so they serve each of the
        // result sets below.
        const auto texto = [&](const char* campo) {
            return q.FieldByName(QLatin1String(campo)).AsString();
        };
        const auto data = [&](const char* campo) {
            const platform::db::Field& f = q.FieldByName(QLatin1String(campo));
            return f.IsNull() ? QVariant() : QVariant(f.AsDate());
        };
        q.Open(QStringLiteral("select * from sp_orcamento where ORC_IDORCAMENTO = ?"), {Codigo});
        if (q.Eof()) {
            q.Close();
            conexao->Close();
            return;
        }
        TCabecalhoImpressaoOrcamento& c = d.Cabecalho;
        c.Codigo = q.FieldByName("ORC_IDORCAMENTO").AsInteger();
        c.CodigoCliente = q.FieldByName("ORC_IDCLIENTE").AsInteger();
        c.CodigoUsuario = q.FieldByName("ORC_IDUSUARIO").AsInteger();
        c.Cupom = q.FieldByName("ORC_NUMCUPOM").AsInteger();
        c.Bairro = texto("ORC_CLIENDBAIRRO");
        c.Cidade = texto("ORC_CLIENDCIDADE");
        c.Endereco = texto("ORC_CLIENDERECO");
        c.Numero = texto("ORC_CLIENDNUMERO");
        c.UnidadeFederativa = texto("ORC_CLIENDUF");
        c.Cliente = texto("ORC_CLINOME");
        c.Documento = texto("ORC_CPFCNPJ").trimmed();
        c.Observacao = texto("ORC_OBSERVACAO");
        c.Parcelamento = texto("ORC_PARCELAMENTO");
        c.Usuario = texto("ORC_USUNOME");
        c.Cadastro = data("ORC_DTCADASTRO");
        c.Validade = data("ORC_DTVALIDADE");
        c.Desconto = q.FieldByName("ORC_VLRDESCONTO").AsCurrency();
        q.Close();

        q.Open(QStringLiteral(
            "select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_UF, "
            "EMP_CNPJCPF, EMP_FONE\r\n"
            "from TBEMPRESA where EMP_IDEMPRESA = 1"));
        // The header is already in d here, so a caller that catches this error holds a partly
        // filled struct.
        if (q.Eof()) {
            q.Close();
            conexao->Close();
            throw platform::db::DbError(kMsgEmpresaOrcamento);
        }
        // Filled by position: the order must follow the members of TEmpresaImpressaoOrcamento. All
        // are QString, so two swapped columns would still compile.
        d.Empresa = {texto("EMP_RAZAOSOCIAL"), texto("EMP_ENDERECO"), texto("EMP_NUMERO"),
                     texto("EMP_BAIRRO"),      texto("EMP_CIDADE"),   texto("EMP_UF"),
                     texto("EMP_CNPJCPF"),     texto("EMP_FONE")};
        q.Close();

        q.Open(QStringLiteral("select * from sp_orcamento_item(?)"), {Codigo});
        while (!q.Eof()) {
            TItemImpressaoOrcamento i;
            i.Codigo = q.FieldByName("ORCI_IDITEM").AsInteger();
            i.Produto = q.FieldByName("ORCI_IDPRODUTO").AsInteger();
            i.Descricao = texto("ORCI_PRODDESCRICAO");
            i.Quantidade = q.FieldByName("ORCI_QUANTIDADE").AsCurrency();
            i.Desconto = q.FieldByName("ORCI_VLRDESCONTO").AsCurrency();
            i.ValorProduto = q.FieldByName("ORCI_VLRPRODUTO").AsCurrency();
            i.Total = q.FieldByName("ORCI_VLRTOTAL").AsCurrency();
            i.Unitario = q.FieldByName("ORCI_VLRUNITARIO").AsCurrency();
            d.Itens.append(i);
            q.Next();
        }
        q.Close();

        q.Open(QStringLiteral("select * from sp_orcamento_parcela(?)"), {Codigo});
        while (!q.Eof()) {
            d.Parcelas.append(
                {data("ORCP_DTVENCIMENTO"), q.FieldByName("ORCP_VALOR").AsCurrency()});
            q.Next();
        }
        q.Close();
    }
    conexao->Close();
}

TDadosImpressaoOrcamento ConsultarImpressaoOrcamento(IConsultaImpressaoOrcamento& Consulta,
                                                     int Codigo) {
    // Needed beyond saving a query: for 0, an empty result would also carry code 0 and pass the
    // comparison below as a found quote.
    if (Codigo <= 0)
        throw framework::EArgumentException(kMsgSelecioneOrcamentoGravado);
    TDadosImpressaoOrcamento d;
    Consulta.Consultar(Codigo, d);
    // Asking for 7 when it has no row leaves 0 in the header, and 0 != 7 raises the error.
    if (d.Cabecalho.Codigo != Codigo)
        throw framework::EArgumentException(kMsgOrcamentoNaoEncontrado);
    return d;
}

}  // namespace sales
