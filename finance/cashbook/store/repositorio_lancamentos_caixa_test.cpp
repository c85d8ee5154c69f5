// The cash book on a real database: the entry's rules as a table, the shared insert inside
// and outside the caller's transaction, the repository's list, edits and deletions against a
// second user and a row locked elsewhere, a lost commit, and the NFC-e import over coupons.
#include "finance/cashbook/store/repositorio_lancamentos_caixa.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/cashbook/store/inserir_lancamento_caixa.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using platform::base::Currency;

// The text must be one that Parse accepts, since its result is dereferenced directly.
Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// An entry that passes the rules as it stands, so a case that changes one field is refused for
// that field alone. The date is fixed to keep the expected texts independent of the day the tests
// run.
TLancamentoCaixa Completo() {
    TLancamentoCaixa l = CriarLancamentoCaixa();
    l.Natureza = 1;
    l.Emissao = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    l.Valor = Valor("25.50");
    l.Historico = QStringLiteral("SUPRIMENTO");
    return l;
}

// One row of the rule table: mudar alters a complete entry, the rule runs for acao, and mensagem
// is the exact answer expected, empty when the entry is accepted.
struct CasoRegra {
    const char* nome;
    TAcaoCadastroSimples acao;
    std::function<void(TLancamentoCaixa&)> mudar;
    QString mensagem;
    QString historicoGuardado;  // the history after the rule (trimmed), when checked
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const CasoRegra& c, std::ostream* os) {
    *os << c.nome;
}

// Builds the expected message for missing fields: a heading, then a line break and a bullet for
// each name. The order of campos matters, because the texts are compared whole.
QString Faltam(const QStringList& campos) {
    QString r = QString::fromUtf8("Preencha os campos obrigatórios:");
    for (const QString& c : campos)
        r += QString::fromUtf8("\r\n• ") + c;
    return r;
}

class RegraLancamentoCaixaTest : public ::testing::TestWithParam<CasoRegra> {};

TEST_P(RegraLancamentoCaixaTest, Validacao) {
    const CasoRegra& c = GetParam();
    TLancamentoCaixa l = Completo();
    c.mudar(l);
    // The original passed is a default entry because the rule does not look at it.
    EXPECT_EQ(ValidarLancamentoCaixa(c.acao, TLancamentoCaixa{}, l), c.mensagem);
    // The test is for null, not for empty: a case that expects the history trimmed down to nothing
    // gives an empty text that is not null and is still compared.
    if (!c.historicoGuardado.isNull()) {
        EXPECT_EQ(l.Historico, c.historicoGuardado);
    }
}

const auto kIncluir = TAcaoCadastroSimples::csIncluir;

