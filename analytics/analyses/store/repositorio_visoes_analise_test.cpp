// The view repository and the save controller on a real database: saving and reloading,
// concurrent saves, panels, roles, sharing, archive, unusable stored definitions, locks, the
// immutable revisions and a lost commit answer.
#include "analytics/analyses/store/repositorio_visoes_analise.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "analytics/analyses/core/definicao_json.h"
#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/layout_pessoal_analise.h"
#include "analytics/analyses/core/painel_analise.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

namespace analytics {
namespace {

using E = TEstadoGravacaoAnalise;

// Exercises saving, loading, sharing, archiving, preferences, personal layouts and panel blocks by
// calling the repository and the save controller, then reading the tables over a separate
// connection. The fixture registers the database under the name below and inserts the users once
// for the suite. A test usually saves a view through Salva and passes the Id and Revisao it gets
// back to the next calls. Refused saves come back as a result with a state and a message, while
// the other repository calls throw. The step set by DefinirAntesDeConfirmarVisaoAnalise outlives a
// call, so a test that sets it must clear it.
const QString kDefinicao = QStringLiteral("AnalisesVisoesTeste");

// Decodes the literal's bytes as UTF-8, so accented and CJK text compares equal to what the
// repository returns.
QString U(const char* t) {
    return QString::fromUtf8(t);
}

// Every right of the centre for one user.
TPermissoesAnalise Todas(qint32 usuario) {
    TPermissoesAnalise p;
    p.Usuario = usuario;
    // Must match the company NovaVisao writes: the controller refuses a view of company 2 for a
    // user of company 1.
    p.Empresa = 1;
    p.Criar = p.Editar = p.Arquivar = p.Compartilhar = p.Exportar = true;
    p.Vendas = p.Estoque = p.Clientes = p.Financeiro = p.Custos = true;
    return p;
}

// Id and Revisao are left at their defaults, which is what makes Salvar insert a new view instead
// of adding a revision to an existing one.
TVisaoAnalise NovaVisao(qint32 dono, const QString& nome, const QString& conjunto = "VENDAS") {
    TVisaoAnalise v;
    v.Empresa = 1;
    v.Proprietario = dono;
    v.Nome = nome;
    // The accents and the dash travel through the database too, since the reload is compared with
    // the whole view.
    v.Descricao = U("Descrição com acentuação — e travessão");
    v.Pasta = QStringLiteral("Comercial");
    v.Definicao = DefinicaoPadraoAnalise(conjunto);
    if (conjunto == QLatin1String("ESTOQUE")) {
        v.Definicao.Linhas = {QStringLiteral("PRODUTO")};
    }
    return v;
}

// The helpers below open their own connection for each statement, so what they read is what the
// repository has committed, with no role check in between.
class RepositorioVisoesTest : public framework::teste::TesteComBanco<testsupport::BancoTeste> {
protected:
    static void SetUpTestSuite() {
        // The base must run first, because the lines below already use banco_.
        TesteComBanco::SetUpTestSuite();
        // The repository is given only a definition name, so the name has to be registered before
        // the first repository call.
        testsupport::RegistrarDefinicao(kDefinicao, banco_->Params());
        // 1 owns views, 2 and 3 are colleagues, 4 is inactive.
        for (int i = 1; i <= 4; ++i) {
            // For i = 1 this writes 'USU1', 'Usuário 1' and 'S'; i = 4 is the only one to get 'N',
            // which the sharing tests need as an inactive user.
            Exec(
                "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_ATIVO) "
                "values (?, ?, ?, ?)",
                {i, QStringLiteral("USU%1").arg(i), QStringLiteral("Usuário %1").arg(i),
                 i == 4 ? QStringLiteral("N") : QStringLiteral("S")});
        }
    }

    // A failing statement leaves as DbError, which RevisionsAreNeverChanged relies on.
    static void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_->Params());
        c.ExecSQL(sql, valores);
    }
    // Returns the first column of the first row, so each query is written to yield a single value.
    static QVariant Escalar(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_->Params());
        return c.ExecScalar(sql, valores);
    }

    // Building one per use is enough to change the user or the rights: no connection is kept
    // between calls.
    static TRepositorioVisoesAnalise Repositorio(const TPermissoesAnalise& p) {
        return TRepositorioVisoesAnalise(kDefinicao, p);
    }

    // A view saved by its owner with every right.
    static TVisaoAnalise Salva(const TVisaoAnalise& v) {
        // The session user is the view's own owner, so a view for user 3 is saved as user 3 and
        // user 1 gets no role on it.
        auto repo = Repositorio(Todas(v.Proprietario));
        const TResultadoGravacaoAnalise r = repo.Salvar(v, NovaOperacaoAnalise());
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed save is
        // reported here and the test goes on.
        EXPECT_EQ(r.Estado, E::egConfirmada) << r.Mensagem.toStdString();
        // The returned view, unlike the one passed in, carries the new Id and the revision that
        // the next save must present.
        return r.Visao;
    }

    // Counts in the table itself, so it also works for an archived view, which the repository no
    // longer opens.
    static int Revisoes(qint64 id) {
        return Escalar("select count(*) from TB_CA_REVISAO where VISAO = ?", {id}).toInt();
    }
};

