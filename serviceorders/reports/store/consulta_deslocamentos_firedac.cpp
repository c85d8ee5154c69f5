/*
 * Fetches the travel legs of service orders, with the company header, and the pick lists of
 * customers, users and vehicles for choosing a filter. One fixed SELECT serves the filter
 * combinations: switch parameters turn conditions on or off, and only the ORDER BY column is
 * appended at run time. Parameters are bound by position, so the SQL text and the value list in
 * Consultar have to change together. Rows are copied into plain structures before the connection
 * closes, so callers hold no database objects.
 */
#include "serviceorders/reports/store/consulta_deslocamentos_firedac.h"

#include "framework/common/store/cabecalho_empresa.h"
#include "platform/db/query.h"

#include <memory>

namespace serviceorders {

using platform::db::Query;

namespace {

const QString kDeslocamentos = QStringLiteral(
    "select O.ID_CLIENTE, C.CLI_RAZAOSOCIAL, D.DT_INICIO, D.DT_FIM, D.KM_INICIO, D.KM_FIM, "
    "D.CAR_PLACA, U.USU_NOME as TECNICO, "
    "coalesce(datediff(hour, D.DT_INICIO, D.DT_FIM), 0) as TEMPO_OS, "
    "iif(coalesce(D.KM_FIM, 0) < 1, 0, coalesce(D.KM_FIM - D.KM_INICIO, 0)) as PERCORRIDA\r\n"
    "from TB_OSGERAL_DESLOCAMENTO D\r\n"
    "join TB_OSGERAL O on O.ID_OSGERAL = D.ID_OSGERAL\r\n"
    "join TBCLIENTE C on C.CLI_IDCLIENTE = O.ID_CLIENTE\r\n"
    "join TBTRANSPCARRO V on V.TCAR_PLACA = D.CAR_PLACA\r\n"
    "left join TBUSUARIO U on U.USU_IDUSUARIO = O.ID_TECNICO\r\n"
    "where (:TODOSCLIENTES = 1 or O.ID_CLIENTE = :CLIENTE)\r\n"
    "  and (:TODOSVEICULOS = 1 or D.CAR_PLACA = :PLACA)\r\n"
    "  and (:TODOSTECNICOS = 1 or O.ID_TECNICO = :TECNICO)\r\n"
    "  and (:SEMPERIODO = 1\r\n"
    "    or (:PERIODO = 0 and cast(O.DT_CADASTRO as date) between :INICIO and :FIM)\r\n"
    "    or (:PERIODO2 = 1 and cast(O.DT_FECHAMENTO as date) between :INICIO2 and :FIM2)\r\n"
    "    or (:PERIODO3 = 2 and exists (select 1 from TB_OSGERAL_OBJETO B where B.ID_OSGERAL = "
    "O.ID_OSGERAL and cast(B.DT_ENTREGA as date) between :INICIO3 and :FIM3)))\r\n");

// Keeps a null column as an invalid QVariant, so that a missing end date or reading stays distinct
// from a stored 0.
QVariant Valor(Query& q, const char* c) {
    const auto& f = q.FieldByName(QString::fromLatin1(c));
    return f.IsNull() ? QVariant() : f.Value();
}

}  // namespace

TConsultaDeslocamentosFireDAC::TConsultaDeslocamentosFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

QList<TPessoaDeslocamento> TConsultaDeslocamentosFireDAC::ListarClientes() {
    // The connection is declared before the query that uses it, so it is destroyed after it; the
    // other methods keep the same order.
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*c);
    q.Open(QStringLiteral(
        "select CLI_IDCLIENTE, CLI_RAZAOSOCIAL from TBCLIENTE order by CLI_RAZAOSOCIAL, "
        "CLI_IDCLIENTE"));
    QList<TPessoaDeslocamento> r;
    // The last value is the technician flag, which is always false for a customer.
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("CLI_IDCLIENTE")).AsInteger(),
                  q.FieldByName(QStringLiteral("CLI_RAZAOSOCIAL")).AsString(), false});
    return r;
}

QList<TPessoaDeslocamento> TConsultaDeslocamentosFireDAC::ListarTecnicos() {
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*c);
    q.Open(QStringLiteral(
        "select USU_IDUSUARIO, USU_NOME, USU_TIPO from TBUSUARIO order by USU_NOME"));
    QList<TPessoaDeslocamento> r;
    // Users of every type are returned; only USU_TIPO "T" sets the flag, and choosing among them
    // is left to the caller.
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("USU_IDUSUARIO")).AsInteger(),
                  q.FieldByName(QStringLiteral("USU_NOME")).AsString(),
                  q.FieldByName(QStringLiteral("USU_TIPO")).AsString() == QStringLiteral("T")});
    return r;
}

