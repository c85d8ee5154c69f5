/*
 * Reads and writes TBCFOP rows, checks whether a code is referenced elsewhere and fills the list's
 * memory table. The SQL lists, the parameters and the row reader all walk ColunasCFOP, so a
 * column's name and position have to agree across them. Gravar runs lock, comparison, usage check,
 * write, read-back and commit in one transaction and turns failures into a result state, while the
 * read methods rethrow theirs. The public operations share one connection and finish by closing
 * it.
 */
#include "tax/cfop/store/repositorio_cfop.h"

#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

#include <QSet>

namespace tax {

using namespace mensagens_cfop;
using platform::db::DbError;
using platform::db::Query;

namespace {

// The star already brings in CFOP_DESCRICAO, so the cast gets a name of its own for LerDadosCFOP
// to prefer. The text must end with the where clause, because LerLinha appends " with lock" to it.
const QString kLeitura = QStringLiteral(
    "select TBCFOP.*,\r\n"
    "  cast(CFOP_DESCRICAO as blob sub_type text character set ISO8859_1) as CFOP_DESC_TEXTO\r\n"
    "from TBCFOP where CFOP_IDCFOP = :ORIGINAL");

const QString kLista = QStringLiteral(
    "select CFOP_IDCFOP, CFOP_DESCRESUMIDA,\r\n"
    "  cast(CFOP_DESCRICAO as blob sub_type text character set ISO8859_1) as CFOP_DESCRICAO,\r\n"
    "  CFOP_TIPO, CFOP_OPERACAO\r\n"
    "from TBCFOP order by CFOP_IDCFOP");

// Builds the column names or the matching placeholders. Both calls walk the same table, so the two
// lists of the insert line up item by item: "CFOP_IDCFOP, ..." with ":CFOP_IDCFOP, ...".
QString Listas(bool Valores) {
    QStringList itens;
    for (const TColunaCFOP& c : ColunasCFOP()) {
        const QString nome = QString::fromLatin1(c.Nome);
        if (!Valores)
            itens << nome;
        else if (nome == QLatin1String("CFOP_DESCRICAO"))
            itens << QStringLiteral(
                "cast(:CFOP_DESCRICAO as blob sub_type text character set ISO8859_1)");
        else
            itens << ":" + nome;
    }
    return itens.join(QStringLiteral(", "));
}

// The key is among the assignments ("CFOP_IDCFOP=:CFOP_IDCFOP"), which lets an update change the
// code. The row is therefore located by the separate :ORIGINAL parameter.
QString Atribuicoes() {
    QStringList itens;
    for (const TColunaCFOP& c : ColunasCFOP()) {
        const QString nome = QString::fromLatin1(c.Nome);
        itens << nome + "=" +
                     (nome == QLatin1String("CFOP_DESCRICAO")
                          ? QStringLiteral("cast(:CFOP_DESCRICAO as blob sub_type text "
                                           "character set ISO8859_1)")
                          : ":" + nome);
    }
    return itens.join(QStringLiteral(", "));
}

// Fills the parameters named after the columns and clears those whose value is absent, so they are
// written as NULL. :ORIGINAL is not covered; an update sets it afterwards.
void DefinirParametros(Query& q, const TDadosCFOP& Dados) {
    for (int i = 0; i < kTotalColunasCFOP; ++i) {
        auto& p = q.ParamByName(QString::fromLatin1(ColunasCFOP().at(i).Nome));
        const QVariant v = ValorCampoCFOP(Dados, i);
        if (v.isNull())
            p.Clear();
        else if (TipoCampoCFOP(i) == TTipoCampoCFOP::tcInteiro)
            p.SetAsInteger(v.toInt());
        else
            p.SetAsString(v.toString());
    }
}

}  // namespace

const QVector<TReferenciaCFOP>& ReferenciasCFOP() {
    static const QVector<TReferenciaCFOP> referencias{
        // Correspondences of the other CFOPs.
        {"TBCFOP", "CFOP_SAI_FE"},
        {"TBCFOP", "CFOP_SAI_EX"},
        {"TBCFOP", "CFOP_ENT_DE"},
        {"TBCFOP", "CFOP_ENT_FE"},
        {"TBCFOP", "CFOP_ENT_EX"},
        {"TBCFOP", "CFOP_DEV_DE"},
        {"TBCFOP", "CFOP_DEV_FE"},
        {"TBCFOP", "CFOP_DEV_EX"},
        // Products: exit and return CFOP.
        {"TBPRODUTO", "PROD_CFOP"},
        {"TBPRODUTO", "PROD_CFOP_DEVOLUCAO"},
        // Fiscal classes.
        {"TB_CLASSE_FISCAL", "CFOP"},
        // The IBPT rows' CFOP mapping.
        {"TB_IBPT", "CFOP_ENT_DE"},
        {"TB_IBPT", "CFOP_ENT_FE"},
        {"TB_IBPT", "CFOP_ENT_EX"},
        {"TB_IBPT", "CFOP_SAI_DE"},
        {"TB_IBPT", "CFOP_SAI_FE"},
        {"TB_IBPT", "CFOP_SAI_EX"},
        {"TB_IBPT", "CFOP_DEV_DE"},
        {"TB_IBPT", "CFOP_DEV_FE"},
        {"TB_IBPT", "CFOP_DEV_EX"},
        // Correspondence of the suppliers' CFOPs for imported notes.
        {"TB_CONFIG_CORR_CFOP", "CFOP_FORNECEDOR"},
        {"TB_CONFIG_CORR_CFOP", "CFOP_ENTRADA"},
        // Items of outgoing and incoming notes.
        {"TBNFSAIDAITEM", "NFSI_IDCFOP"},
        {"TBNFENTRADAITEM", "NFEI_IDCFOP"},
    };
    return referencias;
}

TDadosCFOP LerDadosCFOP(const Query& Consulta) {
    TDadosCFOP d;
    for (int i = 0; i < kTotalColunasCFOP; ++i) {
        QString nome = QString::fromLatin1(ColunasCFOP().at(i).Nome);
        // Index 2 is the description. A query without the cast alias falls back to the column's
        // own name.
        if (i == 2 && Consulta.FindField(QStringLiteral("CFOP_DESC_TEXTO")))
            nome = QStringLiteral("CFOP_DESC_TEXTO");
        const platform::db::Field& f = Consulta.FieldByName(nome);
        if (f.IsNull())
            continue;
        if (TipoCampoCFOP(i) == TTipoCampoCFOP::tcInteiro)
            DefinirCampoCFOP(d, i, f.AsInteger());
        else
            DefinirCampoCFOP(d, i, f.AsString());
    }
    return d;
}

// The settings are applied to the caller's connection, not to a copy, and it must outlive this
// object. With wait off, a row locked by another transaction raises an error at once instead of
// blocking.
TRepositorioCFOP::TRepositorioCFOP(platform::db::Connection& Conexao) : FConexao(Conexao) {
    FConexao.SetAutoReconnect(false);
    platform::db::TransactionOptions o = FConexao.DefaultTransactionOptions();
    o.isolation = platform::db::Isolation::ReadCommitted;
    o.wait = false;
    FConexao.SetDefaultTransactionOptions(o);
}

// Dados is left untouched when no row is found, so callers must look at Achou first. The query is
// closed at the end so that it can take the next statement.
void TRepositorioCFOP::LerLinha(Query& Consulta, const QString& Complemento, int Codigo,
                                bool& Achou, TDadosCFOP& Dados) {
    Consulta.SetSQL(kLeitura + Complemento);
    Consulta.ParamByName("ORIGINAL").SetAsInteger(Codigo);
    Consulta.Open();
    Achou = !Consulta.Eof();
    if (Achou)
        Dados = LerDadosCFOP(Consulta);
    Consulta.Close();
}

bool TRepositorioCFOP::Buscar(int Codigo, TDadosCFOP& Dados) {
    bool achou = false;
    try {
        // The query lives inside the try block, so it is destroyed before FecharConexao on both
        // the normal and the failing path.
        Query q(FConexao);
        LerLinha(q, QString(), Codigo, achou, Dados);
    } catch (...) {
        try {
            FecharConexao();
        } catch (...) {
            // The read's own failure is the one reported.
        }
        throw;
    }
    FecharConexao();
    return achou;
}

// Works in two passes: the first reads from the catalogue which columns exist, the second joins
// the existing ones into a single select. A hit raises DbError, which Gravar's handler turns into
// a result.
void TRepositorioCFOP::VerificarUso(Query& Consulta, int Codigo) {
    // Which of the referencing columns exist today.
    QHash<QString, QSet<QString>> colunas;
    for (const TReferenciaCFOP& r : ReferenciasCFOP()) {
        const QString tabela = QString::fromLatin1(r.Tabela);
        // A table occurs several times in the reference list, but its columns are read only once.
        if (colunas.contains(tabela))
            continue;
        QSet<QString>& existentes = colunas[tabela];
        // Catalogue names are padded with blanks, so without the trim they would not match the
        // names in the list.
        Consulta.SetSQL(
            QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                           "where RDB$RELATION_NAME = :TABELA"));
        Consulta.ParamByName("TABELA").SetAsString(tabela);
        Consulta.Open();
        while (!Consulta.Eof()) {
            existentes.insert(Consulta.Fields(0).AsString());
            Consulta.Next();
        }
        Consulta.Close();
    }
    QStringList tabelas;
    QHash<QString, QStringList> condicoes;
    for (const TReferenciaCFOP& r : ReferenciasCFOP()) {
        const QString tabela = QString::fromLatin1(r.Tabela);
        const QString coluna = QString::fromLatin1(r.Coluna);
        // A table that does not exist has an empty set here, so its entries drop out and the final
        // select names only existing objects.
        if (!colunas.value(tabela).contains(coluna))
            continue;
        // The separate list keeps the tables in order of first appearance, which the hash does not
        // guarantee.
        if (!condicoes.contains(tabela))
            tabelas << tabela;
        condicoes[tabela] << coluna + " = :CODIGO";
    }
    if (tabelas.isEmpty())
        return;
    QStringList existe;
    for (const QString& t : tabelas) {
        QString filtro = "(" + condicoes.value(t).join(" or ") + ")";
        // The row itself does not count as a use: 5102 naming 5102 as its own correspondence is no
        // obstacle, but another row naming 5102 is.
        if (t == QLatin1String("TBCFOP"))
            filtro += " and CFOP_IDCFOP <> :CODIGO";
        existe << "exists (select 1 from " + t + " where " + filtro + ")";
    }
    // RDB$DATABASE holds exactly one row, so the select returns one row when some exists clause
    // matches and none otherwise.
    Consulta.SetSQL("select 1 from RDB$DATABASE where " + existe.join("\r\n  or "));
    Consulta.ParamByName("CODIGO").SetAsInteger(Codigo);
    Consulta.Open();
    const bool emUso = !Consulta.Eof();
    Consulta.Close();
    if (emUso)
        throw DbError(kEmUso.arg(Codigo));
}