TEST_F(RepositorioVisoesTest, SaveReloadAndRevisions) {
    auto repo = Repositorio(Todas(1));
    TVisaoAnalise v = NovaVisao(1, U("Vendas por vendedor — ação"));
    // The value goes beyond Latin-1 on purpose: the definition is stored as ASCII JSON, so these
    // characters must survive escaping and parsing.
    v.Definicao.Filtros = {{QStringLiteral("VENDEDOR"), TOperadorFiltroAnalise::ofContem,
                            U("José Ñandú 漢字"), false}};
    // Kept in a variable because the stored revision is looked up by it below.
    const QString operacao = NovaOperacaoAnalise();
    const TResultadoGravacaoAnalise r = repo.Salvar(v, operacao);
    ASSERT_EQ(r.Estado, E::egConfirmada) << r.Mensagem.toStdString();
    EXPECT_EQ(r.Mensagem, U("Visão salva. Revisão 1."));
    EXPECT_GT(r.Visao.Id, 0);
    EXPECT_EQ(r.Visao.Revisao, 1);

    // Only Id and Revisao may differ from what was sent, so one comparison covers every field of
    // the round trip.
    TVisaoAnalise esperado = v;
    esperado.Id = r.Visao.Id;
    esperado.Revisao = 1;
    EXPECT_EQ(repo.Carregar(r.Visao.Id), esperado);
    // The stored text is the ASCII JSON of the definition, tagged with the operation.
    EXPECT_EQ(Escalar("select DEFINICAO from TB_CA_REVISAO where VISAO = ? and OPERACAO = ?",
                      {r.Visao.Id, operacao})
                  .toString(),
              SerializarDefinicaoAnalise(v.Definicao));
    // 'N' for not archived followed by 'V' for a view gives "NV".
    EXPECT_EQ(
        Escalar("select ARQUIVADA || TIPO from TB_CA_VISAO where ID = ?", {r.Visao.Id}).toString(),
        QStringLiteral("NV"));

    // Starts from the saved view, which holds revision 1; presenting the current revision is what
    // lets this save become revision 2.
    TVisaoAnalise segunda = r.Visao;
    segunda.Nome = QStringLiteral("Vendas por vendedor (2)");
    segunda.Definicao.Limite = 10;
    const TResultadoGravacaoAnalise r2 = repo.Salvar(segunda, NovaOperacaoAnalise());
    ASSERT_EQ(r2.Estado, E::egConfirmada) << r2.Mensagem.toStdString();
    EXPECT_EQ(r2.Mensagem, U("Visão salva. Revisão 2."));
    EXPECT_EQ(repo.Carregar(r.Visao.Id).Definicao.Limite, 10);

    const QVector<TRevisaoVisaoAnalise> revisoes = repo.Revisoes(r.Visao.Id);
    ASSERT_EQ(revisoes.size(), 2);
    // The newest revision comes first, so index 0 is number 2 and index 1 is number 1.
    EXPECT_EQ(revisoes[0].Numero, 2);
    EXPECT_EQ(revisoes[0].Nome, QStringLiteral("Vendas por vendedor (2)"));
    EXPECT_EQ(revisoes[1].Numero, 1);
    // The older revision keeps the name it was saved with, although the view has been renamed
    // since.
    EXPECT_EQ(revisoes[1].Nome, U("Vendas por vendedor — ação"));
    EXPECT_EQ(revisoes[1].Autor, 1);
    EXPECT_GT(revisoes[1].CriadaEm, 40000);

    bool listada = false;
    for (const auto& item : repo.Listar()) {
        if (item.Visao.Id == r.Visao.Id) {
            listada = true;
            EXPECT_EQ(item.Papel, QStringLiteral("D"));
            EXPECT_EQ(item.ProprietarioNome, QStringLiteral("USU1"));
            EXPECT_TRUE(item.ProblemaDefinicao.isEmpty());
            EXPECT_EQ(item.Visao.Revisao, 2);
            EXPECT_GT(item.AlteradaEm, 40000);
        }
    }
    // Without this flag a listing that left the view out would pass, because the checks inside the
    // loop would not run.
    EXPECT_TRUE(listada);

    // A new view with a revision, or an operation id of the wrong size, writes nothing.
    TVisaoAnalise comRevisao = NovaVisao(1, QStringLiteral("X"));
    // The Id is still unset, so a revision of 3 contradicts a new view.
    comRevisao.Revisao = 3;
    EXPECT_EQ(repo.Salvar(comRevisao, NovaOperacaoAnalise()).Mensagem,
              U("Uma nova visão não pode ter revisão anterior."));
    EXPECT_EQ(repo.Salvar(NovaVisao(1, "X"), QStringLiteral("{abc}")).Mensagem,
              U("Gravação não autorizada."));
    // Validation gathers all problems and joins them with line breaks. Clearing the measures
    // causes two of the three: no measure is left, and the default ordering then points at a field
    // that is no longer shown.
    TVisaoAnalise invalida = NovaVisao(1, QString());
    invalida.Definicao.Medidas.clear();
    EXPECT_EQ(repo.Salvar(invalida, NovaOperacaoAnalise()).Mensagem,
              U("Informe o nome da visão.\r\nSelecione ao menos uma medida.\r\nSelecione um campo "
                "exibido para a ordenação."));
    // Both refused saves used the name X, so a row written before either refusal would be counted
    // here.
    EXPECT_EQ(Escalar("select count(*) from TB_CA_VISAO where NOME = 'X'").toInt(), 0);
}

