// The source-document window offscreen: captions and columns, a note's items, a receivable
// without items, cancel, a close during a read, and a refresh after a right was withdrawn.
#include "analytics/analyses/ui/frm_central_analises_origem.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"

namespace analytics {
namespace {

// The connection definition registered in SetUpTestSuite and passed to Configurar, so the window's
// reads reach the same database that the fixture fills.
const QString kDefinicao = QStringLiteral("AnalisesOrigemJanela");

// The database is built once for the whole suite and shared by the tests, which only read it. The
// rights and the message display belong to each test, so one test can withdraw a right without
// affecting the next.
class OrigemJanelaTest : public ::testing::Test {
protected:
    // The definition is registered as soon as the database exists, because the windows find the
    // database through that name and not through banco_. The product comes before the note items,
    // which store its generated code in produto_.
    static void SetUpTestSuite() {
        banco_ = std::make_unique<testsupport::BancoTeste>();
        testsupport::RegistrarDefinicao(kDefinicao, banco_->Params());
        teste::TVendasTeste v(banco_->Params());
        v.Empresa();
        produto_ = v.Produto("ARROZ");
        Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_VLRNOTAFISCAL) "
            "values (10, 1, 'E', 6)");
        // The items go in as 2, 3, 1, so the order 1, 2, 3 expected in the grid can't come from
        // the order of insertion. Each total agrees with its row: 1.5 × 1234.5 = 1851.75.
        for (int item : {2, 3, 1}) {
            Exec(
                "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
                "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL) values (10, "
                "1, ?, ?, 1.5, 1234.5, 1851.75)",
                {item, produto_});
        }
        Exec("insert into TBCONTAR (REC_IDRECEBER, REC_SITUACAO, REC_VALOR) values (5, 'A', 10)");
    }
    static void TearDownTestSuite() { banco_.reset(); }
    // Opens its own connection for each statement and binds valores to the question marks in
    // order.
    static void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_->Params());
        c.ExecSQL(sql, valores);
    }
    // Installs a fresh test display, so the dialogs a test counts are its own, and grants the
    // rights the tests start from. A test that needs a refusal clears one of them afterwards.
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        permissoes_.Usuario = permissoes_.Empresa = 1;
        permissoes_.Vendas = permissoes_.Financeiro = true;
        permissoes_.ConsultarNota = permissoes_.ConsultarReceber = permissoes_.ConsultarCupom =
            true;
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    // A window reading the rights from permissoes_ at each refresh.
    TfrmCentralAnalisesOrigem* Janela(const QString& conjunto, const TChaveDocumentoAnalise& k) {
        // The lambda returns the value permissoes_ has at the moment of the call, so a change made
        // after Configurar reaches the window at its next refresh. It captures the fixture, so the
        // window has to be destroyed before the test ends.
        auto* j = new TfrmCentralAnalisesOrigem(nullptr, [this] { return permissoes_; });
        j->resize(1366, 768);
        j->Configurar(kDefinicao, conjunto, permissoes_, k);
        j->show();
        return j;
    }
    // Waits up to ten seconds for a condition. QTest::qWait keeps the event loop turning, which
    // the window's timer and deferred deletion depend on; a plain sleep would block them. The last
    // call to pronto decides the result, so a condition met just at the limit still counts.
    static bool Esperar(const std::function<bool()>& pronto) {
        QElapsedTimer t;
        t.start();
        while (!pronto() && t.elapsed() < 10000) {
            QTest::qWait(20);
        }
        return pronto();
    }
    // Every column needs a header item, since horizontalHeaderItem returns null for a column
    // without one.
    static QStringList Cabecalhos(const QTableWidget* g) {
        QStringList r;
        for (int c = 0; c < g->columnCount(); ++c) {
            r << g->horizontalHeaderItem(c)->text();
        }
        return r;
    }

    inline static std::unique_ptr<testsupport::BancoTeste> banco_;
    inline static int produto_ = 0;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    TPermissoesAnalise permissoes_;
};

