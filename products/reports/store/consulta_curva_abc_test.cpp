/*
 * Checks the ABC ranking by filling a test database with coupons, sales and notes and running the
 * real query on it. BancoCurva writes the rows; the CurvaABCTest fixture queries a whole year and
 * condenses the classes into a string. Cases inside one test share the database, so each takes its
 * own year and its own products. The last tests cover the month bounds, the title and the sales
 * SQL, and need no database.
 */
#include "products/reports/store/consulta_curva_abc.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "products/product/testing/banco_produto_teste.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;
using namespace mensagens_relatorio;

// The database and the query class are both given this name, which is how the connection that
// Consultar opens for itself reaches the rows written through banco_.
const QString kDefinicaoCurva = QStringLiteral("CurvaABCTeste");

// Inserts the least the ranking needs: each coupon or sale has a single item, so a product's total
// is the plain sum of the values passed in.
class BancoCurva : public teste::BancoProduto {
public:
    BancoCurva() : BancoProduto(testsupport::BancoTeste::Modo::Embarcado, kDefinicaoCurva) {}
    // An ECF or COO of 0 stands for no number, as the ranking only matches numbers above 0. The
    // coupon and its item have separate cancel flags because the query tests both.
    int Cupom(const QDateTime& emissao, int produto, double valor, double quantidade = 1,
              const QString& chave = {}, int ecf = 0, int coo = 0, const QString& cancelado = "N",
              const QString& itemCancelado = "N") {
        const int id = ++cupons_;
        // An empty key is stored as null, so coupons without a key cannot match a note by key.
        Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, DFE_CHAVE, "
            "CUF_CANCELADO, CUF_DTEMISSAO) values (:I, :E, :C, :K, :X, :D)",
            {id, ecf, coo, chave.isEmpty() ? QVariant() : QVariant(chave), cancelado, emissao});
        Exec(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRTOTAL, CFI_CANCELADO) values (:I, 1, :P, :Q, :V, :X)",
            {id, produto, quantidade, valor, itemCancelado});
        return id;
    }
    int Venda(const QDateTime& data, int produto, double valor, double quantidade = 1) {
        const int id = ++vendas_;
        // The situation is 'F' because the ranking counts no other.
        Exec("insert into TBVENDA (VEN_IDVENDA, VEN_DATA, VEN_SITUACAO) values (:I, :D, 'F')",
             {id, data});
        // VENI_CANCELADO is not set here, so the ranking's test for 'N' depends on what the
        // database itself fills in.
        Exec(
            "insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, VENI_QUANTIDADE, "
            "VENI_VLRTOTAL) values (:I, 1, :P, :Q, :V)",
            {id, produto, quantidade, valor});
        return id;
    }
    // The note of a sale referring to a coupon in its own columns or (lista) in its lists of
    // referenced documents and coupons.
    void NotaDaVenda(int venda, const QString& chave, int ecf = 0, int coo = 0,
                     bool lista = false) {
        const int nota = ++notas_;
        const QVariant k = chave.isEmpty() ? QVariant() : QVariant(chave);
        // With lista the note's own reference columns stay null and zero, so only the list
        // branches of the query can find the coupon. The list rows below repeat series 1 because
        // the query joins them by note number and series.
        Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_MODULO_ORIGEM, NFS_IDORIGEM, "
            "NFS_REF_CHAVE, NFS_REF_ECF, NFS_REF_COO) values (:N, 1, 'VENDA', :V, :K, :E, :C)",
            {nota, venda, lista ? QVariant() : k, lista ? 0 : ecf, lista ? 0 : coo});
        if (lista && !chave.isEmpty())
            Exec(
                "insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, :N, "
                ":K)",
                {nota, chave});
        if (lista && ecf > 0)
            Exec("insert into TBNFSAIDA_CUPOM (SERIE, ID_NFSAIDA, ECF, COO) values (1, :N, :E, :C)",
                 {nota, ecf, coo});
    }

private:
    // Last ids given out, raised before use, so each kind of row is numbered from 1.
    int cupons_ = 0, vendas_ = 0, notas_ = 0;
};