TEST_F(RepositorioVisoesTest, AnotherUsersSaveMeanwhileIsRefused) {
    const TVisaoAnalise v = Salva(NovaVisao(1, QStringLiteral("Concorrente")));
    // User 2 needs the editor role, otherwise her save would be refused for lack of permission and
    // no conflict would arise.
    Repositorio(Todas(1)).Compartilhar(2, QStringLiteral("E"), v.Id);
    auto repo2 = Repositorio(Todas(2));
    // She loads revision 1 and saves it as 2, which leaves the copy held in v one revision behind.
    TVisaoAnalise dela = repo2.Carregar(v.Id);
    dela.Definicao.Limite = 7;
    ASSERT_EQ(repo2.Salvar(dela, NovaOperacaoAnalise()).Estado, E::egConfirmada);

    TVisaoAnalise minha = v;  // still at revision 1
    minha.Nome = QStringLiteral("Minha versão");
    const TResultadoGravacaoAnalise r = Repositorio(Todas(1)).Salvar(minha, NovaOperacaoAnalise());
    EXPECT_EQ(r.Estado, E::egRejeitada);
    EXPECT_EQ(r.Mensagem, U("Outra pessoa alterou a visão. Recarregue ou salve uma cópia."));
    // The first save and hers; the refused one must not leave a revision behind.
    EXPECT_EQ(Revisoes(v.Id), 2);
    // She changed only the limit, so the original name shows that the refused rename did not reach
    // the view row either.
    EXPECT_EQ(Escalar("select NOME from TB_CA_VISAO where ID = ?", {v.Id}).toString(),
              QStringLiteral("Concorrente"));

    // A view cannot become a panel.
    TVisaoAnalise painel = repo2.Carregar(v.Id);
    painel.Definicao = DefinicaoPadraoAnalise(QStringLiteral("PAINEL"));
    // This test creates no view with that id, yet the message is about the change of type, so that
    // check is reported before the one on the blocks.
    painel.Definicao.Blocos = {{v.Id + 1000, false}};
    EXPECT_EQ(Repositorio(Todas(1)).Salvar(painel, NovaOperacaoAnalise()).Mensagem,
              U("Não é permitido transformar uma visão em painel ou o inverso."));
}

TEST_F(RepositorioVisoesTest, PanelsListOnlyViewsTheSaverMayOpen) {
    auto repo = Repositorio(Todas(1));
    const TVisaoAnalise a = Salva(NovaVisao(1, QStringLiteral("Bloco A")));
    const TVisaoAnalise arquivada = Salva(NovaVisao(1, QStringLiteral("Bloco arquivado")));
    // A view just saved is at revision 1, which is the revision Arquivar expects to be given.
    repo.Arquivar(1, arquivada.Id);
    // Owned by user 3 and not shared, so user 1 has no role on it.
    const TVisaoAnalise alheia = Salva(NovaVisao(3, QStringLiteral("De outra pessoa")));

    TVisaoAnalise painel = NovaVisao(1, QStringLiteral("Painel"), QStringLiteral("PAINEL"));
    painel.Definicao.Blocos = {{a.Id, true}};
    const TVisaoAnalise p = Salva(painel);
    EXPECT_EQ(Escalar("select TIPO from TB_CA_VISAO where ID = ?", {p.Id}).toString(),
              QStringLiteral("P"));

    // An archived view and someone else's view give the same message, so the saver cannot tell
    // which of the two it was.
    const QString papel =
        U("A visão não está disponível ou você não tem permissão para esta ação.");
    // In bloco, 0 stands for the second panel, which is saved only after this table is built; real
    // ids are greater than 0.
    struct Caso {
        const char* nome;
        qint64 bloco;
        QString mensagem;
    } casos[] = {
        {"itself", p.Id, U("Um painel não pode conter a si mesmo.")},
        {"a panel", 0, U("Um painel só pode conter visões, sem painéis aninhados.")},
        {"an archived view", arquivada.Id, papel},
        {"someone else's view", alheia.Id, papel},
    };
    // A valid panel in its own right, so nesting it is the only thing wrong in the "a panel" case.
    TVisaoAnalise outro = NovaVisao(1, QStringLiteral("Painel 2"), QStringLiteral("PAINEL"));
    outro.Definicao.Blocos = {{a.Id, false}};
    const TVisaoAnalise p2 = Salva(outro);
    for (const auto& c : casos) {
        // Each case starts from p at revision 1. As every save here is refused, that revision
        // stays current and no case fails for being stale.
        TVisaoAnalise t = p;
        // The first block is one the saver may open, so the message is caused by the second.
        t.Definicao.Blocos = {{a.Id, false}, {c.bloco ? c.bloco : p2.Id, false}};
        const TResultadoGravacaoAnalise r = repo.Salvar(t, NovaOperacaoAnalise());
        EXPECT_EQ(r.Estado, E::egRejeitada) << c.nome;
        EXPECT_EQ(r.Mensagem, c.mensagem) << c.nome;
    }
    EXPECT_EQ(Revisoes(p.Id), 1);
}

