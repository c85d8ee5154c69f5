/*
 * Supplies the data for two customer reports, a filtered list and a detailed record of each
 * customer, plus the list's title and its group choices. For each report a free function checks
 * the filter, throws a message for the user when it is inconsistent, and then calls the query
 * interface. The database classes do not repeat those checks; they open a connection per call,
 * read the company heading, add the filter's conditions to the SQL with bound values, and copy the
 * rows into plain structures. Small helpers convert columns and turn one-letter codes into words.
 */
#include "registrations/customers/store/relatorio_clientes.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/inscricao_estadual.h"

namespace registrations {

namespace {

// Shared by both reports. Each reader takes these columns by name, so a column removed here breaks
// both headings.
const QString kSelectEmpresa = QStringLiteral(
    "select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO from TBEMPRESA where "
    "EMP_IDEMPRESA = 1");

// Null becomes an empty string and outer blanks are removed, so callers can test for a missing
// value with isEmpty alone.
QString Texto(const platform::db::Query& q, const QString& Campo) {
    const QVariant v = q.FieldByName(Campo).Value();
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Accepts both date and timestamp columns: a timestamp loses its time of day, and null gives an
// invalid QDate.
QDate Data(const platform::db::Query& q, const QString& Campo) {
    const QVariant v = q.FieldByName(Campo).Value();
    if (v.isNull())
        return {};
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// A column's value as read: null stays null, texts lose Firebird's padding.
QVariant Valor(const platform::db::Query& q, const QString& Campo) {
    const QVariant v = q.FieldByName(Campo).Value();
    // Numbers and dates pass through with their own type, so fields such as the salary or the
    // birth date are not flattened into text.
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed();
    return v;
}

// A column name cannot be a bound parameter, so it is put into the SQL text. Choosing it from the
// enum keeps that text to two fixed names.
QString ColunaPeriodo(TDataRelatorioCliente Tipo) {
    return Tipo == TDataRelatorioCliente::dcCadastro ? QStringLiteral("CLI_DTCADASTRO")
                                                     : QStringLiteral("CLI_DTULTIMACOMPRA");
}

// The name column is the fallback: ocNome leaves the switch and reaches the last return, as would
// a value outside the enum.
QString ColunaOrdem(TOrdemRelatorioCliente Ordem) {
    switch (Ordem) {
        case TOrdemRelatorioCliente::ocCodigo:
            return QStringLiteral("CLI_IDCLIENTE");
        case TOrdemRelatorioCliente::ocCadastro:
            return QStringLiteral("CLI_DTCADASTRO");
        case TOrdemRelatorioCliente::ocUltimaCompra:
            return QStringLiteral("CLI_DTULTIMACOMPRA");
        case TOrdemRelatorioCliente::ocNome:
            break;
    }
    return QStringLiteral("CLI_RAZAOSOCIAL");
}

}  // namespace

// Expects a filter already checked by ConsultarRelatorioClientes. An empty list is returned as it
// is; the caller decides that it is an error.
TDadosRelatorioCliente TConsultaRelatorioClienteFireDAC::Consultar(
    const TFiltroRelatorioCliente& Filtro) {
    platform::db::Connection conexao(FDefinicao);
    conexao.Open();
    TDadosRelatorioCliente d;
    platform::db::Query q(conexao);
    q.Open(kSelectEmpresa);
    // The list needs its heading, so a missing company row stops it here, whereas the detailed
    // record goes on with a blank one.
    if (q.Eof())
        throw ERelatorioCliente(
            QStringLiteral("Empresa não encontrada para o cabeçalho do relatório."));
    d.Empresa = {Texto(q, "EMP_RAZAOSOCIAL"), Texto(q, "EMP_ENDERECO"), Texto(q, "EMP_NUMERO"),
                 Texto(q, "EMP_COMPLEMENTO")};
    q.Close();

    // The neutral "1 = 1" lets every later condition start with " and ", whichever filters are in
    // use. The birthday report reads from its own view.
    QString sql =
        QStringLiteral(
            "select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_FONE, CLI_DTNASCIMENTO, "
            "CLI_DTCADASTRO, CLI_DTULTIMACOMPRA, CLI_GRUPODESCRICAO from %1 where 1 = 1")
            .arg(Filtro.Aniversariantes ? QStringLiteral("VWCLIANIVERSARIO")
                                        : QStringLiteral("VW_CLIENTE"));
    // Values are added in the same order as their placeholders appear in the SQL. A new condition
    // must append its text and its values together.
    QVariantList valores;
    // Both limits are needed and both are inclusive. With just one valid date no condition is
    // added, which is why the caller refuses that case first.
    if (Filtro.DataInicial.isValid() && Filtro.DataFinal.isValid()) {
        sql += QStringLiteral(" and %1 >= :DataInicial and %1 <= :DataFinal")
                   .arg(ColunaPeriodo(Filtro.TipoData));
        valores << Filtro.DataInicial << Filtro.DataFinal;
    }
    // Compares the month and ignores the year: 3 and 5 select birthdays in March, April and May of
    // any year.
    if (Filtro.Aniversariantes) {
        sql += QStringLiteral(
            " and extract(month from CLI_DTNASCIMENTO) between :MesInicial and :MesFinal");
        valores << Filtro.MesInicial << Filtro.MesFinal;
    }
    if (!Filtro.Grupo.isEmpty()) {
        // The cast gives the parameter a length of its own instead of one inferred from the column
        // it is compared with.
        sql += QStringLiteral(" and CLI_GRUPODESCRICAO = cast(:Grupo as varchar(100))");
        valores << Filtro.Grupo;
    }
    if (!Filtro.Observacao.isEmpty()) {
        sql += QStringLiteral(" and CLI_OBSERVACAO like cast(:Observacao as varchar(1002))");
        // The percent signs on both sides make this a "contains" search: "vip" becomes "%vip%".
        // The cast length has to hold them too.
        valores << QStringLiteral("%") + Filtro.Observacao + QStringLiteral("%");
    }
    // When grouping, the group comes first so that its customers arrive together, and the chosen
    // order sorts within it. Grouped by name this gives "order by CLI_GRUPODESCRICAO,
    // CLI_RAZAOSOCIAL".
    sql += QStringLiteral(" order by ") +
           (Filtro.Agrupar ? QStringLiteral("CLI_GRUPODESCRICAO, ") : QString()) +
           ColunaOrdem(Filtro.Ordem);
    q.Open(sql, valores);
    for (; !q.Eof(); q.Next()) {
        TLinhaRelatorioCliente l;
        l.Codigo = q.FieldByName(QStringLiteral("CLI_IDCLIENTE")).Value().toInt();
        l.Nome = Texto(q, "CLI_RAZAOSOCIAL");
        l.Documento = Texto(q, "CLI_CNPJCPF");
        l.Telefone = Texto(q, "CLI_FONE");
        l.Grupo = Texto(q, "CLI_GRUPODESCRICAO");
        l.Nascimento = Data(q, "CLI_DTNASCIMENTO");
        l.Cadastro = Data(q, "CLI_DTCADASTRO");
        l.UltimaCompra = Data(q, "CLI_DTULTIMACOMPRA");
        d.Clientes.push_back(l);
    }
    q.Close();
    return d;
}

// Reads the group descriptions in alphabetical order; with no groups the list is empty.
QStringList TConsultaRelatorioClienteFireDAC::ListarGrupos() {
    platform::db::Connection conexao(FDefinicao);
    conexao.Open();
    platform::db::Query q(conexao);
    q.Open(QStringLiteral("select DESCRICAO from TB_CLIENTE_GRUPO order by DESCRICAO"));
    QStringList grupos;
    for (; !q.Eof(); q.Next())
        grupos << Texto(q, "DESCRICAO");
    q.Close();
    return grupos;
}

TDadosRelatorioCliente ConsultarRelatorioClientes(IConsultaRelatorioCliente& Consulta,
                                                  const TFiltroRelatorioCliente& Filtro) {
    // The months count only for the birthday report. Equal months are accepted, but a range across
    // the year's end, such as 11 to 2, is refused because "between 11 and 2" would match nothing.
    if (Filtro.Aniversariantes) {
        if (Filtro.MesInicial < 1 || Filtro.MesInicial > 12)
            throw ERelatorioCliente(QStringLiteral("Informe o mês inicial."));
        if (Filtro.MesFinal < 1 || Filtro.MesFinal > 12)
            throw ERelatorioCliente(QStringLiteral("Informe o mês final."));
        if (Filtro.MesFinal < Filtro.MesInicial)
            throw ERelatorioCliente(
                QStringLiteral("O mês inicial deve ser menor ou igual ao mês final."));
    }
    // The period is optional as a whole: no dates means no limit, while one date without the other
    // is an error. The same day at both ends is accepted.
    const bool inicial = Filtro.DataInicial.isValid();
    const bool final_ = Filtro.DataFinal.isValid();
    if (!inicial && final_)
        throw ERelatorioCliente(QStringLiteral("Informe a data inicial."));
    if (inicial && !final_)
        throw ERelatorioCliente(QStringLiteral("Informe a data final."));
    if (inicial && Filtro.DataInicial > Filtro.DataFinal)
        throw ERelatorioCliente(
            QStringLiteral("A data inicial deve ser menor ou igual à data final."));
    TDadosRelatorioCliente d = Consulta.Consultar(Filtro);
    // Callers therefore receive at least one customer whenever this function returns.
    if (d.Clientes.isEmpty())
        throw ERelatorioCliente(
            QStringLiteral("Nenhum cliente encontrado para os filtros informados."));
    return d;
}

// Describes the active filters, testing them with the same conditions the query uses, so the title
// matches the rows. A birthday report for the group "VIP" gives "Relatório de Clientes -
// Aniversariantes, Grupo: VIP". The chosen months are not part of the text.
QString TituloRelatorioClientes(const TFiltroRelatorioCliente& Filtro) {
    QString t = QStringLiteral("Relatório de Clientes");
    if (Filtro.Aniversariantes)
        t += QStringLiteral(" - Aniversariantes");
    if (Filtro.DataInicial.isValid() && Filtro.DataFinal.isValid())
        t += QStringLiteral(", %1 entre %2 e %3")
                 .arg(Filtro.TipoData == TDataRelatorioCliente::dcCadastro
                          ? QStringLiteral("Data de cadastro")
                          : QStringLiteral("Data da última compra"),
                      Filtro.DataInicial.toString(QStringLiteral("dd/MM/yyyy")),
                      Filtro.DataFinal.toString(QStringLiteral("dd/MM/yyyy")));
    if (!Filtro.Grupo.isEmpty())
        t += QStringLiteral(", Grupo: ") + Filtro.Grupo;
    if (!Filtro.Observacao.isEmpty())
        t += QStringLiteral(", Observação contendo: ") + Filtro.Observacao;
    return t;
}

TDadosRelatorioFichaCliente TConsultaRelatorioFichaClienteFireDAC::Consultar(
    const TFiltroRelatorioFichaCliente& Filtro) {
    platform::db::Connection conexao(FDefinicao);
    conexao.Open();
    TDadosRelatorioFichaCliente d;
    platform::db::Query q(conexao);
    q.Open(kSelectEmpresa);
    // A missing company row leaves the heading fields at their defaults and the records are still
    // read.
    if (!q.Eof()) {
        d.RazaoSocial = Texto(q, "EMP_RAZAOSOCIAL");
        d.Endereco = Texto(q, "EMP_ENDERECO");
        d.Numero = Texto(q, "EMP_NUMERO");
        d.Complemento = Texto(q, "EMP_COMPLEMENTO");
    }
    q.Close();
    // The phone comes from a subselect limited to one row, of whatever type. A plain join would
    // repeat the customer for each phone and drop those without one.
    QString sql = QStringLiteral(
        "select CLI.CLI_IDCLIENTE, CLI.CLI_RAZAOSOCIAL, CLI.CLI_CNPJCPF, CLI.CLI_EMAIL, "
        "CLI.CLI_PAI, CLI.CLI_MAE, CLI.CLI_CONJUGE, CLI.CLI_DTNASCIMENTO, CLI.CLI_DTNASCCONJUGE, "
        "CLI.CLI_DTCADASTRO, CLI.CLI_EMPRESA, CLI.CLI_VLRSALARIO, CLI.CLI_VLRLIMITE, "
        "CLI.CLI_OBSERVACAO, CLI.CLI_ENDERECO, CLI.CLI_ENDNUMERO, CLI.CLI_ENDCOMPLEMENTO, "
        "CLI.CLI_ENDBAIRRO, CLI.CLI_ENDCIDADE, CLI.CLI_ENDUF, CLI.CLI_ENDCEP, "
        "CLI.CLI_EMPENDERECO, CLI.CLI_EMPENDNUMERO, CLI.CLI_EMPENDCOMPLEMENTO, "
        "CLI.CLI_EMPENDBAIRRO, CLI.CLI_EMPENDCIDADE, CLI.CLI_EMPENDUF, CLI.CLI_EMPENDCEP, "
        "CLI.CLI_INSCESTRG, CLI.CLI_SITUACAO, CLI.CLI_ESTCIVIL, (select first 1 F.CLIF_FONE "
        "from TBCLIFONE F where F.CLIF_IDCLIENTE = CLI.CLI_IDCLIENTE) as CLI_FONE from "
        "TBCLIENTE CLI");
    QVariantList valores;
    // Without the interval every customer is read. With it both ends are included: 10 to 12 gives
    // codes 10, 11 and 12.
    if (Filtro.UsarIntervalo) {
        sql += QStringLiteral("\nwhere CLI.CLI_IDCLIENTE between :CodigoInicial and :CodigoFinal");
        valores << Filtro.CodigoInicial << Filtro.CodigoFinal;
    }
    q.Open(sql, valores);
    for (; !q.Eof(); q.Next()) {
        TItemRelatorioFichaCliente i;
        i.Codigo = Valor(q, "CLI_IDCLIENTE");
        i.Nome = Valor(q, "CLI_RAZAOSOCIAL");
        i.CPFouCNPJ = Valor(q, "CLI_CNPJCPF");
        // The stored letters are replaced by words here; an unknown letter gives an empty text.
        i.Situacao = DescricaoSituacaoCliente(Texto(q, "CLI_SITUACAO"));
        i.EstadoCivil = DescricaoEstadoCivil(Texto(q, "CLI_ESTCIVIL"));
        const QString documento = Texto(q, "CLI_CNPJCPF");
        // The formatted document is kept beside the raw one and stays at its default when there is
        // no number to format.
        if (!documento.isEmpty())
            i.DocumentoFormatado = platform::fxutil::FormatarCPFouCNPJ(documento);
        const QString inscricao = Texto(q, "CLI_INSCESTRG");
        // The format of a state registration differs between states, so the customer's state goes
        // along with the number.
        if (!inscricao.isEmpty())
            i.InscricaoFormatada = platform::fxutil::FormatarIE(inscricao, Texto(q, "CLI_ENDUF"));
        // Filled by position: street, number, complement, district, city, state, postal code. The
        // employer's address below uses the same order, and swapping two texts would compile
        // without complaint.
        i.Endereco = {Texto(q, "CLI_ENDERECO"),       Texto(q, "CLI_ENDNUMERO"),
                      Texto(q, "CLI_ENDCOMPLEMENTO"), Texto(q, "CLI_ENDBAIRRO"),
                      Texto(q, "CLI_ENDCIDADE"),      Texto(q, "CLI_ENDUF"),
                      Texto(q, "CLI_ENDCEP")};
        i.Telefone = Valor(q, "CLI_FONE");
        i.Email = Valor(q, "CLI_EMAIL");
        i.Pai = Valor(q, "CLI_PAI");
        i.Mae = Valor(q, "CLI_MAE");
        i.Conjuge = Valor(q, "CLI_CONJUGE");
        i.Nascimento = Valor(q, "CLI_DTNASCIMENTO");
        i.NascimentoConjuge = Valor(q, "CLI_DTNASCCONJUGE");
        i.Cadastro = Valor(q, "CLI_DTCADASTRO");
        i.Empresa = Valor(q, "CLI_EMPRESA");
        i.EnderecoEmpresa = {Texto(q, "CLI_EMPENDERECO"),       Texto(q, "CLI_EMPENDNUMERO"),
                             Texto(q, "CLI_EMPENDCOMPLEMENTO"), Texto(q, "CLI_EMPENDBAIRRO"),
                             Texto(q, "CLI_EMPENDCIDADE"),      Texto(q, "CLI_EMPENDUF"),
                             Texto(q, "CLI_EMPENDCEP")};
        i.Salario = Valor(q, "CLI_VLRSALARIO");
        i.Limite = Valor(q, "CLI_VLRLIMITE");
        i.Observacao = Texto(q, "CLI_OBSERVACAO");
        d.Clientes.push_back(i);
    }
    q.Close();
    return d;
}

TDadosRelatorioFichaCliente ConsultarRelatorioFicha(IConsultaRelatorioFichaCliente& Consulta,
                                                    const TFiltroRelatorioFichaCliente& Filtro) {
    // The codes are checked just when the interval is in use; otherwise their values are ignored.
    // Equal codes are valid and select a single customer. Unlike the list report, an empty result
    // is returned without an error.
    if (Filtro.UsarIntervalo) {
        if (Filtro.CodigoInicial < 1)
            throw ERelatorioCliente(QStringLiteral("Informe o código inicial."));
        if (Filtro.CodigoFinal < 1)
            throw ERelatorioCliente(QStringLiteral("Informe o código final."));
        if (Filtro.CodigoFinal < Filtro.CodigoInicial)
            throw ERelatorioCliente(
                QStringLiteral("O código inicial deve ser menor ou igual ao código final."));
    }
    return Consulta.Consultar(Filtro);
}

// Looks at the first letter after trimming, in either case, so " b" and "Bloqueado" both give
// "Bloqueado". Empty or unknown input gives an empty string.
QString DescricaoSituacaoCliente(const QString& Codigo) {
    const QString c = Codigo.trimmed().left(1).toUpper();
    if (c == QLatin1String("B"))
        return QStringLiteral("Bloqueado");
    if (c == QLatin1String("L"))
        return QStringLiteral("Liberado");
    return {};
}

// Follows the same first-letter rule: "c" gives "Casado". An empty code matches no letter and
// falls through to the empty result.
QString DescricaoEstadoCivil(const QString& Codigo) {
    const QString c = Codigo.trimmed().left(1).toUpper();
    if (c == QLatin1String("S"))
        return QStringLiteral("Solteiro");
    if (c == QLatin1String("C"))
        return QStringLiteral("Casado");
    if (c == QLatin1String("D"))
        return QStringLiteral("Desquitado");
    if (c == QLatin1String("V"))
        return QStringLiteral("Viúvo");
    if (c == QLatin1String("O"))
        return QStringLiteral("Outros");
    return {};
}

}  // namespace registrations