TEST_F(OrigemJanelaTest, ANoteWithItsItemsInKeyOrder) {
    // The key gives the series before the code: series 1, code 10, which the title later shows as
    // "código 10 · série 1".
    QPointer<TfrmCentralAnalisesOrigem> j = Janela("VENDAS", {QStringLiteral("NF"), 1, 10});
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Consulta da origem"));
    // Configuring and showing the window starts no read; it waits for the refresh action.
    EXPECT_EQ(j->lbEstado->text(), QStringLiteral("Aguardando consulta"));
    EXPECT_EQ(j->AcaoFechar->text(), QStringLiteral("Fechar consulta da origem"));
    EXPECT_EQ(j->AcaoCancelar->toolTip(), QStringLiteral("Cancelar consulta da origem"));
    EXPECT_EQ(j->AcaoAtualizar->statusTip(),
              QString::fromUtf8("Consulta novamente os dados com os critérios atuais."));
    EXPECT_EQ(Cabecalhos(j->gridCampos),
              (QStringList{QString::fromUtf8("Informação"), QStringLiteral("Valor na origem")}));
    EXPECT_EQ(Cabecalhos(j->gridItens),
              (QStringList{"Item", "Produto", QString::fromUtf8("Descrição atual"), "Unidade",
                           "Quantidade", QString::fromUtf8("Valor unitário"), "Desconto registrado",
                           "Total registrado", QString::fromUtf8("Situação do item")}));
    EXPECT_EQ(j->Paginas->tabText(0), QStringLiteral("Documento"));
    EXPECT_EQ(j->Paginas->tabText(1), QStringLiteral("Itens do documento completo"));

    j->AcaoAtualizar->trigger();
    // No event loop turn happens between the trigger and these checks, so they see the state the
    // action itself left behind, however fast the thread is.
    EXPECT_TRUE(j->Lendo());
    EXPECT_FALSE(j->AcaoAtualizar->isEnabled());
    EXPECT_TRUE(j->AcaoCancelar->isEnabled());
    EXPECT_EQ(j->lbEstado->text(), QStringLiteral("Consultando a origem..."));
    // An assertion and not an expectation, because the checks below need the finished result.
    ASSERT_TRUE(Esperar([&] { return !j->Lendo(); }));
    EXPECT_TRUE(j->AcaoAtualizar->isEnabled());
    EXPECT_FALSE(j->AcaoCancelar->isEnabled());
    EXPECT_EQ(j->lbTitulo->text(), QString::fromUtf8("Nota fiscal de saída · código 10 · série 1"));
    EXPECT_TRUE(j->lbContexto->text().startsWith(QString::fromUtf8("MERCADO MODELO LTDA · ")));
    EXPECT_TRUE(j->lbEstado->text().startsWith(QString::fromUtf8("Posição atual consultada em ")));
    EXPECT_TRUE(j->Paginas->isTabVisible(1));
    EXPECT_EQ(j->Paginas->currentWidget(), j->tabDocumento);
    ASSERT_EQ(j->gridItens->rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(j->gridItens->item(i, 0)->text(), QString::number(i + 1));
    }
    // The stored 1.5, 1234.5 and 1851.75 appear in Brazilian format: decimal comma, point for
    // thousands, and two decimals for money but not for the quantity.
    EXPECT_EQ(j->gridItens->item(0, 4)->text(), QStringLiteral("1,5"));
    EXPECT_EQ(j->gridItens->item(0, 5)->text(), QStringLiteral("R$ 1.234,50"));
    EXPECT_EQ(j->gridItens->item(0, 7)->text(), QStringLiteral("R$ 1.851,75"));
    // The window has no parent, so the test deletes it itself.
    delete j.data();
}

// The key carries series 0 and code 5, the row inserted into TBCONTAR. That insert fills just the
// code, the situation and the value, so the first field listed has nothing to show and gets the
// "Não informado" text.
TEST_F(OrigemJanelaTest, AReceivableHasNoItemsTab) {
    QPointer<TfrmCentralAnalisesOrigem> j = Janela("FINANCEIRO", {QStringLiteral("Receber"), 0, 5});
    j->AtualizarClick();
    ASSERT_TRUE(Esperar([&] { return !j->Lendo(); }));
    EXPECT_FALSE(j->Paginas->isTabVisible(1));
    EXPECT_GT(j->gridCampos->rowCount(), 3);
    EXPECT_EQ(j->gridCampos->item(0, 1)->text(), QString::fromUtf8("Não informado"));
    delete j.data();
}

TEST_F(OrigemJanelaTest, CancelAndCloseDuringARead) {
    QPointer<TfrmCentralAnalisesOrigem> j = Janela("VENDAS", {QStringLiteral("NF"), 1, 10});
    j->AtualizarClick();
    // Cancelling only asks the thread to stop: the state text changes at once, but Lendo stays
    // true until the thread has ended and been collected.
    j->CancelarClick();
    EXPECT_EQ(j->lbEstado->text(), QStringLiteral("Cancelando consulta da origem..."));
    ASSERT_TRUE(Esperar([&] { return !j->Lendo(); }));
    EXPECT_EQ(j->lbEstado->text(), QStringLiteral("Consulta da origem cancelada."));
    EXPECT_EQ(j->gridCampos->rowCount(), 0);

    // A close while reading is refused, cancels, and closes once the thread has ended.
    j->AtualizarClick();
    EXPECT_FALSE(j->close());
    EXPECT_TRUE(j);
    // The QPointer becomes null when the window is destroyed, which proves that the postponed
    // close took place. For that reason this test has no delete of its own.
    ASSERT_TRUE(Esperar([&] { return j.isNull(); }));
    // Neither the cancellation nor the postponed close may be reported to the user as an error.
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty());
}

TEST_F(OrigemJanelaTest, ARightWithdrawnBeforeARefresh) {
    QPointer<TfrmCentralAnalisesOrigem> j = Janela("VENDAS", {QStringLiteral("NF"), 1, 10});
    // Withdrawn after Configurar has accepted the document, so the refusal has to come from the
    // rights read again by the refresh. No thread is started, and exactly one dialog explains why.
    permissoes_.ConsultarNota = false;
    j->AtualizarClick();
    EXPECT_FALSE(j->Lendo());
    EXPECT_EQ(j->lbEstado->text(), QString::fromUtf8("Consulta da origem indisponível."));
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(exibidor_->Dialogos[0].Titulo, QStringLiteral("Consulta da origem"));
    EXPECT_TRUE(exibidor_->Dialogos[0].Mensagem.contains(
        QString::fromUtf8("Sem permissão para abrir esse documento na origem.")));
    delete j.data();

    // The configuration itself refuses a document the user may not open.
    auto* k = new TfrmCentralAnalisesOrigem(nullptr, [this] { return permissoes_; });
    // ConsultarNota is still false from the first half of the test. The exception leaves the
    // window object intact, so it still has to be deleted.
    EXPECT_THROW(k->Configurar(kDefinicao, "VENDAS", permissoes_, {QStringLiteral("NF"), 1, 10}),
                 platform::base::EErro);
    delete k;
}

}  // namespace
}  // namespace analytics