class CurvaABCTest : public framework::teste::TesteComBanco<BancoCurva> {
protected:
    // Each case works in a year of its own, so the cases never see each other's sales.
    static QDateTime Dia(int ano, int mes = 6, int dia = 15, int hora = 10) {
        // The default, 15 June at 10:00, lies far from both ends of the year, so the period bounds
        // play no part unless a case wants them to.
        return QDateTime(QDate(ano, mes, dia), QTime(hora, 0));
    }
    // Calls Consultar directly, without ValidarPeriodoCurvaABC, so a year with no sales returns an
    // empty list instead of raising.
    static TDadosCurvaABC Ano(int ano,
                              TClassificacaoCurvaABC c = TClassificacaoCurvaABC::abcPorValor) {
        TConsultaCurvaABCFireDAC consulta(kDefinicaoCurva);
        return consulta.Consultar({QDate(ano, 1, 1), QDate(ano, 12, 31), c});
    }
    // The string follows the rank order, so one comparison checks the number of items, their
    // classes and their sequence.
    static QString Curvas(const TDadosCurvaABC& d) {
        QString s;
        for (const auto& i : d.Itens)
            s += i.Curva;
        return s;
    }
};

TEST_F(CurvaABCTest, TheClassesFollowTheRoundedLimitsOfTwentyAndThirtyPercent) {
    struct Caso {
        int produtos;
        QString curvas;
    };
    int ano = 2001;
    // Limits by number of products: 5 gives 1.0 and 1 + 1.5 = 2.5, rounded to 3, so A, two B, two
    // C. 2 gives 0.4, rounded to 0, and 0.6, rounded to 1, so there is no A. 1 gives 0.2 and 0.3,
    // both rounded to 0, so the only product is C. 10 gives 2 and 5 exactly.
    for (const Caso& c : {Caso{7, "ABBCCCC"}, Caso{5, "ABBCC"}, Caso{2, "BC"}, Caso{1, "C"},
                          Caso{10, "AABBBCCCCC"}}) {
        // The values fall from 100 by 1, so there are no ties and the order is certain.
        for (int i = 0; i < c.produtos; ++i)
            banco_->Cupom(Dia(ano), banco_->InserirProduto("P"), 100 - i);
        const TDadosCurvaABC d = Ano(ano);
        EXPECT_EQ(Curvas(d), c.curvas) << c.produtos;
        ++ano;
    }
}

TEST_F(CurvaABCTest, RanksByTheCriterionThenByCodeWithTotalsReferenceAndParticipation) {
    // The test relies on codes that rise in the order of insertion: a is the lowest and c the
    // highest.
    const int a = banco_->InserirProduto("PRIMEIRO");
    const int b = banco_->InserirProduto("SEGUNDO");
    const int c = banco_->InserirProduto("TERCEIRO");
    banco_->Exec("insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (:P, 'ZZ')",
                 {c});
    banco_->Exec("insert into TB_PRODUTO_REFERENCIA (ID_PRODUTO, REFERENCIA) values (:P, 'AB')",
                 {c});
    // By value all three products reach 30, with a getting there through a coupon and a sale of 15
    // each, so only the code can order them. The quantities are 3 for a, 5 for b and 1 for c. The
    // highest code is inserted first, so insertion order cannot pass for the right result.
    banco_->Cupom(Dia(2010), c, 30, 1);
    banco_->Cupom(Dia(2010), b, 30, 5);
    banco_->Cupom(Dia(2010), a, 15, 2);
    banco_->Venda(Dia(2010, 7), a, 15, 1);
    // Cancelled coupons and items are not sales.
    banco_->Cupom(Dia(2010), a, 1000, 1, {}, 0, 0, "S");
    banco_->Cupom(Dia(2010), a, 1000, 1, {}, 0, 0, "N", "S");
    // Sales of a product that no longer exists do not count, not even in the number of products.
    banco_->Cupom(Dia(2010), 999999, 5000);

    TDadosCurvaABC d = Ano(2010);
    ASSERT_EQ(d.Itens.size(), 3);
    EXPECT_EQ(d.RazaoSocial, QStringLiteral("EMPRESA TESTE"));
    // Equal values: the lower code first.
    EXPECT_EQ(d.Itens[0].Codigo, a);
    EXPECT_EQ(d.Itens[0].Valor, Currency::FromInt(30));
    EXPECT_EQ(d.Itens[0].Quantidade, Currency::FromInt(3));
    EXPECT_EQ(d.Itens[1].Codigo, b);
    EXPECT_EQ(d.Itens[2].Codigo, c);
    EXPECT_EQ(d.Itens[2].Referencia, QStringLiteral("AB"));
    EXPECT_EQ(d.Itens[2].Descricao, QStringLiteral("TERCEIRO"));
    // 30 of 90. Had the 5000 of the missing product entered the total, the share would be far
    // lower.
    EXPECT_EQ(d.Itens[0].Participacao, *Currency::Parse(QStringLiteral("33,33")));
    // Three products: 0.6 rounds to 1 and 1 + 0.9 = 1.9 rounds to 2, so one product in each class.
    EXPECT_EQ(Curvas(d), QStringLiteral("ABC"));

    d = Ano(2010, TClassificacaoCurvaABC::abcPorQuantidade);
    ASSERT_EQ(d.Itens.size(), 3);
    EXPECT_EQ(d.Itens[0].Codigo, b);
    // 5 of the 9 units, 55.555... rounded to two decimals.
    EXPECT_EQ(d.Itens[0].Participacao, *Currency::Parse(QStringLiteral("55,56")));
    EXPECT_EQ(d.Itens[1].Codigo, a);
    EXPECT_EQ(d.Itens[2].Codigo, c);
}

