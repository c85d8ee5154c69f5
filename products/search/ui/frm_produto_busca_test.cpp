/*
 * Drives the real dialog against a test database, clicking its buttons and reading its result
 * table. The suite seeds four products once and the tests only read them, so exact codes and row
 * counts can be expected in whatever order the tests run. Modal cases register a callback first,
 * because the static selection call blocks until the dialog closes; the others create the dialog
 * directly and need no event loop of their own.
 */
#include "products/search/ui/frm_produto_busca.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "testsupport/janela_modal.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace products {
namespace {

// The database and the product codes are static and shared by the suite; the message displayer is
// new for each test.
class ProdutoBuscaTest : public ::testing::Test {
protected:
    // Seeds two brands, two departments and one section in each. Departments and sections use
    // "update or insert", so a row already present under the same key is overwritten instead of
    // causing an error.
    static void SetUpTestSuite() {
        banco = std::make_unique<framework::teste::BancoSessao>();
        banco->Exec("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (1, 'ACME')");
        banco->Exec("insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (2, 'BOA')");
        banco->Exec(
            "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (1, "
            "'MERCEARIA')");
        banco->Exec(
            "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (2, "
            "'BAZAR')");
        banco->Exec(
            "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values "
            "(1, 1, "
            "'GRAOS')");
        banco->Exec(
            "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values "
            "(2, 2, "
            "'UTILIDADES')");
        // Each product differs in what a test looks for: feijao alone has three decimals and group
        // 2, servico alone has situation "S", and insumo alone is marked as third-party.
        arroz = Produto("ARROZ TIPO 1", "T", "N", "20.5", "N", 1);
        feijao = Produto("FEIJAO PRETO", "T", "N", "1234.567", "S", 2);
        servico = Produto("INSTALACAO", "S", "N", "50", "N", 1);
        insumo = Produto("FARINHA DE TERCEIROS", "T", "S", "3", "N", 1);
        // Set on insumo alone, the product that both component searches are expected to find.
        banco->Exec("update TBPRODUTO set PROD_IPPT = 'T' where PROD_IDPRODUTO = :C", {insumo});
    }
    // Releases the database when the suite ends instead of leaving it to static destruction at
    // program exit.
    static void TearDownTestSuite() { banco.reset(); }
    // Installs the displayer before a dialog exists, since even the constructor may report an
    // error.
    void SetUp() override {
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    // Takes the next code from the generator, so tests must use the returned value and not a fixed
    // number. One marca value fills brand, department and section alike, which is why the seeded
    // ids match across those tables. Every product is active, so the box checked by default hides
    // none.
    static int Produto(const QString& descricao, const QString& situacao, const QString& terceiros,
                       const QString& valor, const QString& tres, int marca) {
        const int codigo =
            banco->Scalar("select gen_id(GEN_PRODNORMAL_ID, 1) from RDB$DATABASE").toInt();
        banco->Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_ATIVO, "
            "PROD_IDSITTRIBUTARIA, PROD_TERCEIROS, PROD_VLRUNITARIO, PROD_UTILIZA3DECIMAIS, "
            "PROD_IDMARCA, PROD_IDDEPARTAMENTO, PROD_IDSECAO, PROD_CODNCM) values (:C, :D, 'S', "
            ":S, :T, :V, :TRES, :M, :M, :M, '1006.30.21')",
            {codigo, descricao, situacao, terceiros, valor, tres, marca});
        return codigo;
    }
    // Keeps the row order, so comparing the lists also checks the sorting. Reading by index leaves
    // the current row alone.
    static QList<int> Codigos(const platform::db::MemoryTable& t) {
        QList<int> r;
        for (int i = 0; i < t.RecordCount(); ++i)
            r << t.ValueAt(i, t.FieldIndex("PROD_IDPRODUTO")).toInt();
        return r;
    }