void TRepositorioCFOP::Gravar(TAcaoCFOP Acao, const TDadosCFOP& Original, TResultadoCFOP& Resultado,
                              const TDadosCFOP& Dados) {
    // Starts as confirmed; the handlers below replace this state when the write fails.
    Resultado = ResultadoCFOP(TEstadoCFOP::ecConfirmada, QString());
    const int original = Original.Codigo.FPresente ? Original.Codigo.FValor : 0;
    const int codigo = Dados.Codigo.FPresente ? Dados.Codigo.FValor : 0;
    try {
        platform::db::WriteTransaction transacao(FConexao);
        FTransacao = &transacao;
        // Held by pointer so that the query can be released before the commit or rollback, while
        // the transaction object is still alive.
        auto consulta = std::make_unique<Query>(FConexao);
        try {
            transacao.Start();
            if (Acao != TAcaoCFOP::acIncluir) {
                bool achou = false;
                TDadosCFOP lido;
                // The lock lasts until the transaction ends, so no other session can change the
                // row between the comparison and the write.
                LerLinha(*consulta, QStringLiteral(" with lock"), original, achou, lido);
                if (!achou)
                    throw DbError(kExcluidoOutraSessao);
                // Compares with the row as it was when the operation was opened, so a change made
                // elsewhere since then is not overwritten.
                if (!CFOPIguais(lido, Original))
                    throw DbError(kAlteradoOutraSessao);
                // An edit that keeps its code skips the check. Changing 5102 to 5103 checks 5102,
                // the code that references would lose.
                if (Acao == TAcaoCFOP::acExcluir || codigo != original)
                    VerificarUso(*consulta, original);
            }
            if (Acao == TAcaoCFOP::acExcluir) {
                consulta->SetSQL(
                    QStringLiteral("delete from TBCFOP where CFOP_IDCFOP = :ORIGINAL"));
                consulta->ParamByName("ORIGINAL").SetAsInteger(original);
            } else if (Acao == TAcaoCFOP::acIncluir) {
                consulta->SetSQL(QString("insert into TBCFOP (%1) values (%2)")
                                     .arg(Listas(false), Listas(true)));
                DefinirParametros(*consulta, Dados);
            } else {
                consulta->SetSQL(QString("update TBCFOP set %1 where CFOP_IDCFOP = :ORIGINAL")
                                     .arg(Atribuicoes()));
                DefinirParametros(*consulta, Dados);
                consulta->ParamByName("ORIGINAL").SetAsInteger(original);
            }
            consulta->ExecSQL();
            // Zero affected rows does not raise by itself, so the count is checked before going
            // on.
            if (consulta->RowsAffected() != 1)
                throw DbError(kNaoConfirmou);
            // Reads the row back within the same transaction, which sees its own uncommitted
            // changes. A difference, such as one made by a trigger, is thus caught while a
            // rollback is still possible. An update is looked up by the new code.
            bool achou = false;
            TDadosCFOP lido;
            if (Acao == TAcaoCFOP::acExcluir) {
                LerLinha(*consulta, QString(), original, achou, lido);
                if (achou)
                    throw DbError(kAindaExiste);
            } else {
                LerLinha(*consulta, QString(), codigo, achou, lido);
                if (!achou)
                    throw DbError(kGravadoAusente);
                if (!CFOPIguais(lido, Dados))
                    throw DbError(kGravadoDiverge);
            }
            consulta.reset();
            Confirmar();
        } catch (const std::exception& e) {
            consulta.reset();
            // Once the commit has been requested, an error no longer tells whether it took effect,
            // so the result is indeterminate and no rollback is tried. Earlier failures are
            // rejected and rolled back.
            if (transacao.CommitRequested() ||
                transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
                Resultado = ResultadoCFOP(TEstadoCFOP::ecIndeterminada, kCommitSemConfirmacao);
            } else {
                Resultado = ResultadoCFOP(TEstadoCFOP::ecRejeitada, platform::db::ErrorText(e));
                const QString falha = transacao.Rollback();
                if (!falha.isEmpty())
                    Resultado.Mensagem += QStringLiteral(" Falha no rollback: ") + falha;
            }
        }
        FTransacao = nullptr;
    } catch (const std::exception& e) {
        // The transaction object itself failed (its rollback on destruction does not raise).
        FTransacao = nullptr;
        Resultado = ResultadoCFOP(TEstadoCFOP::ecRejeitada, platform::db::ErrorText(e));
    }
    // The transaction object is out of scope by now. A failure to close only adds to the message:
    // a confirmed write stays confirmed.
    try {
        FecharConexao();
    } catch (const std::exception& e) {
        Resultado.Mensagem +=
            QString::fromUtf8(" Falha ao fechar a conexão: ") + platform::db::ErrorText(e);
    }
    // The appended texts begin with a space, which would lead the message when it was empty
    // before.
    Resultado.Mensagem = Resultado.Mensagem.trimmed();
}

