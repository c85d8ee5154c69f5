// The product registration of the import on a fresh embedded database: the values a line
// gives a new or an updated product, the rules of every save, Confirmar's refusals and keys,
// and Cancelar leaving nothing behind.
#include "tools/nfeimport/product/store/cadastro_produto_importacao.h"

#include "framework/cadastro/store/conflito_gravacao.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/dialogs/store/cadastros_rapidos.h"

#include <gtest/gtest.h>

namespace tools::nfeimport {
namespace {

using platform::base::Currency;
using purchasing::teste::BancoCompras;
namespace t = textos_cadastro_produto;

// Runs the action and returns the text of the EErro it raises, or an empty string when it finishes
// normally. Comparing the result with a message therefore also fails when nothing was raised. An
// exception of another type passes through and fails the test by itself.
QString Erro(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const platform::base::EErro& e) {
        return e.Mensagem();
    }
    return {};
}

double N(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().ToDouble()
                                                           : v.toDouble();
}

// One database serves the whole suite, while each test gets its own registration object. Nothing
// here removes rows between tests, so a test that counts products compares with a count it took
// itself, and new products carry descriptions of their own, since the company row is seeded with
// EMP_PERMPRODDESCREPETIDA 'N'.
class CadastroProdutoImportacaoTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        banco_ = new BancoCompras(QStringLiteral("CadastroProdutoImportacao"));
        // The new-product test reads these settings back: the margin 35 must reach PROD_VLRMARGEM
        // and the 'S' must show as Empresa().Precifica.
        banco_->Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_MARGEM_PADRAO, "
            "EMP_PRECIFICA_NFE, EMP_PERMPRODDESCREPETIDA) values (1, 'EMPRESA TESTE', 35, 'S', "
            "'N') matching (EMP_IDEMPRESA)");
        // PIS 1 and COFINS 1 share CST 01 while COFINS 2 has 02, so moving PROD_CFG_COFINS from 1
        // to 2 is enough to break the rule that both CSTs agree.
        banco_->Exec("insert into TB_CONFIG_PIS (ID, DESCRICAO, CST) values (1, 'PIS', '01')");
        banco_->Exec("insert into TB_CONFIG_COFINS (ID, DESCRICAO, CST) values (1, 'COF', '01')");
        banco_->Exec("insert into TB_CONFIG_COFINS (ID, DESCRICAO, CST) values (2, 'COF', '02')");
        // Matching on the key makes this work whether or not the new database already holds the
        // row. Department 1 is also the value a new product is expected to carry.
        banco_->Exec(
            "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) "
            "values (1, 'GERAL') matching (DEP_IDDEPARTAMENTO)");
        banco_->Exec(
            "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, "
            "SEC_DESCRICAO) values (1, 1, 'GERAL') matching (SEC_IDDEPARTAMENTO, "
            "SEC_IDSECAO)");
        banco_->Exec(
            "update or insert into TBMARCA (MAR_IDMARCA, MAR_DESCRICAO) values (1, "
            "'GERAL') matching (MAR_IDMARCA)");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        // Built per test so that no pending row or list passes from one test to the next. The
        // fixture owns it, so it is destroyed before TearDownTestSuite deletes the database.
        cadastro_ = std::make_unique<TCadastroProdutoImportacao>(banco_->Definicao());
    }

    // A line of 10 units bought as 2 boxes of 5.
    static TProduto Linha(const QString& descricao) {
        TProduto p;
        p.DataEntrada = QDateTime(QDate(2026, 12, 20), QTime(10, 0));
        p.Descricao = descricao;
        p.ValorUnitario = 12.5;
        p.Unidade = QStringLiteral("UN");
        p.CstA = 0;
        p.CstB = QStringLiteral("00 ");
        p.SituacaoTributaria = QStringLiteral("T");
        p.BaseIcms = 100;
        p.Aliquota = 18;
        p.NCM = QStringLiteral("6109.10.00");
        // Freight, IPI and discount below are totals of the line, and the product stores them per
        // unit: 20 / 10 = 2, 5 / 10 = 0.5 and 1 / 10 = 0.1.
        p.Quantidade = 10;
        p.VlrFrete = 20;
        p.VlrIPI = 5;
        p.VlrDesconto = 1;
        p.VlrUntMaisImpostos = 14.75;
        return p;
    }
    // Saves the fixture's registration and returns the product key. The expectation is not fatal,
    // so after a failed save this still returns the 0 of a cleared Retorno; callers that go on to
    // use the key assert that it is above 0 first.
    int Confirmar() {
        QString mensagem;
        EXPECT_TRUE(cadastro_->Confirmar(mensagem)) << mensagem.toStdString();
        return cadastro_->Retorno().IdProduto;
    }
    // A column name cannot be bound as a parameter, so it is put into the text, and callers pass
    // literals; the key is bound.
    QVariant Coluna(int produto, const char* coluna) {
        return banco_->Scalar(
            QStringLiteral("select %1 from TBPRODUTO where PROD_IDPRODUTO = ?").arg(coluna),
            {produto});
    }
    int Produtos() { return banco_->Inteiro("select count(*) from TBPRODUTO"); }

    static BancoCompras* banco_;
    std::unique_ptr<TCadastroProdutoImportacao> cadastro_;
};
// The static member needs this definition outside the class. It stays null until SetUpTestSuite
// runs, so nothing may use it during static initialization.
BancoCompras* CadastroProdutoImportacaoTest::banco_ = nullptr;

