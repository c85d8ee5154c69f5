// The payment batch writer on a real database: titles linked in ascending order under a new
// code, a title of another batch or settled meanwhile refused with nothing left of the save, a
// batch closed elsewhere, an unchanged save, two sessions numbering at once, the deletion that
// frees the titles and a lost commit.
#include "finance/payables/store/bordero_firedac.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <thread>

namespace finance {
namespace {

using platform::base::Currency;

// Prepares a database with company row 1, which the numbering must lock, one supplier and five
// open titles. Saves use the database's own definition, while the list readers need the
// program-wide one registered in the constructor.
class BorderoBanco {
public:
    explicit BorderoBanco(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : banco(modo, QStringLiteral("BorderoTeste")) {
        // The readers go through the program's connection definition.
        teste::RegistrarDefinicao(framework::kDefinicaoConexao, banco.Params());
        // Updates or inserts, so it works whether or not the database already has a company 1.
        banco.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'EMPRESA') matching (EMP_IDEMPRESA)");
        banco.Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL) values (1, "
            "'FORNECEDOR DE NOME LONGO QUE PASSA DOS CINQUENTA CARAC LTDA')");
        // Each title's value equals its code, so a value read back shows which title it came from;
        // all share one due date.
        for (int t : {3, 5, 9, 11, 12})
            banco.Exec(
                "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_SITUACAO, "
                "PAG_NUMDOCUMENTO, PAG_DTVENCIMENTO, PAG_VALOR) values (?, 1, 'A', ?, "
                "'2027-03-10', ?)",
                {t, QStringLiteral("NF-%1").arg(t), QVariant::fromValue(Currency::FromInt(t))});
    }
    int Contar(const QString& sql, const QVariantList& v = {}) {
        return banco.Scalar(sql, v).toInt();
    }
    // Reads through a separate connection, so it sees only what a save has committed. The codes
    // come back ascending, as in "3,5,9".
    QString Itens(int codigo) {
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        q.SetSQL(
            "select PAG_IDPAGAR from TBCONTAP_BORDERO_ITENS where ID_TBCONTAP_BORDERO = :C "
            "order by PAG_IDPAGAR");
        q.ParamByName("C").SetAsInteger(codigo);
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).Value().toString();
        return r.join(',');
    }
    // Goes through SolicitarGravacaoBordero with permission granted and user 7, so the request
    // rules run before the repository, as in a real save.
    int Salvar(const TDadosBordero& inicial, const TDadosBordero& atual) {
        TRepositorioBordero repo(banco.Definicao());
        return SolicitarGravacaoBordero(repo, inicial, atual, true, 7);
    }
    teste::BancoFinanceiro banco;
};

TDadosBordero B(int codigo, QVector<std::int64_t> titulos) {
    return TDadosBordero{codigo, std::move(titulos)};
}

// Stands in for the repository without a database and returns its call count, so the first request
// let through yields 1.
class RepositorioAnotado : public IRepositorioBordero {
public:
    int Gravar(const TDadosBordero&, const TDadosBordero&, int) override { return ++chamadas; }
    int chamadas = 0;
};

