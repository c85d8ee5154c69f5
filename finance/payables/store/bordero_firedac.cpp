/*
 * Stores payment batches and fills the tables that list them. Each writing function hands its SQL
 * steps to NumaTransacao, which opens a connection for that one operation, runs the steps,
 * commits, and turns a failure into either a rollback or an "indeterminate" error. The steps first
 * lock a row that other writers of the same data also lock (the batch, or the company when a
 * number is being taken) and only then read and change anything. The Carregar functions stand
 * apart: they pass a query to CarregarConsultaEmTabela and take no locks of their own.
 */
#include "finance/payables/store/bordero_firedac.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QSet>

namespace finance {

using platform::db::DbError;
using platform::db::Query;

namespace {

// Must run inside the caller's transaction: the row lock lasts until it ends, so the state checked
// here still holds when the later steps write. A batch that no longer exists gives the same error
// as one in the wrong state.
void VerificarSituacaoBordero(Query& q, int Codigo, const QString& Esperada) {
    q.SetSQL(QStringLiteral(
        "select FECHADO from TBCONTAP_BORDERO where ID_TBCONTAP_BORDERO = :Codigo with lock"));
    q.ParamByName("Codigo").SetAsInteger(Codigo);
    q.Open();
    const bool confere = !q.Eof() && VariantParaTexto(q.Fields(0).Value()) == Esperada;
    q.Close();
    if (!confere)
        throw DbError(kMsgBorderoAlterado);
}

// One operation in one transaction: the steps, the commit (lost: indeterminate), a rollback
// of anything else.
template <class TPassos>
void NumaTransacao(const QString& Def, TPassos&& Passos,
                   const std::function<void(platform::db::WriteTransaction&)>& Confirmar) {
    std::unique_ptr<platform::db::Connection> conexao =
        framework::CriarConexaoTransacional(framework::DefinicaoOuPadrao(Def));
    platform::db::WriteTransaction transacao(*conexao);
    try {
        auto q = std::make_unique<Query>(*conexao);
        transacao.Start();
        Passos(*q);
        // The query is released before the commit; when a step throws, unwinding destroys it
        // before the handler rolls back.
        q.reset();
        Confirmar(transacao);
    } catch (const std::exception& e) {
        // When the commit's answer was lost, the data may or may not have been saved. No rollback
        // is tried then, and the distinct exception type keeps callers from treating the save as
        // simply failed.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            platform::db::CloseAfterLostCommit(*conexao);
            throw EGravacaoBorderoIndeterminada(kMsgBorderoIndeterminado +
                                                platform::db::ErrorText(e));
        }
        transacao.Rollback();
        throw;
    }
    // Reached only after a confirmed commit, and outside the try, so an error while closing is not
    // handled as a failed save.
    conexao->Close();
}

}  // namespace

TRepositorioBordero::TRepositorioBordero(const QString& Definicao) : FDefinicao(Definicao) {}

