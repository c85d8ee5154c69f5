/*
 * Stores analysis views, their revisions, shares and per-user preferences in the TB_CA_ tables,
 * acting for one session user and company. Each operation opens its own connection through
 * Conexao; access to an existing view is decided by ExigirPapel from the role PapelNaVisao finds,
 * while Listar applies the same rule inside its query. Salvar writes the view row and a revision
 * row with the same number in one transaction, and loading joins the two by that number, so they
 * must change together. That number is also how Salvar and Arquivar notice a concurrent change.
 * When a save ends undecided, Conferir searches for the revision carrying the same operation code.
 */
#include "analytics/analyses/store/repositorio_visoes_analise.h"

#include <optional>

#include "analytics/analyses/core/definicao_json.h"
#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/validacao_analise.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace analytics {
namespace {

using platform::db::Connection;
using platform::db::Query;

// Applies to each statement separately, not to a whole transaction: a save that runs several
// statements may take longer than these 30 seconds.
constexpr int kTempoLimiteMs = 30000;
// Counted as QString::size() counts, in UTF-16 units and not in bytes; a layout of exactly 65536
// still passes.
constexpr int kLayoutMaximo = 65536;

// Holds the step that Salvar runs just before its commit. As a function's static it is created on
// first use and shared by every repository in the process.
std::function<void()>& PassoAntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

// Returns the query open, standing on its first row if there is one. The values are matched by
// order, one for each distinct parameter name, so the list must follow the order in which the
// names first appear in the text. The query works on the connection given, so callers declare the
// connection first and let the query go before it.
std::unique_ptr<Query> Abrir(Connection& c, const QString& sql, const QVariantList& valores) {
    auto q = framework::CriarConsultaFireDAC(c);
    q->SetTimeoutMs(kTempoLimiteMs);
    q->SetSQL(sql);
    q->SetParamValues(valores);
    q->Open();
    return q;
}

// The count of affected rows is what Salvar and Arquivar use to detect that another session
// changed the view; the other callers ignore it.
int Executar(Connection& c, const QString& sql, const QVariantList& valores) {
    auto q = framework::CriarConsultaFireDAC(c);
    q->SetTimeoutMs(kTempoLimiteMs);
    q->SetSQL(sql);
    q->SetParamValues(valores);
    q->ExecSQL();
    return q->RowsAffected();
}

// The view's own columns of a TB_CA_VISAO row.
TVisaoAnalise LerVisao(const Query& q) {
    // Definicao is not filled here, since it lives in the revision row: CarregarEm and Listar read
    // it from the column they join in.
    TVisaoAnalise v;
    v.Id = q.FieldByName(QStringLiteral("ID")).AsLargeInt();
    v.Empresa = q.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
    v.Proprietario = q.FieldByName(QStringLiteral("PROPRIETARIO")).AsInteger();
    v.Revisao = q.FieldByName(QStringLiteral("REVISAO")).AsInteger();
    v.Nome = q.FieldByName(QStringLiteral("NOME")).AsString();
    v.Descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    v.Pasta = q.FieldByName(QStringLiteral("PASTA")).AsString();
    v.Arquivada = q.FieldByName(QStringLiteral("ARQUIVADA")).AsString() == QLatin1String("S");
    return v;
}

// A null column becomes 0, the zero TDateTime, so callers must take 0 as "no date" and not as a
// real moment.
TDateTime Momento(const platform::db::Field& f) {
    return f.IsNull() ? 0 : platform::base::DateTimeToTDateTime(f.AsDateTime());
}

// Runs a write in one transaction: rolled back and raised again on any failure.
template <class F>
void EmTransacao(Connection& c, F&& f) {
    c.Open();
    platform::db::WriteTransaction t(c);
    t.Start();
    // Only an exception undoes the writes: a function that returns early still reaches the commit,
    // which Compartilhar relies on when it removes a share.
    f();
    t.Commit();
}

}  // namespace

// Replaces the step for all repositories; an empty function turns it off, because Salvar tests it
// before calling it.
void DefinirAntesDeConfirmarVisaoAnalise(std::function<void()> Passo) {
    PassoAntesDeConfirmar() = std::move(Passo);
}