TEST_F(RepositorioVisoesTest, RolesDecideWhoSavesSharesAndArchives) {
    const TVisaoAnalise v = Salva(NovaVisao(1, QStringLiteral("Papéis")));
    auto dono = Repositorio(Todas(1));
    dono.Compartilhar(2, QStringLiteral("E"), v.Id);
    dono.Compartilhar(3, QStringLiteral("C"), v.Id);
    const QString papel =
        U("A visão não está disponível ou você não tem permissão para esta ação.");

    auto consulta = Repositorio(Todas(3));
    TVisaoAnalise lida = consulta.Carregar(v.Id);
    EXPECT_EQ(lida.Nome, U("Papéis"));
    // User 3 holds every right of the centre here, so the refusal comes from the role 'C' on this
    // view.
    EXPECT_EQ(consulta.Salvar(lida, NovaOperacaoAnalise()).Mensagem, papel);
    EXPECT_THROW(
        {
            try {
                consulta.Compartilhar(2, QStringLiteral("C"), v.Id);
            } catch (const EOperacaoAnalise& e) {
                EXPECT_EQ(e.Mensagem(), papel);
                // Rethrown because EXPECT_THROW has to see the exception; the inner catch exists
                // only to check its message.
                throw;
            }
        },
        EOperacaoAnalise);
    // Revision 1 is the current one, so only the role can be the reason.
    EXPECT_THROW(consulta.Arquivar(1, v.Id), EOperacaoAnalise);
    EXPECT_THROW(consulta.Destinatarios(v.Id), EOperacaoAnalise);

    auto editor = Repositorio(Todas(2));
    TVisaoAnalise doEditor = editor.Carregar(v.Id);
    // The view is saved unchanged and still becomes revision 2, so a save does not need a
    // difference to add a revision.
    const TResultadoGravacaoAnalise r = editor.Salvar(doEditor, NovaOperacaoAnalise());
    EXPECT_EQ(r.Estado, E::egConfirmada) << r.Mensagem.toStdString();
    EXPECT_THROW(editor.Compartilhar(3, QStringLiteral("E"), v.Id), EOperacaoAnalise);
    // After the editor's save the current revision is 2, which rules out a stale revision as the
    // cause.
    EXPECT_THROW(editor.Arquivar(2, v.Id), EOperacaoAnalise);
    // The author is the user of the session that saved, not the owner recorded in the view.
    EXPECT_EQ(
        Escalar("select AUTOR from TB_CA_REVISAO where VISAO = ? and REVISAO = 2", {v.Id}).toInt(),
        2);

    // The listing shows each user's role.
    for (const auto& item : consulta.Listar()) {
        if (item.Visao.Id == v.Id) {
            EXPECT_EQ(item.Papel, QStringLiteral("C"));
        }
    }
    // Without the Editar right the editor's save is refused before the database.
    TPermissoesAnalise semEditar = Todas(2);
    semEditar.Editar = false;
    // Set to the current revision so that the missing right is the only obstacle.
    doEditor.Revisao = 2;
    EXPECT_EQ(Repositorio(semEditar).Salvar(doEditor, NovaOperacaoAnalise()).Mensagem,
              U("Gravação não autorizada."));
}

TEST_F(RepositorioVisoesTest, SharingRefusals) {
    const TVisaoAnalise v = Salva(NovaVisao(1, QStringLiteral("Compartilhada")));
    auto dono = Repositorio(Todas(1));
    // Turns the outcome into text: the refusal's message, or an empty string when the call was
    // accepted.
    const auto recusa = [&](qint32 usuario, const char* papel) {
        try {
            dono.Compartilhar(usuario, QString::fromLatin1(papel), v.Id);
        } catch (const platform::base::EErro& e) {
            return e.Mensagem();
        }
        return QString();
    };
    // One message covers an unknown user, an inactive one, an unknown role letter and user 0.
    const QString invalido = U("Compartilhamento não autorizado ou papel inválido.");
    // The owner has a message of its own, even though the role letter is valid.
    EXPECT_EQ(recusa(1, "C"), U("O proprietário já possui acesso à visão."));
    EXPECT_EQ(recusa(999, "C"), invalido);  // nobody has this code yet
    EXPECT_EQ(recusa(4, "E"), invalido);    // inactive
    EXPECT_EQ(recusa(2, "X"), invalido);
    EXPECT_EQ(recusa(0, "C"), invalido);
    EXPECT_EQ(recusa(2, "C"), QString());
    EXPECT_EQ(recusa(2, "E"), QString());  // changes the row
    // Grouping by role makes the result show both facts: "1E" is one row with role E. A second row
    // for the same user would have formed another group.
    EXPECT_EQ(
        Escalar("select count(*) || PAPEL from TB_CA_ACESSO where VISAO = ? group by PAPEL", {v.Id})
            .toString(),
        QStringLiteral("1E"));
    // Revoking works for any stored row, even of a user made inactive since.
    Exec("insert into TB_CA_ACESSO (VISAO, USUARIO, PAPEL) values (?, 4, 'C')", {v.Id});
    // An empty role revokes the sharing. It must not demand an active user, or access given
    // earlier could no longer be withdrawn.
    EXPECT_EQ(recusa(4, ""), QString());
    EXPECT_EQ(recusa(2, ""), QString());
    EXPECT_EQ(Escalar("select count(*) from TB_CA_ACESSO where VISAO = ?", {v.Id}).toInt(), 0);

    // User 1 still owns the view; ownership alone is not enough without the Compartilhar right.
    TPermissoesAnalise semCompartilhar = Todas(1);
    semCompartilhar.Compartilhar = false;
    EXPECT_THROW(Repositorio(semCompartilhar).Compartilhar(2, QStringLiteral("C"), v.Id),
                 EOperacaoAnalise);
    try {
        Repositorio(semCompartilhar).Destinatarios(v.Id);
        ADD_FAILURE();
    } catch (const EOperacaoAnalise& e) {
        EXPECT_EQ(e.Mensagem(), U("Você não tem permissão para compartilhar visões."));
    }

    dono.Compartilhar(3, QStringLiteral("C"), v.Id);
    const QVector<TDestinatarioAnalise> d = dono.Destinatarios(v.Id);
    // Of the four users, 1 is the owner and 4 is inactive, which leaves 2 and 3.
    ASSERT_EQ(d.size(), 2);  // the active users but the owner
    EXPECT_EQ(d[0].Usuario, 2);
    EXPECT_EQ(d[0].Nome, U("Usuário 2"));
    // An empty role means the user is offered as a recipient but has no access; the row of user 2
    // was revoked above.
    EXPECT_EQ(d[0].Papel, QString());
    EXPECT_EQ(d[1].Usuario, 3);
    EXPECT_EQ(d[1].Papel, QStringLiteral("C"));
}