TEST(BorderoRegrasTest, TheRequestIsCheckedBeforeTheRepository) {
    RepositorioAnotado repo;
    struct Caso {
        TDadosBordero inicial, atual;
        bool pode;
        int usuario;
        QString mensagem;
    };
    // Each case breaks one rule: no permission, user 0, codes 4 and 5 that differ, a zero title,
    // title 2 given twice, and a negative title.
    for (const Caso& c : {
             Caso{B(0, {}), B(0, {1}), false, 7, kMsgSemPermissaoBordero},
             Caso{B(0, {}), B(0, {1}), true, 0, kMsgSemPermissaoBordero},
             Caso{B(4, {}), B(5, {1}), true, 7, kMsgRascunhoOutroBordero},
             Caso{B(0, {}), B(0, {1, 0}), true, 7, kMsgSelecaoBorderoInvalida},
             Caso{B(0, {}), B(0, {2, 3, 2}), true, 7, kMsgSelecaoBorderoInvalida},
             Caso{B(0, {}), B(0, {-4}), true, 7, kMsgSelecaoBorderoInvalida},
         }) {
        try {
            SolicitarGravacaoBordero(repo, c.inicial, c.atual, c.pode, c.usuario);
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
    }
    // Still zero, which proves that the refusals came before any attempt to write.
    EXPECT_EQ(repo.chamadas, 0);
    // The 1 is the stub's call count, not a batch number.
    EXPECT_EQ(SolicitarGravacaoBordero(repo, B(0, {}), B(0, {9, 3}), true, 7), 1);
    EXPECT_EQ(OrdenarCodigos({9, 3, 5}), (QVector<std::int64_t>{3, 5, 9}));
}

// One continuous story: each step depends on the batch and titles left by the one before, so the
// steps cannot be reordered or run alone.
TEST(BorderoGravacaoTest, LinksRefusalsClosingAndDeletion) {
    BorderoBanco b;
    // A new batch: 9, 3, 5 linked as 3, 5, 9 under code 1, with their snapshots.
    const int primeiro = b.Salvar(B(0, {}), B(0, {9, 3, 5}));
    EXPECT_EQ(primeiro, 1);
    EXPECT_EQ(b.Itens(1), "3,5,9");
    // The supplier's name has 59 characters, so this checks the cut to 50 made while linking.
    EXPECT_EQ(b.banco
                  .Scalar("select PAG_FORNECEDOR from TBCONTAP_BORDERO_ITENS where "
                          "PAG_IDPAGAR = 3")
                  .toString()
                  .size(),
              50);
    EXPECT_EQ(b.banco.Scalar("select FECHADO from TBCONTAP_BORDERO where ID_TBCONTAP_BORDERO = 1")
                  .toString(),
              "N");
    // Unchanged: commits and rewrites nothing.
    EXPECT_EQ(b.Salvar(B(1, {3, 5, 9}), B(1, {3, 5, 9})), 1);
    EXPECT_EQ(b.Itens(1), "3,5,9");
    // Closed: its titles cannot go to another batch.
    AlterarFechamentoBordero(1, 7, true, b.banco.Definicao());
    EXPECT_EQ(b.banco.Scalar("select ID_USUARIO_FECHAMENTO from TBCONTAP_BORDERO").toInt(), 7);
    try {
        // Titles are handled in ascending order, so 5 is refused before 11 is reached. By then the
        // header of batch 2 was already inserted, and the count below shows that it was rolled
        // back.
        b.Salvar(B(0, {}), B(0, {11, 5}));
        ADD_FAILURE() << "a linked title accepted";
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::db::ErrorText(e), kMsgTituloOutroBordero.arg(5));
    }
    EXPECT_EQ(b.Contar("select count(*) from TBCONTAP_BORDERO"), 1) << "nothing of the save";
    EXPECT_EQ(b.Contar("select count(*) from TBCONTAP_BORDERO_ITENS where PAG_IDPAGAR = 11"), 0);
    // Edited while another user closed it.
    try {
        // Refused by the state check, before the stored items are even compared.
        b.Salvar(B(1, {3, 5, 9}), B(1, {3, 5}));
        ADD_FAILURE() << "a closed batch edited";
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::db::ErrorText(e), kMsgBorderoAlterado);
    }
    EXPECT_EQ(b.Itens(1), "3,5,9");
    EXPECT_THROW(ExcluirBordero(1, b.banco.Definicao()), std::exception) << "closed";
    // Reopened: a title settled meanwhile refuses the whole save.
    AlterarFechamentoBordero(1, 7, false, b.banco.Definicao());
    // No filter is needed, since batch 1 is the only one in the table.
    EXPECT_TRUE(b.banco.Scalar("select DT_HORA_FECHAMENTO from TBCONTAP_BORDERO").isNull());
    b.banco.Exec("update TBCONTAP set PAG_SITUACAO = 'L' where PAG_IDPAGAR = 12");
    try {
        // By the time 12 is refused, 5 and 9 have been deleted and 11 linked in the same
        // transaction; the unchanged item list proves that all of it was undone.
        b.Salvar(B(1, {3, 5, 9}), B(1, {3, 11, 12}));
        ADD_FAILURE() << "a settled title linked";
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::db::ErrorText(e), kMsgTituloBorderoNaoAberto.arg(12));
    }
    EXPECT_EQ(b.Itens(1), "3,5,9") << "the removals rolled back too";
    // Items changed by another session since the edit began.
    try {
        // The batch holds 3, 5 and 9, so the stored 9 is unknown to a start of {3, 5}.
        b.Salvar(B(1, {3, 5}), B(1, {3}));
        ADD_FAILURE() << "a stale starting version";
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::db::ErrorText(e), kMsgItensBorderoAlterados);
    }
    // Removal and addition; then the deletion frees every title.
    EXPECT_EQ(b.Salvar(B(1, {3, 5, 9}), B(1, {3, 11})), 1);
    EXPECT_EQ(b.Itens(1), "3,11");
    platform::db::MemoryTable itens;
    CarregarItensBordero(itens, 1);
    ASSERT_EQ(itens.RecordCount(), 2);
    // The rows are ordered by title code, so the current one is title 3, whose linked value is 3.
    EXPECT_EQ(itens.Value("PAG_VALOR").value<Currency>(), Currency::FromInt(3));
    ExcluirBordero(1, b.banco.Definicao());
    EXPECT_EQ(b.Contar("select count(*) from TBCONTAP_BORDERO_ITENS"), 0);
    // With the table empty again, the maximum counts as 0 and the next number is 1.
    EXPECT_EQ(b.Salvar(B(0, {}), B(0, {3, 5})), 1) << "the highest plus one again";
    platform::db::MemoryTable disponiveis;
    // Type 2 filters by due date, and a range of a single day includes that day.
    CarregarTitulosDisponiveisBordero(disponiveis, 2, QDate(2027, 3, 10), QDate(2027, 3, 10), 1);
    // The four are 3, 5, 9 and 11. Titles 3 and 5 are listed although they are linked again,
    // because the reader counts links without filtering on them.
    EXPECT_EQ(disponiveis.RecordCount(), 4) << "open titles, 12 settled";
    CarregarBorderos(disponiveis);
    ASSERT_EQ(disponiveis.RecordCount(), 1);
    EXPECT_EQ(disponiveis.Value("SITUACAO").toString().trimmed(), "Aberto");
}