QList<TVeiculoDeslocamento> TConsultaDeslocamentosFireDAC::ListarVeiculos() {
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    Query q(*c);
    q.Open(
        QStringLiteral("select TCAR_PLACA, TCAR_DESCRICAO from TBTRANSPCARRO order by TCAR_PLACA"));
    QList<TVeiculoDeslocamento> r;
    for (; !q.Eof(); q.Next()) {
        // The plate is both the key and the start of the description, as in "AAA1111 - FIORINO".
        const QString placa = q.FieldByName(QStringLiteral("TCAR_PLACA")).AsString();
        r.append({placa, placa + QStringLiteral(" - ") +
                             q.FieldByName(QStringLiteral("TCAR_DESCRICAO")).AsString()});
    }
    return r;
}

void TConsultaDeslocamentosFireDAC::Consultar(const TFiltroDeslocamentos& F,
                                              TDadosDeslocamentos& Dados) {
    // Clears what an earlier run left in Dados, since the rows below are appended.
    Dados = TDadosDeslocamentos();
    std::unique_ptr<platform::db::Connection> c = framework::CriarConexaoFireDAC(FDefinicao);
    const framework::TCabecalhoEmpresaRelatorio empresa = framework::LerCabecalhoEmpresa(*c);
    Dados.Empresa = empresa.RazaoSocial;
    Dados.Endereco = empresa.Endereco;
    Dados.Numero = empresa.Numero;
    Dados.Complemento = empresa.Complemento;
    Query q(*c);
    QString ordem;
    // A column name cannot be bound as a parameter, so it comes from these fixed texts and an
    // unknown value falls back to the customer. Technicians are ordered by user code, not by name.
    switch (F.Ordenacao) {
        case TOrdenacaoDeslocamentos::odVeiculo:
            ordem = QStringLiteral("D.CAR_PLACA");
            break;
        case TOrdenacaoDeslocamentos::odTecnico:
            ordem = QStringLiteral("U.USU_IDUSUARIO");
            break;
        case TOrdenacaoDeslocamentos::odCliente:
        default:
            ordem = QStringLiteral("O.ID_CLIENTE");
            break;
    }
    // An unset start alone turns the period off, and Fim is then not looked at. The 2000-01-01
    // dates only fill the parameters, because SEMPERIODO = 1 already makes the whole period
    // condition true.
    const bool semPeriodo = F.Inicio <= 0;
    const QDate inicio = semPeriodo ? QDate(2000, 1, 1) : platform::base::TDateTimeToDate(F.Inicio);
    const QDate fim = semPeriodo ? QDate(2000, 1, 1) : platform::base::TDateTimeToDate(F.Fim);
    // The numeric value selects the branch in the SQL: 0 registration, 1 closing, 2 delivery.
    const int periodo = int(F.Periodo);
    // Sixteen values in the order in which the parameters appear in the text. The period and its
    // dates are given three times because each date branch has parameter names of its own. Start
    // and order number after the chosen column settle the sequence within a group.
    q.Open(kDeslocamentos + QStringLiteral("order by ") + ordem +
               QStringLiteral(", D.DT_INICIO, O.ID_OSGERAL"),
           {F.Cliente == 0 ? 1 : 0, F.Cliente, F.Placa.isEmpty() ? 1 : 0, F.Placa,
            F.Tecnico == 0 ? 1 : 0, F.Tecnico, semPeriodo ? 1 : 0, periodo, inicio, fim, periodo,
            inicio, fim, periodo, inicio, fim});
    for (; !q.Eof(); q.Next()) {
        TDeslocamentoRelatorio d;
        d.Cliente = q.FieldByName(QStringLiteral("ID_CLIENTE")).AsInteger();
        d.RazaoSocial = q.FieldByName(QStringLiteral("CLI_RAZAOSOCIAL")).AsString();
        d.Placa = q.FieldByName(QStringLiteral("CAR_PLACA")).AsString();
        d.Tecnico = q.FieldByName(QStringLiteral("TECNICO")).AsString();
        d.Entrada = Valor(q, "DT_INICIO");
        d.Fim = Valor(q, "DT_FIM");
        d.KmInicial = Valor(q, "KM_INICIO");
        d.KmFinal = Valor(q, "KM_FIM");
        d.Horas = q.FieldByName(QStringLiteral("TEMPO_OS")).AsLargeInt();
        d.Distancia = q.FieldByName(QStringLiteral("PERCORRIDA")).AsLargeInt();
        Dados.Itens.append(d);
    }
}

}  // namespace serviceorders