// Valid only while Gravar has set FTransacao. It is virtual, like FecharConexao, so a subclass can
// replace the step.
void TRepositorioCFOP::Confirmar() {
    FTransacao->Commit();
}

void TRepositorioCFOP::FecharConexao() {
    FConexao.Close();
}

// The rows are copied before the query and the connection close, so Destino can be used without
// either.
void TRepositorioCFOP::CarregarCache(platform::db::MemoryTable& Destino, const QString& SQL) {
    try {
        Query q(FConexao);
        q.Open(SQL);
        Destino.CopyFrom(q);
        q.Close();
    } catch (...) {
        try {
            FecharConexao();
        } catch (...) {
            // The load's own failure is the one reported.
        }
        throw;
    }
    FecharConexao();
}

void TRepositorioCFOP::CarregarLista(platform::db::MemoryTable& Destino) {
    for (const char* nome : {"CFOP_CODIGO_TEXTO", "CFOP_TIPO_TEXTO", "CFOP_OPERACAO_TEXTO"}) {
        // The fields are added only when missing, so loading the same table again does not
        // duplicate them.
        if (Destino.FieldIndex(QString::fromLatin1(nome)) < 0) {
            platform::db::MemoryField f;
            f.name = QString::fromLatin1(nome);
            Destino.AddField(f);
        }
    }
    CarregarCache(Destino, kLista);
    // The display texts are derived row by row from the stored values: 5102 gives "5.102" and type
    // "S" gives "Saída".
    for (int i = 0; i < Destino.RecordCount(); ++i) {
        Destino.MoveTo(i);
        Destino.SetValue("CFOP_CODIGO_TEXTO",
                         ExibirCodigoCFOP(Destino.Value("CFOP_IDCFOP").toInt()));
        Destino.SetValue("CFOP_TIPO_TEXTO", ExibirTipo(Destino.Value("CFOP_TIPO").toString()));
        Destino.SetValue("CFOP_OPERACAO_TEXTO",
                         ExibirOperacao(Destino.Value("CFOP_OPERACAO").toString()));
    }
    // The loop leaves the cursor on the last row, so it is moved back to the start.
    Destino.First();
}

// The comparison is exact, and Firebird stores unquoted names in upper case, so Tabela must be
// passed that way.
bool TRepositorioCFOP::TabelaExiste(const QString& Tabela) {
    bool existe = false;
    try {
        existe = FConexao
                     .ExecScalar(QStringLiteral("select count(*) from RDB$RELATIONS where "
                                                "RDB$RELATION_NAME = ?"),
                                 {Tabela})
                     .toInt() > 0;
    } catch (...) {
        try {
            FecharConexao();
        } catch (...) {
        }
        throw;
    }
    FecharConexao();
    return existe;
}

}  // namespace tax