TEST_F(RepositorioVisoesTest, ArchiveNeedsTheCurrentRevision) {
    const TVisaoAnalise v = Salva(NovaVisao(1, QStringLiteral("Para arquivar")));
    auto dono = Repositorio(Todas(1));
    dono.Compartilhar(2, QStringLiteral("C"), v.Id);
    try {
        // The view is still at revision 1, so 2 stands for a caller whose picture of the view does
        // not match the stored one.
        dono.Arquivar(2, v.Id);
        ADD_FAILURE();
    } catch (const EOperacaoAnalise& e) {
        EXPECT_EQ(e.Mensagem(), U("A visão mudou. Atualize antes de arquivar."));
    }
    TPermissoesAnalise semArquivar = Todas(1);
    semArquivar.Arquivar = false;
    try {
        // The revision is the right one this time, so the message can only come from the missing
        // right.
        Repositorio(semArquivar).Arquivar(1, v.Id);
        ADD_FAILURE();
    } catch (const EOperacaoAnalise& e) {
        EXPECT_EQ(e.Mensagem(), U("Você não tem permissão para arquivar visões."));
    }
    dono.Arquivar(1, v.Id);
    for (const auto& item : dono.Listar()) {
        EXPECT_NE(item.Visao.Id, v.Id);
    }
    // Even the owner loses access, since an archived view gives nobody a role.
    EXPECT_THROW(dono.Carregar(v.Id), EOperacaoAnalise);
    EXPECT_THROW(Repositorio(Todas(2)).Carregar(v.Id), EOperacaoAnalise);
    // Revisions and sharing stay.
    EXPECT_EQ(Revisoes(v.Id), 1);
    EXPECT_EQ(Escalar("select count(*) from TB_CA_ACESSO where VISAO = ?", {v.Id}).toInt(), 1);
}

TEST_F(RepositorioVisoesTest, UnusableDefinitionsAreListedWithTheirProblem) {
    // Drawn from the generator so that the row inserted by hand cannot clash with an id drawn from
    // it later.
    const qint64 id = Escalar("select gen_id(GEN_CA_VISAO, 1) from RDB$DATABASE").toLongLong();
    TDefinicaoAnalise antiga = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
    // Only the dataset name is made unknown; the rest stays a well-formed definition, so the
    // problem reported is about the dataset alone.
    antiga.Conjunto = QStringLiteral("XPTO");
    // Written with SQL so that the definition does not go through the checks made by Salvar. The
    // view row names revision 1, and the definition itself sits in the revision row inserted next.
    Exec(
        "insert into TB_CA_VISAO (ID, EMPRESA, PROPRIETARIO, NOME, TIPO, REVISAO) values (?, 1, "
        "2, 'Antiga', 'V', 1)",
        {id});
    Exec(
        "insert into TB_CA_REVISAO (VISAO, REVISAO, AUTOR, OPERACAO, NOME, FORMATO, CATALOGO, "
        "DEFINICAO) values (?, 1, 2, ?, 'Antiga', 1, 1, ?)",
        {id, NovaOperacaoAnalise(), SerializarDefinicaoAnalise(antiga)});
    // A user who may read no dataset still sees it, as unavailable.
    TPermissoesAnalise semConjuntos;
    semConjuntos.Usuario = 2;
    semConjuntos.Empresa = 1;
    semConjuntos.Financeiro = false;
    auto repo = Repositorio(semConjuntos);
    // Salva uses a session with every right, so the same user 2 owns a view whose dataset the
    // restricted repository may not read.
    const TVisaoAnalise estoque = Salva(NovaVisao(2, QStringLiteral("Estoque"), "ESTOQUE"));
    bool antigaListada = false;
    for (const auto& item : repo.Listar()) {
        // The two cases differ: a known dataset the user may not read hides the view, while an
        // unknown one lists it with its problem.
        EXPECT_NE(item.Visao.Id, estoque.Id);  // a dataset the user may not read
        if (item.Visao.Id == id) {
            antigaListada = true;
            EXPECT_EQ(item.ProblemaDefinicao, U("Conjunto desconhecido: XPTO."));
            EXPECT_EQ(item.Visao.Nome, QStringLiteral("Antiga"));
            // The definition comes back empty, so a caller has to look at ProblemaDefinicao before
            // using it.
            EXPECT_EQ(item.Visao.Definicao, TDefinicaoAnalise());
        }
    }
    EXPECT_TRUE(antigaListada);
    try {
        repo.Carregar(id);
        ADD_FAILURE();
    } catch (const EArgumentoAnalise& e) {
        // Loading puts a general sentence before the same problem text that the listing shows.
        EXPECT_EQ(e.Mensagem(),
                  U("Esta visão está indisponível nesta versão. Conjunto desconhecido: XPTO."));
    }
    try {
        repo.Carregar(estoque.Id);
        ADD_FAILURE();
    } catch (const EOperacaoAnalise& e) {
        // A forbidden dataset is an EOperacaoAnalise, whereas the unusable definition above is an
        // EArgumentoAnalise, so callers can tell them apart.
        EXPECT_EQ(e.Mensagem(), U("Você não tem acesso ao conjunto usado por esta visão."));
    }
}