// Every permission check and query below filters by this user and company, so codes under 1 are
// refused here instead of in each method.
TRepositorioVisoesAnalise::TRepositorioVisoesAnalise(const QString& Definicao,
                                                     const TPermissoesAnalise& Permissoes)
    : FDefinicao(Definicao), FPermissoes(Permissoes) {
    if (FPermissoes.Usuario < 1 || FPermissoes.Empresa < 1) {
        throw EArgumentoAnalise(
            QString::fromUtf8("A persistência exige usuário e empresa da sessão."));
    }
}

std::unique_ptr<Connection> TRepositorioVisoesAnalise::Conexao() const {
    // The transactional connection of the definition, with UTF8 as its character set.
    const auto base = framework::CriarConexaoTransacional(FDefinicao);
    // The base connection only lends its settings and is dropped at the end of this method. The
    // character set has to be in the parameters before the new connection is built and opened from
    // them; reconnection and transaction options are carried over separately.
    platform::db::ConnectionParams p = base->Params();
    p.charset = QStringLiteral("UTF8");
    auto c = std::make_unique<Connection>(p);
    c->SetAutoReconnect(base->AutoReconnect());
    c->SetDefaultTransactionOptions(base->DefaultTransactionOptions());
    c->Open();
    return c;
}

// Gives "D" to the owner, the role of the access row to a user the view was shared with, and an
// empty text otherwise. A view that is missing, archived or of another company also gives an empty
// text, so archiving shuts out the owner as well.
QString TRepositorioVisoesAnalise::PapelNaVisao(Connection& c, qint64 Id, bool Bloquear) const {
    QString sql = QStringLiteral(
        "select PROPRIETARIO, ARQUIVADA from TB_CA_VISAO where ID = :ID and EMPRESA = :EMPRESA");
    // In Firebird "with lock" holds the row until the transaction ends, so the owner, the archived
    // mark and the revision cannot change between this check and the caller's write. Outside a
    // transaction the lock is left out, as when Destinatarios asks for ownership without starting
    // one.
    if (Bloquear && c.InTransaction()) {
        sql += QStringLiteral(" with lock");
    }
    auto q = Abrir(c, sql, {Id, FPermissoes.Empresa});
    if (q->Eof() || q->FieldByName(QStringLiteral("ARQUIVADA")).AsString() == QLatin1String("S")) {
        return {};
    }
    if (q->FieldByName(QStringLiteral("PROPRIETARIO")).AsInteger() == FPermissoes.Usuario) {
        return QStringLiteral("D");
    }
    q->Close();
    auto a = Abrir(c,
                   QStringLiteral("select PAPEL from TB_CA_ACESSO where VISAO = :ID and USUARIO = "
                                  ":USUARIO"),
                   {Id, FPermissoes.Usuario});
    // Trimmed because callers compare the role for exact equality with "D" or "E", and trailing
    // blanks would make that fail.
    return a->Eof() ? QString() : a->FieldByName(QStringLiteral("PAPEL")).AsString().trimmed();
}

// With both flags false any role is enough, so "C" may read; Edicao needs "D" or "E", and
// Propriedade needs "D". Either flag also asks for the row lock. One message covers both a view
// that cannot be found and a role that is too low.
void TRepositorioVisoesAnalise::ExigirPapel(Connection& c, bool Edicao, bool Propriedade,
                                            qint64 Id) const {
    const QString papel = PapelNaVisao(c, Id, Edicao || Propriedade);
    if (papel.isEmpty() || (Propriedade && papel != QLatin1String("D")) ||
        (Edicao && papel != QLatin1String("D") && papel != QLatin1String("E"))) {
        throw EOperacaoAnalise(QString::fromUtf8(
            "A visão não está disponível ou você não tem permissão para esta ação."));
    }
}