// The sale is always worth 10 and each coupon of the product 7, so the expected value tells what
// was counted: 10 the sale alone, 7 the coupon alone, 24 the sale and two coupons, 0 neither.
TEST_F(CurvaABCTest, ASaleWhoseNoteRefersToACountedCouponCountsOnlyThroughTheCoupon) {
    struct Caso {
        const char* nome;
        int ano;
        // Runs after the sale is inserted, since the note needs its id. The lambdas capture
        // nothing, so they can use banco_ only because it is reachable without an object.
        std::function<void(int ano, int produto, int venda)> preparar;
        double esperado;  // value counted for the product
    };
    const std::vector<Caso> casos = {
        {"no note", 2021, [](int, int, int) {}, 10},
        {"by key", 2022,
         [](int ano, int p, int v) {
             banco_->Cupom(Dia(ano), p, 7, 1, QStringLiteral("K%1").arg(ano));
             banco_->NotaDaVenda(v, QStringLiteral("K%1").arg(ano));
         },
         7},
        {"by ECF and COO", 2023,
         [](int ano, int p, int v) {
             // The year serves as COO, which keeps the pair of ECF and COO unique to the case; the
             // query counts such coupons in the whole table, not just in the period.
             banco_->Cupom(Dia(ano), p, 7, 1, {}, 5, ano);
             banco_->NotaDaVenda(v, {}, 5, ano);
         },
         7},
        {"by key in the referenced documents", 2027,
         [](int ano, int p, int v) {
             banco_->Cupom(Dia(ano), p, 7, 1, QStringLiteral("K%1").arg(ano));
             banco_->NotaDaVenda(v, QStringLiteral("K%1").arg(ano), 0, 0, true);
         },
         7},
        {"by ECF and COO in the coupon list", 2028,
         [](int ano, int p, int v) {
             banco_->Cupom(Dia(ano), p, 7, 1, {}, 8, ano);
             banco_->NotaDaVenda(v, {}, 8, ano, true);
         },
         7},
        {"the coupon list naming two coupons", 2029,
         [](int ano, int p, int v) {
             // Two coupons with the same ECF and COO leave the reference ambiguous, so it is
             // ignored and the sale stays: 10 + 7 + 7 = 24.
             banco_->Cupom(Dia(ano), p, 7, 1, {}, 9, ano);
             banco_->Cupom(Dia(ano), p, 7, 1, {}, 9, ano);
             banco_->NotaDaVenda(v, {}, 9, ano, true);
         },
         24},
        {"ECF and COO of two coupons", 2024,
         [](int ano, int p, int v) {
             banco_->Cupom(Dia(ano), p, 7, 1, {}, 6, ano);
             banco_->Cupom(Dia(ano), p, 7, 1, {}, 6, ano);
             banco_->NotaDaVenda(v, {}, 6, ano);
         },
         24},
        {"a cancelled coupon", 2025,
         [](int ano, int p, int v) {
             // A cancelled coupon is not counted itself and does not displace the sale either, so
             // the 10 remain.
             banco_->Cupom(Dia(ano), p, 7, 1, QStringLiteral("K%1").arg(ano), 0, 0, "S");
             banco_->NotaDaVenda(v, QStringLiteral("K%1").arg(ano));
         },
         10},
        {"the coupon outside the period", 2026,
         [](int ano, int p, int v) {
             // The coupon is from 1996. The test that leaves the sale out does not look at the
             // coupon's date, so in 2026 neither of the two counts.
             banco_->Cupom(Dia(ano - 30), p, 7, 1, QStringLiteral("K%1").arg(ano));
             banco_->NotaDaVenda(v, QStringLiteral("K%1").arg(ano));
             // Gives the year a line of another product, so the 0 comes from a ranking that has
             // rows but none for p.
             banco_->Cupom(Dia(ano), banco_->InserirProduto("OUTRO"), 1);
         },
         0},
    };
    for (const Caso& c : casos) {
        const int p = banco_->InserirProduto("VENDIDO");
        const int v = banco_->Venda(Dia(c.ano), p, 10);
        c.preparar(c.ano, p, v);
        const TDadosCurvaABC d = Ano(c.ano);
        // Keeps its default value when the product has no line, which is what the case expecting 0
        // compares.
        Currency valor;
        for (const auto& i : d.Itens)
            if (i.Codigo == p)
                valor = i.Valor;
        EXPECT_EQ(valor.ToDouble(), c.esperado) << c.nome;
    }
}

