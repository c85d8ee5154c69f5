// Payable titles: the rules and calculated amounts as tables, and the writer on a real
// database (insert and read-back, the optimistic check, a locked row, the deletion, a lost
// commit).
#include "finance/payables/store/titulos_pagar.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/receivables/store/titulos_receber.h"
#include "framework/testing/banco_sessao_teste.h"
#include "platform/db/connection.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <chrono>

namespace finance {
namespace {

using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;
using platform::base::Currency;
namespace msg = mensagens_titulo;

// The parse result is dereferenced without a check, so t must be a text that Currency::Parse
// accepts.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// The fixed day that stands for today; due and discount dates are counted from it, so the expected
// interest does not depend on the day the test runs.
const QDate kHoje(2026, 6, 15);

QDateTime Dia(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// A title that passes ValidarTituloPagar unchanged, so a test case can break one rule at a time.
// The amounts 2 and 3 passed to Criar come back below as the interest per day late and the
// discount.
TTituloPagar Valido() {
    TTituloPagar t = NovoTituloPagar(
        4, framework::TConfiguracaoInicialTitulo::Criar("V", "D", "V", "COMPRA", M("2"), M("3")),
        QDateTime(kHoje, QTime(9, 0, 1)));
    t.Fornecedor = 8;
    t.Documento = "NF 55";
    t.Valor = M("100");
    return t;
}

// Replaces the clock of the title rules with kHoje. TearDown hands back an empty function, so the
// fixed day does not reach tests that run later in the same process.
class TitulosPagarRegrasTest : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirRelogioTitulos([] { return kHoje; });
    }
    void TearDown() override { DefinirRelogioTitulos({}); }
};

TEST_F(TitulosPagarRegrasTest, RulesAndCalculatedAmounts) {
    const QString obrig = QString::fromUtf8("Preencha os campos obrigatórios:");
    struct Caso {
        const char* nome;
        std::function<void(TTituloPagar&)> mudar;
        QString mensagem;
    };
    // The discount cases walk the edges of the window: the issue day and the due day are both
    // accepted, one day after the due day is refused. An empty expected message means the title is
    // valid.
    const Caso casos[] = {
        {"valid", [](TTituloPagar&) {}, {}},
        {"value 0", [](TTituloPagar& t) { t.Valor = Currency(); },
         obrig + QString::fromUtf8("\r\n• Valor")},
        {"supplier and document missing",
         [](TTituloPagar& t) {
             t.Fornecedor = 0;
             // A document made of blanks counts as missing, and both missing fields are listed in
             // a single message.
             t.Documento = " ";
         },
         obrig + QString::fromUtf8("\r\n• Fornecedor\r\n• Número do documento")},
        {"value -5", [](TTituloPagar& t) { t.Valor = M("-5"); }, kMsgValorPositivoTitulo},
        {"due before issue", [](TTituloPagar& t) { t.Vencimento = t.Emissao.addDays(-1); },
         kMsgVencimentoAntesEmissao},
        {"discount on the issue day",
         [](TTituloPagar& t) { t.VencimentoDesconto = t.Emissao; },
         {}},
        {"discount on the due day",
         [](TTituloPagar& t) { t.VencimentoDesconto = t.Vencimento; },
         {}},
        {"discount after due",
         [](TTituloPagar& t) { t.VencimentoDesconto = t.Vencimento.addDays(1); },
         kMsgJanelaDesconto},
    };
    for (const Caso& c : casos) {
        // Each case starts from a fresh title, so a change made by one does not carry over to the
        // next.
        TTituloPagar t = Valido();
        c.mudar(t);
        EXPECT_EQ(ValidarTituloPagar(t), c.mensagem) << c.nome;
    }

    TTituloPagar t = Valido();
    // The issue time is 09:00:01 on 15 June, yet the due date is midnight of 15 July: one month
    // later, with the time dropped.
    EXPECT_EQ(t.Vencimento, Dia(kHoje.addMonths(1)));
    // Open, 10 days late at 2.00 a day, a passed discount date still discounted.
    t.Vencimento = Dia(kHoje.addDays(-10));
    t.VencimentoDesconto = Dia(kHoje.addDays(-12));
    TCamposCalculadosTitulo c = CalcularCamposTituloPagar(t);
    EXPECT_EQ(*c.Juros, M("20"));
    EXPECT_EQ(*c.Descontos, M("3"));
    // 100 + 10 x 2 - 3 = 117.
    EXPECT_EQ(*c.Total, M("117"));
    // Once settled, the amounts stored in the title replace the daily calculation: 100 + 1.5 - 0.5
    // = 101, although the due date is still 10 days past.
    t.Situacao = "L";
    t.Juro = M("1.5");
    t.Desconto = M("0.5");
    c = CalcularCamposTituloPagar(t);
    EXPECT_EQ(*c.Juros, M("1.5"));
    EXPECT_EQ(*c.Total, M("101"));
    // In this state the three results are empty, not zero.
    t.Situacao = "C";
    c = CalcularCamposTituloPagar(t);
    EXPECT_FALSE(c.Juros || c.Descontos || c.Total);
}

// Takes one action through the whole saving flow. A refused Iniciar also returns ccRejeitada, but
// leaves its own marker in m so that it can be told from a refusal in Salvar. After an insert,
// dados carries the new code.
R Salvar(std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloPagar>> repo, A acao,
         const TTituloPagar& original, TTituloPagar& dados, QString& m) {
    TGravacaoTituloPagar fluxo(std::move(repo), framework::TPermissoesCadastroSimples::Todas());
    if (!fluxo.Iniciar(acao, original)) {
        m = "<não iniciou>";
        return R::ccRejeitada;
    }
    return fluxo.Salvar(dados, m);
}

// The steps share one database and one row, so their order matters: each works on what the step
// before it left.
TEST(TitulosPagarGravacaoTest, InsertEditDeleteWithTheirChecks) {
    framework::teste::BancoSessao banco;
    auto repo = std::make_shared<TRepositorioTitulosPagar>("BELTRANO");
    TTituloPagar t = Valido();
    QString m;
    ASSERT_EQ(Salvar(repo, A::csIncluir, {}, t, m), R::ccConfirmada) << m.toStdString();
    ASSERT_GT(t.Codigo, 0);
    const TTituloPagar lido = AbrirTituloPagar(t.Codigo);
    EXPECT_TRUE(TitulosPagarIguais(lido, t));
    EXPECT_TRUE(DocumentoTituloPagarExiste(8, "NF 55", 0));
    EXPECT_FALSE(DocumentoTituloPagarExiste(9, "NF 55", 0)) << "another supplier";
    // The last argument leaves one title out of the search, so a title is not a duplicate of
    // itself; with 0 none is left out.
    EXPECT_FALSE(DocumentoTituloPagarExiste(8, "NF 55", t.Codigo));
    platform::db::MemoryTable lista;
    CarregarTitulosPagar(lista, "PAG_IDFORNECEDOR = :F", {{"F", 8}});
    EXPECT_EQ(lista.RecordCount(), 1);

    // Settled by another session meanwhile: refused.
    banco.Exec("update TBCONTAP set PAG_SITUACAO = 'L' where PAG_IDPAGAR = ?",
               {qlonglong(t.Codigo)});
    // lido was read before the update above, so it no longer matches the stored row.
    TTituloPagar d = lido;
    d.Historico = "OUTRO";
    EXPECT_EQ(Salvar(repo, A::csEditar, lido, d, m), R::ccRejeitada);
    EXPECT_EQ(m, msg::kTituloAlterado);
    banco.Exec("update TBCONTAP set PAG_SITUACAO = 'A'");

    // Locked by another open transaction: refused at once.
    {
        platform::db::Connection outra(banco.Params());
        platform::db::TransactionOptions o;
        o.wait = false;
        outra.StartTransaction(o);
        // Sets the column to its own value: the data stays the same, but the uncommitted update
        // holds the row until the Rollback below.
        outra.ExecSQL("update TBCONTAP set PAG_HISTORICO = PAG_HISTORICO");
        const TTituloPagar base = AbrirTituloPagar(t.Codigo);
        TTituloPagar e = base;
        // The lock is released only after Salvar returns, so a save that waited for it would
        // exceed the limit instead of being refused.
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_EQ(Salvar(repo, A::csEditar, base, e, m), R::ccRejeitada);
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5));
        outra.Rollback();
    }

    const TTituloPagar base = AbrirTituloPagar(t.Codigo);
    d = base;
    d.Historico = "OUTRO";
    ASSERT_EQ(Salvar(repo, A::csEditar, base, d, m), R::ccConfirmada) << m.toStdString();
    EXPECT_EQ(banco.Scalar("select PAG_HISTORICO || '/' || PAG_USUARIO_ALTERACAO from TBCONTAP")
                  .toString(),
              "OUTRO/BELTRANO");
    // Read again because the edit changed the stored row; the deletion is checked against it too,
    // and base is now out of date.
    const TTituloPagar final = AbrirTituloPagar(t.Codigo);
    TTituloPagar copia = final;
    ASSERT_EQ(Salvar(repo, A::csExcluir, final, copia, m), R::ccConfirmada) << m.toStdString();
    EXPECT_EQ(banco.Scalar("select count(*) from TBCONTAP").toInt(), 0)
        << "a deletion leaves no row";
}

// Arms the relay immediately before the real commit, so the link is lost there and not during the
// earlier reads and writes. The relay is held by reference and must outlive the repository.
class RepositorioComRelay : public TRepositorioTitulosPagar {
public:
    RepositorioComRelay(const QString& definicao, testsupport::RelayTcp& relay)
        : TRepositorioTitulosPagar("BELTRANO", definicao), relay_(relay) {}

protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay_.Armar();
        TRepositorioTitulosPagar::Confirmar(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

TEST(TitulosPagarServidorTest, ALostCommitIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Only the repository's definition goes through the relay port; banco keeps its direct
    // connection to the server.
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("PagarRelay", via);
    TTituloPagar t = Valido();
    QString m;
    // With the link cut during the commit, the client cannot know whether the server completed it,
    // so the result is neither confirmed nor rejected.
    EXPECT_EQ(
        Salvar(std::make_shared<RepositorioComRelay>("PagarRelay", relay), A::csIncluir, {}, t, m),
        R::ccIndeterminada);
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(m.startsWith(msg::kConfirmeNaLista)) << m.toStdString();
}

}  // namespace
}  // namespace finance
