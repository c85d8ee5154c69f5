// The exploration window's reading thread on a fixture: views in order with their own errors,
// a cancel marking the current and later views, and a drill-down page.
#include "analytics/analyses/ui/leitura_analises_thread.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "analytics/analyses/store/consulta_analise_firedac.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "testsupport/banco_teste.h"

namespace analytics {
namespace {

// Connection definition name shared by the suite and the reading threads: SetUpTestSuite registers
// it, and the threads receive only the name, so it must be registered before one starts.
const QString kDefinicao = QStringLiteral("AnalisesLeituraTeste");

class LeituraAnalisesTest : public framework::teste::TesteComBanco<testsupport::BancoTeste> {
protected:
    // The base setup must come first, since banco_ is used right after it. The data is one receipt
    // with one item, dated 2 March 2026 so that it falls inside Marco(); the totals of 10 and the
    // single detail record expected below come from it.
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        testsupport::RegistrarDefinicao(kDefinicao, banco_->Params());
        teste::TVendasTeste v(banco_->Params());
        v.Empresa();
        const int p = v.Produto("ARROZ");
        const int c = v.Cupom(QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 1, 1);
        v.ItemCupom(c, 1, p, 1, 10, 10);
    }
    static TPermissoesAnalise Permissoes() {
        TPermissoesAnalise p;
        p.Usuario = p.Empresa = 1;
        p.Vendas = true;
        return p;
    }
    static TVisaoAnalise Vendas() {
        TVisaoAnalise v;
        v.Id = 1;
        v.Nome = QStringLiteral("Vendas");
        v.Definicao = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
        // The definition asks for its period instead of fixing one, and the tests hand Marco() to
        // the thread.
        v.Definicao.ModoPeriodo = TModoPeriodoAnalise::mpPerguntar;
        return v;
    }
    static TPeriodoAnalise Marco() {
        return {platform::base::DateToTDateTime(QDate(2026, 3, 1)),
                platform::base::DateToTDateTime(QDate(2026, 3, 31))};
    }
};

TEST_F(LeituraAnalisesTest, ViewsInOrderWithTheirOwnErrors) {
    // Only the name is filled in, so this view has no usable definition. Placed between two good
    // ones, it shows that a failing view leaves its error in its own slot and the next view is
    // still read.
    TVisaoAnalise indisponivel;
    indisponivel.Nome = QString::fromUtf8("Visão 12 · removida");
    TLeituraAnalisesThread t(kDefinicao, nullptr, Marco(), {Vendas(), indisponivel, Vendas()},
                             Permissoes());
    EXPECT_EQ(t.Concluidos(), 0);
    t.start();
    // An ASSERT, because Erros and Dados may be read only once the thread has finished; a timeout
    // must end the test here.
    ASSERT_TRUE(t.wait(30000));
    EXPECT_EQ(t.Concluidos(), 3);
    EXPECT_TRUE(t.Erros[0].isEmpty()) << t.Erros[0].toStdString();
    EXPECT_EQ(static_cast<double>(t.Dados[0].Total.Celulas[1].Numero), 10);
    EXPECT_EQ(t.Erros[1],
              QString::fromUtf8("Visão 12 · removida. Visão indisponível ou sem permissão."));
    EXPECT_TRUE(t.Erros[2].isEmpty());
}

// The real query, with the cancel pressed as the second view starts.
class TCancelaNoSegundo : public IConsultaAnalise {
public:
    void Executar(const TDefinicaoAnalise& d, const TPeriodoAnalise& p, TResultadoAnalise& r,
                  const TCancelamentoAnalise& c) override {
        // Executar runs on the reading thread, so currentThread() is the thread under test. The
        // interruption is requested before the real query starts, and call 1 is already complete
        // by then.
        if (++chamadas == 2) {
            QThread::currentThread()->requestInterruption();
        }
        real.Executar(d, p, r, c);
    }
    // A plain int is enough: the reading thread increments it and the test reads it after wait().
    int chamadas = 0;
    TConsultaAnaliseFireDAC real{kDefinicao};
};

TEST_F(LeituraAnalisesTest, ACancelMarksTheCurrentAndLaterViews) {
    auto consulta = std::make_shared<TCancelaNoSegundo>();
    TLeituraAnalisesThread t(kDefinicao, consulta, Marco(), {Vendas(), Vendas(), Vendas()},
                             Permissoes());
    t.start();
    ASSERT_TRUE(t.wait(30000));
    EXPECT_EQ(t.Erros, (QStringList{"", "Consulta cancelada.", "Consulta cancelada."}));
    EXPECT_EQ(static_cast<double>(t.Dados[0].Total.Celulas[1].Numero), 10);  // kept
    EXPECT_EQ(consulta->chamadas, 2);  // the third view was not read
    // Cancelled views count as finished too: one read, one interrupted and one skipped give 3.
    EXPECT_EQ(t.Concluidos(), 3);
}

TEST_F(LeituraAnalisesTest, ADrillDownPage) {
    TVisaoAnalise v = Vendas();
    TLeituraAnalisesThread t(kDefinicao, nullptr, Marco(), {v}, Permissoes());
    // Set before start(), because run() works from the thread's own fields.
    t.SomenteDetalhe = true;
    t.start();
    ASSERT_TRUE(t.wait(30000));
    EXPECT_TRUE(t.Erros[0].isEmpty()) << t.Erros[0].toStdString();
    EXPECT_EQ(t.Pagina.TotalRegistros, 1);
    TLeituraAnalisesThread negativo(kDefinicao, nullptr, Marco(), {v}, Permissoes());
    negativo.SomenteDetalhe = true;
    // A negative offset is reported as the view's error, in the same slot as a query error.
    negativo.Deslocamento = -1;
    negativo.start();
    ASSERT_TRUE(negativo.wait(30000));
    EXPECT_EQ(negativo.Erros[0], QString::fromUtf8("A posição da página não pode ser negativa."));
}

}  // namespace
}  // namespace analytics