int TRepositorioBordero::Gravar(const TDadosBordero& Inicial, const TDadosBordero& Atual,
                                int Usuario) {
    int codigo = Inicial.Codigo;
    // As sets, the two versions give the difference to write: from {3, 5, 9} to {3, 11}, 5 and 9
    // are deleted, 11 is inserted and 3 is left alone.
    const QSet<std::int64_t> inicial(Inicial.Titulos.cbegin(), Inicial.Titulos.cend());
    const QSet<std::int64_t> atual(Atual.Titulos.cbegin(), Atual.Titulos.cend());
    NumaTransacao(
        FDefinicao,
        [&](Query& q) {
            // Code 0 means a batch not stored yet; any other code must pass the checks against
            // what is stored now.
            if (codigo != 0) {
                VerificarSituacaoBordero(q, codigo, QStringLiteral("N"));
                q.SetSQL(
                    QStringLiteral("select PAG_IDPAGAR from TBCONTAP_BORDERO_ITENS where "
                                   "ID_TBCONTAP_BORDERO = :Codigo"));
                q.ParamByName("Codigo").SetAsInteger(codigo);
                q.Open();
                int gravados = 0;
                bool confere = true;
                while (!q.Eof()) {
                    ++gravados;
                    confere = confere && inicial.contains(q.Fields(0).Value().toLongLong());
                    q.Next();
                }
                q.Close();
                // Both tests are needed. With a start of {3, 5}, a stored 9 fails the membership
                // test; with a start of {3, 5, 9} and only 3 and 5 stored, each row is known but 2
                // differs from 3.
                if (!confere || gravados != inicial.size())
                    throw DbError(kMsgItensBorderoAlterados);
            } else {
                // The company row serialises the numbering of new batches.
                q.SetSQL(QStringLiteral(
                    "select EMP_IDEMPRESA from TBEMPRESA where EMP_IDEMPRESA = 1 with lock"));
                q.Open();
                const bool empresa = !q.Eof();
                q.Close();
                if (!empresa)
                    throw DbError(kMsgEmpresaBordero);
                // Read only once the company row is locked; read earlier, two sessions could see
                // the same maximum. An empty table gives 0 + 1 = 1, and deleting the highest batch
                // makes its number available again.
                q.SetSQL(QStringLiteral(
                    "select coalesce(max(ID_TBCONTAP_BORDERO), 0) + 1 from TBCONTAP_BORDERO"));
                q.Open();
                codigo = q.Fields(0).Value().toInt();
                q.Close();
                q.SetSQL(QStringLiteral(
                    "insert into TBCONTAP_BORDERO (ID_TBCONTAP_BORDERO, DT_HORA, ID_USUARIO, "
                    "FECHADO)\r\nvalues (:Codigo, current_timestamp, :Usuario, 'N')"));
                q.ParamByName("Codigo").SetAsInteger(codigo);
                q.ParamByName("Usuario").SetAsInteger(Usuario);
                q.ExecSQL();
            }
            // Only links of this batch are deleted; the titles themselves are not touched.
            for (std::int64_t t : OrdenarCodigos(Inicial.Titulos)) {
                if (atual.contains(t))
                    continue;
                q.SetSQL(
                    QStringLiteral("delete from TBCONTAP_BORDERO_ITENS where "
                                   "ID_TBCONTAP_BORDERO = :Codigo and PAG_IDPAGAR = :Titulo"));
                q.ParamByName("Codigo").SetAsInteger(codigo);
                q.ParamByName("Titulo").SetAsInteger(t);
                q.ExecSQL();
            }
            for (std::int64_t t : OrdenarCodigos(Atual.Titulos)) {
                if (inicial.contains(t))
                    continue;
                // The title's lock comes before the count of its links. Two batches adding the
                // same title therefore meet on this row, and neither can count zero links while
                // the other is still inserting one. A title that does not exist is refused like
                // one that is not open.
                q.SetSQL(QStringLiteral(
                    "select PAG_SITUACAO from TBCONTAP where PAG_IDPAGAR = :Titulo with lock"));
                q.ParamByName("Titulo").SetAsInteger(t);
                q.Open();
                const bool aberto =
                    !q.Eof() && VariantParaTexto(q.Fields(0).Value()) == QLatin1String("A");
                q.Close();
                if (!aberto)
                    throw DbError(kMsgTituloBorderoNaoAberto.arg(t));
                // Counts links in every batch, open or closed. Titles already in this batch were
                // skipped above, so its own links do not get in the way.
                q.SetSQL(QStringLiteral(
                    "select count(*) from TBCONTAP_BORDERO_ITENS where PAG_IDPAGAR = :Titulo"));
                q.ParamByName("Titulo").SetAsInteger(t);
                q.Open();
                const int vinculos = q.Fields(0).Value().toInt();
                q.Close();
                if (vinculos > 0)
                    throw DbError(kMsgTituloOutroBordero.arg(t));
                // The values are copied from the view by the server in one statement, so the item
                // keeps them even if the title changes later. The supplier name is cut to its
                // first 50 characters.
                q.SetSQL(QStringLiteral(
                    "insert into TBCONTAP_BORDERO_ITENS (ID_TBCONTAP_BORDERO, PAG_IDPAGAR, "
                    "PAG_VALOR, PAG_DTVENCIMENTO, PAG_NUMDOCUMENTO, PAG_FORNECEDOR)\r\nselect "
                    ":Codigo, PAG_IDPAGAR, PAG_VALOR, PAG_DTVENCIMENTO, PAG_NUMDOCUMENTO, "
                    "substring(PAG_FORRAZAOSOCIAL from 1 for 50)\r\nfrom VWCONTAP where "
                    "PAG_IDPAGAR = :Titulo"));
                q.ParamByName("Codigo").SetAsInteger(codigo);
                q.ParamByName("Titulo").SetAsInteger(t);
                q.ExecSQL();
                // The insert takes its row from VWCONTAP, so a title absent from that view would
                // insert nothing without an error; the count catches this.
                if (q.RowsAffected() != 1)
                    throw DbError(kMsgVincularTituloBordero.arg(t));
            }
        },
        [this](platform::db::WriteTransaction& t) { Confirmar(t); });
    // For a new batch the steps assigned this number through the captured reference; it is
    // returned only once the commit has succeeded.
    return codigo;
}

