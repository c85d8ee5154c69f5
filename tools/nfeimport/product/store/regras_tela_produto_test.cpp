// The product screen's field rules over a registration on a fresh embedded database: the tax
// situation, the repeated description, the service type, the scale flag, own production, the
// grade's stock rules, the recipe total and the web search address.
#include "tools/nfeimport/product/store/regras_tela_produto.h"

#include "platform/base/erro.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "tools/nfeimport/product/store/cadastro_produto_importacao.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tools::nfeimport {
namespace {

using platform::base::Currency;
using purchasing::teste::BancoCompras;
namespace t = textos_tela_produto;

// Runs the action and returns the message of the refusal, or an empty string when nothing was
// thrown. Other exception types are not caught here and fail the test.
QString Erro(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const platform::base::EErro& e) {
        return e.Mensagem();
    }
    return {};
}

// Columns may hold a Currency or a plain number, and this lets the tests compare both as double.
double N(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().ToDouble()
                                                           : v.toDouble();
}

// One database serves the whole suite, while the registration and its rules are built anew for
// each test. Rows that a test changes through banco_ therefore stay for the tests after it, and a
// changed company flag has to be put back.
class RegrasTelaProdutoTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        banco_ = new BancoCompras(QStringLiteral("RegrasTelaProduto"));
        // Repeated descriptions start out forbidden, which the refusal test depends on.
        banco_->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, "
            "EMP_PERMPRODDESCREPETIDA) values (1, 'EMPRESA TESTE', 'N') matching "
            "(EMP_IDEMPRESA)");
        // Product 123 is the one with stock, 8 in and 3 out, so 5; it also owns the description
        // used as the repeat.
        banco_->Produto(123, QStringLiteral("CAMISA POLO"));
        banco_->Exec(
            "update TBPRODUTO set PROD_QTENTRADAS = 8, PROD_QTSAIDAS = 3 where "
            "PROD_IDPRODUTO = 123");
        // Product 124 is the recipe's ingredient; its purchase value of 2.5 is the unit price
        // behind the expected total.
        banco_->Produto(124, QStringLiteral("TECIDO"));
        banco_->Exec(
            "update TBPRODUTO set PROD_VLRCOMPRA = 2.5, PROD_ATIVO = 'S' where "
            "PROD_IDPRODUTO = 124");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    // Each test starts with a new product prepared from an invoice line, taxed at 18, so
    // EstoqueAtual is expected to be 0 for it.
    void SetUp() override {
        cadastro_ = std::make_unique<TCadastroProdutoImportacao>(banco_->Definicao());
        TProduto linha;
        linha.Descricao = QStringLiteral("PRODUTO DA NOTA");
        linha.Unidade = QStringLiteral("UN");
        linha.CstB = QStringLiteral("00");
        linha.SituacaoTributaria = QStringLiteral("T");
        linha.Aliquota = 18;
        linha.BaseIcms = 100;
        linha.ValorUnitario = 10;
        linha.Quantidade = 1;
        cadastro_->PrepararCadastro(linha);
        regras_ = std::make_unique<TRegrasTelaProduto>(*cadastro_);
    }
    QString V(const char* campo) { return cadastro_->Valor(QString::fromLatin1(campo)).toString(); }

    static BancoCompras* banco_;
    // Declared before regras_, which holds a reference to it: members are destroyed in reverse
    // order, so the rules go first.
    std::unique_ptr<TCadastroProdutoImportacao> cadastro_;
    std::unique_ptr<TRegrasTelaProduto> regras_;
};
BancoCompras* RegrasTelaProdutoTest::banco_ = nullptr;

// Runs the five situations through the rule and checks controls and columns together. "F", "I" and
// "N" lose the rate, "T" keeps 18, and "S" keeps 18 as well although its rate control is off.
TEST_F(RegrasTelaProdutoTest, TheTaxSituationSetsCSTRatesAndControls) {
    const struct {
        const char* situacao;
        const char* cst;
        bool servico, aliquota;
        double icms;
    } casos[] = {
        {"F", "60", false, false, 0}, {"I", "40", false, false, 0}, {"N", "41", false, false, 0},
        {"T", "00", false, true, 18}, {"S", "90", true, false, 18},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        // The rule overwrites these columns, so they are filled again for each case; otherwise the
        // zero rate left by "F" would carry over into "T".
        cadastro_->DefinirValor(QStringLiteral("PROD_ICMS"),
                                QVariant::fromValue(*Currency::Parse("18")));
        cadastro_->DefinirValor(QStringLiteral("PROD_CODNCM"), QStringLiteral("61091000"));
        cadastro_->DefinirValor(QStringLiteral("PROD_IDTIPOSERVICO"), 101);
        const TEstadoSituacaoTributaria e =
            regras_->SituacaoTributaria(QString::fromLatin1(c.situacao));
        EXPECT_EQ(e.TipoServico, c.servico);
        EXPECT_EQ(e.NCMCFOP, !c.servico);
        EXPECT_EQ(e.Aliquota, c.aliquota);
        EXPECT_EQ(V("PROD_IDCSTB"), QString::fromLatin1(c.cst));
        EXPECT_DOUBLE_EQ(N(cadastro_->Valor(QStringLiteral("PROD_ICMS"))), c.icms);
        EXPECT_EQ(V("PROD_CODNCM"), c.servico ? QStringLiteral("00") : QStringLiteral("61091000"));
        // A situation without tax clears the service type; a service keeps it.
        EXPECT_EQ(cadastro_->Valor(QStringLiteral("PROD_IDTIPOSERVICO")).isNull(),
                  !c.servico && !c.aliquota);
    }
    // Shown without editing: only the controls.
    cadastro_->DefinirValor(QStringLiteral("PROD_IDCSTB"), QStringLiteral("20"));
    // "F" would set the CST to "60", so the "20" still being there shows that nothing was written.
    regras_->SituacaoTributaria(QStringLiteral("F"), false);
    EXPECT_EQ(V("PROD_IDCSTB"), QStringLiteral("20"));
}