TEST_F(CadastroProdutoImportacaoTest, ANewProductTakesTheLineAndTheDefaults) {
    TProduto linha = Linha(QStringLiteral("CAMISETA NOVA"));
    // Without an NCM the new product falls back to "99", which must appear both in Retorno and in
    // the saved row. The CEST loses its punctuation: "28.038.00" is stored as "2803800".
    linha.NCM.clear();
    linha.CEST = QStringLiteral("28.038.00");
    cadastro_->PrepararCadastro(linha);
    EXPECT_TRUE(cadastro_->Novo());
    EXPECT_TRUE(cadastro_->Empresa().Precifica);
    const int antes = Produtos();
    const int id = Confirmar();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Produtos(), antes + 1);
    EXPECT_EQ(cadastro_->Retorno().Descricao, QStringLiteral("CAMISETA NOVA"));
    EXPECT_EQ(cadastro_->Retorno().NCM, QStringLiteral("99"));

    // The line's unit value 12.5 goes to the purchase value, while the sale value starts at 0.01.
    // The type of each expected value matters, since it picks the comparison in the loop below.
    const struct {
        const char* coluna;
        QVariant esperado;
    } casos[] = {
        {"PROD_CODNCM", "99"},
        {"PROD_CEST", "2803800"},
        {"PROD_VLRUNITARIO", 0.01},
        {"PROD_VLRMARGEM", 35.0},
        {"PROD_VLRCOMPRA", 12.5},
        {"PROD_TPFRETE", "V"},
        {"PROD_VLRFRETE", 2.0},
        {"PROD_TPIPI", "V"},
        {"PROD_VLRIPI", 0.5},
        {"PROD_TPDESCONTO", "V"},
        {"PROD_VLRDESCONTO", 0.1},
        {"PROD_TPBONIFICACAO", "V"},
        {"PROD_ICMS", 18.0},
        {"PROD_ICME", 18.0},
        {"PROD_IDCSTB", "00"},
        {"PROD_IDTIPOSERVICO", 1},
        {"PROD_IPPT", "T"},
        {"PROD_IDDEPARTAMENTO", 1},
        {"PROD_VLRUNITARIO_MAIS_IMPOSTOS", 14.75},
        {"PROD_ULTIMACOMPRA", QDate(2026, 12, 20)},
        {"PROD_SINCRONIZADO", "N"},
        {"PROD_UTILIZA_NUMSERIE", "N"},
    };
    // Doubles go through N to accept Currency columns, and dates drop the time, so 2026-12-20
    // 10:00 matches the plain day. The rest is compared as trimmed text, which ignores the padding
    // of fixed-width columns and lets the integer 1 match "1".
    for (const auto& c : casos) {
        const QVariant lido = Coluna(id, c.coluna);
        if (c.esperado.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(N(lido), c.esperado.toDouble()) << c.coluna;
        else if (c.esperado.typeId() == QMetaType::QDate)
            EXPECT_EQ(lido.toDate(), c.esperado.toDate()) << c.coluna;
        else
            EXPECT_EQ(lido.toString().trimmed(), c.esperado.toString()) << c.coluna;
    }
}