// The function at the end turns nome into part of the test's name, so each nome must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, RegraLancamentoCaixaTest,
    ::testing::Values(CasoRegra{"completo", kIncluir, [](TLancamentoCaixa&) {}, {}, {}},
                      CasoRegra{"debito_positivo",
                                TAcaoCadastroSimples::csEditar,
                                [](TLancamentoCaixa& l) { l.Tipo = QStringLiteral("D"); },
                                {},
                                {}},
                      CasoRegra{"valor_zero",
                                kIncluir,
                                [](TLancamentoCaixa& l) { l.Valor = Currency(); },
                                Faltam({QStringLiteral("Valor")}),
                                {}},
                      CasoRegra{"valor_negativo",
                                kIncluir,
                                [](TLancamentoCaixa& l) { l.Valor = Valor("-1"); },
                                Faltam({QStringLiteral("Valor")}),
                                {}},
                      CasoRegra{"historico_100_depois_de_aparar",
                                kIncluir,
                                [](TLancamentoCaixa& l) {
                                    // 103 characters go in, two blanks before and one after, and
                                    // 100 remain after trimming, exactly the limit. This fails if
                                    // the length is measured before the trim.
                                    l.Historico = QStringLiteral("  ") + QString(100, 'A') +
                                                  QStringLiteral(" ");
                                },
                                {},
                                QString(100, 'A')},
                      CasoRegra{"historico_101",
                                kIncluir,
                                [](TLancamentoCaixa& l) { l.Historico = QString(101, 'A'); },
                                mensagens_caixa::kHistoricoLongo,
                                {}},
                      CasoRegra{"tipo_X",
                                kIncluir,
                                [](TLancamentoCaixa& l) { l.Tipo = QStringLiteral("X"); },
                                mensagens_caixa::kTipoInvalido,
                                {}},
                      CasoRegra{"tipo_vazio",
                                kIncluir,
                                [](TLancamentoCaixa& l) { l.Tipo.clear(); },
                                Faltam({QStringLiteral("Tipo")}),
                                {}},
                      CasoRegra{"todos_em_ordem", kIncluir,
                                [](TLancamentoCaixa& l) {
                                    // The default entry has no type, no nature, no valid date and
                                    // a zero value, and three blanks trim to an empty history. All
                                    // five names must come in one message, in the order the rule
                                    // checks them.
                                    l = TLancamentoCaixa{};
                                    l.Historico = QStringLiteral("   ");
                                },
                                Faltam({QStringLiteral("Tipo"), QStringLiteral("Natureza"),
                                        QString::fromUtf8("Data de emissão"),
                                        QStringLiteral("Valor"), QString::fromUtf8("Histórico")}),
                                QString(QLatin1String(""))},
                      CasoRegra{"exclusao_sem_regras",
                                TAcaoCadastroSimples::csExcluir,
                                [](TLancamentoCaixa& l) {
                                    // A deletion returns before the trim and the checks, so the
                                    // two blanks stay in place and the zero value is not refused.
                                    l.Historico = QStringLiteral("  ");
                                    l.Valor = Currency();
                                },
                                {},
                                QStringLiteral("  ")}),
    [](const ::testing::TestParamInfo<CasoRegra>& i) { return std::string(i.param.nome); });

TEST(LancamentoCaixaTest, NewEntryIsATodayCredit) {
    const TLancamentoCaixa l = CriarLancamentoCaixa();
    EXPECT_EQ(l.Tipo, QStringLiteral("C"));
    EXPECT_EQ(l.Emissao, QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(l.Codigo, 0);
    EXPECT_FALSE(LancamentoCaixaIdentificado(l));
    TLancamentoCaixa b = l;
    EXPECT_TRUE(LancamentosCaixaIguais(l, b));
    // One raw unit is enough to make the entries differ, since values are compared exactly.
    b.Valor = Currency::FromRaw(1);
    EXPECT_FALSE(LancamentosCaixaIguais(l, b));
}

// Gives each test its own database object, since GoogleTest builds a new fixture for each one.
// Rows are prepared and checked through banco or separate connections, so what the tests see does
// not depend on the connection of the repository being tested.
class CaixaBancoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<teste::BancoFinanceiro>(testsupport::BancoTeste::Modo::Embarcado,
                                                         framework::kDefinicaoConexao);
    }
    // The filter is pasted into the where clause as SQL text; the default is a condition that is
    // true for each row, so it counts the whole table.
    qint64 Quantos(const QString& filtro = QStringLiteral("1 = 1")) {
        return banco->Scalar("select count(*) from TBCAIXA where " + filtro).toLongLong();
    }
    // A step of 0 reads the generator's current value without advancing it.
    qint64 Gerador() {
        return banco->Scalar("select gen_id(GEN_TBCAIXA_ID, 0) from RDB$DATABASE").toLongLong();
    }
    // An entry written as another module writes it (committed).
    qint64 Inserir(const TLancamentoCaixa& l, const QString& origem, const QString& id) {
        // The entry goes in on a connection of its own and is committed, so that the repository's
        // connection can see it.
        platform::db::Connection c(banco->Params());
        c.StartTransaction();
        const qint64 codigo = InserirLancamentoCaixa(c, l, origem, id);
        c.Commit();
        return codigo;
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
};