TEST_F(RepositorioVisoesTest, ARowHeldByAnotherTransactionIsRefusedAtOnce) {
    const TVisaoAnalise v = Salva(NovaVisao(1, QStringLiteral("Bloqueada")));
    platform::db::Connection outra(banco_->Params());
    outra.StartTransaction();
    // Setting PASTA to itself changes no data but holds the row until the transaction ends.
    outra.ExecSQL("update TB_CA_VISAO set PASTA = PASTA where ID = ?", {v.Id});
    QElapsedTimer relogio;
    relogio.start();
    const TResultadoGravacaoAnalise r = Repositorio(Todas(1)).Salvar(v, NovaOperacaoAnalise());
    // A wide margin, in milliseconds: with a waiting lock the save would hang, because outra is
    // only released further down in this same thread.
    EXPECT_LT(relogio.elapsed(), 10000);
    EXPECT_EQ(r.Estado, E::egRejeitada);
    EXPECT_FALSE(r.Mensagem.isEmpty());
    // The text must mention the lock, which tells this rejection from the one for a stale
    // revision.
    EXPECT_TRUE(r.Mensagem.contains(QLatin1String("lock"), Qt::CaseInsensitive))
        << r.Mensagem.toStdString();
    // Salvar turns the database error into a rejected result, but Arquivar lets it out as DbError.
    EXPECT_THROW(Repositorio(Todas(1)).Arquivar(1, v.Id), platform::db::DbError);
    outra.Rollback();
    EXPECT_EQ(Revisoes(v.Id), 1);
    // The same v, still at revision 1, is accepted once the row is free, so a save refused by a
    // lock can be repeated as it is.
    EXPECT_EQ(Repositorio(Todas(1)).Salvar(v, NovaOperacaoAnalise()).Estado, E::egConfirmada);
}

TEST_F(RepositorioVisoesTest, RevisionsAreNeverChanged) {
    const TVisaoAnalise v = Salva(NovaVisao(1, QStringLiteral("Imutável")));
    // The statement bypasses the repository, so the refusal comes from the database itself.
    EXPECT_THROW(Exec("update TB_CA_REVISAO set NOME = 'x' where VISAO = ?", {v.Id}),
                 platform::db::DbError);
    EXPECT_THROW(Exec("delete from TB_CA_REVISAO where VISAO = ?", {v.Id}), platform::db::DbError);
    EXPECT_EQ(Escalar("select NOME from TB_CA_REVISAO where VISAO = ?", {v.Id}).toString(),
              U("Imutável"));
}

TEST_F(RepositorioVisoesTest, PreferencesPerUser) {
    const TVisaoAnalise v = Salva(NovaVisao(1, QStringLiteral("Preferida")));
    auto repo = Repositorio(Todas(1));
    // With nothing stored yet the answer is a default preference, not an error.
    EXPECT_EQ(repo.Preferencia(v.Id), TPreferenciaAnalise());
    const TPreferenciaAnalise p{true, QStringLiteral("{\"formato\":1}")};
    repo.SalvarPreferencia(p, v.Id);
    EXPECT_EQ(repo.Preferencia(v.Id), p);
    // The limit is inclusive: 65536 characters are stored and 65537, just below, are refused. This
    // save also clears the favourite mark.
    repo.SalvarPreferencia({false, QString(65536, u'x')}, v.Id);
    EXPECT_EQ(repo.Preferencia(v.Id).Layout.size(), 65536);
    try {
        repo.SalvarPreferencia({false, QString(65537, u'x')}, v.Id);
        ADD_FAILURE();
    } catch (const EArgumentoAnalise& e) {
        EXPECT_EQ(e.Mensagem(), U("Preferência de layout acima do limite."));
    }
    // Someone without access to the view has no preference there.
    EXPECT_THROW(Repositorio(Todas(3)).Preferencia(v.Id), EOperacaoAnalise);
    EXPECT_THROW(Repositorio(Todas(3)).SalvarPreferencia(p, v.Id), EOperacaoAnalise);
    // Sets the favourite mark again, as the long layout above was stored with it off.
    repo.SalvarPreferencia(p, v.Id);
    for (const auto& item : repo.Listar()) {
        if (item.Visao.Id == v.Id) {
            EXPECT_TRUE(item.Favorita);
        }
    }
}

TEST_F(RepositorioVisoesTest, PersonalLayoutLoadedWithItsNote) {
    const TVisaoAnalise v = Salva(NovaVisao(1, QStringLiteral("Com layout")));
    auto repo = Repositorio(Todas(1));
    // Starts with old text to show that a load without problems empties the note.
    QString nota = QStringLiteral("antiga");
    EXPECT_EQ(CarregarLayoutPessoal(&repo, v, nota), TLayoutPessoalAnalise());
    EXPECT_TRUE(nota.isEmpty());

    TLayoutPessoalAnalise l;
    l.Conjunto = QStringLiteral("VENDAS");
    l.Colunas = {{QStringLiteral("VALOR"), 0, 120, 0, true, TOrdenacaoLayoutAnalise::olNenhuma}};
    repo.SalvarPreferencia({true, EscreverLayoutPessoal(l)}, v.Id);
    EXPECT_EQ(CarregarLayoutPessoal(&repo, v, nota), l);
    EXPECT_TRUE(nota.isEmpty());

    // The layout is well formed but belongs to another dataset than the view, so the default is
    // used and the note says why.
    l.Conjunto = QStringLiteral("ESTOQUE");
    repo.SalvarPreferencia({true, EscreverLayoutPessoal(l)}, v.Id);
    EXPECT_EQ(CarregarLayoutPessoal(&repo, v, nota), TLayoutPessoalAnalise());
    EXPECT_EQ(nota,
              U("O layout pessoal pertence a outro conjunto. Foi aplicado o padrão da visão."));

    // An unknown format number does not throw: the parsing message is placed inside the note and
    // the view still opens with its default.
    repo.SalvarPreferencia({true, QStringLiteral("{\"formato\":2}")}, v.Id);
    EXPECT_EQ(CarregarLayoutPessoal(&repo, v, nota), TLayoutPessoalAnalise());
    EXPECT_EQ(nota,
              U("Layout pessoal não aplicado: Versão do layout pessoal incompatível. Restaure "
                "o padrão ou salve um novo layout."));
    // Saving keeps the favourite mark; restoring empties the layout.
    l.Conjunto = QStringLiteral("VENDAS");
    EXPECT_EQ(SalvarLayoutPessoal(repo, v.Id, l),
              U("Layout pessoal salvo para seu usuário nesta visão."));
    EXPECT_TRUE(repo.Preferencia(v.Id).Favorita);
    EXPECT_EQ(CarregarLayoutPessoal(&repo, v, nota), l);
    TLayoutPessoalAnalise invalido = l;
    // An invalid layout is refused on writing, unlike on reading, where it only produces a note.
    invalido.Conjunto = QStringLiteral("PAINEL");
    EXPECT_THROW(SalvarLayoutPessoal(repo, v.Id, invalido), EArgumentoAnalise);
    EXPECT_EQ(CarregarLayoutPessoal(&repo, v, nota), l);  // the stored one is kept
    EXPECT_EQ(RestaurarLayoutPessoal(repo, v.Id),
              U("Layout pessoal restaurado conforme o padrão da visão."));
    EXPECT_TRUE(repo.Preferencia(v.Id).Layout.isEmpty());
    // Restoring empties just the layout; the favourite mark shares the same stored preference and
    // has to survive.
    EXPECT_TRUE(repo.Preferencia(v.Id).Favorita);
    // An unsaved view or no repository: the view's own arrangement, no note.
    TVisaoAnalise nova = v;
    // An Id of 0 marks a view not saved yet, for which no preference can exist.
    nova.Id = 0;
    EXPECT_EQ(CarregarLayoutPessoal(&repo, nova, nota), TLayoutPessoalAnalise());
    EXPECT_EQ(CarregarLayoutPessoal(nullptr, v, nota), TLayoutPessoalAnalise());
    EXPECT_TRUE(nota.isEmpty());
}

