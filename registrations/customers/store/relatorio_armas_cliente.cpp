/*
 * Gathers what a customer's firearms card shows: the customer, the company heading and the list of
 * weapons. ConsultarRelatorioArmas checks the code and hands it to the query interface. The
 * database implementation opens one connection and runs three selects in turn on the same query
 * object, closing each before the next. A missing customer stops the work with an error, while a
 * missing company row or an empty weapon list leaves its part of the result empty.
 */
#include "registrations/customers/store/relatorio_armas_cliente.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace registrations {

namespace {

// Turns null into an empty string and trims the rest, so a card field that is null and one that
// holds blanks look alike to the reader.
QString Texto(const platform::db::Query& q, const char* Campo) {
    const QVariant v = q.FieldByName(QString::fromLatin1(Campo)).Value();
    return v.isNull() ? QString() : v.toString().trimmed();
}

}  // namespace

TDadosRelatorioArmas TConsultaRelatorioArmasFireDAC::Consultar(int Codigo) {
    platform::db::Connection conexao(FDefinicao);
    conexao.Open();
    TDadosRelatorioArmas d;
    platform::db::Query q(conexao);
    // The left joins keep the customer's row when the profession or marital status has no match.
    // Each phone subselect takes one number of its type, so several phones do not multiply the
    // row. The case has no else: a value other than 'S' or 'N' comes back null and ends up as
    // empty text.
    q.Open(QStringLiteral(
               "select C.CLI_RAZAOSOCIAL, C.CLI_INSCESTRG, C.CLI_CNPJCPF, C.CLI_DTNASCIMENTO, "
               "C.CLI_NATURALIDADE, C.CLI_ENDERECO, C.CLI_ENDNUMERO, C.CLI_ENDCOMPLEMENTO, "
               "C.CLI_ENDBAIRRO, C.CLI_ENDCEP, C.CLI_ENDCIDADE, C.CLI_ENDUF, "
               "P.PRO_DESCRICAO as PROFISSAO, E.DESCRICAO as ESTADO_CIVIL, "
               "(select first 1 F.CLIF_FONE from TBCLIFONE F where F.CLIF_IDCLIENTE = "
               "C.CLI_IDCLIENTE and F.CLIF_TIPO = 'L') as TELEFONE_FIXO, "
               "(select first 1 F.CLIF_FONE from TBCLIFONE F where F.CLIF_IDCLIENTE = "
               "C.CLI_IDCLIENTE and F.CLIF_TIPO = 'C') as CELULAR, "
               "case C.CLI_FILIAR_CLUBE_TIRO when 'S' then 'SIM' when 'N' then 'NÃO' end as "
               "FILIADO_CLUBE_TIRO "
               "from TBCLIENTE C "
               "left join TBPROFISSAO P on P.PRO_IDPROFISSAO = C.CLI_IDPROFISSAO "
               "left join TB_ESTADOCIVIL E on E.ID_ESTADOCIVIL = C.CLI_ESTCIVIL "
               "where C.CLI_IDCLIENTE = :Codigo"),
           {Codigo});
    // Checked before any column is read, since there is no current row to read from.
    if (q.Eof())
        throw ERelatorioCliente(kClienteNaoEncontradoFicha);
    TClienteRelatorioArmas& c = d.Cliente;
    c.Nome = Texto(q, "CLI_RAZAOSOCIAL");
    c.RegistroGeral = Texto(q, "CLI_INSCESTRG");
    c.CPF = Texto(q, "CLI_CNPJCPF");
    c.Naturalidade = Texto(q, "CLI_NATURALIDADE");
    c.Endereco = Texto(q, "CLI_ENDERECO");
    c.Numero = Texto(q, "CLI_ENDNUMERO");
    c.Complemento = Texto(q, "CLI_ENDCOMPLEMENTO");
    c.Bairro = Texto(q, "CLI_ENDBAIRRO");
    c.CEP = Texto(q, "CLI_ENDCEP");
    c.Cidade = Texto(q, "CLI_ENDCIDADE");
    c.UnidadeFederativa = Texto(q, "CLI_ENDUF");
    c.Profissao = Texto(q, "PROFISSAO");
    c.Telefone = Texto(q, "TELEFONE_FIXO");
    c.Celular = Texto(q, "CELULAR");
    c.EstadoCivil = Texto(q, "ESTADO_CIVIL");
    c.FiliadoClube = Texto(q, "FILIADO_CLUBE_TIRO");
    const QVariant nascimento = q.FieldByName(QStringLiteral("CLI_DTNASCIMENTO")).Value();
    // A null date of birth becomes an invalid QDate, which is how the structure marks that there
    // is none.
    c.Nascimento = nascimento.isNull() ? QDate() : nascimento.toDate();
    q.Close();

    q.Open(QStringLiteral(
        "select EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO, "
        "EMP_BAIRRO, EMP_CEP, EMP_CIDADE, EMP_UF, EMP_FONE, EMP_CELULAR, EMP_EMAIL, "
        "EMP_LOGOMARCA from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // Without the company row the strings and the logo keep their empty defaults, and the card is
    // still built.
    if (!q.Eof()) {
        TEmpresaRelatorioArmas& e = d.Empresa;
        e.RazaoSocial = Texto(q, "EMP_RAZAOSOCIAL");
        e.CNPJ = Texto(q, "EMP_CNPJCPF");
        e.Endereco = Texto(q, "EMP_ENDERECO");
        e.Numero = Texto(q, "EMP_NUMERO");
        e.Complemento = Texto(q, "EMP_COMPLEMENTO");
        e.Bairro = Texto(q, "EMP_BAIRRO");
        e.CEP = Texto(q, "EMP_CEP");
        e.Cidade = Texto(q, "EMP_CIDADE");
        e.UnidadeFederativa = Texto(q, "EMP_UF");
        e.Fone = Texto(q, "EMP_FONE");
        e.Celular = Texto(q, "EMP_CELULAR");
        e.Email = Texto(q, "EMP_EMAIL");
        // The logo is kept as raw bytes because trimming or text conversion would damage an image.
        e.Logomarca = q.FieldByName(QStringLiteral("EMP_LOGOMARCA")).Value().toByteArray();
    }
    q.Close();

    q.Open(QStringLiteral("select ARMA, CALIBRE from TBCLIARMA where ID_CLIENTE = :Codigo"),
           {Codigo});
    // One entry per weapon row; a customer without weapons gets an empty list, not an error.
    for (; !q.Eof(); q.Next())
        d.Armas.push_back({Texto(q, "ARMA"), Texto(q, "CALIBRE")});
    q.Close();
    return d;
}

TDadosRelatorioArmas ConsultarRelatorioArmas(IConsultaRelatorioArmas& Consulta, int Codigo) {
    // Codes such as 0 or -1 are refused here, before the query object is called and a connection
    // is opened.
    if (Codigo < 1)
        throw ERelatorioCliente(kSelecioneClienteFicha);
    return Consulta.Consultar(Codigo);
}

}  // namespace registrations