TEST_F(CaixaBancoTest, TheSharedInsertLivesInTheCallersTransaction) {
    platform::db::Connection c(banco->Params());
    c.StartTransaction();
    // The code is known before the transaction ends, although the rollback below removes its row.
    const qint64 desfeito = InserirLancamentoCaixa(c, Completo(), "NFE", "123");
    EXPECT_GT(desfeito, 0);
    c.Rollback();
    EXPECT_EQ(Quantos(), 0) << "gone with the caller's rollback";

    TLancamentoCaixa l = Completo();
    l.Codigo = 999;  // ignored
    c.StartTransaction();
    // The null origin id given here has to arrive as an empty text.
    const qint64 codigo = InserirLancamentoCaixa(c, l, "NFENTRADA", QString());
    c.Commit();
    // Firebird does not take a generator back on rollback, so the undone insert has used up its
    // number and this code must be higher.
    EXPECT_GT(codigo, desfeito);
    // The two bars side by side in the expected text show an empty origin id; a null would appear
    // as <null>. The value comes back with four decimals, 25.50 as 25.5000.
    EXPECT_EQ(banco
                  ->Scalar("select CXA_ORIGEM_MODULO || '|' || coalesce(CXA_ORIGEM_MODULO_ID, "
                           "'<null>') || '|' || CXA_TIPO || '|' || CXA_VALOR || '|' || "
                           "CXA_DTEMISSAO from TBCAIXA where CXA_IDCAIXA = ?",
                           {codigo})
                  .toString(),
              QStringLiteral("NFENTRADA||C|25.5000|2026-03-10"));
    EXPECT_EQ(Quantos("CXA_DTCADASTRO is not null"), 1);

    // An insert that reached the database could advance the generator even if its row was undone,
    // so comparing it before and after tells more than counting rows.
    const qint64 gerador = Gerador();
    try {
        InserirLancamentoCaixa(c, Completo(), "NFE", "1");
        ADD_FAILURE() << "written outside a transaction";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_caixa::kSemTransacao);
    }
    EXPECT_EQ(Gerador(), gerador) << "no statement reached the database";
    EXPECT_EQ(Quantos(), 1);
}

TEST_F(CaixaBancoTest, AnInsertWithoutAKeyBackIsRefused) {
    // The trigger puts 0 in the key before the row is stored, so the returning clause answers 0,
    // which is below 1 and raises kSemCodigo.
    banco->Exec(
        "create trigger TBCAIXA_SEM_CHAVE for TBCAIXA active before insert position 5 as "
        "begin new.CXA_IDCAIXA = 0; end");
    platform::db::Connection c(banco->Params());
    c.StartTransaction();
    try {
        InserirLancamentoCaixa(c, Completo(), "NFE", "1");
        ADD_FAILURE() << "a key 0 accepted";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_caixa::kSemCodigo);
    }
    // The failed call leaves the transaction open, because ending it belongs to the caller.
    c.Rollback();
}

TEST_F(CaixaBancoTest, NaturesOfOneTypeDebitsByExpenseGroup) {
    // The groups and names are chosen so that sorting by description alone would fail: ENERGIA is
    // in group A and comes first, then AGUA and ALUGUEL of group F by description.
    banco->Exec(
        "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
        "NTL_TIPO_DESPESA) values (10, 'ALUGUEL', 'D', 'F')");
    banco->Exec(
        "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
        "NTL_TIPO_DESPESA) values (11, 'ENERGIA', 'D', 'A')");
    banco->Exec(
        "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
        "NTL_TIPO_DESPESA) values (12, 'AGUA', 'D', 'F')");
    banco->Exec(
        "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO) values (13, "
        "'VENDAS', 'C')");
    platform::db::Connection c(banco->Params());
    platform::db::Query q(c);
    AbrirNaturezasCaixa(q, "D");
    QStringList nomes;
    for (; !q.Eof(); q.Next())
        nomes << q.FieldByName("NTL_DESCRICAO").AsString();
    EXPECT_EQ(nomes, (QStringList{"ENERGIA", "AGUA", "ALUGUEL"}));
    // The same query object is used again without closing it, as AbrirNaturezasCaixa closes it
    // first.
    AbrirNaturezasCaixa(q, "C");
    QStringList creditos;
    for (; !q.Eof(); q.Next())
        creditos << q.FieldByName("NTL_DESCRICAO").AsString();
    // Credits are checked by membership and not as a full list, so other credit natures may be
    // present.
    EXPECT_TRUE(creditos.contains("VENDAS"));
    EXPECT_FALSE(creditos.contains("AGUA"));
}