TEST_F(RepositorioVisoesTest, PanelBlocksPreparedForARun) {
    TVisaoAnalise vendas = NovaVisao(1, QStringLiteral("Bloco de vendas"));
    // A mode other than a fixed period, so that the panel's replacement of it can be seen below.
    vendas.Definicao.ModoPeriodo = TModoPeriodoAnalise::mpMesAnterior;
    const TVisaoAnalise a = Salva(vendas);
    const TVisaoAnalise e = Salva(NovaVisao(1, QStringLiteral("Bloco de estoque"), "ESTOQUE"));
    const TVisaoAnalise arquivada = Salva(NovaVisao(1, QStringLiteral("Arquivada")));
    Repositorio(Todas(1)).Arquivar(1, arquivada.Id);
    TDefinicaoAnalise painel = DefinicaoPadraoAnalise(QStringLiteral("PAINEL"));
    painel.Blocos = {{a.Id, true}, {e.Id, true}, {arquivada.Id, false}};
    painel.Filtros = {{QStringLiteral("VENDEDOR"), TOperadorFiltroAnalise::ofIgual, "7", false}};
    const TPeriodoAnalise periodo{46000, 46010};
    auto repo = Repositorio(Todas(1));
    const QVector<TVisaoAnalise> blocos = PrepararBlocosPainelAnalise(&repo, painel, periodo);
    // The archived block keeps its place, so results line up with the panel's blocks by position.
    ASSERT_EQ(blocos.size(), 3);
    EXPECT_EQ(blocos[0].Nome, QStringLiteral("Bloco de vendas"));
    EXPECT_EQ(blocos[0].Definicao.ModoPeriodo, TModoPeriodoAnalise::mpFixo);
    // The block's own mode became fixed with the panel's dates, 46000 to 46010, replacing the
    // previous month.
    EXPECT_EQ(blocos[0].Definicao.Periodo, periodo);
    // The view had no filter of its own, so the single one is the panel's VENDEDOR filter.
    EXPECT_EQ(blocos[0].Definicao.Filtros.size(), 1);  // the seller reaches sales
    // The stock block keeps the mode of its default definition although it carries the same flag
    // as the sales block, and the seller filter is left out too.
    EXPECT_EQ(blocos[1].Definicao.ModoPeriodo, TModoPeriodoAnalise::mpMesAnterior);  // stock
    EXPECT_TRUE(blocos[1].Definicao.Filtros.isEmpty());
    EXPECT_EQ(blocos[2].Nome,
              U("Visão %1 · A visão não está disponível ou você não tem permissão para esta "
                "ação.")
                  .arg(arquivada.Id));
    // With no dataset there is nothing to run; the reason travels in the block's name instead.
    EXPECT_TRUE(blocos[2].Definicao.Conjunto.isEmpty());
    // Without a repository every block fails with the loading message in its title.
    const QVector<TVisaoAnalise> semRepo = PrepararBlocosPainelAnalise(nullptr, painel, periodo);
    // A null repository does not throw here either: it gives each block a title with the reason.
    EXPECT_EQ(semRepo[0].Nome, U("Visão %1 · Informe a persistência das visões.").arg(a.Id));
}