TEST_F(CadastroProdutoImportacaoTest, AnUpdateTakesOnlyThePurchaseValues) {
    cadastro_->PrepararCadastro(Linha(QStringLiteral("BERMUDA ANTIGA")));
    const int id = Confirmar();
    ASSERT_GT(id, 0);
    // Gives the product values that differ from those of the coming line (rate 7 against 12, CST
    // 20 against 00), so an update that overwrote them would show.
    banco_->Exec(
        "update TBPRODUTO set PROD_VLRUNITARIO = 59.9, PROD_VLRMARGEM = 80, PROD_ICMS = "
        "7, PROD_ICME = 7, PROD_IDCSTB = '20' where PROD_IDPRODUTO = ?",
        {id});

    TProduto linha = Linha(QStringLiteral("OUTRA DESCRICAO"));
    linha.ValorUnitario = 20;
    linha.Quantidade = 4;
    // With the quantity of 4 this makes a freight of 2 / 4 = 0.5 per unit, different from the 2
    // saved at registration.
    linha.VlrFrete = 2;
    linha.Aliquota = 12;
    linha.CstB = QStringLiteral("00");
    linha.NCM.clear();
    linha.CEST = QStringLiteral("0100100");
    // Prepared after the direct update on purpose: a row changed between PrepararAlteracao and
    // Confirmar is refused as a conflict.
    TCadastroProdutoImportacao alteracao(banco_->Definicao());
    alteracao.PrepararAlteracao(id, linha);
    EXPECT_FALSE(alteracao.Novo());
    // A line without NCM leaves the product without one: the save asks for it.
    EXPECT_TRUE(alteracao.Valor(QStringLiteral("PROD_CODNCM")).toString().isEmpty());
    QString mensagem;
    EXPECT_FALSE(alteracao.Confirmar(mensagem));
    EXPECT_EQ(mensagem,
              t::kErroGravar.arg(mensagens_dtm::kCampoObrigatorio.arg(QStringLiteral("NCM"))));
    // The failed save left the pending row usable, so filling in the missing field and confirming
    // the same object again is enough.
    alteracao.DefinirValor(QStringLiteral("PROD_CODNCM"), QStringLiteral("61091000"));
    ASSERT_TRUE(alteracao.Confirmar(mensagem)) << mensagem.toStdString();
    EXPECT_EQ(alteracao.Retorno().IdProduto, id);
    EXPECT_EQ(alteracao.Retorno().Descricao, QStringLiteral("BERMUDA ANTIGA"));
    EXPECT_DOUBLE_EQ(N(Coluna(id, "PROD_VLRUNITARIO")), 59.9);
    EXPECT_DOUBLE_EQ(N(Coluna(id, "PROD_VLRMARGEM")), 80);
    EXPECT_DOUBLE_EQ(N(Coluna(id, "PROD_ICMS")), 7);
    EXPECT_EQ(Coluna(id, "PROD_IDCSTB").toString(), QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(N(Coluna(id, "PROD_VLRCOMPRA")), 20);
    EXPECT_DOUBLE_EQ(N(Coluna(id, "PROD_VLRFRETE")), 0.5);
    // The CEST is compared as text because its leading zero has to survive.
    EXPECT_EQ(Coluna(id, "PROD_CEST").toString().trimmed(), QStringLiteral("0100100"));
    EXPECT_EQ(Coluna(id, "PROD_DESCRICAO").toString(), QStringLiteral("BERMUDA ANTIGA"));
}

TEST_F(CadastroProdutoImportacaoTest, EverySaveAppliesTheSituationRules) {
    const struct {
        const char* nome;
        const char* situacao;
        const char* cst;
        double aliquota;
        int tipoServico;
        // Only whether this is empty counts: the refusal is compared with the full kAliquotaZero
        // text. The two values after it are not read for a refused case, because the loop moves
        // on.
        const char* erro;  // empty: accepted
        double icms;
        QVariant servico;
    } casos[] = {
        {"goods", "T", "00", 18, 0, "", 18, 1},
        {"substitution zeroes ICMS", "F", "60", 18, 0, "", 0, 1},
        {"exempt zeroes ICMS", "I", "40", 12, 0, "", 0, 1},
        {"taxed CST 00 without rate", "T", "00", 0, 0, "Aliquota", 0, {}},
        {"service with its type", "S", "90", 0, 101, "", 0, 101},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TProduto linha = Linha(QString::fromLatin1(c.nome).toUpper());
        linha.SituacaoTributaria = QString::fromLatin1(c.situacao);
        linha.CstB = QString::fromLatin1(c.cst);
        linha.Aliquota = c.aliquota;
        linha.TipoServico = c.tipoServico;
        TCadastroProdutoImportacao cadastro(banco_->Definicao());
        // The refusal is expected from PrepararCadastro itself, before Confirmar is called, so the
        // preparation alone runs inside the guard.
        const QString erro = Erro([&] { cadastro.PrepararCadastro(linha); });
        if (*c.erro) {
            // Refused before any screen, and nothing written.
            EXPECT_EQ(erro, t::kAliquotaZero);
            continue;
        }
        ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
        QString mensagem;
        ASSERT_TRUE(cadastro.Confirmar(mensagem)) << mensagem.toStdString();
        const int id = cadastro.Retorno().IdProduto;
        EXPECT_DOUBLE_EQ(N(Coluna(id, "PROD_ICMS")), c.icms);
        EXPECT_DOUBLE_EQ(N(Coluna(id, "PROD_ICME")), c.icms);
        EXPECT_EQ(Coluna(id, "PROD_IDTIPOSERVICO"), c.servico);
    }
    // A service must carry its type.
    TProduto servico = Linha(QStringLiteral("SERVICO SEM TIPO"));
    // Linha leaves TipoServico unset, and the service situation requires it to be greater than
    // zero.
    servico.SituacaoTributaria = QStringLiteral("S");
    servico.CstB = QStringLiteral("90");
    EXPECT_EQ(Erro([&] { cadastro_->PrepararCadastro(servico); }),
              mensagens_dtm::kCampoMaiorQueZero.arg(QString::fromUtf8("Tipo de serviço")));
}

TEST_F(CadastroProdutoImportacaoTest, TheLineBarcodeJoinsOnlyWhenNoProductHoldsIt) {
    // Gives the first barcode an owner, so the line that repeats it must add no row. Of the other
    // cases, the code padded with spaces counts as a barcode, while "SEM GTIN" and an empty text
    // do not.
    banco_->Produto(900, QStringLiteral("DONO DO EAN"));
    banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000315507', 900)");
    const struct {
        const char* ean;
        int linhas;
    } casos[] = {{"7891000315507", 0}, {" 7896004000046 ", 1}, {"SEM GTIN", 0}, {"", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ean);
        TProduto linha = Linha(QStringLiteral("PRODUTO EAN ") + QString::fromLatin1(c.ean));
        linha.CodigoBarra = QString::fromLatin1(c.ean);
        TCadastroProdutoImportacao cadastro(banco_->Definicao());
        cadastro.PrepararCadastro(linha);
        // The same count is checked twice: here on the pending list in the session, and after
        // Confirmar on the rows in TBEAN.
        EXPECT_EQ(
            cadastro.Sessao().ObterDetalhe(products::TDetalheProduto::dpCodigoBarras).RowCount(),
            c.linhas);
        QString mensagem;
        ASSERT_TRUE(cadastro.Confirmar(mensagem)) << mensagem.toStdString();
        EXPECT_EQ(banco_->Inteiro("select count(*) from TBEAN where EAN_IDPRODUTO = ?",
                                  {cadastro.Retorno().IdProduto}),
                  c.linhas);
    }
    // The registered code must still belong to product 900 after another product was saved from a
    // line carrying it.
    EXPECT_EQ(banco_->Inteiro("select EAN_IDPRODUTO from TBEAN where EAN_CODEAN = "
                              "'7891000315507'"),
              900);
}

TEST_F(CadastroProdutoImportacaoTest, ConfirmarRefusesAndKeysAsTheProductAsks) {
    cadastro_->PrepararCadastro(Linha(QStringLiteral("RECUSADO")));
    const int antes = Produtos();
    cadastro_->DefinirValor(QStringLiteral("PROD_CFG_COFINS"), 2);
    QString mensagem;
    // This refusal is raised as an exception, unlike a failed save, which returns false and fills
    // mensagem; hence the guard instead of a check of the result.
    EXPECT_EQ(Erro([&] { cadastro_->Confirmar(mensagem); }), t::kCstPisCofins);
    // Puts the CSTs back in agreement so that the serial number rule is the one that refuses next.
    cadastro_->DefinirValor(QStringLiteral("PROD_CFG_COFINS"), 1);
    cadastro_->DefinirValor(QStringLiteral("PROD_UTILIZA_NUMSERIE"), QStringLiteral("S"));
    // A reference to the session's own pending list, so the appended row is what Confirmar sees.
    // One grade row is enough to clash with the serial control.
    auto& grade = cadastro_->Sessao().ObterDetalhe(products::TDetalheProduto::dpGrade);
    const int r = grade.AppendRow();
    grade.SetValue(r, QStringLiteral("COR"), QStringLiteral("AZUL"));
    EXPECT_EQ(Erro([&] { cadastro_->Confirmar(mensagem); }), t::kSerieComGrade);
    EXPECT_EQ(Produtos(), antes);

    // A scale product takes its key from the scale numbers, never above 9999.
    for (const int ultimo : {40, 9999}) {
        SCOPED_TRACE(ultimo);
        // The generator hands out the value after the one set here: 40 gives key 41, while 9999
        // would give 10000, past the limit, and the save must fail with Retorno still at 0.
        banco_->Exec(QStringLiteral("set generator GEN_PRODBALANCA_ID to %1").arg(ultimo));
        TCadastroProdutoImportacao balanca(banco_->Definicao());
        balanca.PrepararCadastro(Linha(QStringLiteral("QUEIJO %1").arg(ultimo)));
        balanca.DefinirValor(QStringLiteral("PROD_BALANCA"), QStringLiteral("S"));
        const bool gravou = balanca.Confirmar(mensagem);
        if (ultimo < 9999) {
            ASSERT_TRUE(gravou) << mensagem.toStdString();
            EXPECT_EQ(balanca.Retorno().IdProduto, ultimo + 1);
        } else {
            EXPECT_FALSE(gravou);
            EXPECT_EQ(mensagem,
                      t::kErroGravar.arg(products::mensagens_sessao_produto::kSemCodigoBalanca));
            EXPECT_EQ(balanca.Retorno().IdProduto, 0);
        }
    }
    // Of the four attempts in this test, only the scale product that got key 41 was written.
    EXPECT_EQ(Produtos(), antes + 1);
}

TEST_F(CadastroProdutoImportacaoTest, CancelLeavesNoProductEvenAfterAQuickRegister) {
    const int antes = Produtos();
    TProduto linha = Linha(QStringLiteral("CANCELADO"));
    linha.CodigoBarra = QStringLiteral("7896004000053");
    cadastro_->PrepararCadastro(linha);
    // The quick register works on a connection of its own, apart from the pending product. That is
    // why the department must still exist after Cancelar, although the product that pointed to it
    // and its pending barcode are gone.
    platform::db::Connection conexao(banco_->Params());
    conexao.Open();
    const int departamento = CadastrarDepartamento(conexao, QStringLiteral("DEPTO RAPIDO"));
    cadastro_->DefinirValor(QStringLiteral("PROD_IDDEPARTAMENTO"), departamento);
    cadastro_->Cancelar();
    EXPECT_EQ(cadastro_->Retorno().IdProduto, 0);
    EXPECT_EQ(Produtos(), antes);
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBEAN where EAN_CODEAN = '7896004000053'"), 0);
    EXPECT_EQ(banco_->Inteiro("select count(*) from TBDEPARTAMENTO where DEP_IDDEPARTAMENTO = ?",
                              {departamento}),
              1);
}

TEST_F(CadastroProdutoImportacaoTest, AProductChangedElsewhereIsRefusedAtConfirmar) {
    cadastro_->PrepararCadastro(Linha(QStringLiteral("DISPUTADO")));
    const int id = Confirmar();
    ASSERT_GT(id, 0);
    TCadastroProdutoImportacao alteracao(banco_->Definicao());
    alteracao.PrepararAlteracao(id, Linha(QStringLiteral("DISPUTADO")));
    // Stands in for another user saving between the preparation and the confirmation. The save
    // must then fail with a conflict message naming the product, and the 10 written here must
    // remain.
    banco_->Exec("update TBPRODUTO set PROD_VLRUNITARIO = 10 where PROD_IDPRODUTO = ?", {id});
    QString mensagem;
    EXPECT_FALSE(alteracao.Confirmar(mensagem));
    EXPECT_EQ(mensagem,
              t::kErroGravar.arg(framework::MensagemConflitoGravacao(QStringLiteral("DISPUTADO"))));
    EXPECT_DOUBLE_EQ(N(Coluna(id, "PROD_VLRUNITARIO")), 10);
}

// 10 / 3 shows the rounding to four decimals, 3.3333, and 7 / 0 shows that a line without quantity
// gives 0 instead of a division by zero.
TEST(ValorPorUnidadeTest, DividesByTheStockQuantity) {
    const struct {
        double total, quantidade, esperado;
    } casos[] = {{20, 10, 2}, {5, 10, 0.5}, {10, 3, 3.3333}, {7, 0, 0}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(N(ValorPorUnidade(c.total, c.quantidade)), c.esperado)
            << c.total << "/" << c.quantidade;
}

}  // namespace
}  // namespace tools::nfeimport