TEST_F(CaixaBancoTest, TheListOfAPeriodWithSignedValues) {
    TLancamentoCaixa l = Completo();
    // The last minute of the day before: only the date is stored, so this entry must stay out of
    // the list for 10 March.
    l.Emissao = QDateTime(QDate(2026, 3, 9), QTime(23, 59));
    Inserir(l, "CONTAR", "");
    l.Emissao = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    l.Tipo = "D";
    l.Valor = Valor("50");
    const qint64 debito = Inserir(l, "CONTAP", "");
    l.Emissao = QDateTime(QDate(2026, 3, 11), QTime(0, 0));
    Inserir(l, "CONTAP", "");

    platform::db::Connection c(framework::kDefinicaoConexao);
    TRepositorioLancamentosCaixa r(c);
    EXPECT_EQ(r.Titulo(), QStringLiteral("Caixa"));
    // A new repository starts with today as its period, before any load.
    EXPECT_EQ(r.Inicio().date(), QDate::currentDate());
    platform::db::MemoryTable lista;
    // A single day, given with a time on its end: only whole days are compared.
    r.CarregarNoPeriodo(lista, QDateTime(QDate(2026, 3, 10), QTime(0, 0)),
                        QDateTime(QDate(2026, 3, 10), QTime(23, 59)));
    EXPECT_FALSE(c.IsOpen()) << "the connection closes after the load";
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.Value("CODIGO").toString(), QString::number(debito));
    EXPECT_EQ(lista.Value("DESCRICAO").toString(), QStringLiteral("SUPRIMENTO"));
    // The entry was written as a debit of 50; the view the list reads gives it a negative sign.
    EXPECT_EQ(lista.Value("CXA_VALOR").value<Currency>(), Valor("-50"));
    EXPECT_EQ(lista.Value("CXA_NATDESCRICAO").toString().isEmpty(), false);
    // The load made its own period the current one, replacing today's.
    EXPECT_EQ(r.Fim().date(), QDate(2026, 3, 10));

    // Three days from 9 to 11 March hold the three entries, and Carregar takes the period just
    // set.
    r.DefinirPeriodo(QDateTime(QDate(2026, 3, 9), QTime(0, 0)),
                     QDateTime(QDate(2026, 3, 11), QTime(0, 0)));
    r.Carregar(lista);
    EXPECT_EQ(lista.RecordCount(), 3);
    // Only the code is filled in, because Selecionar looks for nothing else. A match moves the
    // list to that row, which is why the next read of the key gives the debit.
    TLancamentoCaixa alvo;
    alvo.Codigo = debito;
    EXPECT_TRUE(r.Selecionar(lista, alvo));
    EXPECT_EQ(lista.Value("CXA_IDCAIXA").toLongLong(), debito);

    // The first pair has an invalid start and the second ends a day before it starts; both must be
    // refused by the setter and by the load.
    for (const auto& [inicio, fim] :
         {std::pair{QDateTime(), QDateTime(QDate(2026, 3, 1), QTime(0, 0))},
          std::pair{QDateTime(QDate(2026, 3, 2), QTime(0, 0)),
                    QDateTime(QDate(2026, 3, 1), QTime(0, 0))}}) {
        try {
            r.DefinirPeriodo(inicio, fim);
            ADD_FAILURE() << "period accepted";
        } catch (const platform::db::DbError& e) {
            EXPECT_EQ(e.Mensagem(), mensagens_caixa::kPeriodoInvalido);
        }
        EXPECT_THROW(r.CarregarNoPeriodo(lista, inicio, fim), platform::db::DbError);
    }
    EXPECT_EQ(r.Inicio().date(), QDate(2026, 3, 9)) << "the old period stays";
    // The load checks the period before it opens a query or closes the destination, so the three
    // rows are still there.
    EXPECT_EQ(lista.RecordCount(), 3) << "the list stays";
}