// Loads the current revision on a connection the caller already holds, so that Conferir can use it
// right after its own lookup.
TVisaoAnalise TRepositorioVisoesAnalise::CarregarEm(Connection& c, qint64 Id) const {
    ExigirPapel(c, false, false, Id);
    auto q = Abrir(c,
                   QStringLiteral("select V.*, R.DEFINICAO from TB_CA_VISAO V inner join "
                                  "TB_CA_REVISAO R on R.VISAO = V.ID and R.REVISAO = V.REVISAO "
                                  "where V.ID = :ID and V.EMPRESA = :EMPRESA"),
                   {Id, FPermissoes.Empresa});
    // The role check has already found the view, so no row here means that its current revision is
    // absent from TB_CA_REVISAO or that the view went away in between.
    if (q->Eof()) {
        throw EOperacaoAnalise(QString::fromUtf8(
            "A visão não está disponível ou você não tem permissão para esta ação."));
    }
    TVisaoAnalise v = LerVisao(*q);
    QString problema;
    if (!LerDefinicaoAnalise(q->FieldByName(QStringLiteral("DEFINICAO")).AsString(), v.Definicao,
                             problema)) {
        throw EArgumentoAnalise(QString::fromUtf8("Esta visão está indisponível nesta versão. ") +
                                problema);
    }
    // This check has to follow the parsing, because the dataset is known only from the definition.
    // A role on the view is not enough: the user also needs access to the data it reads.
    if (!VisaoAnalisePermitida(FPermissoes, v.Definicao.Conjunto)) {
        throw EOperacaoAnalise(
            QString::fromUtf8("Você não tem acesso ao conjunto usado por esta visão."));
    }
    return v;
}

