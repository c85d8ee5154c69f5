// The dashboard's products and customers pages on a real database: the whole history up to
// today, the period choosing what counts as the period's sales, and the full query class.
#include "analytics/dashboard/store/consulta_produtos_clientes_central.h"
#include "analytics/dashboard/core/consultar_central.h"
#include "analytics/dashboard/store/consulta_central_firedac.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/session/core/usuario_direitos.h"
#include "framework/testing/banco_suite_teste.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

// The name under which BancoHistorico registers its database; the pages are read with the same
// name, so the two must agree.
const QString kDefinicao = QStringLiteral("ProdutosClientesCentralTeste");

// A moment the given number of days from today, at ten in the morning: Dias(-100) lies 100 days
// back. Dates counted from today keep the purchases inside or outside the windows whatever day the
// tests run.
QDateTime Dias(int dias) {
    return QDateTime(QDate::currentDate().addDays(dias), QTime(10, 0));
}

// Holds the database and the helper that writes sales into it. banco_ has to stay declared before
// Vendas: members are built in declaration order, and Vendas is built from banco_.Params().
class BancoHistorico {
public:
    BancoHistorico() : Vendas(banco_.Params()) {
        testsupport::RegistrarDefinicao(kDefinicao, banco_.Params());
    }

private:
    testsupport::BancoTeste banco_;

public:
    teste::TVendasTeste Vendas;
};

// One data set serves all the tests of this suite. The week of Semana() holds purchases of 20, 10
// and 30; the one of 5, made 100 days back, lies outside it and tells period sums from history
// sums.
class ProdutosClientesCentralTest : public framework::teste::TesteComBanco<BancoHistorico> {
protected:
    // The base call comes first, since banco_ is used right after it. The products are built to
    // fall into different classes: ARROZ is below its minimum (10 against 12), PARADO has stock
    // and 100 days of registration but no sale, ZERO has no stock, VENCE expires in ten days and
    // is too new to be stalled, and INATIVO is switched off.
    static void SetUpTestSuite() {
        framework::teste::TesteComBanco<BancoHistorico>::SetUpTestSuite();
        teste::TVendasTeste& v = banco_->Vendas;
        arroz = Produto(v, "ARROZ", 10, 12, 2, -400);
        parado = Produto(v, "PARADO", 5, 0, 1, -100);
        Produto(v, "ZERO", 0, 0, 3, -400);
        vence = Produto(v, "VENCE", 3, 0, 4, -5);
        const int inativo = Produto(v, "INATIVO", 7, 0, 1, -400);
        v.Exec("update TBPRODUTO set PROD_ATIVO = 'N' where PROD_IDPRODUTO = :P", {inativo});
        v.Exec("insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_CANCELADO) values (1, 'N')");
        v.Exec(
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
            "NFEI_DTVENCIMENTO) values (1, 1, :P, :V)",
            {vence, QDate::currentDate().addDays(10)});
        ana = v.Cliente(QStringLiteral("ANA"));
        beto = v.Cliente(QStringLiteral("BETO"));
        Compra(v, Dias(-1), ana, 1, 20);
        Compra(v, Dias(-2), ana, 1, 10);
        Compra(v, Dias(-100), beto, 1, 5);
        // No customer here: these 30 count in the sales but belong to nobody, which makes the
        // identified part 30 of the week's 60.
        Compra(v, Dias(-1), {}, 2, 30);
    }
    // Creates the product through the helper, then sets by update what the page classifies it by:
    // stock, minimum, cost and registration date, the last given in days from today.
    static int Produto(teste::TVendasTeste& v, const char* nome, double estoque, double minimo,
                       double custo, int cadastro) {
        const int p = v.Produto(QString::fromLatin1(nome));
        v.Exec(
            "update TBPRODUTO set PROD_QTENTRADAS = :E, PROD_ESTMINIMO = :M, PROD_VLRCOMPRA = :C, "
            "PROD_DTCADASTRO = :D where PROD_IDPRODUTO = :P",
            {estoque, minimo, custo, Dias(cadastro), p});
        return p;
    }
    static void Compra(teste::TVendasTeste& v, const QDateTime& quando, const QVariant& cliente,
                       double quantidade, double valor) {
        // Static, so the number keeps rising from call to call and each purchase becomes a coupon
        // of its own.
        static int coo = 0;
        const int c = v.Cupom(quando, 1, ++coo, "N", {}, cliente);
        // valor is the total of the line, so the unit price is derived from it: 30 for 2 units
        // gives 15. quantidade must not be zero.
        v.ItemCupom(c, 1, arroz, quantidade, valor / quantidade, valor);
    }
    // Seven days counting today; the daily mean expected below divides by these 7.
    static TFiltroCentral Semana() {
        TFiltroCentral f;
        f.Periodo = {QDate::currentDate().addDays(-6), QDate::currentDate()};
        return f;
    }
    inline static int arroz, parado, vence, ana, beto;
};

