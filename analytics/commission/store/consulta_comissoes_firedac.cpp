/*
 * Reads the commission report in its three forms. SQLComissoes picks the statement: the synthetic
 * and analytic forms share one text over two procedures, and the outside agents have their own
 * over orders and consignments. Consultar builds that text first, then opens a connection, reads
 * the company header, binds the parameters and fills the list that belongs to the form, emptying
 * the other. Because of this, one TDadosComissoes can be reused for different forms without
 * keeping rows of the previous one.
 */
#include "analytics/commission/store/consulta_comissoes_firedac.h"

#include "framework/common/store/cabecalho_empresa.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/users/store/operadores_comissao.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <stdexcept>

namespace analytics {

namespace {

// %1: the procedure, %2: the note number column, %3: the ordering's tail.
const char* const kVendas =
    "select NOME, TIPO, %2, NF_BASE_AVISTA, NF_COMISAO_AVISTA, NF_BASE_APRAZO, "
    "NF_COMISAO_APRAZO, VENDAS_BASE_AVISTA, VENDAS_COMISSAO_AVISTA, VENDAS_BASE_APRAZO, "
    "VENDAS_COMISSAO_APRAZO\n"
    "from %1(:Inicio, :Fim)\n"
    "where coalesce(NF_BASE_AVISTA, 0) + coalesce(NF_COMISAO_AVISTA, 0) + "
    "coalesce(NF_BASE_APRAZO, 0) + coalesce(NF_COMISAO_APRAZO, 0) + "
    "coalesce(VENDAS_BASE_AVISTA, 0) + coalesce(VENDAS_COMISSAO_AVISTA, 0) + "
    "coalesce(VENDAS_BASE_APRAZO, 0) + coalesce(VENDAS_COMISSAO_APRAZO, 0) <> 0\n"
    "  and (:TodosVendedores = 1 or NOME = :Vendedor)\n"
    "order by NOME, TIPO%3";

// The finished orders and consignments naming the agent; each document's total is its items'
// quantity x unit price less discount, and the commission is truncated to two decimals.
const char* const kTerceiros =
    "select T.TIPO_DOC, T.ID_DOCUMENTO, T.DT_CADASTRO, T.CLI_RAZAOSOCIAL, T.ID_TERCEIRO, "
    "T.TERCEIRO, T.PC_COMISSAO, T.VL_TOTAL, "
    "cast(trunc(T.VL_TOTAL * T.PC_COMISSAO / 100, 2) as numeric(18, 2)) VL_COMISSAO\n"
    "from (\n"
    "  select cast('PEDIDO' as varchar(11)) TIPO_DOC, P.ID_PEDIDO ID_DOCUMENTO, P.DT_CADASTRO, "
    "C.CLI_RAZAOSOCIAL, P.ID_TERCEIRO, U.USU_APELIDO TERCEIRO, U.USU_COMISSAOAV PC_COMISSAO,\n"
    "    (select cast(coalesce(sum(I.QT_PEDIDA * I.VL_UNITARIO - I.VL_DESCONTO), 0) as "
    "numeric(18, 4)) from TB_PEDIDOITEM I where I.ID_PEDIDO = P.ID_PEDIDO) VL_TOTAL\n"
    "  from TB_PEDIDO P\n"
    "  left join TBCLIENTE C on C.CLI_IDCLIENTE = P.ID_CLIENTE\n"
    "  left join TBUSUARIO U on U.USU_IDUSUARIO = P.ID_TERCEIRO\n"
    "  where P.SITUACAO = 'F' and P.ID_TERCEIRO > 0 and P.ID_TERCEIRO = :Terceiro\n"
    "    and cast(P.DT_CADASTRO as date) between :Inicio and :Fim\n"
    "  union all\n"
    "  select cast('CONDICIONAL' as varchar(11)), O.ID_CONDICIONAL, O.DT_CADASTRO, "
    "C.CLI_RAZAOSOCIAL, O.ID_TERCEIRO, U.USU_APELIDO, U.USU_COMISSAOAV,\n"
    "    (select cast(coalesce(sum(I.QUANTIDADE * I.VALOR_UNITARIO - I.VALOR_DESCONTO), 0) as "
    "numeric(18, 4)) from TB_CONDICIONAL_ITEM I where I.ID_CONDICIONAL = O.ID_CONDICIONAL)\n"
    "  from TB_CONDICIONAL O\n"
    "  left join TBCLIENTE C on C.CLI_IDCLIENTE = O.ID_CLIENTE\n"
    "  left join TBUSUARIO U on U.USU_IDUSUARIO = O.ID_TERCEIRO\n"
    "  where O.SITUACAO = 'F' and O.ID_TERCEIRO > 0 and O.ID_TERCEIRO = :Terceiro\n"
    "    and cast(O.DT_CADASTRO as date) between :Inicio and :Fim\n"
    ") T\n"
    "order by T.DT_CADASTRO, T.CLI_RAZAOSOCIAL, T.TIPO_DOC, T.ID_DOCUMENTO";

// Keeps a null amount as a null variant instead of turning it into zero, and wraps the others as
// Currency, so the reader gets exact decimals and can still tell "no value" from 0,00.
QVariant Valor(const platform::db::Query& q, const char* coluna) {
    const auto& f = q.FieldByName(QString::fromLatin1(coluna));
    return f.IsNull() ? QVariant() : QVariant::fromValue(f.AsCurrency());
}

}  // namespace

// The text alone, without values: the caller binds the parameters, whose names differ between the
// sales forms and the agents' form. The sales statement drops a row when its eight amounts, with
// null counted as 0, add up to 0.
QString SQLComissoes(int Tipo) {
    switch (Tipo) {
        case tcSintetico:
            // The typed null keeps the column NOTA_NUMERO in the result, so the loop in Consultar
            // reads both sales forms alike. The ordering gets no tail, as there is no number to
            // order by.
            return QString::fromLatin1(kVendas).arg(
                QStringLiteral("PR_COMISSAO"), QStringLiteral("cast(null as integer) NOTA_NUMERO"),
                QString());
        case tcAnalitico:
            // The tail completes "order by NOME, TIPO", so the documents of one person and type
            // come out by number.
            return QString::fromLatin1(kVendas).arg(QStringLiteral("PR_COMISSAO_ANALITICO"),
                                                    QStringLiteral("NOTA_NUMERO"),
                                                    QStringLiteral(", NOTA_NUMERO"));
        case tcTerceiros:
            // The two halves of the union share the parameters :Terceiro, :Inicio and :Fim. The
            // registration time is cast to a date before the comparison, so a document of 23:59 on
            // the final day still counts. An agent code of 0 finds nothing, since both halves also
            // ask for a code above 0.
            return QString::fromLatin1(kTerceiros);
        default:
            // An unknown form has no statement to fall back on. Raising here also stops Consultar
            // before it has opened a connection or changed Dados.
            throw std::out_of_range("SQLComissoes: form outside 0 to 2");
    }
}

void TConsultaComissoesFireDAC::ListarOperadores(bool Terceiros,
                                                 QVector<TOperadorComissao>& Lista) {
    // Opens nothing itself: the connection definition is passed on, and the shared function
    // decides who is listed and in which order.
    Lista = framework::ListarOperadoresComissao(FDefinicao, Terceiros);
}

void TConsultaComissoesFireDAC::Consultar(const TFiltroComissoes& Filtro, TDadosComissoes& Dados) {
    // Comes first on purpose: a form outside the enum raises before the connection is made and
    // before the header is overwritten.
    const QString sql = SQLComissoes(Filtro.Tipo);
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    // Depends on the connection above and is destroyed before it, as locals go in reverse order.
    auto q = framework::CriarConsultaFireDAC(*conexao);
    const framework::TCabecalhoEmpresaRelatorio e = framework::LerCabecalhoEmpresa(*conexao);
    Dados.RazaoSocial = e.RazaoSocial;
    Dados.Endereco = e.Endereco;
    Dados.Numero = e.Numero;
    Dados.Complemento = e.Complemento;
    q->SetSQL(sql);
    q->ParamByName(QStringLiteral("Inicio")).SetAsDate(Filtro.Inicio);
    q->ParamByName(QStringLiteral("Fim")).SetAsDate(Filtro.Fim);
    // The agents' statement has no seller parameters and the sales statements have no :Terceiro,
    // so the binding must follow the same form as the text.
    if (Filtro.Tipo == tcTerceiros) {
        q->ParamByName(QStringLiteral("Terceiro")).SetAsInteger(Filtro.IdTerceiro);
        q->Open();
        QVector<TComissaoTerceiro> linhas;
        while (!q->Eof()) {
            TComissaoTerceiro t;
            // Trimmed so that comparisons with "PEDIDO" and "CONDICIONAL" hold even if the column
            // arrives padded.
            t.TipoDocumento = q->FieldByName(QStringLiteral("TIPO_DOC")).AsString().trimmed();
            t.Documento = q->FieldByName(QStringLiteral("ID_DOCUMENTO")).Value();
            t.Cadastro = q->FieldByName(QStringLiteral("DT_CADASTRO")).Value();
            t.Cliente = q->FieldByName(QStringLiteral("CLI_RAZAOSOCIAL")).AsString();
            t.IdTerceiro = q->FieldByName(QStringLiteral("ID_TERCEIRO")).AsInteger();
            t.Terceiro = q->FieldByName(QStringLiteral("TERCEIRO")).AsString();
            // Null when the agent has no rate or the user row is missing, since the statement
            // joins the users with a left join.
            t.PercentualComissao = Valor(*q, "PC_COMISSAO");
            // A document without items has the total 0, not null, through the coalesce in the
            // statement.
            t.Total = Valor(*q, "VL_TOTAL");
            // Truncated by the statement, not rounded: 29,00 at 3,33 % is 0,9657 and gives 0,96. A
            // null rate makes this null as well.
            t.Comissao = Valor(*q, "VL_COMISSAO");
            linhas.append(t);
            q->Next();
        }
        q->Close();
        // The other list is emptied, so rows of an earlier sales query do not survive in a reused
        // Dados.
        Dados.Vendas.clear();
        Dados.Terceiros = std::move(linhas);
        return;
    }
    // An empty name means everybody. Otherwise the name must match exactly, and people who share
    // it are returned together.
    const bool todos = Filtro.Vendedor.isEmpty();
    q->ParamByName(QStringLiteral("TodosVendedores")).SetAsInteger(todos ? 1 : 0);
    q->ParamByName(QStringLiteral("Vendedor")).SetAsString(Filtro.Vendedor);
    q->Open();
    QVector<TComissaoGeral> linhas;
    while (!q->Eof()) {
        TComissaoGeral v;
        v.Nome = q->FieldByName(QStringLiteral("NOME")).AsString();
        v.Tipo = q->FieldByName(QStringLiteral("TIPO")).AsString();
        // Null in the synthetic form, the document's number in the analytic one.
        v.NumeroNota = q->FieldByName(QStringLiteral("NOTA_NUMERO")).Value();
        v.BaseNotaAVista = Valor(*q, "NF_BASE_AVISTA");
        v.ComissaoNotaAVista = Valor(*q, "NF_COMISAO_AVISTA");
        v.BaseNotaAPrazo = Valor(*q, "NF_BASE_APRAZO");
        v.ComissaoNotaAPrazo = Valor(*q, "NF_COMISAO_APRAZO");
        v.BaseVendaAVista = Valor(*q, "VENDAS_BASE_AVISTA");
        v.ComissaoVendaAVista = Valor(*q, "VENDAS_COMISSAO_AVISTA");
        v.BaseVendaAPrazo = Valor(*q, "VENDAS_BASE_APRAZO");
        v.ComissaoVendaAPrazo = Valor(*q, "VENDAS_COMISSAO_APRAZO");
        linhas.append(v);
        q->Next();
    }
    q->Close();
    // The counterpart of the agents' branch: both lists change after the reading has ended, so an
    // error in the loop leaves the earlier rows untouched.
    Dados.Terceiros.clear();
    Dados.Vendas = std::move(linhas);
}

}  // namespace analytics