// Inserts when Id is 0 and updates otherwise. A std::exception raised inside the try block is
// turned into a state and a message in the result, so callers must look at Estado instead of
// waiting for a throw.
TResultadoGravacaoAnalise TRepositorioVisoesAnalise::Salvar(const TVisaoAnalise& Visao,
                                                            const QString& Operacao) {
    TResultadoGravacaoAnalise r;
    std::unique_ptr<Connection> c;
    std::optional<platform::db::WriteTransaction> t;
    try {
        // Validation and permission come before the connection is opened, so a save refused here
        // never reaches the database.
        const QStringList mensagens = ValidarVisaoAnalise(Visao);
        if (!mensagens.isEmpty()) {
            throw EArgumentoAnalise(mensagens.join(QStringLiteral("\r\n")));
        }
        // The operation code must have exactly 38 characters. It is stored with the revision, and
        // Conferir can find the save only if it gets the same text.
        if (Operacao.size() != 38 || !GravacaoVisaoPermitida(FPermissoes, Visao)) {
            throw EOperacaoAnalise(QString::fromUtf8("Gravação não autorizada."));
        }
        c = Conexao();
        t.emplace(*c);
        t->Start();
        const bool painel = EhPainelAnalise(Visao.Definicao);
        TVisaoAnalise salva = Visao;
        if (Visao.Id != 0) {
            // Asked inside the transaction, so the row is locked before its revision is read
            // below. It also proves that the row exists, which is why the next query is read
            // without testing Eof.
            ExigirPapel(*c, true, false, Visao.Id);
            auto q = Abrir(*c,
                           QStringLiteral("select PROPRIETARIO, REVISAO, TIPO from TB_CA_VISAO "
                                          "where ID = :ID"),
                           {Visao.Id});
            // The caller sends back the revision it loaded: if it edited revision 4 and the row is
            // already at 5, the save is refused instead of covering the other change. The owner
            // must match as well, because the update does not write that column.
            if (q->FieldByName(QStringLiteral("REVISAO")).AsInteger() != Visao.Revisao ||
                q->FieldByName(QStringLiteral("PROPRIETARIO")).AsInteger() != Visao.Proprietario) {
                throw EOperacaoAnalise(QString::fromUtf8(
                    "Outra pessoa alterou a visão. Recarregue ou salve uma cópia."));
            }
            // TIPO is written by the insert and left alone by the update. Keeping it fixed also
            // keeps panels flat: a view already placed in a panel cannot later become a panel
            // itself.
            if ((q->FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("P")) !=
                painel) {
                throw EOperacaoAnalise(QString::fromUtf8(
                    "Não é permitido transformar uma visão em painel ou o inverso."));
            }
            q->Close();
            salva.Revisao = Visao.Revisao + 1;
            // The where clause repeats the revision test in the write itself. Saving over revision
            // 4 sets 5 where REVISAO is 4: one row means the save won, and zero means the row had
            // already moved on.
            const int linhas = Executar(
                *c,
                QStringLiteral("update TB_CA_VISAO set NOME = :NOME, DESCRICAO = "
                               ":DESCRICAO, PASTA = :PASTA, REVISAO = :NOVA, "
                               "ALTERADA_EM = current_timestamp where ID = :ID and "
                               "REVISAO = :ANTERIOR"),
                {Visao.Nome, Visao.Descricao, Visao.Pasta, salva.Revisao, Visao.Id, Visao.Revisao});
            if (linhas != 1) {
                throw EOperacaoAnalise(QString::fromUtf8(
                    "A visão mudou durante a gravação. Recarregue antes de tentar novamente."));
            }
        } else {
            if (Visao.Revisao != 0) {
                throw EOperacaoAnalise(
                    QString::fromUtf8("Uma nova visão não pode ter revisão anterior."));
            }
            // Firebird generators are not undone by a rollback, so a save rejected after this
            // point leaves a gap in the ids. Nothing may rely on ids being consecutive.
            auto g =
                Abrir(*c, QStringLiteral("select gen_id(GEN_CA_VISAO, 1) from RDB$DATABASE"), {});
            salva.Id = g->Fields(0).AsLargeInt();
            g->Close();
            salva.Revisao = 1;
            Executar(*c,
                     QStringLiteral("insert into TB_CA_VISAO (ID, EMPRESA, PROPRIETARIO, NOME, "
                                    "DESCRICAO, PASTA, TIPO, REVISAO) values (:ID, :EMPRESA, "
                                    ":PROPRIETARIO, :NOME, :DESCRICAO, :PASTA, :TIPO, 1)"),
                     {salva.Id, Visao.Empresa, Visao.Proprietario, Visao.Nome, Visao.Descricao,
                      Visao.Pasta, painel ? QStringLiteral("P") : QStringLiteral("V")});
        }
        // Runs after the id is settled, for new and existing views alike, since the test against
        // the view's own id needs it. A failure here also rolls back the row written above.
        for (const auto& b : Visao.Definicao.Blocos) {
            if (b.Visao == salva.Id) {
                throw EOperacaoAnalise(QString::fromUtf8("Um painel não pode conter a si mesmo."));
            }
            // Whoever saves the panel must be able to read each view in it; reading is enough, so
            // views shared with role "C" may be used.
            ExigirPapel(*c, false, false, b.Visao);
            auto t =
                Abrir(*c, QStringLiteral("select TIPO from TB_CA_VISAO where ID = :ID"), {b.Visao});
            if (t->FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("V")) {
                throw EOperacaoAnalise(
                    QString::fromUtf8("Um painel só pode conter visões, sem painéis aninhados."));
            }
        }
        // Each save adds a row and leaves older ones untouched, which gives Revisoes its history.
        // AUTOR is the session user, who may be an editor and not the owner, and Conferir searches
        // by that same user. The number must equal the one in TB_CA_VISAO, or the joins would not
        // find the definition.
        Executar(*c,
                 QStringLiteral("insert into TB_CA_REVISAO (VISAO, REVISAO, AUTOR, OPERACAO, "
                                "NOME, DESCRICAO, PASTA, FORMATO, CATALOGO, DEFINICAO) values "
                                "(:VISAO, :REVISAO, :AUTOR, :OPERACAO, :NOME, :DESCRICAO, :PASTA, "
                                ":FORMATO, :CATALOGO, :DEFINICAO)"),
                 {salva.Id, salva.Revisao, FPermissoes.Usuario, Operacao, Visao.Nome,
                  Visao.Descricao, Visao.Pasta, Visao.Definicao.Formato, Visao.Definicao.Catalogo,
                  SerializarDefinicaoAnalise(Visao.Definicao)});
        // All the writes are done but not yet committed, so an exception from the step takes the
        // same path as a failed write.
        if (PassoAntesDeConfirmar()) {
            PassoAntesDeConfirmar()();
        }
        t->Commit();
        r.Estado = TEstadoGravacaoAnalise::egConfirmada;
        r.Visao = salva;
        r.Mensagem = QString::fromUtf8("Visão salva. Revisão %1.").arg(salva.Revisao);
    } catch (const std::exception& e) {
        const QString texto = platform::db::ErrorText(e);
        // An exception does not always mean that nothing was saved: the commit may have failed
        // without its result being known. Only the transaction can tell, so it is asked before the
        // rollback. That case sends the user to Conferir, because saving again could write the
        // change twice.
        if (t && t->OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            r.Estado = TEstadoGravacaoAnalise::egIndeterminada;
            r.Mensagem = QStringLiteral(
                             "Resultado indeterminado. Use Conferir antes de salvar novamente. ") +
                         texto;
        } else {
            r.Estado = TEstadoGravacaoAnalise::egRejeitada;
            r.Mensagem = texto;
        }
        // A save that was not confirmed returns an empty view, so the caller cannot take the new
        // id or revision as stored.
        r.Visao = TVisaoAnalise();
        if (t)
            t->Rollback();
    }
    // The transaction was built on the connection and has to go first.
    t.reset();
    try {
        c.reset();
    } catch (...) {
    }
    return r;
}