TEST_F(ProdutosClientesCentralTest, ProductsAreClassifiedOverTheWholeHistory) {
    TPaginaCentral p;
    LerProdutosCentral(kDefinicao, Semana(), p);
    // Stock at cost: ARROZ 10 x 2, PARADO 5 x 1 and VENCE 3 x 4 make 20 + 5 + 12 = 37. ZERO adds
    // nothing and the inactive product is left out.
    EXPECT_EQ(p.Indicadores[0].Valor, Currency::FromInt(37));
    EXPECT_EQ(p.Indicadores[1].Titulo, QString::fromUtf8("Sem venda há 60 dias"));
    EXPECT_EQ(p.Indicadores[1].Observacao,
              QString::fromUtf8("Com estoque e cadastro há pelo menos 60 dias"));
    // Only PARADO counts: ARROZ sold yesterday, ZERO has no stock and VENCE was registered five
    // days ago. The next two cards count ARROZ, below its minimum, and VENCE, close to its expiry
    // date.
    EXPECT_EQ(p.Indicadores[1].Valor, Currency::FromInt(1));
    EXPECT_EQ(p.Indicadores[2].Valor, Currency::FromInt(1));
    EXPECT_EQ(p.Indicadores[3].Valor, Currency::FromInt(1));
    ASSERT_EQ(p.Principal.Pontos.size(), 1);
    EXPECT_EQ(p.Principal.Pontos[0].Rotulo, QStringLiteral("ARROZ (UN)"));
    EXPECT_EQ(p.Principal.Pontos[0].Valor, Currency::FromInt(65 - 5));
    ASSERT_EQ(p.Complementar.Pontos.size(), 3);
    EXPECT_EQ(p.Complementar.Pontos[0].Chave, QStringLiteral("BAIXO"));
    EXPECT_EQ(p.Complementar.Pontos[0].Rotulo, QStringLiteral("Estoque baixo"));
    EXPECT_EQ(p.Complementar.Pontos[1].Chave, QStringLiteral("PARADO"));
    const TDetalheCentral& d = p.Detalhe;
    ASSERT_EQ(d.Linhas.size(), 4);  // the inactive product is left out
    EXPECT_EQ(d.Linhas[0].Celulas[1].Texto, QStringLiteral("ARROZ"));
    // The week's units, 1 + 1 + 2 = 4, give a daily mean of 4 / 7 = 0.5714, and a stock of 10 then
    // covers 10 x 7 / 4 = 17.5 days.
    EXPECT_EQ(d.Linhas[0].Celulas[4].Numero, Currency::FromInt(4));
    EXPECT_EQ(d.Linhas[0].Celulas[5].Numero, *Currency::Parse(QStringLiteral("17,5")));
    EXPECT_EQ(d.Linhas[0].Celulas[8].Numero, *Currency::Parse(QStringLiteral("0,5714")));
    EXPECT_EQ(d.Linhas[0].Celulas[9].Texto, QStringLiteral("Estoque baixo"));
    // Never sold: no coverage, no last sale, no daily mean.
    EXPECT_EQ(d.Linhas[1].Celulas[1].Texto, QStringLiteral("PARADO"));
    EXPECT_TRUE(d.Linhas[1].Celulas[5].Nulo);
    EXPECT_TRUE(d.Linhas[1].Celulas[6].Nulo);
    EXPECT_EQ(d.Linhas[1].Celulas[8].Numero, Currency());
    EXPECT_EQ(d.Linhas[1].Celulas[9].Texto, QStringLiteral("Acompanhar"));
    EXPECT_EQ(d.Linhas[2].Celulas[1].Texto, QStringLiteral("VENCE"));
    EXPECT_FALSE(d.Linhas[2].Celulas[7].Nulo);
    EXPECT_EQ(d.Linhas[3].Celulas[9].Texto, QStringLiteral("Sem estoque"));
    EXPECT_TRUE(p.Contexto.startsWith(QStringLiteral("Inatividade: 60 dias. ")));

    TFiltroCentral f = Semana();
    f.Recorte = QStringLiteral("PARADO");
    // PARADO was registered 100 days ago, so it still qualifies with the longer window. Ranking by
    // quantity turns the chart from money into units: 4 instead of 60.
    f.DiasInatividade = 90;
    f.RankingProduto = TRankingProdutoCentral::rpQuantidade;
    LerProdutosCentral(kDefinicao, f, p);
    EXPECT_EQ(p.Detalhe.TotalLinhas, 1);
    EXPECT_EQ(p.Indicadores[1].Titulo, QString::fromUtf8("Sem venda há 90 dias"));
    EXPECT_EQ(p.Principal.Formato, TFormatoMedidaCentral::fmDecimal);
    EXPECT_EQ(p.Principal.Pontos[0].Valor, Currency::FromInt(4));
    // p still holds the chart and the context of the call before, so finding them empty shows that
    // the read also clears the page it is given.
    f.SomenteResumo = true;
    LerProdutosCentral(kDefinicao, f, p);
    EXPECT_TRUE(p.Principal.Pontos.isEmpty());
    EXPECT_TRUE(p.Contexto.isEmpty());
}