// Covers the refusal, a free description, a company that allows repeats and a product that keeps
// its own description.
TEST_F(RegrasTelaProdutoTest, ARepeatedDescriptionIsRefusedUnlessAllowed) {
    // The surrounding blanks show that the text is trimmed before the search, and the expected id
    // has its five digits.
    EXPECT_EQ(Erro([&] { regras_->Descricao(QStringLiteral("  CAMISA POLO ")); }),
              t::kDescricaoRepetida.arg(QStringLiteral("00123")));
    regras_->Descricao(QStringLiteral("  CAMISA NOVA "));
    EXPECT_EQ(V("PROD_DESCRICAO"), QStringLiteral("CAMISA NOVA"));
    // Changes the shared database, so the flag goes back to 'N' below. Checks in between are
    // EXPECT, which carry on after a failure and still reach that line.
    banco_->Exec("update TBEMPRESA set EMP_PERMPRODDESCREPETIDA = 'S'");
    TCadastroProdutoImportacao outro(banco_->Definicao());
    // Product 124 takes the description of 123, a true repeat, so passing here depends on the
    // company's flag alone.
    outro.PrepararAlteracao(124, TProduto{});
    TRegrasTelaProduto regras(outro);
    EXPECT_TRUE(Erro([&] { regras.Descricao(QStringLiteral("CAMISA POLO")); }).isEmpty());
    banco_->Exec("update TBEMPRESA set EMP_PERMPRODDESCREPETIDA = 'N'");
    // Its own description is no repeat.
    TCadastroProdutoImportacao proprio(banco_->Definicao());
    // The id is 123 this time, which the search leaves out, so the same text passes with repeats
    // forbidden again.
    proprio.PrepararAlteracao(123, TProduto{});
    TRegrasTelaProduto regrasProprio(proprio);
    EXPECT_TRUE(Erro([&] { regrasProprio.Descricao(QStringLiteral("CAMISA POLO")); }).isEmpty());
}