// Not finding the operation is no proof of failure, so the state stays undecided until a revision
// with this code, author and company turns up. Exceptions leave this method, unlike Salvar: a view
// archived since the save makes CarregarEm throw.
TResultadoGravacaoAnalise TRepositorioVisoesAnalise::Conferir(const QString& Operacao) {
    TResultadoGravacaoAnalise r;
    r.Estado = TEstadoGravacaoAnalise::egIndeterminada;
    auto c = Conexao();
    auto q = Abrir(*c,
                   QStringLiteral("select R.VISAO, R.REVISAO from TB_CA_REVISAO R inner join "
                                  "TB_CA_VISAO V on V.ID = R.VISAO where R.OPERACAO = :OPERACAO "
                                  "and R.AUTOR = :AUTOR and V.EMPRESA = :EMPRESA"),
                   {Operacao, FPermissoes.Usuario, FPermissoes.Empresa});
    if (q->Eof()) {
        r.Mensagem = QString::fromUtf8(
            "Operação ainda não localizada. Não reenvie automaticamente; tente conferir "
            "novamente.");
        return r;
    }
    const qint64 visao = q->FieldByName(QStringLiteral("VISAO")).AsLargeInt();
    const int revisao = q->FieldByName(QStringLiteral("REVISAO")).AsInteger();
    q->Close();
    // Loads the view as it is now, while the message names the revision the operation wrote. If
    // the save made revision 5 and someone has since saved 6, the view returned is at 6 and the
    // message says 5.
    r.Visao = CarregarEm(*c, visao);
    r.Estado = TEstadoGravacaoAnalise::egConfirmada;
    r.Mensagem = QString::fromUtf8("Gravação localizada na revisão %1.").arg(revisao);
    return r;
}

QVector<TItemBibliotecaAnalise> TRepositorioVisoesAnalise::Listar() {
    auto c = Conexao();
    // The two values serve five uses of :USUARIO and one of :EMPRESA, so :USUARIO must stay the
    // first name in the text. The revision is a left join, so a view whose revision row is absent
    // still appears in the list.
    auto q = Abrir(
        *c,
        QStringLiteral("select V.*, R.DEFINICAO, U.USU_APELIDO as PROPRIETARIO_NOME, P.FAVORITA, "
                       "case when V.PROPRIETARIO = :USUARIO then 'D' else A.PAPEL end as PAPEL "
                       "from TB_CA_VISAO V "
                       "left join TB_CA_REVISAO R on R.VISAO = V.ID and R.REVISAO = V.REVISAO "
                       "left join TBUSUARIO U on U.USU_IDUSUARIO = V.PROPRIETARIO "
                       "left join TB_CA_PREFERENCIA P on P.VISAO = V.ID and P.USUARIO = :USUARIO "
                       "left join TB_CA_ACESSO A on A.VISAO = V.ID and A.USUARIO = :USUARIO "
                       "where V.EMPRESA = :EMPRESA and V.ARQUIVADA = 'N' "
                       "and (V.PROPRIETARIO = :USUARIO or A.USUARIO is not null) "
                       "order by V.NOME, V.ID"),
        {FPermissoes.Usuario, FPermissoes.Empresa});
    QVector<TItemBibliotecaAnalise> lista;
    for (; !q->Eof(); q->Next()) {
        TItemBibliotecaAnalise item;
        item.Visao = LerVisao(*q);
        // The return value is not needed, as the problem text tells the outcome. A definition that
        // cannot be read keeps its place in the list with the reason, where CarregarEm would
        // throw.
        LerDefinicaoAnalise(q->FieldByName(QStringLiteral("DEFINICAO")).AsString(),
                            item.Visao.Definicao, item.ProblemaDefinicao);
        item.AlteradaEm = Momento(q->FieldByName(QStringLiteral("ALTERADA_EM")));
        // The dataset is tested only when the definition was read; without that there is no
        // dataset to judge by. A readable view over a dataset the user may not see is left out
        // silently.
        if (item.ProblemaDefinicao.isEmpty() &&
            !VisaoAnalisePermitida(FPermissoes, item.Visao.Definicao.Conjunto)) {
            continue;
        }
        item.Papel = q->FieldByName(QStringLiteral("PAPEL")).AsString().trimmed();
        item.ProprietarioNome = q->FieldByName(QStringLiteral("PROPRIETARIO_NOME")).AsString();
        item.Favorita = q->FieldByName(QStringLiteral("FAVORITA")).AsString() == QLatin1String("S");
        lista << item;
    }
    return lista;
}