TEST_F(CaixaBancoTest, NewEditDeleteAgainstASecondUserAndALock) {
    // Two connections with a repository each stand for two users working on the same entry.
    platform::db::Connection c1(framework::kDefinicaoConexao);
    platform::db::Connection c2(framework::kDefinicaoConexao);
    TRepositorioLancamentosCaixa um(c1);
    TRepositorioLancamentosCaixa dois(c2);
    QString msg;
    TLancamentoCaixa novo = Completo();
    ASSERT_EQ(um.Gravar(TAcaoCadastroSimples::csIncluir, {}, novo, msg),
              TConfirmacaoCadastro::ccConfirmada)
        << msg.toStdString();
    EXPECT_TRUE(msg.isEmpty());
    ASSERT_GT(novo.Codigo, 0);
    // An entry typed in the cash book has a null origin id, unlike the empty text stored for the
    // other modules.
    EXPECT_EQ(Quantos(QStringLiteral("CXA_ORIGEM_MODULO = 'MANUAL' and CXA_ORIGEM_MODULO_ID is "
                                     "null")),
              1);
    EXPECT_FALSE(c1.IsOpen());

    framework::TLinhaCadastro linha;
    linha.Definir("CXA_IDCAIXA", QVariant::fromValue(novo.Codigo));
    // Both users read the entry before either writes, so they hold the same version.
    const TLancamentoCaixa lidoUm = um.LerParaAlteracao(linha);
    const TLancamentoCaixa lidoDois = dois.LerParaAlteracao(linha);
    EXPECT_TRUE(LancamentosCaixaIguais(lidoUm, novo));

    TLancamentoCaixa editado = lidoUm;
    editado.Historico = "PRIMEIRO";
    editado.Tipo = "D";
    ASSERT_EQ(um.Gravar(TAcaoCadastroSimples::csEditar, lidoUm, editado, msg),
              TConfirmacaoCadastro::ccConfirmada);
    TLancamentoCaixa segundo = lidoDois;
    segundo.Historico = "SEGUNDO";
    // The row now holds the first user's text and no longer equals the version the second user
    // opened, so the edit is refused before its update runs.
    EXPECT_EQ(dois.Gravar(TAcaoCadastroSimples::csEditar, lidoDois, segundo, msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg, mensagens_caixa::kAlterado);
    // The three columns joined show the first user's history and type, and the origin MANUAL
    // untouched by the edit. The query has no filter because the table holds one row.
    EXPECT_EQ(banco->Scalar("select CXA_HISTORICO || CXA_TIPO || CXA_ORIGEM_MODULO from TBCAIXA")
                  .toString(),
              QStringLiteral("PRIMEIRODMANUAL"));

    // A row locked by another session is refused at once with the database's text.
    const TLancamentoCaixa atual = um.LerParaAlteracao(linha);
    platform::db::Connection outra(banco->Params());
    platform::db::TransactionOptions o;
    // Without waiting, a conflict in this session fails at once instead of hanging the test.
    o.wait = false;
    outra.StartTransaction(o);
    // Setting the column to itself changes no data but makes this open transaction hold the row.
    outra.ExecSQL("update TBCAIXA set CXA_HISTORICO = CXA_HISTORICO where CXA_IDCAIXA = ?",
                  {QVariant::fromValue(novo.Codigo)});
    TLancamentoCaixa bloqueado = atual;
    EXPECT_EQ(um.Gravar(TAcaoCadastroSimples::csExcluir, atual, bloqueado, msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_FALSE(msg.isEmpty());
    // A different text shows that the refusal came from the lock and not from the comparison of
    // versions.
    EXPECT_NE(msg, mensagens_caixa::kAlterado);
    // Frees the row, so the same deletion can succeed below.
    outra.Rollback();
    EXPECT_EQ(Quantos(), 1);

    TLancamentoCaixa apagar = atual;
    ASSERT_EQ(um.Gravar(TAcaoCadastroSimples::csExcluir, atual, apagar, msg),
              TConfirmacaoCadastro::ccConfirmada)
        << msg.toStdString();
    EXPECT_EQ(apagar.Codigo, atual.Codigo);
    EXPECT_EQ(Quantos(), 0);
    // Gone meanwhile: the all-zero row read differs from the version opened.
    TLancamentoCaixa outraVez = atual;
    EXPECT_EQ(dois.Gravar(TAcaoCadastroSimples::csEditar, atual, outraVez, msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg, mensagens_caixa::kAlterado);
    // Reading a deleted entry does not raise; it answers a default entry, which the caller can
    // tell by its code 0.
    EXPECT_EQ(um.LerParaAlteracao(linha).Codigo, 0);
}

TEST_F(CaixaBancoTest, AnEditKeepsTheOriginOfAnotherModulesEntry) {
    TLancamentoCaixa l = Completo();
    // The accented letters must come back from the database unchanged, or the comparison with the
    // version opened would refuse the edit.
    l.Historico = QString::fromUtf8("NF-E EMITIDA A VISTA NÚMERO/SÉRIE:77/1");
    const qint64 codigo = Inserir(l, "NFE", "77");
    platform::db::Connection c(framework::kDefinicaoConexao);
    TRepositorioLancamentosCaixa r(c);
    framework::TLinhaCadastro linha;
    linha.Definir("CXA_IDCAIXA", QVariant::fromValue(codigo));
    const TLancamentoCaixa lido = r.LerParaAlteracao(linha);
    TLancamentoCaixa editado = lido;
    editado.Valor = Valor("30");
    QString msg;
    ASSERT_EQ(r.Gravar(TAcaoCadastroSimples::csEditar, lido, editado, msg),
              TConfirmacaoCadastro::ccConfirmada)
        << msg.toStdString();
    // Only the value has changed; the update statement does not name the origin columns, so NFE
    // and 77 stay.
    EXPECT_EQ(banco
                  ->Scalar("select CXA_ORIGEM_MODULO || '|' || CXA_ORIGEM_MODULO_ID || '|' || "
                           "CXA_VALOR from TBCAIXA")
                  .toString(),
              QStringLiteral("NFE|77|30.0000"));
}

// A repository whose commit travels through a relay that swallows its answer.
class RepositorioRespostaPerdida : public TRepositorioLancamentosCaixa {
public:
    RepositorioRespostaPerdida(platform::db::Connection& c, testsupport::RelayTcp& relay)
        : TRepositorioLancamentosCaixa(c), relay_(relay) {}

protected:
    // The relay is armed only here, after the steps of the write have run, so the link is cut at
    // the commit and not at an earlier statement.
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay_.Armar();
        TRepositorioLancamentosCaixa::Confirmar(t);
    }

private:
    // Not owned: the relay must outlive the repository.
    testsupport::RelayTcp& relay_;
};

TEST(CaixaServidorTest, ALostCommitIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Servidor);
    // The first round loses the commit of a typed entry and the second that of an import, each
    // with a new relay and connection.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
        // Declared before the connection, so it is destroyed after it.
        testsupport::RelayTcp relay(banco.Params().port);
        platform::db::ConnectionParams via = banco.Params();
        // The repository's connection goes through the relay's port, while banco keeps its direct
        // way to the server.
        via.port = relay.Porta();
        platform::db::Connection c(via);
        RepositorioRespostaPerdida r(c, relay);
        QString msg;
        TLancamentoCaixa l = Completo();
        // Each round adds a coupon of 10 under its own key. The import of the second round needs a
        // sum above zero, or it would be refused before reaching the commit.
        banco.Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_CANCELADO, CUF_DTEMISSAO, "
            "CUF_VLRTOTAL) values (?, 'N', '2026-03-10 10:00', 10)",
            {vez + 1});
        const TConfirmacaoCadastro resultado =
            vez == 0 ? r.Gravar(TAcaoCadastroSimples::csIncluir, {}, l, msg)
                     : r.Importar(QDateTime(QDate(2026, 3, 10), QTime(0, 0)),
                                  QDateTime(QDate(2026, 3, 10), QTime(0, 0)), l, msg);
        // Makes sure the link was really cut, so the outcome below is that of a lost answer.
        EXPECT_TRUE(relay.Cortou());
        EXPECT_EQ(resultado, TConfirmacaoCadastro::ccIndeterminada);
        EXPECT_TRUE(msg.startsWith(mensagens_caixa::kNaoConfirmou)) << msg.toStdString();
        // The message must be longer than its fixed beginning, which shows that the error's own
        // text was appended.
        EXPECT_GT(msg.size(), mensagens_caixa::kNaoConfirmou.size()) << "with the database's text";
    }
}