// "50" and "9999" are refused, while zero, empty, non-numeric and negative texts are accepted and
// stored as null.
TEST_F(RegrasTelaProdutoTest, ServiceTypesAboveOneHundredOnly) {
    const struct {
        const char* texto;
        bool aceito;
        QVariant valor;
    } casos[] = {{"101", true, 101}, {"50", false, {}}, {"0", true, {}},    {"", true, {}},
                 {"abc", true, {}},  {"-3", true, {}},  {"9999", false, {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Cleared first so that a refused code can be seen to leave the column null, with no 101
        // remaining from the first case.
        cadastro_->DefinirValor(QStringLiteral("PROD_IDTIPOSERVICO"), QVariant());
        const QString erro = Erro([&] { regras_->TipoServico(QString::fromLatin1(c.texto)); });
        EXPECT_EQ(erro.isEmpty(), c.aceito) << erro.toStdString();
        if (!c.aceito) {
            EXPECT_EQ(erro, t::kTipoServicoNaoCadastrado);
        }
        EXPECT_EQ(cadastro_->Valor(QStringLiteral("PROD_IDTIPOSERVICO")), c.valor);
    }
    regras_->TipoItem(QStringLiteral("09"));
    EXPECT_EQ(V("PROD_IDSITTRIBUTARIA"), QStringLiteral("S"));
}

TEST_F(RegrasTelaProdutoTest, ScaleOwnProductionGradeAndRecipe) {
    cadastro_->DefinirValor(QStringLiteral("PROD_PESADO"), QStringLiteral("S"));
    cadastro_->DefinirValor(QStringLiteral("PROD_VALIDADE"), 10);
    cadastro_->DefinirValor(QStringLiteral("PROD_RECEITA"), QStringLiteral("FARINHA"));
    // Passes false on purpose: the dependent fields must be reset on unmarking too.
    regras_->Balanca(false);
    EXPECT_EQ(V("PROD_PESADO"), QStringLiteral("N"));
    EXPECT_TRUE(cadastro_->Valor(QStringLiteral("PROD_VALIDADE")).isNull());
    EXPECT_TRUE(cadastro_->Valor(QStringLiteral("PROD_RECEITA")).isNull());

    cadastro_->DefinirValor(QStringLiteral("PROD_DESMEMBRAVEL"), QStringLiteral("S"));
    EXPECT_EQ(Erro([&] { regras_->ProducaoPropria(true); }), t::kProducaoPropriaDesmembravel);
    // The refusal came before the write, so the column still holds "T".
    EXPECT_EQ(V("PROD_IPPT"), QStringLiteral("T"));

    // Grade: a new product has no stock; product 123 has 5 and no grade.
    EXPECT_EQ(regras_->EstoqueAtual(), 0);
    // Zero stock lets a colour in although this product has no grade.
    EXPECT_TRUE(Erro([&] { regras_->CorGrade(regras_->EstoqueAtual()); }).isEmpty());
    TCadastroProdutoImportacao existente(banco_->Definicao());
    existente.PrepararAlteracao(123, TProduto{});
    TRegrasTelaProduto regras(existente);
    EXPECT_DOUBLE_EQ(regras.EstoqueAtual(), 5);
    EXPECT_EQ(Erro([&] { regras.CorGrade(regras.EstoqueAtual()); }), t::kGradeComEstoque);
    // Once a grade row exists the same stock of 5 no longer blocks a new colour. The row stays in
    // the shared database.
    banco_->Exec(
        "insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO, QT_ENTRADAS, "
        "QT_SAIDAS, QT_ESTOQUE) values (123, 'AZUL', 'P', 5, 0, 5)");
    EXPECT_TRUE(Erro([&] { regras.CorGrade(regras.EstoqueAtual()); }).isEmpty());
    // Loads the product again so that the grade row just inserted through SQL appears in the
    // session's detail.
    existente.PrepararAlteracao(123, TProduto{});
    auto& grade = existente.Sessao().ObterDetalhe(products::TDetalheProduto::dpGrade);
    ASSERT_EQ(grade.RowCount(), 1);
    // The row holds 5 units, so it is refused and the count below stays 1.
    EXPECT_EQ(Erro([&] { regras.RemoverGrade(0); }), t::kRemoverGradeComEstoque);
    EXPECT_EQ(grade.RowCount(), 1);

    // The recipe's total becomes the purchase value.
    auto& receita = cadastro_->Sessao().ObterDetalhe(products::TDetalheProduto::dpReceita);
    const int r = receita.AppendRow();
    receita.SetValue(r, QStringLiteral("ID_PRODUTO"), 124);
    receita.SetValue(r, QStringLiteral("QUANTIDADE"), QVariant::fromValue(*Currency::Parse("3")));
    // 3 units at the 2.5 of product 124 make 7.5, which must also land in the purchase value.
    EXPECT_DOUBLE_EQ(regras_->TotalReceita().ToDouble(), 7.5);
    EXPECT_DOUBLE_EQ(N(cadastro_->Valor(QStringLiteral("PROD_VLRCOMPRA"))), 7.5);
}

// Checks trimming, UTF-8 percent encoding and the two cases with no address: an empty template and
// one without "%s".
TEST(EnderecoBuscaProdutoTest, TheDescriptionIsEncodedIntoTheSetting) {
    EXPECT_EQ(EnderecoBuscaProduto(QStringLiteral("https://busca.example/?q=%s"),
                                   QString::fromUtf8(" CAFÉ 500G & AÇÚCAR ")),
              QStringLiteral("https://busca.example/?q=CAF%C3%89%20500G%20%26%20A%C3%87%C3%9ACAR"));
    EXPECT_TRUE(EnderecoBuscaProduto(QString(), QStringLiteral("X")).isEmpty());
    EXPECT_TRUE(EnderecoBuscaProduto(QStringLiteral("https://busca.example/"), QStringLiteral("X"))
                    .isEmpty());
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The folder has no config.ini yet, and the reader is expected to give an empty setting, not
    // an error.
    EXPECT_TRUE(LerEnderecoBuscaProduto(pasta.path()).isEmpty());
    QFile ini(QDir(pasta.path()).filePath(QStringLiteral("config.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[IMPORTAR_NFE]\r\nEnderecoBuscaProduto=https://busca.example/?q=%s\r\n");
    // Closed before the read, since buffered text might otherwise not be on disk yet.
    ini.close();
    EXPECT_EQ(LerEnderecoBuscaProduto(pasta.path()), QStringLiteral("https://busca.example/?q=%s"));
}

}  // namespace
}  // namespace tools::nfeimport
