/*
 * Checks the report criteria and builds the contract report and the customer list by SQL.
 * ConsultarRelatorioContratos is the way in: Consultar relies on its checks, as it uses the period
 * type as an array index and the dates as they come. Consultar reads the company for the heading,
 * then assembles one statement piece by piece and collects its values alongside. That list carries
 * no names, so values must be added in the order in which their parameters stand in the text.
 */
#include "registrations/contracts/store/relatorio_contratos.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace registrations {

using platform::base::Currency;

namespace {

// A null column becomes a null string, and surrounding blanks are removed.
QString Texto(const platform::db::Query& q, const QString& Campo) {
    const QVariant v = q.FieldByName(Campo).Value();
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Null counts as zero. A value that already is a Currency is taken as it is, and other numeric
// types go through a double.
Currency Moeda(const platform::db::Query& q, const QString& Campo) {
    const QVariant v = q.FieldByName(Campo).Value();
    if (v.isNull())
        return {};
    if (v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    return Currency::FromDoubleBankers(v.toDouble());
}

}  // namespace

TDadosRelatorioContratos TConsultaRelatorioContratosFireDAC::Consultar(
    const TCriteriosContratos& K) {
    platform::db::Connection conexao(FDefinicao);
    conexao.Open();
    TDadosRelatorioContratos d;
    platform::db::Query q(conexao);
    q.Open(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO "
                       "from TBEMPRESA where EMP_IDEMPRESA = 1"));
    // Without company 1 there is no heading, so the report stops before the contracts are read.
    if (q.Eof())
        throw ERelatorioContratos(
            QStringLiteral("Empresa não encontrada para o cabeçalho do relatório."));
    d.RazaoSocial = Texto(q, "EMP_RAZAOSOCIAL");
    d.Endereco = Texto(q, "EMP_ENDERECO");
    d.Numero = Texto(q, "EMP_NUMERO");
    d.Complemento = Texto(q, "EMP_COMPLEMENTO");
    q.Close();

    const bool periodoOS = K.FiltrarPeriodo && K.TipoPeriodo == 3;
    const QString filtroOS =
        periodoOS ? QStringLiteral(" and O.DT_ENTRADA between :%1 and :%2") : QString();
    // The period's bounds are its two dates at midnight: a moment later on the last day is
    // outside it.
    const QDateTime inicio(K.Inicio.date(), QTime(0, 0));
    const QDateTime fim(K.Fim.date(), QTime(0, 0));
    QVariantList valores;
    // Builds one total as a subquery of its own, so items and services do not multiply each
    // other's rows. The orders are matched by customer, so contracts of the same customer show the
    // same totals. The coalesce turns the null sum of a customer without orders into 0.
    const auto somaOS = [&](const QString& Tabela, const QString& Apelido, int n) {
        QString s = QStringLiteral(
                        "coalesce((select sum(X.VL_TOTAL) from %1 X join TB_OSGERAL O on "
                        "O.ID_OSGERAL = X.ID_OSGERAL where O.ID_CLIENTE = TB_CONTRATO.ID_CLIENTE")
                        .arg(Tabela);
        if (periodoOS) {
            // The number n keeps the parameter names of the two subqueries apart: the first uses
            // OSINI1 and OSFIM1, the second OSINI2 and OSFIM2.
            s += filtroOS.arg(QStringLiteral("OSINI%1").arg(n), QStringLiteral("OSFIM%1").arg(n));
            valores << inicio << fim;
        }
        return s + QStringLiteral("), 0) as ") + Apelido;
    };
    // The two totals are built in separate statements because each call may append to valores;
    // inside one + expression their order of evaluation would not be fixed.
    const QString itens = somaOS(QStringLiteral("TB_OSGERAL_ITEM"), QStringLiteral("VL_TTITEM"), 1);
    const QString servicos =
        somaOS(QStringLiteral("TB_OSGERAL_SERVICO"), QStringLiteral("VL_TTSERVICO"), 2);
    // The inner join leaves out a contract whose customer does not exist. "where 1 = 1" lets each
    // filter below start with "and", whichever of them apply.
    QString sql = QStringLiteral(
                      "select TB_CONTRATO.ID_CONTRATO, TB_CONTRATO.ID_CLIENTE, "
                      "TBCLIENTE.CLI_RAZAOSOCIAL, TB_CONTRATO.DT_CADASTRO, TB_CONTRATO.DT_INICIO, "
                      "TB_CONTRATO.DT_FINAL, case TB_CONTRATO.ATIVO when 'S' then 'Sim' when 'N' "
                      "then 'Nao' end as ATIVO_DESCR, ") +
                  itens + QStringLiteral(", ") + servicos +
                  QStringLiteral(
                      ", TB_CONTRATO.VALOR_CONTRATO from TB_CONTRATO inner join TBCLIENTE on "
                      "TBCLIENTE.CLI_IDCLIENTE = TB_CONTRATO.ID_CLIENTE where 1 = 1");
    if (K.Cliente > 0) {
        sql += QStringLiteral(" and TB_CONTRATO.ID_CLIENTE = :CLIENTE");
        valores << K.Cliente;
    }
    if (K.Situacao == 1) {
        // The end of the criteria serves as the reference date. The cast drops the time of day,
        // and a null end never satisfies the comparison, so open-ended contracts stay out.
        sql += QStringLiteral(" and cast(TB_CONTRATO.DT_FINAL as date) < :VENCIMENTO");
        valores << K.Fim.date();
    } else if (K.Situacao == 2 || K.Situacao == 3) {
        sql += QStringLiteral(" and TB_CONTRATO.ATIVO = :ATIVO");
        valores << (K.Situacao == 2 ? QStringLiteral("S") : QStringLiteral("N"));
    }
    if (K.FiltrarPeriodo) {
        if (periodoOS) {
            // The subqueries limit just the sums; this condition also removes contracts whose
            // customer has no order in the period, which would otherwise appear with zeros.
            sql += QStringLiteral(
                " and exists (select 1 from TB_OSGERAL O where O.ID_CLIENTE = "
                "TB_CONTRATO.ID_CLIENTE and O.DT_ENTRADA between :INICIO and :FIM)");
        } else {
            // Indexed by period type 0 to 2; type 3 took the branch above. The column name comes
            // from this fixed list because a column cannot be passed as a parameter.
            static const char* const colunas[] = {"TB_CONTRATO.DT_CADASTRO",
                                                  "TB_CONTRATO.DT_INICIO", "TB_CONTRATO.DT_FINAL"};
            sql += QStringLiteral(" and %1 between :INICIO and :FIM")
                       .arg(QString::fromLatin1(colunas[K.TipoPeriodo]));
        }
        valores << inicio << fim;
    }
    // The contract code settles ties between contracts of the same customer name, which keeps the
    // order stable.
    sql += K.Ordem == 1
               ? QStringLiteral(" order by TBCLIENTE.CLI_RAZAOSOCIAL, TB_CONTRATO.ID_CONTRATO")
               : QStringLiteral(" order by TB_CONTRATO.ID_CONTRATO");
    q.Open(sql, valores);
    for (; !q.Eof(); q.Next()) {
        TLinhaRelatorioContratos l;
        l.Codigo = q.FieldByName(QStringLiteral("ID_CONTRATO")).Value().toInt();
        l.Cliente = Texto(q, "CLI_RAZAOSOCIAL");
        l.Cadastro = q.FieldByName(QStringLiteral("DT_CADASTRO")).Value().toDateTime();
        l.Inicio = q.FieldByName(QStringLiteral("DT_INICIO")).Value().toDateTime();
        // Kept as a QVariant so that a contract without an end remains null.
        l.Fim = q.FieldByName(QStringLiteral("DT_FINAL")).Value();
        l.Situacao = Texto(q, "ATIVO_DESCR");
        l.Produtos = Moeda(q, "VL_TTITEM");
        l.Servicos = Moeda(q, "VL_TTSERVICO");
        l.ValorContrato = Moeda(q, "VALOR_CONTRATO");
        d.Linhas.push_back(l);
    }
    q.Close();
    return d;
}

// Customers with the same name are ordered by id, so the list comes out the same each time.
QVector<TClienteRelatorioContratos> TConsultaRelatorioContratosFireDAC::ConsultarClientes() {
    platform::db::Connection conexao(FDefinicao);
    conexao.Open();
    platform::db::Query q(conexao);
    q.Open(QStringLiteral(
        "select CLI_IDCLIENTE, CLI_RAZAOSOCIAL from TBCLIENTE order by CLI_RAZAOSOCIAL, "
        "CLI_IDCLIENTE"));
    QVector<TClienteRelatorioContratos> r;
    for (; !q.Eof(); q.Next())
        r.push_back({q.FieldByName(QStringLiteral("CLI_IDCLIENTE")).Value().toInt(),
                     Texto(q, "CLI_RAZAOSOCIAL")});
    q.Close();
    return r;
}

TDadosRelatorioContratos ConsultarRelatorioContratos(IConsultaRelatorioContratos& Consulta,
                                                     const TCriteriosContratos& K) {
    // The period type is checked even when no period filter is asked for. Situation 0 passes and
    // adds no filter.
    if (K.Situacao < 0 || K.Situacao > 3 || K.Ordem < 0 || K.Ordem > 1 || K.TipoPeriodo < 0 ||
        K.TipoPeriodo > 3)
        throw ERelatorioContratos(QStringLiteral("Selecione a situação, o período e a ordenação."));
    if (K.Situacao == 1 && !K.Fim.isValid())
        throw ERelatorioContratos(
            QStringLiteral("Informe a data de referência dos contratos vencidos."));
    if (K.FiltrarPeriodo) {
        if (!K.Inicio.isValid() || !K.Fim.isValid())
            throw ERelatorioContratos(QStringLiteral("Informe as datas inicial e final."));
        // Compared by date, so a start later in the day than the end is accepted when both fall on
        // the same day.
        if (K.Inicio.date() > K.Fim.date())
            throw ERelatorioContratos(
                QStringLiteral("A data final deve ser igual ou posterior à inicial."));
    }
    return Consulta.Consultar(K);
}

}  // namespace registrations