TEST_F(RepositorioVisoesTest, ControllerChecksBeforeTheRepository) {
    // Default permissions carry neither user nor company, so the constructor refuses before any
    // connection is opened.
    EXPECT_THROW(TRepositorioVisoesAnalise(kDefinicao, TPermissoesAnalise()), EArgumentoAnalise);
    EXPECT_THROW(TGravacaoVisaoAnalise(nullptr, Todas(1)), EArgumentoAusenteAnalise);

    auto repo = std::make_shared<TRepositorioVisoesAnalise>(kDefinicao, Todas(1));
    TGravacaoVisaoAnalise controle(repo, Todas(1));
    EXPECT_EQ(controle.Conferir().Mensagem, U("Não há gravação pendente para conferir."));
    // The user has every right, but a new view must be owned by the user who saves it.
    EXPECT_EQ(controle.Salvar(NovaVisao(2, QStringLiteral("De outro dono"))).Mensagem,
              U("Você não tem permissão para salvar esta visão."));
    TVisaoAnalise outraEmpresa = NovaVisao(1, QStringLiteral("Empresa 2"));
    outraEmpresa.Empresa = 2;
    EXPECT_EQ(controle.Salvar(outraEmpresa).Mensagem,
              U("Você não tem permissão para salvar esta visão."));
    EXPECT_EQ(controle.Salvar(NovaVisao(1, QString())).Mensagem, U("Informe o nome da visão."));
    // The refusals above must leave no operation id, or there would seem to be a save to check.
    EXPECT_TRUE(controle.Operacao().isEmpty());

    const TResultadoGravacaoAnalise r =
        controle.Salvar(NovaVisao(1, QStringLiteral("Pelo controle")));
    EXPECT_EQ(r.Estado, E::egConfirmada);
    EXPECT_EQ(controle.Operacao().size(), 38);
    EXPECT_FALSE(controle.Pendente());
    // The controller's id is the one stored with the revision, which is what makes a later
    // Conferir able to find it.
    EXPECT_EQ(
        Escalar("select OPERACAO from TB_CA_REVISAO where VISAO = ?", {r.Visao.Id}).toString(),
        controle.Operacao());

    // While a save runs, the check cannot be ended.
    QString durante;
    // The step runs inside Salvar, before the commit, when the controller counts as busy. It
    // catches the exception itself so that the refusal does not disturb the save.
    DefinirAntesDeConfirmarVisaoAnalise([&] {
        try {
            controle.EncerrarConferencia();
        } catch (const EOperacaoAnalise& e) {
            durante = e.Mensagem();
        }
    });
    EXPECT_EQ(controle.Salvar(NovaVisao(1, QStringLiteral("Durante"))).Estado, E::egConfirmada);
    // The step captures local variables by reference, so leaving it set would let a later save
    // call it after they are gone.
    DefinirAntesDeConfirmarVisaoAnalise({});
    EXPECT_EQ(durante, U("Aguarde o encerramento da gravação."));
}

TEST_F(RepositorioVisoesTest, LostCommitIsIndeterminateUntilConferirFindsIt) {
    if (!testsupport::BancoTeste::ServidorDisponivel()) {
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    }
    // A database of its own on the server, because the commit answer can only be cut on a TCP
    // link.
    testsupport::BancoTeste servidor(testsupport::BancoTeste::Modo::Servidor);
    testsupport::RegistrarDefinicao(QStringLiteral("AnalisesServidor"), servidor.Params());
    {
        platform::db::Connection c(servidor.Params());
        // The fixture's users live in the other database, so the owner has to be inserted here as
        // well.
        c.ExecSQL(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_ATIVO) values (1, "
            "'USU1', 'S')");
    }
    testsupport::RelayTcp relay(servidor.Params().port);
    platform::db::ConnectionParams via = servidor.Params();
    // Same database, reached through the relay's port; only this second definition is affected by
    // the cut.
    via.port = relay.Porta();
    testsupport::RegistrarDefinicao(QStringLiteral("AnalisesRelay"), via);

    auto repoRelay = std::make_shared<TRepositorioVisoesAnalise>("AnalisesRelay", Todas(1));
    TGravacaoVisaoAnalise controle(repoRelay, Todas(1));
    // Arming the relay at this point lets the save's statements through first, so the break falls
    // on the commit.
    DefinirAntesDeConfirmarVisaoAnalise([&relay] { relay.Armar(); });
    const TResultadoGravacaoAnalise r = controle.Salvar(NovaVisao(1, QStringLiteral("Perdida")));
    // Cleared before going on, since the step refers to the local relay.
    DefinirAntesDeConfirmarVisaoAnalise({});
    EXPECT_TRUE(relay.Cortou());
    EXPECT_EQ(r.Estado, E::egIndeterminada);
    EXPECT_TRUE(r.Mensagem.startsWith(
        U("Resultado indeterminado. Use Conferir antes de salvar novamente. ")))
        << r.Mensagem.toStdString();
    // An unknown outcome blocks further saves, because sending the view again could store it
    // twice.
    EXPECT_TRUE(controle.Pendente());
    EXPECT_EQ(controle.Salvar(NovaVisao(1, QStringLiteral("Outra"))).Mensagem,
              U("Há uma gravação em andamento ou com resultado indeterminado. Use Conferir."));

    // Checking through a repository on the direct link: the revision tagged with the
    // operation. Before it is visible the controller stays pending.
    auto direto = std::make_shared<TRepositorioVisoesAnalise>("AnalisesServidor", Todas(1));
    // An operation that is not found stays indeterminate rather than rejected: its absence now
    // does not prove that the commit failed.
    const TResultadoGravacaoAnalise antes = direto->Conferir(NovaOperacaoAnalise());
    EXPECT_EQ(antes.Estado, E::egIndeterminada);
    EXPECT_EQ(antes.Mensagem, U("Operação ainda não localizada. Não reenvie automaticamente; "
                                "tente conferir novamente."));
    // The controller still holds the id of the lost save, and a repository on the direct link can
    // look it up.
    const TResultadoGravacaoAnalise achada = direto->Conferir(controle.Operacao());
    EXPECT_EQ(achada.Estado, E::egConfirmada);
    EXPECT_EQ(achada.Mensagem, U("Gravação localizada na revisão 1."));
    // The server did commit: only the answer was lost, and the view is returned as saved.
    EXPECT_EQ(achada.Visao.Nome, QStringLiteral("Perdida"));
    // The check was made outside the controller, so it has to be told that the matter is settled;
    // this clears both the pending state and the operation id.
    controle.EncerrarConferencia();
    EXPECT_FALSE(controle.Pendente());
    EXPECT_TRUE(controle.Operacao().isEmpty());
}

}  // namespace
}  // namespace analytics
