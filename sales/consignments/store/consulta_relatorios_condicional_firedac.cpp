/*
 * Reads the data of two reports on open consignments: the consignments themselves, for one
 * customer or all, and the products they hold compared with stock. Both queries start with the
 * company row and throw when it is missing, because the heading depends on it; only then are the
 * report lines read. ConsultarCondicionaisPorCliente checks the criteria before it calls the query
 * object, while ConsultarOpcoes supplies the customers to choose from. Each call opens and closes
 * its own connection, so nothing but the definition name is kept between calls.
 */
#include "sales/consignments/store/consulta_relatorios_condicional_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace sales {

TConsultaCondicionalPorClienteFireDAC::TConsultaCondicionalPorClienteFireDAC(
    const QString& Definicao)
    : definicao_(Definicao) {}

void TConsultaCondicionalPorClienteFireDAC::Consultar(const TCriteriosCondicionalPorCliente& c,
                                                      TDadosCondicionalPorCliente& d) {
    // Lines are appended, so old ones must go first. It also means that a failed call leaves an
    // empty structure instead of the previous report.
    d = TDadosCondicionalPorCliente();
    auto conexao = framework::CriarConexaoFireDAC(definicao_);
    {
        platform::db::Query q(*conexao);
        const auto texto = [&](const char* campo) {
            return q.FieldByName(QLatin1String(campo)).AsString();
        };
        q.Open(
            QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_CNPJCPF, "
                           "EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_FONE from TBEMPRESA where "
                           "EMP_IDEMPRESA = 1"));
        // Query and connection are closed by hand before the throw, since the normal closing steps
        // further down are skipped.
        if (q.Eof()) {
            q.Close();
            conexao->Close();
            throw platform::db::DbError(kMsgEmpresaRelatorioCondicional);
        }
        d.RazaoSocial = texto("EMP_RAZAOSOCIAL");
        d.Endereco = texto("EMP_ENDERECO");
        d.Numero = texto("EMP_NUMERO");
        d.Documento = texto("EMP_CNPJCPF");
        d.Bairro = texto("EMP_BAIRRO");
        d.Cidade = texto("EMP_CIDADE");
        d.UnidadeFederativa = texto("EMP_UF");
        d.Telefone = texto("EMP_FONE");
        q.Close();
        // Common part of both variants, limited to situation 'A'. It already ends inside a where
        // clause, so an extra condition is added with "and", and the added text must begin with a
        // space.
        const QString campos = QStringLiteral(
            "select ID_CONDICIONAL, ID_CLIENTE, CLIENTE_RAZAOSOCIAL, CLIENTE_CNPJCPF,\r\n"
            "  CLIENTE_ENDERECO, CLIENTE_ENDNUMERO, CLIENTE_ENDBAIRRO, CLIENTE_ENDCIDADE,\r\n"
            "  CLIENTE_ENDUF, TELEFONE, DT_CADASTRO, DT_VALIDADE, VALOR_TOTAL\r\n"
            "from VW_CONDICIONAL where SITUACAO = 'A'");
        // With Geral set the customer code is ignored, even if one is filled in. A single
        // customer's lines need no ordering by name.
        if (c.Geral)
            q.Open(campos + QStringLiteral(" order by CLIENTE_RAZAOSOCIAL, DT_CADASTRO"));
        else
            q.Open(campos + QStringLiteral(" and ID_CLIENTE = ? order by DT_CADASTRO"),
                   {c.Cliente});
        while (!q.Eof()) {
            TLinhaCondicionalPorCliente l;
            l.Codigo = q.FieldByName("ID_CONDICIONAL").AsInteger();
            l.Cliente = q.FieldByName("ID_CLIENTE").AsInteger();
            l.Nome = texto("CLIENTE_RAZAOSOCIAL");
            l.Documento = texto("CLIENTE_CNPJCPF").trimmed();
            l.Endereco = texto("CLIENTE_ENDERECO");
            l.Numero = texto("CLIENTE_ENDNUMERO");
            l.Bairro = texto("CLIENTE_ENDBAIRRO");
            l.Cidade = texto("CLIENTE_ENDCIDADE");
            l.UnidadeFederativa = texto("CLIENTE_ENDUF");
            l.Telefone = texto("TELEFONE");
            // Cadastro and Validade are variants: skipping the assignment keeps a database null as
            // a null variant rather than some date.
            if (!q.FieldByName("DT_CADASTRO").IsNull())
                l.Cadastro = q.FieldByName("DT_CADASTRO").AsDateTime();
            // Only the day is kept for the expiry, whereas the entry above keeps its time.
            if (!q.FieldByName("DT_VALIDADE").IsNull())
                l.Validade = q.FieldByName("DT_VALIDADE").AsDateTime().date();
            l.Total = q.FieldByName("VALOR_TOTAL").AsCurrency();
            d.Linhas.append(l);
            q.Next();
        }
        q.Close();
    }
    conexao->Close();
}