TEST_F(CurvaABCTest, APeriodOfOneDayHoldsTheWholeDayAndTheChecksComeFirst) {
    const int p = banco_->InserirProduto("DIA");
    // The last second of the day and, below, its first midnight must count, 1 + 2 = 3; the 1000 at
    // the next midnight would show at once if the end bound were inclusive.
    banco_->Cupom(QDateTime(QDate(2030, 3, 9), QTime(23, 59, 59)), p, 1);
    banco_->Cupom(QDateTime(QDate(2030, 3, 10), QTime(0, 0)), p, 1000);
    banco_->Venda(QDateTime(QDate(2030, 3, 9), QTime(0, 0)), p, 2);
    TConsultaCurvaABCFireDAC consulta(kDefinicaoCurva);
    TDadosCurvaABC d = ValidarPeriodoCurvaABC(consulta, {QDate(2030, 3, 9), QDate(2030, 3, 9)});
    ASSERT_EQ(d.Itens.size(), 1);
    EXPECT_EQ(d.Itens[0].Valor, Currency::FromInt(3));

    struct Caso {
        QDate inicio, fim;
        QString mensagem;
    };
    // 30/12/1899 must be refused with the same message as an invalid date. The last case has both
    // dates but in reverse order.
    for (const Caso& c : {Caso{QDate(), QDate(2030, 1, 1), kInformeInicial},
                          Caso{QDate(1899, 12, 30), QDate(2030, 1, 1), kInformeInicial},
                          Caso{QDate(2030, 1, 1), QDate(), kInformeFinal},
                          Caso{QDate(2030, 1, 2), QDate(2030, 1, 1), kFinalAntes}}) {
        // The failure line is reached only if nothing was raised; an exception of another type
        // escapes the catch and fails the test too.
        try {
            ValidarPeriodoCurvaABC(consulta, {c.inicio, c.fim});
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
    }
    try {
        // The period is valid but has no sales, so the error comes after the query and has a
        // different type from the argument errors above.
        ValidarPeriodoCurvaABC(consulta, {QDate(1950, 1, 1), QDate(1950, 1, 1)});
        ADD_FAILURE() << "an empty ranking";
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(), kNenhumItemCurva);
    }
}

TEST(DataDoMesTest, GivesTheMonthBoundsAndRefusesYearsAndMonthsOutOfRange) {
    EXPECT_EQ(DataDoMes(2026, 1, false), QDate(2026, 1, 1));
    EXPECT_EQ(DataDoMes(2026, 3, true), QDate(2026, 3, 31));
    // A leap year, so February ends on the 29th.
    EXPECT_EQ(DataDoMes(2024, 2, true), QDate(2024, 2, 29));
    EXPECT_EQ(DataDoMes(9999, 12, true), QDate(9999, 12, 31));
    struct Caso {
        int ano, mes;
        QString mensagem;
    };
    // The values just outside each range: years 1899 and 10000, months 0 and 13.
    for (const Caso& c : {Caso{1899, 5, kInformeAno}, Caso{10000, 5, kInformeAno},
                          Caso{2026, 0, kInformeMes}, Caso{2026, 13, kInformeMes}}) {
        try {
            DataDoMes(c.ano, c.mes, false);
            ADD_FAILURE() << c.ano << "/" << c.mes;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
    }
    EXPECT_EQ(TituloCurvaABC({QDate(2026, 1, 1), QDate(2026, 3, 31)}),
              QStringLiteral("CURVA ABC - Análise do período de 01/01/2026 a 31/03/2026"));
}

// PrepararConsultaCurvaABC depends on both ends: "with" must follow its "for", and the closing
// parenthesis must be last for the comma of the next table to fit.
TEST(SQLVendasProdutoTest, IsACommonTableThatCallersCanExtend) {
    const QString sql = SQLVendasProduto();
    EXPECT_TRUE(sql.startsWith(QStringLiteral("with VendasProduto (")));
    EXPECT_TRUE(sql.endsWith(QStringLiteral(")")));
}

}  // namespace
}  // namespace products