TEST(BorderoGravacaoTest, TwoSessionsCreatingBatchesNeverShareANumber) {
    // Each save opens its own connection, so the threads compete as two workstations would.
    BorderoBanco b;
    // Each session creates three batches; a save that meets the other's company lock fails at
    // once and is tried again.
    const auto criar = [&b](QVector<int>* codigos) {
        // The limit of 500 attempts keeps a permanent failure from looping forever; the size
        // checks after the joins then report it.
        for (int tentativa = 0; tentativa < 500 && codigos->size() < 3; ++tentativa) {
            try {
                // Empty batches involve no titles, which leaves the numbering as the only point of
                // conflict. A save that throws appends nothing.
                codigos->append(b.Salvar(B(0, {}), B(0, {})));
            } catch (const std::exception&) {
            }
        }
    };
    QVector<int> a, c;
    std::thread t1(criar, &a);
    std::thread t2(criar, &c);
    t1.join();
    t2.join();
    ASSERT_EQ(a.size(), 3);
    ASSERT_EQ(c.size(), 3);
    QVector<int> todos = a + c;
    std::sort(todos.begin(), todos.end());
    // Consecutive as well as distinct: a failed save rolls its header back, so it uses up no
    // number.
    EXPECT_EQ(todos, (QVector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(b.Contar("select count(*) from TBCONTAP_BORDERO"), 6);
}

// Uses the Confirmar hook to disturb only the commit; the statements before it travel over a
// working link.
class BorderoComRelay : public TRepositorioBordero {
public:
    BorderoComRelay(const QString& definicao, testsupport::RelayTcp& relay)
        : TRepositorioBordero(definicao), relay_(relay) {}

protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        // Must come right before the commit: armed earlier, the relay could cut an ordinary
        // statement, which would not leave the outcome in doubt.
        relay_.Armar();
        TRepositorioBordero::Confirmar(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

TEST(BorderoGravacaoServidorTest, ALostCommitIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BorderoBanco b(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(b.banco.Params()));
    testsupport::RelayTcp relay(b.banco.Params().port);
    // Same database, but reached through the relay's port. It gets its own definition name, so the
    // fixture's direct connection is not affected.
    platform::db::ConnectionParams via = b.banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("BorderoRelay", via);
    BorderoComRelay repo("BorderoRelay", relay);
    try {
        SolicitarGravacaoBordero(repo, B(0, {}), B(0, {3}), true, 7);
        ADD_FAILURE() << "no failure";
    } catch (const EGravacaoBorderoIndeterminada& e) {
        // Only the start is compared, since the text of the database error follows it.
        EXPECT_TRUE(e.Mensagem().startsWith(kMsgBorderoIndeterminado))
            << e.Mensagem().toStdString();
    }
    // Confirms that the relay really cut the link and that the error had no other cause.
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace finance