std::unique_ptr<IRepositorioBordero> CriarRepositorioBordero() {
    return std::make_unique<TRepositorioBordero>();
}

// The expected state is the opposite of the requested one, so closing a closed batch or reopening
// an open one raises an error instead of overwriting the recorded user and time.
void AlterarFechamentoBordero(int Codigo, int Usuario, bool Fechar, const QString& Def) {
    NumaTransacao(
        Def,
        [&](Query& q) {
            VerificarSituacaoBordero(q, Codigo, Fechar ? QStringLiteral("N") : QStringLiteral("S"));
            q.SetSQL(
                Fechar
                    ? QStringLiteral("update TBCONTAP_BORDERO set FECHADO = 'S', "
                                     "ID_USUARIO_FECHAMENTO = :Usuario, DT_HORA_FECHAMENTO = "
                                     "current_timestamp\r\nwhere ID_TBCONTAP_BORDERO = :Codigo")
                    : QStringLiteral("update TBCONTAP_BORDERO set FECHADO = 'N', "
                                     "ID_USUARIO_FECHAMENTO = null, DT_HORA_FECHAMENTO = null\r\n"
                                     "where ID_TBCONTAP_BORDERO = :Codigo"));
            // Only the closing statement has a :Usuario parameter; the reopening one writes nulls.
            if (Fechar)
                q.ParamByName("Usuario").SetAsInteger(Usuario);
            q.ParamByName("Codigo").SetAsInteger(Codigo);
            q.ExecSQL();
        },
        [](platform::db::WriteTransaction& t) { t.Commit(); });
}

void ExcluirBordero(int Codigo, const QString& Def) {
    NumaTransacao(
        Def,
        [&](Query& q) {
            VerificarSituacaoBordero(q, Codigo, QStringLiteral("N"));
            // Items go before their batch, so no statement leaves items pointing to a deleted
            // header. Both deletes share the transaction and take effect together.
            for (const char* sql :
                 {"delete from TBCONTAP_BORDERO_ITENS where ID_TBCONTAP_BORDERO = :Codigo",
                  "delete from TBCONTAP_BORDERO where ID_TBCONTAP_BORDERO = :Codigo"}) {
                q.SetSQL(QString::fromLatin1(sql));
                q.ParamByName("Codigo").SetAsInteger(Codigo);
                q.ExecSQL();
            }
        },
        [](platform::db::WriteTransaction& t) { t.Commit(); });
}

// The left joins keep batches without a matching user row, such as open ones, whose closing user
// is null.
void CarregarBorderos(platform::db::MemoryTable& Tabela) {
    CarregarConsultaEmTabela(
        Tabela, QStringLiteral(
                    "select B.ID_TBCONTAP_BORDERO, B.DT_HORA, B.DT_HORA_FECHAMENTO, B.FECHADO,\r\n"
                    "  case when B.FECHADO = 'S' then 'Fechado' else 'Aberto' end as SITUACAO,\r\n"
                    "  U.USU_APELIDO as USUARIO, F.USU_APELIDO as USUARIO_FECHAMENTO\r\n"
                    "from TBCONTAP_BORDERO B\r\n"
                    "left join TBUSUARIO U on U.USU_IDUSUARIO = B.ID_USUARIO\r\n"
                    "left join TBUSUARIO F on F.USU_IDUSUARIO = B.ID_USUARIO_FECHAMENTO\r\n"
                    "order by B.ID_TBCONTAP_BORDERO desc"));
}