QList<TOpcaoCondicionalPorCliente> TConsultaCondicionalPorClienteFireDAC::ConsultarOpcoes() {
    QList<TOpcaoCondicionalPorCliente> r;
    auto conexao = framework::CriarConexaoFireDAC(definicao_);
    {
        platform::db::Query q(*conexao);
        // The code as second sort key gives customers with the same name a fixed order.
        q.Open(
            QStringLiteral("select CLI_IDCLIENTE, CLI_RAZAOSOCIAL from TBCLIENTE order by "
                           "CLI_RAZAOSOCIAL, CLI_IDCLIENTE"));
        while (!q.Eof()) {
            r.append({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
            q.Next();
        }
        q.Close();
    }
    conexao->Close();
    return r;
}

TDadosCondicionalPorCliente ConsultarCondicionaisPorCliente(
    IConsultaCondicionalPorCliente& Consulta, const TCriteriosCondicionalPorCliente& Criterios) {
    // Geral false with Cliente 0, the defaults of the criteria, is refused here; Geral true passes
    // with whatever code is set.
    if (!Criterios.Geral && Criterios.Cliente < 1)
        throw framework::EArgumentException(kMsgSelecioneClienteCondicional);
    TDadosCondicionalPorCliente d;
    Consulta.Consultar(Criterios, d);
    return d;
}

TConsultaRelatorioCondicionalAbertoFireDAC::TConsultaRelatorioCondicionalAbertoFireDAC(
    const QString& Definicao)
    : definicao_(Definicao) {}

void TConsultaRelatorioCondicionalAbertoFireDAC::Consultar(TDadosRelatorioCondicionalAberto& d) {
    d = TDadosRelatorioCondicionalAberto();
    auto conexao = framework::CriarConexaoFireDAC(definicao_);
    {
        platform::db::Query q(*conexao);
        // This select is read by position further down, so its column order must match the four
        // assignments.
        q.Open(
            QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, "
                           "EMP_COMPLEMENTO from TBEMPRESA where EMP_IDEMPRESA = 1"));
        if (q.Eof()) {
            q.Close();
            conexao->Close();
            throw platform::db::DbError(kMsgEmpresaRelatorioCondicional);
        }
        d.RazaoSocial = q.Fields(0).AsString();
        d.Endereco = q.Fields(1).AsString();
        d.Numero = q.Fields(2).AsString();
        d.Complemento = q.Fields(3).AsString();
        q.Close();
        // Stock is entries minus exits, with null counted as 0: 10 in and 4 out give 6, and null
        // in with 2 out gives -2. The inner join leaves out products that have no row in
        // VW_CONDICIONALABERTO. No order is requested, so the lines come as the database returns
        // them.
        q.Open(QStringLiteral(
            "select P.PROD_IDPRODUTO, P.PROD_DESCRICAO,\r\n"
            "  coalesce(P.PROD_QTENTRADAS, 0) - coalesce(P.PROD_QTSAIDAS, 0) as ESTOQUE,\r\n"
            "  C.QUANTIDADE as QTDE_CONDICONAL\r\n"
            "from TBPRODUTO P join VW_CONDICIONALABERTO C on C.ID_PRODUTO = P.PROD_IDPRODUTO"));
        while (!q.Eof()) {
            // Filled by position in the order of TLinhaCondicionalAberto: code, description,
            // stock, consigned quantity. The last two share a type, so swapping them would compile
            // unnoticed.
            d.Linhas.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(),
                             q.Fields(2).AsCurrency(), q.Fields(3).AsCurrency()});
            q.Next();
        }
        q.Close();
    }
    conexao->Close();
}

}  // namespace sales