TVisaoAnalise TRepositorioVisoesAnalise::Carregar(qint64 Id) {
    auto c = Conexao();
    return CarregarEm(*c, Id);
}

QVector<TRevisaoVisaoAnalise> TRepositorioVisoesAnalise::Revisoes(qint64 Id) {
    auto c = Conexao();
    ExigirPapel(*c, false, false, Id);
    // The query filters by view alone because the role check above has already tied the view to
    // the session's company.
    auto q = Abrir(*c,
                   QStringLiteral("select REVISAO, AUTOR, CRIADA_EM, NOME, DESCRICAO, PASTA, "
                                  "DEFINICAO from TB_CA_REVISAO where VISAO = :ID order by "
                                  "REVISAO desc"),
                   {Id});
    QVector<TRevisaoVisaoAnalise> lista;
    for (; !q->Eof(); q->Next()) {
        TRevisaoVisaoAnalise r;
        r.Numero = q->FieldByName(QStringLiteral("REVISAO")).AsInteger();
        r.Autor = q->FieldByName(QStringLiteral("AUTOR")).AsInteger();
        r.CriadaEm = Momento(q->FieldByName(QStringLiteral("CRIADA_EM")));
        r.Nome = q->FieldByName(QStringLiteral("NOME")).AsString();
        r.Descricao = q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
        r.Pasta = q->FieldByName(QStringLiteral("PASTA")).AsString();
        // Kept as stored text and not parsed, so an old revision in a format no longer understood
        // does not break the whole list.
        r.Definicao = q->FieldByName(QStringLiteral("DEFINICAO")).AsString();
        lista << r;
    }
    return lista;
}

// Lists every active user except the session's own, who is the owner by the check below. The left
// join keeps users without a share too, so the list serves both to grant and to change roles.
QVector<TDestinatarioAnalise> TRepositorioVisoesAnalise::Destinatarios(qint64 Id) {
    if (!FPermissoes.Compartilhar) {
        throw EOperacaoAnalise(
            QString::fromUtf8("Você não tem permissão para compartilhar visões."));
    }
    auto c = Conexao();
    ExigirPapel(*c, false, true, Id);
    auto q = Abrir(*c,
                   QStringLiteral("select U.USU_IDUSUARIO, coalesce(U.USU_NOME, U.USU_APELIDO) as "
                                  "NOME, A.PAPEL from TBUSUARIO U left join TB_CA_ACESSO A on "
                                  "A.VISAO = :ID and A.USUARIO = U.USU_IDUSUARIO where "
                                  "U.USU_ATIVO = 'S' and U.USU_IDUSUARIO <> :USUARIO order by 2, "
                                  "1"),
                   {Id, FPermissoes.Usuario});
    QVector<TDestinatarioAnalise> lista;
    for (; !q->Eof(); q->Next()) {
        // Read by position, so the order of the select's columns must match the fields of
        // TDestinatarioAnalise.
        lista << TDestinatarioAnalise{q->Fields(0).AsInteger(), q->Fields(1).AsString(),
                                      q->Fields(2).AsString().trimmed()};
    }
    return lista;
}

TPreferenciaAnalise TRepositorioVisoesAnalise::Preferencia(qint64 Id) {
    auto c = Conexao();
    ExigirPapel(*c, false, false, Id);
    auto q = Abrir(*c,
                   QStringLiteral("select FAVORITA, LAYOUT from TB_CA_PREFERENCIA where VISAO = "
                                  ":ID and USUARIO = :USUARIO"),
                   {Id, FPermissoes.Usuario});
    // A user who never saved a preference for this view gets the default values, not an error.
    TPreferenciaAnalise p;
    if (!q->Eof()) {
        p.Favorita = q->Fields(0).AsString() == QLatin1String("S");
        p.Layout = q->Fields(1).AsString();
    }
    return p;
}