// The item's due date decides which value is shown: if it is null, the title's current value is
// used even when the item holds one. The other columns fall back one by one.
void CarregarItensBordero(platform::db::MemoryTable& Tabela, int Codigo) {
    CarregarConsultaEmTabela(
        Tabela,
        QStringLiteral(
            "select I.PAG_IDPAGAR, case when I.PAG_DTVENCIMENTO is null then P.PAG_VALOR else "
            "I.PAG_VALOR end PAG_VALOR,\r\n"
            "  coalesce(I.PAG_DTVENCIMENTO, P.PAG_DTVENCIMENTO) PAG_DTVENCIMENTO,\r\n"
            "  coalesce(I.PAG_NUMDOCUMENTO, P.PAG_NUMDOCUMENTO) PAG_NUMDOCUMENTO,\r\n"
            "  coalesce(I.PAG_FORNECEDOR, P.PAG_FORRAZAOSOCIAL) PAG_FORNECEDOR\r\n"
            "from TBCONTAP_BORDERO_ITENS I\r\n"
            "left join VWCONTAP P on P.PAG_IDPAGAR = I.PAG_IDPAGAR\r\n"
            "where I.ID_TBCONTAP_BORDERO = :Codigo\r\n"
            "order by I.PAG_IDPAGAR"),
        {{QStringLiteral("Codigo"), Codigo}});
}

void CarregarTitulosDisponiveisBordero(platform::db::MemoryTable& Tabela, int TipoData,
                                       const QDate& Inicio, const QDate& Fim, int Fornecedor) {
    // Indexed by TipoData. The registration column is cast to a date so that an entry made at
    // 15:30 on the last day still falls within the range.
    static const char* const colunas[] = {"cast(P.PAG_DTCADASTRO as date)", "P.PAG_DTEMISSAO",
                                          "P.PAG_DTVENCIMENTO"};
    QString sql = QStringLiteral(
        "select P.PAG_IDPAGAR, P.PAG_IDFORNECEDOR, P.PAG_FORRAZAOSOCIAL, P.PAG_DTVENCIMENTO,\r\n"
        "  P.PAG_VALOR, P.PAG_NUMDOCUMENTO,\r\n"
        "  (select count(*) from TBCONTAP_BORDERO_ITENS I where I.PAG_IDPAGAR = P.PAG_IDPAGAR) "
        "as ENVIADO\r\n"
        "from VWCONTAP P\r\nwhere P.PAG_SITUACAO = 'A'");
    QVariantMap p;
    // The date filter needs both ends; with just one valid date the list is not limited by date.
    // Parameters enter the map only along with the clause that uses them.
    if (Inicio.isValid() && Fim.isValid()) {
        // Only a column name from the fixed array is put into the text, with an index outside 0 to
        // 2 falling back to 0; the dates stay bound parameters.
        sql += QStringLiteral(" and %1 between :Inicio and :Fim")
                   .arg(QLatin1String(colunas[TipoData >= 0 && TipoData < 3 ? TipoData : 0]));
        p.insert(QStringLiteral("Inicio"), Inicio);
        p.insert(QStringLiteral("Fim"), Fim);
    }
    // Zero or a negative code means titles of every supplier.
    if (Fornecedor > 0) {
        sql += QStringLiteral(" and P.PAG_IDFORNECEDOR = :Fornecedor");
        p.insert(QStringLiteral("Fornecedor"), Fornecedor);
    }
    // The title code breaks ties between equal due dates, which keeps the order stable.
    sql += QStringLiteral("\r\norder by P.PAG_DTVENCIMENTO, P.PAG_IDPAGAR");
    CarregarConsultaEmTabela(Tabela, sql, p);
}

void CarregarFornecedoresBordero(platform::db::MemoryTable& Tabela) {
    CarregarConsultaEmTabela(Tabela, QStringLiteral("select FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, "
                                                    "FOR_CNPJCPF\r\nfrom TBFORNECEDOR order by "
                                                    "FOR_RAZAOSOCIAL"));
}

}  // namespace finance