    static inline std::unique_ptr<framework::teste::BancoSessao> banco;
    static inline int arroz = 0, feijao = 0, servico = 0, insumo = 0;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(ProdutoBuscaTest, KindsSearchAtOnceAndTheAnyKindListWaitsForTheUser) {
    const struct {
        TTipoProdutoBusca tipo;
        QVector<int> codigos;
        QList<int> esperados;
    } casos[] = {
        {TTipoProdutoBusca::tpbSemRestricao, {}, {}},
        {TTipoProdutoBusca::tpbServico, {}, {servico}},
        {TTipoProdutoBusca::tpbProdutoTerceiro, {}, {insumo}},
        {TTipoProdutoBusca::tpbSemRestricao, {feijao, arroz}, {arroz, feijao}},
    };
    for (const auto& c : casos) {
        // No case expects -1, so the comparison fails if the callback never runs.
        QList<int> vistos{-1};
        testsupport::QuandoModal<TfrmProdutoBusca>([&vistos](TfrmProdutoBusca& d) {
            vistos = Codigos(d.Dados);
            // A window that the platform didn't activate can't give its field the focus, so that
            // case is accepted too.
            EXPECT_TRUE(d.edBusca->hasFocus() || !d.isActiveWindow());
            // Confirming without touching the grid shows that the first row is already current; an
            // empty list can only be cancelled.
            if (d.Dados.RecordCount() > 0)
                d.btConfirma->click();
            else
                d.btCancela->click();
        });
        // Starts at -1 to prove that a cancelled selection writes 0.
        int codigo = -1;
        const bool ok = TfrmProdutoBusca::Selecionar(nullptr, c.tipo, c.codigos, codigo);
        EXPECT_EQ(vistos, c.esperados) << int(c.tipo);
        EXPECT_EQ(ok, !c.esperados.isEmpty());
        EXPECT_EQ(codigo, c.esperados.isEmpty() ? 0 : c.esperados.first());
    }
}

// The dialog is never shown here, so no search runs until a button is clicked.
TEST_F(ProdutoBuscaTest, QuickTextAndThreeDecimalPrices) {
    TfrmProdutoBusca d;
    // The spaces and lower case are deliberate: the text is trimmed, and "feijao" must still find
    // "FEIJAO PRETO".
    d.edBusca->setText(QStringLiteral("  feijao "));
    d.btBuscar->click();
    ASSERT_EQ(Codigos(d.Dados), QList<int>{feijao});
    d.Dados.First();
    EXPECT_EQ(d.Dados.Value("VALOR_EXIBICAO").toString(), "1.234,567");
    d.edBusca->setText(QString::number(arroz));
    d.btBuscar->click();
    // Checks just the first row, as the digits of the code might also match other products. On an
    // empty list value(0) gives 0, so the assertion fails cleanly.
    ASSERT_EQ(Codigos(d.Dados).value(0), arroz);
    d.Dados.First();
    EXPECT_EQ(d.Dados.Value("VALOR_EXIBICAO").toString(), "20,50");
    // "Limpar busca" lists everything again.
    d.btLimparBusca->click();
    EXPECT_TRUE(d.edBusca->text().isEmpty());
    // All four seeded products, the service included, since neither a kind nor a filter is set.
    EXPECT_EQ(d.Dados.RecordCount(), 4);
}

TEST_F(ProdutoBuscaTest, FilterPanelSummaryAndSections) {
    TfrmProdutoBusca d;
    // Child widgets report isVisible() as true only while their window is shown, so the visibility
    // checks below need this.
    d.show();
    EXPECT_EQ(d.btFiltros->text(), "Filtros");
    EXPECT_FALSE(d.lbResumoFiltros->isVisible());
    d.btFiltros->click();
    ASSERT_TRUE(d.pnFiltros->isVisible());
    EXPECT_EQ(d.cbMarca->count(), 3);  // blank, ACME, BOA (by description)
    EXPECT_EQ(d.cbMarca->itemText(1), "ACME");
    d.cbMarca->setCurrentIndex(d.cbMarca->findData(2));
    // The sections are reloaded within this call, so the next line can count them: the blank entry
    // plus UTILIDADES.
    d.cbDepartamento->setCurrentIndex(d.cbDepartamento->findData(2));
    ASSERT_EQ(d.cbSecao->count(), 2) << "the sections of BAZAR";
    EXPECT_EQ(d.cbSecao->itemText(1), "UTILIDADES");
    d.btAplicarFiltros->click();
    EXPECT_FALSE(d.pnFiltros->isVisible());
    // The section was left blank, so two filters count, not three. Only feijao belongs to group 2.
    EXPECT_EQ(d.btFiltros->text(), "Filtros (2)");
    EXPECT_EQ(d.lbResumoFiltros->text(), "Marca: BOA   |   Departamento: BAZAR");
    EXPECT_EQ(d.lbResumoFiltros->toolTip(), d.lbResumoFiltros->text());
    EXPECT_TRUE(d.lbResumoFiltros->isVisible());
    EXPECT_EQ(Codigos(d.Dados), QList<int>{feijao});

    // "Limpar filtros" clears the panel only; "Cancelar" keeps the applied filters.
    d.btFiltros->click();
    EXPECT_EQ(d.cbMarca->currentData().toInt(), 2) << "the panel shows the applied filters";
    d.btLimparFiltros->click();
    EXPECT_EQ(d.cbMarca->currentIndex(), 0);
    d.btCancelarFiltros->click();
    EXPECT_EQ(d.FiltrosAplicados().Marca, 2);
    EXPECT_EQ(d.btFiltros->text(), "Filtros (2)");

    // Reopening brings back brand 2 and department 2, so they must be cleared again before the
    // scale filter can stand alone.
    d.btFiltros->click();
    d.btLimparFiltros->click();
    d.ckSomentePesaveis->setChecked(true);
    d.btAplicarFiltros->click();
    EXPECT_EQ(d.btFiltros->text(), "Filtros (1)");
    EXPECT_EQ(d.lbResumoFiltros->text(), QString::fromUtf8("Somente pesáveis"));
}

// Runs both component variants, which differ in the title but find the same input.
TEST_F(ProdutoBuscaTest, ComponentModeCaptionsAndSearch) {
    for (const bool terceiros : {false, true}) {
        QString titulo, dica;
        bool filtros = true;
        QList<int> achados;
        testsupport::QuandoModal<TfrmProdutoBusca>([&](TfrmProdutoBusca& d) {
            titulo = d.windowTitle();
            dica = d.edBusca->placeholderText();
            // Read while the dialog is open, because a closed one would report false in any case.
            // The initial true makes the check fail if the callback never runs.
            filtros = d.btFiltros->isVisible();
            d.edBusca->setText(QStringLiteral("FARINHA"));
            d.btBuscar->click();
            achados = Codigos(d.Dados);
            d.btConfirma->click();
        });
        int codigo = 0;
        EXPECT_TRUE(TfrmProdutoBusca::SelecionarComponente(nullptr, framework::kDefinicaoConexao,
                                                           terceiros, codigo));
        EXPECT_EQ(titulo, terceiros ? "Buscar insumo de terceiros" : "Buscar componente do kit");
        EXPECT_EQ(dica, QString::fromUtf8("Código ou descrição"));
        EXPECT_FALSE(filtros);
        EXPECT_EQ(achados, QList<int>{insumo});
        EXPECT_EQ(codigo, insumo);
    }
}

}  // namespace
}  // namespace products