class ImportacaoNFCeTest : public CaixaBancoTest {
protected:
    // Writes one coupon, using id both as its key and as its coupon number. A null modelo stores a
    // null model.
    void Cupom(int id, const char* emissao, const char* total, const char* cancelado = "N",
               QVariant modelo = 65) {
        banco->Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_CANCELADO, "
            "CUF_DTEMISSAO, CUF_VLRTOTAL, DFE_MODELO) values (?, 1, ?, ?, ?, ?, ?)",
            {id, id, QString::fromLatin1(cancelado),
             QDateTime::fromString(QString::fromLatin1(emissao), "yyyy-MM-dd HH:mm"),
             QVariant::fromValue(Valor(total)), modelo});
    }
    // A moment in March 2026, the month of the coupons in these tests.
    static QDateTime Dia(int d, int h = 0, int m = 0) {
        return QDateTime(QDate(2026, 3, d), QTime(h, m));
    }
};

TEST_F(ImportacaoNFCeTest, ThePeriodsCouponsBecomeOneCredit) {
    // For 10 to 12 March the coupons 2, 4, 5 and 7 count: 10.10 + 30 + 40 + 5 = 85.10. The amounts
    // 1000 and 2000 lie just outside the period, so a bound that is off by a minute shows clearly
    // in the sum.
    Cupom(1, "2026-03-09 23:59", "1000");  // before
    Cupom(2, "2026-03-10 00:00", "10.10");
    Cupom(3, "2026-03-10 12:00", "20", "S");      // cancelled
    Cupom(4, "2026-03-11 08:00", "30", "N", 59);  // another model counts
    Cupom(5, "2026-03-12 23:59", "40");           // last minute of the end day
    Cupom(6, "2026-03-13 00:00", "2000");         // the next day
    Cupom(7, "2026-03-11 09:00", "5", "N", QVariant());

    platform::db::Connection c(framework::kDefinicaoConexao);
    TRepositorioLancamentosCaixa r(c);
    QString msg;
    // The start later than the end by hours of the same day is accepted.
    ASSERT_EQ(ImportarMovimentoNFCe(r, 1, Dia(20), Dia(10, 18), Dia(12, 6), msg),
              TConfirmacaoCadastro::ccConfirmada)
        << msg.toStdString();
    EXPECT_FALSE(c.IsOpen());
    // The entry is dated 20 March, the launch date, while its history names the period. The bar at
    // the end is followed by an empty origin id, not a null.
    EXPECT_EQ(banco
                  ->Scalar("select CXA_TIPO || '|' || CXA_IDNATLANCAMENTO || '|' || "
                           "CXA_DTEMISSAO || '|' || CXA_VALOR || '|' || CXA_HISTORICO || '|' || "
                           "CXA_ORIGEM_MODULO || '|' || coalesce(CXA_ORIGEM_MODULO_ID, '<null>') "
                           "from TBCAIXA")
                  .toString(),
              QStringLiteral("C|1|2026-03-20|85.1000|REF. MOVIMENTO NFC-e DE 10/03/2026 A "
                             "12/03/2026|ECF|"));
    // The same period again writes a second entry of the same value.
    ASSERT_EQ(ImportarMovimentoNFCe(r, 1, Dia(20), Dia(10), Dia(12), msg),
              TConfirmacaoCadastro::ccConfirmada);
    // Nothing marks the coupons as imported, so repeating a period adds their sum to the cash book
    // again.
    EXPECT_EQ(Quantos("CXA_VALOR = 85.1"), 2);

    // Counted before the refused imports, to show at the end that neither left an entry behind.
    const qint64 antes = Quantos();
    ASSERT_EQ(ImportarMovimentoNFCe(r, 1, Dia(20), Dia(14), Dia(15), msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg, mensagens_importacao_nfce::kSemLancamentos);
    // Only cancelled coupons: nothing to import either.
    Cupom(8, "2026-03-16 10:00", "9", "S");
    EXPECT_EQ(ImportarMovimentoNFCe(r, 1, Dia(20), Dia(16), Dia(16), msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg, mensagens_importacao_nfce::kSemLancamentos);
    EXPECT_EQ(Quantos(), antes);
}

TEST(ImportarMovimentoNFCeTest, FieldsAndOrderOfTheDates) {
    // Stands in for the repository: it counts the calls and keeps the entry it was given, so the
    // checks are tested without a database.
    class Registro : public IImportacaoCaixaNFCe {
    public:
        TConfirmacaoCadastro Importar(const QDateTime&, const QDateTime&, TLancamentoCaixa& d,
                                      QString&) override {
            ++vezes;
            ultimo = d;
            return TConfirmacaoCadastro::ccConfirmada;
        }
        int vezes = 0;
        TLancamentoCaixa ultimo;
    } registro;
    const QDateTime d1(QDate(2026, 3, 1), QTime(0, 0));
    const QDateTime d2(QDate(2026, 3, 2), QTime(0, 0));
    QString msg;
    // With no valid date and nature 0, the four names come in one message, the launch date third
    // although it is an earlier argument than the period.
    EXPECT_EQ(ImportarMovimentoNFCe(registro, 0, QDateTime(), QDateTime(), QDateTime(), msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg, Faltam({"Data inicial", "Data final", QString::fromUtf8("Data do lançamento"),
                           "Natureza"}));
    EXPECT_EQ(ImportarMovimentoNFCe(registro, 3, d1, d2, QDateTime(), msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg, Faltam({"Data final"}));
    // The start is 2 March and the end 1 March; no field is missing, so the order of the dates is
    // what refuses it.
    EXPECT_EQ(ImportarMovimentoNFCe(registro, 3, d1, d2, d1, msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg, mensagens_importacao_nfce::kFimAntesInicio);
    // None of the three refusals reached the import.
    EXPECT_EQ(registro.vezes, 0);
    EXPECT_EQ(ImportarMovimentoNFCe(registro, 3, d1, d1, d2, msg),
              TConfirmacaoCadastro::ccConfirmada);
    EXPECT_EQ(registro.ultimo.Tipo, QStringLiteral("C"));
    EXPECT_EQ(registro.ultimo.Natureza, 3);
    // The launch date has replaced the current date that CriarLancamentoCaixa puts in a new entry.
    EXPECT_EQ(registro.ultimo.Emissao, d1);
}

}  // namespace
}  // namespace finance