TEST_F(ProdutosClientesCentralTest, CustomersCountOnlyIdentifiedPurchases) {
    TPaginaCentral p;
    LerClientesCentral(kDefinicao, Semana(), p);
    EXPECT_EQ(p.Indicadores[0].Valor, Currency::FromInt(1));  // BETO bought outside the week
    // ANA's first purchase, two days ago, falls in the week, and buying on two different days
    // makes her recurring.
    EXPECT_EQ(p.Indicadores[1].Valor, Currency::FromInt(1));
    EXPECT_EQ(p.Indicadores[2].Valor, Currency::FromInt(1));
    EXPECT_EQ(p.Indicadores[3].Titulo, QString::fromUtf8("Sem compra há 60 dias"));
    EXPECT_EQ(p.Indicadores[3].Valor, Currency::FromInt(1));
    ASSERT_EQ(p.Principal.Pontos.size(), 1);
    EXPECT_EQ(p.Principal.Pontos[0].Rotulo, QStringLiteral("ANA"));
    EXPECT_EQ(p.Principal.Pontos[0].Valor, Currency::FromInt(30));
    ASSERT_EQ(p.Complementar.Pontos.size(), 2);
    EXPECT_EQ(p.Complementar.Pontos[0].Rotulo, QString::fromUtf8("Com identificação"));
    EXPECT_EQ(p.Complementar.Pontos[1].Chave, QStringLiteral("ANONIMO"));
    EXPECT_EQ(p.Complementar.Titulo, QStringLiteral("Vendas identificadas: 50,0% do valor"));
    ASSERT_EQ(p.Detalhe.Linhas.size(), 1);
    EXPECT_EQ(p.Detalhe.Linhas[0].Celulas[1].Texto, QStringLiteral("ANA"));
    EXPECT_EQ(p.Detalhe.Linhas[0].Celulas[4].Numero, Currency::FromInt(1));
    EXPECT_EQ(p.Detalhe.Linhas[0].Celulas[5].Numero, Currency::FromInt(2));
    EXPECT_EQ(p.Detalhe.Linhas[0].Celulas[7].Numero, Currency::FromInt(20));
    TFiltroCentral f = Semana();
    // BETO is listed although he bought nothing in the week: inactivity is judged over the
    // history, not over the period.
    f.Recorte = QStringLiteral("INATIVOS");
    LerClientesCentral(kDefinicao, f, p);
    ASSERT_EQ(p.Detalhe.Linhas.size(), 1);
    EXPECT_EQ(p.Detalhe.Linhas[0].Celulas[1].Texto, QStringLiteral("BETO"));
    // A week without sales: no base for the identified share.
    f = Semana();
    f.Periodo = {QDate::currentDate().addDays(-30), QDate::currentDate().addDays(-20)};
    LerClientesCentral(kDefinicao, f, p);
    EXPECT_EQ(p.Complementar.Titulo, QString::fromUtf8("Identificação das vendas: sem base"));
}

// Runs the sections through ConsultarCentral with full permissions, which would show a statement
// the database refuses or a section left without selectors. The lambda grants access and file
// export whatever menu it is asked about.
TEST_F(ProdutosClientesCentralTest, TheQueryClassReadsEverySectionWithItsSelectors) {
    TConsultaCentralFireDAC consulta(kDefinicao);
    const TPermissoesCentral master = PermissoesCentralGerencial([](const QString&) {
        framework::TPermissaoMenu p;
        p.Acessar = p.GerarArquivo = true;
        return p;
    });
    for (TSecaoCentral s :
         {TSecaoCentral::scVisaoGeral, TSecaoCentral::scVendas, TSecaoCentral::scProdutos,
          TSecaoCentral::scClientes, TSecaoCentral::scFinanceiro}) {
        SCOPED_TRACE(int(s));
        const TPaginaCentral p = ConsultarCentral(&consulta, master, s, Semana());
        EXPECT_EQ(p.Secao, s);
        EXPECT_FALSE(p.Seletores.isEmpty());
        EXPECT_EQ(p.Empresa, QString::fromUtf8("Empresa não informada"));
    }
    const TPaginaCentral visao =
        ConsultarCentral(&consulta, master, TSecaoCentral::scVisaoGeral, Semana());
    EXPECT_EQ(visao.Indicadores[0].Valor, Currency::FromInt(60));
    // LerVendasCentral puts the item discounts in the fourth card; on the overview page the
    // returns take that place.
    EXPECT_EQ(visao.Indicadores[3].Titulo, QString::fromUtf8("Devoluções no período"));
    ASSERT_EQ(visao.Alertas.size(), 3);
    EXPECT_EQ(visao.Alertas[0].Quantidade, 1);
}