void TRepositorioVisoesAnalise::SalvarPreferencia(const TPreferenciaAnalise& Preferencia,
                                                  qint64 Id) {
    if (Preferencia.Layout.size() > kLayoutMaximo) {
        throw EArgumentoAnalise(QString::fromUtf8("Preferência de layout acima do limite."));
    }
    auto c = Conexao();
    EmTransacao(*c, [&] {
        ExigirPapel(*c, false, false, Id);
        // Matching on view and user keeps one row per pair, so a second save replaces the
        // favourite mark and the layout together. Read access is enough, as the row belongs to the
        // user and not to the view.
        Executar(
            *c,
            QStringLiteral("update or insert into TB_CA_PREFERENCIA (VISAO, USUARIO, "
                           "FAVORITA, LAYOUT) values (:VISAO, :USUARIO, :FAVORITA, :LAYOUT) "
                           "matching (VISAO, USUARIO)"),
            {Id, FPermissoes.Usuario,
             Preferencia.Favorita ? QStringLiteral("S") : QStringLiteral("N"), Preferencia.Layout});
    });
}

// An empty Papel removes the share, "C" or "E" grants it or changes it, and anything else is
// refused before a connection is opened.
void TRepositorioVisoesAnalise::Compartilhar(qint32 Usuario, const QString& Papel, qint64 Id) {
    const QString recusa = QString::fromUtf8("Compartilhamento não autorizado ou papel inválido.");
    if (!FPermissoes.Compartilhar || Usuario < 1 ||
        (!Papel.isEmpty() && Papel != QLatin1String("C") && Papel != QLatin1String("E"))) {
        throw EOperacaoAnalise(recusa);
    }
    auto c = Conexao();
    EmTransacao(*c, [&] {
        ExigirPapel(*c, false, true, Id);
        if (Usuario == FPermissoes.Usuario) {
            throw EArgumentoAnalise(QString::fromUtf8("O proprietário já possui acesso à visão."));
        }
        // Removal comes before the active-user test, so the share of a user who has been
        // deactivated can still be taken away. The return leaves only the lambda, and EmTransacao
        // then commits the deletion.
        if (Papel.isEmpty()) {
            Executar(*c,
                     QStringLiteral("delete from TB_CA_ACESSO where VISAO = :ID and USUARIO = "
                                    ":USUARIO"),
                     {Id, Usuario});
            return;
        }
        // Only an active user: a row for a code nobody has yet would reach whoever gets it.
        auto u = Abrir(*c,
                       QStringLiteral("select 1 from TBUSUARIO where USU_IDUSUARIO = :USUARIO "
                                      "and USU_ATIVO = 'S'"),
                       {Usuario});
        if (u->Eof()) {
            throw EOperacaoAnalise(recusa);
        }
        u->Close();
        Executar(*c,
                 QStringLiteral("update or insert into TB_CA_ACESSO (VISAO, USUARIO, PAPEL) "
                                "values (:VISAO, :USUARIO, :PAPEL) matching (VISAO, USUARIO)"),
                 {Id, Usuario, Papel});
    });
}

// Marks the view instead of deleting it, so its revisions remain. The revision number is not
// raised, but PapelNaVisao then finds no role for anyone, which closes the view to loading,
// editing and sharing.
void TRepositorioVisoesAnalise::Arquivar(qint32 RevisaoEsperada, qint64 Id) {
    if (!FPermissoes.Arquivar) {
        throw EOperacaoAnalise(QString::fromUtf8("Você não tem permissão para arquivar visões."));
    }
    auto c = Conexao();
    EmTransacao(*c, [&] {
        ExigirPapel(*c, false, true, Id);
        const int linhas = Executar(
            *c,
            QStringLiteral("update TB_CA_VISAO set ARQUIVADA = 'S', ALTERADA_EM = "
                           "current_timestamp where ID = :ID and REVISAO = :REVISAO and EMPRESA "
                           "= :EMPRESA"),
            {Id, RevisaoEsperada, FPermissoes.Empresa});
        // Zero rows means the view is no longer at the revision the user was looking at, for
        // example 3 expected and 4 stored. The exception rolls the transaction back.
        if (linhas != 1) {
            throw EOperacaoAnalise(QString::fromUtf8("A visão mudou. Atualize antes de arquivar."));
        }
    });
}

}  // namespace analytics