// Products sold on the inactivity limit's day and on the day after it, for a window of 30
// days: the cards of the summary (read from the window's sales alone) against the full page's
// (read from the whole history), for every window.
const QString kDefinicaoLimite = QStringLiteral("ProdutosLimiteCentralTeste");

class BancoLimite {
public:
    BancoLimite() : Vendas(banco_.Params()) {
        testsupport::RegistrarDefinicao(kDefinicaoLimite, banco_.Params());
    }

private:
    testsupport::BancoTeste banco_;

public:
    teste::TVendasTeste Vendas;
};

class ResumoProdutosCentralTest : public framework::teste::TesteComBanco<BancoLimite> {
protected:
    static void SetUpTestSuite() {
        framework::teste::TesteComBanco<BancoLimite>::SetUpTestSuite();
        teste::TVendasTeste& v = banco_->Vendas;
        int coo = 0;
        // The four products differ only in the day of their sale; stock of 5 and 400 days of
        // registration keep other conditions from deciding. The hour 23:59 checks that the limit
        // goes by calendar day: a sale late on the thirtieth day back counts as 30 days old,
        // though fewer than 30 x 24 hours have usually passed.
        for (const auto& [nome, dia] : {std::pair{"NO LIMITE", -30}, std::pair{"DEPOIS", -29},
                                        std::pair{"ANTIGO", -200}, std::pair{"HOJE", 0}}) {
            const int p = v.Produto(QString::fromLatin1(nome));
            v.Exec(
                "update TBPRODUTO set PROD_QTENTRADAS = 5, PROD_ESTMINIMO = 0, PROD_VLRCOMPRA = "
                "2, PROD_DTCADASTRO = :D where PROD_IDPRODUTO = :P",
                {Dias(-400), p});
            const int c = v.Cupom(QDateTime(QDate::currentDate().addDays(dia), QTime(23, 59)), 1,
                                  ++coo, "N", {}, {});
            v.ItemCupom(c, 1, p, 1, 10, 10);
        }
    }
};

TEST_F(ResumoProdutosCentralTest, TheSummaryCountsStalledProductsAsTheFullPageDoes) {
    const struct {
        int Inatividade;
        // With 30 days NO LIMITE and ANTIGO count and DEPOIS, sold one day later, does not; with
        // 60 or 90 only ANTIGO does. Zero is not taken literally, as even the product sold today
        // would then count: the result is still ANTIGO alone.
        int Parados;
    } casos[] = {{30, 2}, {60, 1}, {90, 1}, {0, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Inatividade);
        TFiltroCentral f;
        f.Periodo = {QDate::currentDate().addDays(-6), QDate::currentDate()};
        f.DiasInatividade = c.Inatividade;
        TPaginaCentral completa, resumo;
        LerProdutosCentral(kDefinicaoLimite, f, completa);
        f.SomenteResumo = true;
        LerProdutosCentral(kDefinicaoLimite, f, resumo);
        EXPECT_EQ(completa.Indicadores[1].Valor, Currency::FromInt(c.Parados));
        // Both ways of reading must give the same four cards, so a change to the stalled rule has
        // to reach both.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(resumo.Indicadores[i].Titulo, completa.Indicadores[i].Titulo);
            EXPECT_EQ(resumo.Indicadores[i].Valor, completa.Indicadores[i].Valor);
        }
    }
}

// Guards the text replacement: if a bound in the base were reworded, a replacement could miss it
// and leave that source limited to the period. The upper bound is the day after :Referencia,
// exclusive, which takes in sales at any hour of the reference day.
TEST(HistoricoCentralTest, TheHistoryBaseReplacesEachPeriodBoundOfTheThreeSources) {
    const QString h = SQLHistoricoVendasCentral();
    EXPECT_EQ(h.count(QStringLiteral(">= date '1900-01-01'")), 3);
    EXPECT_EQ(h.count(QStringLiteral("< dateadd(1 day to cast(:Referencia as date))")), 3);
    EXPECT_FALSE(h.contains(QStringLiteral(":Inicio")));
    EXPECT_FALSE(h.contains(QStringLiteral(":FimExclusivo")));
}

}  // namespace
}  // namespace analytics
