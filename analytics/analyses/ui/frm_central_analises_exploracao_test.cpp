// The exploration window offscreen on a fixture database: the period panel and the parameters,
// a failed refresh, cancel and close during a read, the footers under a ranking, the
// drill-down pages, the tab limit, the panel's blocks and the window at 1366x768.
#include "analytics/analyses/ui/frm_central_analises_exploracao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/store/consulta_analise_firedac.h"
#include "analytics/analyses/store/repositorio_visoes_analise.h"
#include "analytics/analyses/ui/frm_central_analises_relatorio.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "testsupport/banco_teste.h"

namespace analytics {
namespace {

// Drives the exploration window through its actions, against a test database filled once for the
// suite, and checks the widgets, the status line and the dialogs raised. Reads run in a thread, so
// Ler and Esperar keep the event loop turning until the window reports that it has finished.
// TConsultaControlada stands between the window and the real query, to make a read fail, wait or
// be interrupted at a known point. Each test gets a fresh message recorder, query and repository
// object, but the database rows are shared, so a test that changes them has to put them back.
const QString kDefinicao = QStringLiteral("AnalisesExploracaoJanela");

QString U(const char* t) {
    return QString::fromUtf8(t);
}

TDateTime Dia(int a, int m, int d) {
    return platform::base::DateToTDateTime(QDate(a, m, d));
}

// The real query, which may first fail, or wait for the cancel, or cancel at its n-th run.
class TConsultaControlada : public IConsultaAnalise {
public:
    // EsperarCancelamento holds a read open until it is cancelled, and CancelarNaSegunda
    // interrupts the second run, which in a panel falls on its second block when the first ran a
    // query.
    enum class Modo { Normal, Falhar, EsperarCancelamento, CancelarNaSegunda };
    void Executar(const TDefinicaoAnalise& d, const TPeriodoAnalise& p, TResultadoAnalise& r,
                  const TCancelamentoAnalise& c) override {
        // Counted before the mode is looked at, so failed runs count too, and a count of 0 shows
        // that the query was never reached.
        ++chamadas;
        if (modo == Modo::Falhar) {
            throw EOperacaoAnalise(QStringLiteral("Falha simulada."));
        }
        if (modo == Modo::EsperarCancelamento) {
            // Has no time limit of its own: a test in this mode must cancel the read or close the
            // window. Afterwards the real query is still called, with the cancel already
            // signalled.
            while (!c()) {
                QThread::msleep(5);
            }
        }
        if (modo == Modo::CancelarNaSegunda && chamadas == 2) {
            // Executar runs on the reading thread, so this interrupts the read itself and not the
            // test.
            QThread::currentThread()->requestInterruption();
        }
        real.Executar(d, p, r, c);
    }
    // Atomic because the test's thread sets the mode while the reading thread looks at it; the
    // counter is shared in the other direction.
    std::atomic<Modo> modo{Modo::Normal};
    std::atomic<int> chamadas{0};
    TConsultaAnaliseFireDAC real{kDefinicao};
};

class ExploracaoJanelaTest : public framework::teste::TesteComBanco<testsupport::BancoTeste> {
protected:
    static void SetUpTestSuite() {
        // Has to come first: banco_ is used on the next line.
        TesteComBanco::SetUpTestSuite();
        // The query, the repositories and the window find the test database by this name.
        testsupport::RegistrarDefinicao(kDefinicao, banco_->Params());
        teste::TVendasTeste v(banco_->Params());
        v.Empresa();
        ana_ = v.Usuario("ANA");
        const int beto = v.Usuario("BETO");
        const int caio = v.Usuario("CAIO");
        const int arroz = v.Produto("ARROZ");
        // March: ANA 30 in two coupons, BETO 5, CAIO 7.
        const QVector<std::pair<int, double>> vendas = {
            {ana_, 10}, {ana_, 20}, {beto, 5}, {caio, 7}};
        int coo = 0;
        // Each pair becomes one coupon with a single item, numbered 1 to 4. March thus totals 42:
        // ANA 30, CAIO 7, BETO 5.
        for (const auto& [vendedor, valor] : vendas) {
            const int c = v.Cupom(QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 1, ++coo);
            v.ItemCupom(c, 1, arroz, 1, valor, valor);
            // The seller is written afterwards, as the call that creates the coupon is not given
            // one.
            v.Exec("update TBCUPOMFISCAL set CUF_IDVENDEDOR = ? where CUF_IDCPFISCAL = ?",
                   {vendedor, c});
        }
        // May: 250 coupons of one item.
        v.Exec(
            "execute block as declare i integer = 0; begin while (i < 250) do begin "
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_CANCELADO, "
            "CUF_DTEMISSAO) values (5000 + :i, 2, :i, 'N', timestamp '2026-05-10 10:00'); "
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_CANCELADO) "
            "values (5000 + :i, 1, " +
            QString::number(arroz) + ", 1, 1, 1, 0, 'N'); i = i + 1; end end");

        // The saved views of the panel: sales of February (the panel's period replaces it), an
        // archived view and the stock.
        TRepositorioVisoesAnalise repo(kDefinicao, Permissoes());
        TVisaoAnalise vendasFev = Vendas(QStringLiteral("Vendas por vendedor"));
        vendasFev.Definicao.ModoPeriodo = TModoPeriodoAnalise::mpFixo;
        // The fixture has no sales in February. If a panel failed to replace this period, the
        // block would come out empty instead of showing ANA's 30.
        vendasFev.Definicao.Periodo = {Dia(2026, 2, 1), Dia(2026, 2, 28)};
        vendasId_ = Salvar(repo, vendasFev);
        TVisaoAnalise arquivada = Vendas(QStringLiteral("Antiga"));
        arquivadaId_ = Salvar(repo, arquivada);
        // Archived after being saved, so that a panel can still name its id although the view no
        // longer loads.
        repo.Arquivar(1, arquivadaId_);
        TVisaoAnalise estoque = Vendas(QStringLiteral("Estoque"));
        // Replaces the whole definition, including the March period set by Vendas, so the stock
        // view keeps its dataset's default period mode.
        estoque.Definicao = DefinicaoPadraoAnalise(QStringLiteral("ESTOQUE"));
        estoqueId_ = Salvar(repo, estoque);
    }
    // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that
    // returns an id. Each save gets an operation of its own.
    static qint64 Salvar(TRepositorioVisoesAnalise& repo, const TVisaoAnalise& v) {
        const TResultadoGravacaoAnalise r = repo.Salvar(v, NovaOperacaoAnalise());
        EXPECT_EQ(r.Estado, TEstadoGravacaoAnalise::egConfirmada) << r.Mensagem.toStdString();
        return r.Visao.Id;
    }
    // User and company are 1, the owner and company of the views built below. Tests that need
    // fewer rights take a copy and switch one off.
    static TPermissoesAnalise Permissoes() {
        TPermissoesAnalise p;
        p.Usuario = p.Empresa = 1;
        p.Criar = p.Editar = p.Arquivar = p.Exportar = true;
        p.Vendas = p.Estoque = p.Financeiro = p.Custos = true;
        p.ExportarVendas = p.ConsultarCupom = true;
        return p;
    }
    // The view is not saved and has no id of its own, which is why the layout actions stay
    // disabled in the tests that open it directly.
    static TVisaoAnalise Vendas(const QString& nome) {
        TVisaoAnalise v;
        v.Empresa = 1;
        v.Proprietario = 1;
        v.Nome = nome;
        v.Definicao = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
        v.Definicao.ModoPeriodo = TModoPeriodoAnalise::mpFixo;
        v.Definicao.Periodo = {Dia(2026, 3, 1), Dia(2026, 3, 31)};
        return v;
    }
    // The panel of three blocks with the global filter "seller is ANA" over March.
    TVisaoAnalise Painel(const QVector<TBlocoPainelAnalise>& blocos) const {
        TVisaoAnalise p;
        p.Empresa = 1;
        p.Proprietario = 1;
        p.Nome = QStringLiteral("Painel comercial");
        p.Definicao = DefinicaoPadraoAnalise(QStringLiteral("PAINEL"));
        p.Definicao.ModoPeriodo = TModoPeriodoAnalise::mpFixo;
        p.Definicao.Periodo = {Dia(2026, 3, 1), Dia(2026, 3, 31)};
        // The final false means that the value is fixed and not asked of the user; one test turns
        // it into an asked filter.
        p.Definicao.Filtros = {{QStringLiteral("VENDEDOR"), TOperadorFiltroAnalise::ofIgual,
                                QString::number(ana_), false}};
        p.Definicao.Blocos = blocos;
        return p;
    }

    // New objects for each test, so the dialogs recorded and the count of query runs start from
    // zero.
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        consulta_ = std::make_shared<TConsultaControlada>();
        repositorio_ = std::make_shared<TRepositorioVisoesAnalise>(kDefinicao, Permissoes());
    }
    // The recorder belongs to one test; without this the message control would go on pointing to
    // it.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    // The window has no parent, so the test must delete it unless closing already does. The tests
    // hold it in a QPointer, which turns null when it is gone.
    TfrmCentralAnalisesExploracao* Janela(const TVisaoAnalise& v,
                                          const TPermissoesAnalise& p = Permissoes()) {
        // The rights are captured by value because the window may ask for them after this call has
        // returned, when a temporary argument no longer exists.
        auto* j = new TfrmCentralAnalisesExploracao(nullptr, consulta_, [p] { return p; });
        j->resize(1366, 768);
        j->Configurar(v, p, kDefinicao, repositorio_);
        j->show();
        return j;
    }
    // qWait processes events while it waits; a plain sleep would block the window's timer and the
    // read would never be seen to end. After 20 seconds the condition is tested one last time and
    // its value returned.
    static bool Esperar(const std::function<bool()>& pronto) {
        QElapsedTimer t;
        t.start();
        while (!pronto() && t.elapsed() < 20000) {
            QTest::qWait(20);
        }
        return pronto();
    }
    // True means that no read is running any more, not that it succeeded: a failed read, or a
    // disabled action that started nothing, gives true as well.
    static bool Ler(TfrmCentralAnalisesExploracao* j) {
        j->AcaoAtualizar->trigger();
        return Esperar([j] { return !j->Lendo(); });
    }
    QStringList Titulos() const {
        QStringList r;
        for (const auto& d : exibidor_->Dialogos) {
            // Title and message are joined as "title: message", so one comparison checks the text,
            // number and order of the dialogs.
            r << d.Titulo + QStringLiteral(": ") + d.Mensagem;
        }
        return r;
    }

    // Static because the rows are created once for the suite; the ids are set in SetUpTestSuite
    // and read by the tests.
    inline static int ana_ = 0;
    inline static qint64 vendasId_ = 0, arquivadaId_ = 0, estoqueId_ = 0;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    std::shared_ptr<TConsultaControlada> consulta_;
    std::shared_ptr<TRepositorioVisoesAnalise> repositorio_;
};

TEST_F(ExploracaoJanelaTest, PeriodPanelByDatasetAndDatesChecked) {
    struct Caso {
        const char* conjunto;
        bool periodo;
        const char* rotulo;
    };
    for (const Caso& c : {Caso{"VENDAS", true, "Emissão:"}, Caso{"FINANCEIRO", true, "Vencimento:"},
                          Caso{"ESTOQUE", false, nullptr}}) {
        TVisaoAnalise v = Vendas(QStringLiteral("Visão"));
        v.Definicao = DefinicaoPadraoAnalise(QString::fromLatin1(c.conjunto));
        QPointer<TfrmCentralAnalisesExploracao> j = Janela(v);
        EXPECT_EQ(j->pnPeriodo->isHidden(), !c.periodo) << c.conjunto;
        // The stock has no period panel, so there is no label to compare.
        if (c.rotulo != nullptr) {
            EXPECT_EQ(j->lbPeriodo->text(), U(c.rotulo));
        }
        EXPECT_EQ(j->lbContexto->text(),
                  ConjuntoAnalise(QString::fromLatin1(c.conjunto)).Referencia);
        EXPECT_EQ(j->lbEstado->text(), U("Informe os critérios e use Atualizar para executar."));
        EXPECT_EQ(j->windowTitle(), QStringLiteral("Visão"));
        EXPECT_TRUE(j->pgResultado->isTabVisible(j->pgResultado->indexOf(j->tabTabela)));
        EXPECT_FALSE(j->pgResultado->isTabVisible(j->pgResultado->indexOf(j->tabPainel)));
        EXPECT_FALSE(j->pgResultado->isTabVisible(j->pgResultado->indexOf(j->tabDetalhe)));
        // Deletes the window before the next case opens its own.
        delete j.data();
    }

    // A fixed period fills the dates; the end before the start warns and reads nothing.
    QPointer<TfrmCentralAnalisesExploracao> j = Janela(Vendas(QStringLiteral("Vendas")));
    EXPECT_EQ(j->edInicio->date(), QDate(2026, 3, 1));
    EXPECT_EQ(j->edFim->date(), QDate(2026, 3, 31));
    // The end falls one day before the start of 1 March, the smallest step that makes the range
    // invalid.
    j->edFim->setDate(QDate(2026, 2, 28));
    j->AcaoAtualizar->trigger();
    EXPECT_FALSE(j->Lendo());
    // The windows of the loop above were never refreshed, so a count of 0 holds for the whole
    // test.
    EXPECT_EQ(consulta_->chamadas, 0);
    EXPECT_EQ(Titulos(), QStringList{U("Central de Análises: A data final deve ser igual ou "
                                       "posterior à inicial.")});
    delete j.data();
}

TEST_F(ExploracaoJanelaTest, AskedParametersFillTheGridAndApplyRunsWithThem) {
    TVisaoAnalise v = Vendas(QStringLiteral("Vendas do vendedor"));
    // An empty value with true as the last field makes an asked parameter, which gets a row in the
    // grid.
    v.Definicao.Filtros = {
        {QStringLiteral("VENDEDOR"), TOperadorFiltroAnalise::ofIgual, QString(), true}};
    QPointer<TfrmCentralAnalisesExploracao> j = Janela(v);
    ASSERT_EQ(j->gridParametros->rowCount(), 1);
    EXPECT_EQ(j->gridParametros->item(0, 0)->text(), QStringLiteral("Vendedor"));
    EXPECT_EQ(j->gridParametros->horizontalHeaderItem(1)->text(),
              QStringLiteral("Valor informado"));
    EXPECT_FALSE(j->pnParametros->isHidden());
    EXPECT_TRUE(j->AcaoFiltros->isEnabled());
    // Without the asked value the run is refused before any read.
    j->btAplicarParametros->click();
    // For a single view the refusal is reported in the status line like a failed read, so the test
    // waits before looking. A panel raises a dialog instead, as a later test shows.
    ASSERT_TRUE(Esperar([&] { return !j->Lendo(); }));
    EXPECT_TRUE(j->Resultado().Colunas.isEmpty());
    EXPECT_EQ(consulta_->chamadas, 0);
    EXPECT_TRUE(j->lbEstado->text().startsWith(U("Atualização não concluída: ")));

    j->gridParametros->item(0, 1)->setText(QString::number(ana_));
    j->btAplicarParametros->click();
    // The parameters are hidden as soon as they are applied, before the read has ended.
    EXPECT_TRUE(j->pnParametros->isHidden());
    ASSERT_TRUE(Esperar([&] { return !j->Lendo(); }));
    ASSERT_EQ(j->Resultado().Linhas.size(), 1);
    EXPECT_EQ(j->Resultado().Linhas[0].Celulas[0].Texto, QStringLiteral("ANA"));
    // ANA's two coupons, 10 + 20.
    EXPECT_EQ(j->viewTabela->Rodape()->Texto(1), QStringLiteral("R$ 30,00"));
    // "Cancelar" puts back the values of the run; "Limpar" empties them.
    j->FiltrosClick();
    j->gridParametros->item(0, 1)->setText(QStringLiteral("99"));
    j->btCancelarParametros->click();
    // ANA's id comes back because it was the value of the last run; the 99 was typed but never
    // applied.
    EXPECT_EQ(j->gridParametros->item(0, 1)->text(), QString::number(ana_));
    EXPECT_TRUE(j->pnParametros->isHidden());
    j->btLimparParametros->click();
    EXPECT_EQ(j->gridParametros->item(0, 1)->text(), QString());
    delete j.data();
}

TEST_F(ExploracaoJanelaTest, FootersShowTheCutWhileTheRankingHidesRowsAndAFailedRefreshKeepsIt) {
    TVisaoAnalise v = Vendas(QStringLiteral("Ranking"));
    // Of the three sellers ANA with 30 and CAIO with 7 remain, and BETO with 5 is hidden. The
    // footer must still count him, or it would show 37.
    v.Definicao.Limite = 2;
    QPointer<TfrmCentralAnalisesExploracao> j = Janela(v);
    EXPECT_FALSE(j->AcaoExcel->isEnabled());
    EXPECT_FALSE(j->AcaoDetalhar->isEnabled());
    ASSERT_TRUE(Ler(j));
    ASSERT_EQ(j->Resultado().Linhas.size(), 2);
    EXPECT_EQ(j->viewTabela->model()->rowCount(), 2);
    EXPECT_EQ(j->viewTabela->Rodape()->Texto(0), QStringLiteral("Total do recorte"));
    EXPECT_EQ(j->viewTabela->Rodape()->Texto(1), QStringLiteral("R$ 42,00"));  // 30 + 7 + 5
    // Counts coupons over the whole cut: two of ANA, one of CAIO and one of the hidden BETO.
    EXPECT_EQ(j->viewTabela->Rodape()->Texto(2), QStringLiteral("4"));
    EXPECT_TRUE(j->lbTotal->text().startsWith(U("Total do recorte · Valor vendido: R$ 42,00")))
        << j->lbTotal->text().toStdString();
    EXPECT_TRUE(j->lbEstado->text().startsWith(U("2 grupos exibidos de 3 · consultado em ")));
    EXPECT_EQ(j->lbEstado->toolTip(), j->lbEstado->text());
    EXPECT_TRUE(j->AcaoExcel->isEnabled());
    EXPECT_TRUE(j->AcaoPrevia->isEnabled());
    EXPECT_TRUE(j->AcaoDetalhar->isEnabled());
    EXPECT_FALSE(j->MenuLayout->menuAction()->isEnabled());  // an unsaved view
    EXPECT_FALSE(j->AcaoSalvarLayout->isEnabled());
    EXPECT_FALSE(j->AcaoOrigem->isEnabled());
    EXPECT_FALSE(j->AcaoProxima->isEnabled());
    EXPECT_FALSE(j->AcaoVoltar->isVisible());
    EXPECT_EQ(j->AcaoExcel->statusTip(),
              U("Exportar o resultado consultado, com todas as colunas e na ordem da visão."));
    ASSERT_EQ(j->cbMedidaGrafico->count(), 3);
    // The chart draws the two rows shown, not the three groups of the cut.
    EXPECT_EQ(j->Grafico->Valores->count(), 2);

    // A file of the result, with its criteria; refused without the export right.
    QTemporaryDir pasta;
    const QString csv = pasta.filePath(QStringLiteral("ranking.csv"));
    ASSERT_TRUE(j->ExportarCSV(csv));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(conteudo.contains(U("Emissão: 01/03/2026 a 31/03/2026")));
    EXPECT_TRUE(conteudo.contains(QStringLiteral("ANA")));

    // A refresh that fails keeps the result and says that it is outdated.
    consulta_->modo = TConsultaControlada::Modo::Falhar;
    ASSERT_TRUE(Ler(j));
    // Ler returned true although the query threw; the failure is seen in this text.
    EXPECT_EQ(j->lbEstado->text(),
              U("Atualização não concluída: Falha simulada. O resultado anterior, se presente, "
                "está desatualizado."));
    EXPECT_EQ(j->viewTabela->model()->rowCount(), 2);
    EXPECT_EQ(j->Resultado().Linhas.size(), 2);
    // A failed refresh speaks through the status line alone.
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty());
    delete j.data();

    TPermissoesAnalise semExportar = Permissoes();
    semExportar.ExportarVendas = false;
    QPointer<TfrmCentralAnalisesExploracao> k = Janela(v, semExportar);
    ASSERT_TRUE(Ler(k));
    EXPECT_FALSE(k->AcaoExcel->isEnabled());
    EXPECT_FALSE(k->ExportarCSV(pasta.filePath(QStringLiteral("negado.csv"))));
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("negado.csv"))));
    delete k.data();
}

TEST_F(ExploracaoJanelaTest, CancelCloseAndConfigureDuringARead) {
    QPointer<TfrmCentralAnalisesExploracao> j = Janela(Vendas(QStringLiteral("Vendas")));
    // Holds the read open, so the checks up to the cancel do not race against a query that ends
    // quickly.
    consulta_->modo = TConsultaControlada::Modo::EsperarCancelamento;
    j->AcaoAtualizar->trigger();
    ASSERT_TRUE(j->Lendo());
    EXPECT_EQ(j->lbEstado->text(), QStringLiteral("Consultando dados..."));
    // While reading only the cancel acts.
    EXPECT_TRUE(j->AcaoCancelar->isEnabled());
    for (QAction* a : {j->AcaoAtualizar, j->AcaoFiltros, j->AcaoExcel, j->AcaoPrevia,
                       j->AcaoDetalhar, j->AcaoSalvarLayout, j->MenuLayout->menuAction()}) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    EXPECT_FALSE(j->edInicio->isEnabled());
    // Another view is refused and nothing changes.
    try {
        // Must throw before anything is touched; getting past this line is reported as a failure.
        j->Configurar(Vendas(QStringLiteral("Outra")), Permissoes(), kDefinicao, repositorio_);
        ADD_FAILURE() << "configured during a read";
    } catch (const EOperacaoAnalise& e) {
        EXPECT_EQ(e.Mensagem(), U("Aguarde o término da consulta antes de trocar a visão."));
    }
    EXPECT_EQ(j->lbTitulo->text(), QStringLiteral("Vendas"));
    EXPECT_TRUE(j->Lendo());

    j->AcaoCancelar->trigger();
    // The cancel is only a request at this point. The read ends later, when the query notices it,
    // so the final text is checked after a wait.
    EXPECT_EQ(j->lbEstado->text(),
              U("Cancelamento solicitado. Aguarde o encerramento da leitura."));
    ASSERT_TRUE(Esperar([&] { return !j->Lendo(); }));
    EXPECT_TRUE(j->lbEstado->text().contains(QStringLiteral("Consulta cancelada.")));
    EXPECT_TRUE(j->AcaoAtualizar->isEnabled());
    EXPECT_FALSE(j->AcaoCancelar->isEnabled());

    // A close while reading is refused, cancels, and closes once the thread has ended.
    j->AcaoAtualizar->trigger();
    // The mode has not changed, so this second read would also wait for ever without the cancel
    // that the close brings.
    ASSERT_TRUE(j->Lendo());
    // close() returns false because closeEvent ignores the event while FLeitura is set.
    EXPECT_FALSE(j->close());
    EXPECT_TRUE(j);
    // The pointer turns null when the window deletes itself, which is why this test ends without a
    // delete.
    ASSERT_TRUE(Esperar([&] { return j.isNull(); }));
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty()) << Titulos().join('\n').toStdString();
}

TEST_F(ExploracaoJanelaTest, DrillDownPagesSourceAndTheTabLimit) {
    TVisaoAnalise v = Vendas(QStringLiteral("Maio por origem"));
    // Grouping by origin puts the 250 coupons of May in a single row, so that one drill-down has
    // more than a page to show.
    v.Definicao.Linhas = {QStringLiteral("ORIGEM")};
    v.Definicao.Periodo = {Dia(2026, 5, 1), Dia(2026, 5, 31)};
    QPointer<TfrmCentralAnalisesExploracao> j = Janela(v);
    ASSERT_TRUE(Ler(j));
    ASSERT_EQ(j->Resultado().Linhas.size(), 1);
    // No row focused yet.
    j->viewTabela->setCurrentIndex(QModelIndex());
    j->AcaoDetalhar->trigger();
    EXPECT_EQ(Titulos(), QStringList{U("Detalhar análise: Selecione uma linha da tabela para "
                                       "consultar seus documentos.")});
    EXPECT_FALSE(j->Lendo());

    // A double click drills down.
    const QRect celula = j->viewTabela->visualRect(j->viewTabela->model()->index(0, 0));
    // As a real mouse sends it: press, release, double click, release.
    QWidget* area = j->viewTabela->viewport();
    QTest::mouseClick(area, Qt::LeftButton, {}, celula.center());
    QMouseEvent duplo(QEvent::MouseButtonDblClick, celula.center(),
                      area->mapToGlobal(celula.center()), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(area, &duplo);
    QTest::mouseRelease(area, Qt::LeftButton, {}, celula.center());
    ASSERT_TRUE(Esperar([&] { return !j->Lendo(); }));
    EXPECT_EQ(j->pgResultado->currentWidget(), j->tabDetalhe);
    // The total counts the whole cut, while the table holds just the first page of it.
    EXPECT_EQ(j->PaginaDetalhe().TotalRegistros, 250);
    EXPECT_EQ(j->viewDetalhe->model()->rowCount(), 200);
    EXPECT_EQ(j->lbEstado->text(), U("Documentos 1 a 200 de 250 · exportação da página atual."));
    // 250 coupons of 1 each; a sum of the page alone would give 200.
    EXPECT_EQ(j->lbTotal->text(), QStringLiteral("Valor total do recorte: R$ 250,00"));
    EXPECT_TRUE(j->AcaoProxima->isEnabled());
    EXPECT_FALSE(j->AcaoAnterior->isEnabled());
    EXPECT_TRUE(j->AcaoVoltar->isVisible());
    EXPECT_TRUE(j->AcaoOrigem->isEnabled());  // the first coupon is focused
    EXPECT_EQ(j->AcaoCSV->statusTip(),
              U("Exportar a página atual do detalhamento, com todas as colunas."));
    EXPECT_TRUE(j->ResultadoExportacao().Contexto.endsWith(
        U(" Exportação somente da página atual do detalhamento.")));

    // With the tab limit reached the source and the preview only say so.
    {
        // The main window exists only inside this block. The twelve tabs bring it to the limit,
        // and once it is destroyed the same actions open plain windows.
        framework::TfrmPrincipalAbas principal;
        for (int i = 0; i < 12; ++i) {
            principal.AdicionarAba(new framework::TfrmBasico(&principal));
        }
        j->AcaoOrigem->trigger();
        j->AcaoPrevia->trigger();
        // The first of the three is the earlier warning about the missing selection; the source
        // and the preview add one each.
        ASSERT_EQ(exibidor_->Dialogos.size(), 3);
        EXPECT_EQ(exibidor_->Dialogos[1].Titulo, QStringLiteral("Limite de abas abertas"));
        EXPECT_EQ(exibidor_->Dialogos[2].Titulo, QStringLiteral("Limite de abas abertas"));
        // Neither refused action added a tab.
        EXPECT_EQ(principal.QuantidadeAbasTrabalho(), 12);
    }
    // Below the limit each opens its own window: the source is read at once.
    j->AcaoOrigem->trigger();
    j->AcaoPrevia->trigger();
    QPointer<TfrmCentralAnalisesOrigem> origem;
    QPointer<TfrmCentralAnalisesRelatorio> previa;
    // Without a main window both were opened as top-level windows, so they can be found by type.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* o = qobject_cast<TfrmCentralAnalisesOrigem*>(w)) {
            origem = o;
        } else if (auto* r = qobject_cast<TfrmCentralAnalisesRelatorio*>(w)) {
            previa = r;
        }
    }
    ASSERT_TRUE(origem);
    ASSERT_TRUE(previa);
    // Nothing is triggered on the source window: OrigemClick has already started its read.
    ASSERT_TRUE(Esperar([&] { return !origem->Lendo(); }));
    EXPECT_EQ(origem->lbTitulo->text().left(13), QStringLiteral("Cupom do PDV "));
    // Both windows would delete themselves only on closing, so the test removes them here.
    delete origem.data();
    delete previa.data();
    EXPECT_EQ(exibidor_->Dialogos.size(), 3);

    j->AcaoProxima->trigger();
    ASSERT_TRUE(Esperar([&] { return !j->Lendo(); }));
    // The rest after the first page: 250 - 200.
    EXPECT_EQ(j->viewDetalhe->model()->rowCount(), 50);
    EXPECT_EQ(j->lbEstado->text(), U("Documentos 201 a 250 de 250 · exportação da página atual."));
    EXPECT_FALSE(j->AcaoProxima->isEnabled());
    EXPECT_TRUE(j->AcaoAnterior->isEnabled());

    // "Voltar ao painel" from the last page returns to the table.
    j->AcaoVoltar->trigger();
    // The documents tab is left first. This view was not opened from a panel, so there is no
    // further level and the action disappears.
    EXPECT_EQ(j->pgResultado->currentWidget(), j->tabTabela);
    EXPECT_EQ(j->viewTabela->model()->rowCount(), 1);
    EXPECT_FALSE(j->AcaoVoltar->isVisible());
    EXPECT_FALSE(j->AcaoOrigem->isEnabled());
    delete j.data();
}

TEST_F(ExploracaoJanelaTest, APanelShowsItsBlocksWithTheirStateNoteAndPeriod) {
    QPointer<TfrmCentralAnalisesExploracao> j =
        Janela(Painel({{vendasId_, true}, {arquivadaId_, false}, {estoqueId_, true}}));
    EXPECT_EQ(j->pgResultado->currentWidget(), j->tabPainel);
    EXPECT_FALSE(j->pgResultado->isTabVisible(j->pgResultado->indexOf(j->tabTabela)));
    EXPECT_EQ(j->lbPeriodo->text(), U("Período global:"));
    EXPECT_EQ(j->lbTotal->text(), U("Cada bloco apresenta o total do seu próprio recorte."));
    EXPECT_FALSE(j->MenuLayout->menuAction()->isEnabled());
    ASSERT_TRUE(Ler(j));
    EXPECT_EQ(j->lbEstado->text(),
              U("Painel consultado. Confira a referência e o estado de cada bloco."));
    TPainelBlocosAnalise* p = j->RolagemPainel;
    ASSERT_EQ(p->Quantidade(), 3);
    EXPECT_EQ(p->Colunas(), 2);

    // The sales block runs over the panel's March (not its own February), for ANA only.
    EXPECT_EQ(p->Bloco(0).Titulo->text(), QStringLiteral("Vendas por vendedor"));
    // ANA's March sales. Without the global filter it would be 42, and over the block's own
    // February there would be nothing.
    EXPECT_EQ(p->Bloco(0).Tabela->Rodape()->Texto(1), QStringLiteral("R$ 30,00"));
    EXPECT_TRUE(p->Bloco(0).Contexto->text().contains(
        U(" · Filtros globais aplicados: Vendedor: %1").arg(ana_)))
        << p->Bloco(0).Contexto->text().toStdString();
    EXPECT_EQ(p->Bloco(0).Contexto->toolTip(), p->Bloco(0).Contexto->text());
    EXPECT_TRUE(p->Bloco(0).Ampliar->isEnabled());

    // The archived view cannot load.
    const QString titulo = p->Bloco(1).Titulo->text();
    // The name of a view that does not load is not at hand, so the title begins with its id; the
    // next check makes sure that something follows it.
    EXPECT_TRUE(titulo.startsWith(U("Visão %1 · ").arg(arquivadaId_))) << titulo.toStdString();
    EXPECT_GT(titulo.size(), U("Visão %1 · ").arg(arquivadaId_).size());
    EXPECT_EQ(p->Bloco(1).Contexto->text(),
              U("Não concluído: ") + titulo + U(". Visão indisponível ou sem permissão."));
    EXPECT_FALSE(p->Bloco(1).Ampliar->isEnabled());

    // The stock block stays at the current position and the seller filter does not reach it.
    EXPECT_TRUE(
        p->Bloco(2).Contexto->text().contains(U(" · Não se aplicam a este bloco: Vendedor")))
        << p->Bloco(2).Contexto->text().toStdString();
    EXPECT_FALSE(p->Resultado(2).Colunas.isEmpty());
    // The stock block keeps its own period mode, while the period of the sales block has been
    // replaced by the panel's March.
    EXPECT_EQ(p->Visao(2).Definicao.ModoPeriodo, TModoPeriodoAnalise::mpMesAnterior);
    EXPECT_EQ(p->Visao(0).Definicao.Periodo, (TPeriodoAnalise{Dia(2026, 3, 1), Dia(2026, 3, 31)}));

    // One column below 1040 pixels; the panel scrolls.
    j->resize(1000, 768);
    // Lets the window handle the resize before the columns are counted.
    QApplication::processEvents();
    EXPECT_EQ(p->Colunas(), 1);
    // A scroll bar limits its value to its maximum, so position 150 can be kept only once the
    // content is tall enough.
    ASSERT_TRUE(Esperar([&] { return p->verticalScrollBar()->maximum() > 150; }));
    p->RestaurarPosicao(150);
    ASSERT_EQ(p->Posicao(), 150);

    // "Ampliar visão" opens the block as an ordinary view; "Voltar ao painel" reads the panel
    // again and returns to the same place.
    p->Bloco(0).Ampliar->click();
    // No wait is needed after the click: the block's result is handed over and no query runs.
    EXPECT_EQ(j->lbTitulo->text(), QStringLiteral("Vendas por vendedor"));
    EXPECT_EQ(j->pgResultado->currentWidget(), j->tabTabela);
    EXPECT_EQ(j->viewTabela->Rodape()->Texto(1), QStringLiteral("R$ 30,00"));
    EXPECT_TRUE(j->AcaoVoltar->isVisible());
    EXPECT_TRUE(j->AcaoDetalhar->isEnabled());
    EXPECT_TRUE(j->AcaoExcel->isEnabled());
    j->AcaoVoltar->trigger();
    EXPECT_EQ(j->pgResultado->currentWidget(), j->tabPainel);
    // Going back does read again, so the position and totals below are checked after the read.
    ASSERT_TRUE(Esperar([&] { return !j->Lendo(); }));
    EXPECT_EQ(j->lbTitulo->text(), QStringLiteral("Painel comercial"));
    EXPECT_EQ(p->Posicao(), 150);
    EXPECT_EQ(p->Bloco(0).Tabela->Rodape()->Texto(1), QStringLiteral("R$ 30,00"));
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty()) << Titulos().join('\n').toStdString();
    delete j.data();
}

TEST_F(ExploracaoJanelaTest, APanelsAskedGlobalFilterNeedsItsValueBeforeAnyRead) {
    TVisaoAnalise p = Painel({{vendasId_, true}});
    // Turns the fixed filter of the helper into an asked one without a value.
    p.Definicao.Filtros[0].Valor.clear();
    p.Definicao.Filtros[0].Perguntar = true;
    QPointer<TfrmCentralAnalisesExploracao> j = Janela(p);
    ASSERT_EQ(j->gridParametros->rowCount(), 1);
    EXPECT_EQ(j->gridParametros->item(0, 0)->text(), QStringLiteral("Vendedor"));
    j->btAplicarParametros->click();
    // A panel is refused before a thread is started, so there is nothing to wait for and the
    // reason comes in a dialog.
    EXPECT_FALSE(j->Lendo());
    EXPECT_EQ(consulta_->chamadas, 0);
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_EQ(exibidor_->Dialogos[0].Titulo, U("Central de Análises"));
    EXPECT_FALSE(j->pnParametros->isHidden());  // the panel stays open to be filled
    j->gridParametros->item(0, 1)->setText(QString::number(ana_));
    j->btAplicarParametros->click();
    ASSERT_TRUE(Esperar([&] { return !j->Lendo(); }));
    EXPECT_EQ(j->RolagemPainel->Bloco(0).Tabela->Rodape()->Texto(1), QStringLiteral("R$ 30,00"));
    delete j.data();
}

TEST_F(ExploracaoJanelaTest, ACancelledPanelMarksTheCurrentAndLaterBlocks) {
    QPointer<TfrmCentralAnalisesExploracao> j =
        Janela(Painel({{vendasId_, true}, {estoqueId_, false}, {vendasId_, false}}));
    // The first block runs normally and the interruption arrives with the second block's query.
    consulta_->modo = TConsultaControlada::Modo::CancelarNaSegunda;
    ASSERT_TRUE(Ler(j));
    TPainelBlocosAnalise* p = j->RolagemPainel;
    EXPECT_EQ(p->Bloco(0).Tabela->Rodape()->Texto(1), QStringLiteral("R$ 30,00"));
    // Block 1 was interrupted while running and block 2 never started; both must carry the same
    // note and no result.
    for (int b : {1, 2}) {
        EXPECT_TRUE(
            p->Bloco(b).Contexto->text().startsWith(U("Não concluído: Consulta cancelada.")))
            << p->Bloco(b).Contexto->text().toStdString();
        EXPECT_TRUE(p->Resultado(b).Colunas.isEmpty());
    }
    // Two runs for three blocks show that the last one was not sent to the query.
    EXPECT_EQ(consulta_->chamadas, 2);
    delete j.data();
}

TEST_F(ExploracaoJanelaTest, ThePersonalLayoutIsKeptSavedLoadedAndRestored) {
    // Loaded from the repository, so it has an id; a personal layout can be saved only for a saved
    // view.
    const TVisaoAnalise salva = repositorio_->Carregar(vendasId_);
    const auto abrir = [&] {
        TfrmCentralAnalisesExploracao* j = Janela(salva);
        // The saved view covers February, which has no sales in the fixture. The dates are moved
        // to March so that there are rows and columns to arrange.
        j->edInicio->setDate(QDate(2026, 3, 1));
        j->edFim->setDate(QDate(2026, 3, 31));
        return j;
    };
    QPointer<TfrmCentralAnalisesExploracao> j = abrir();
    ASSERT_TRUE(Ler(j));
    EXPECT_TRUE(j->MenuLayout->menuAction()->isEnabled());
    EXPECT_TRUE(j->AcaoSalvarLayout->isEnabled());
    QHeaderView* h = j->viewTabela->horizontalHeader();
    // Moves the column at position 1 to position 3. Its logical index stays 1, so visualIndex(1)
    // tells where it went.
    h->moveSection(1, 3);
    j->viewTabela->setColumnWidth(2, 222);
    // Changes by hand survive a refresh in the same window.
    ASSERT_TRUE(Ler(j));
    EXPECT_EQ(h->visualIndex(1), 3);
    EXPECT_EQ(j->viewTabela->columnWidth(2), 222);
    j->pgResultado->setCurrentWidget(j->tabBarras);
    j->cbMedidaGrafico->setCurrentIndex(2);
    EXPECT_EQ(j->Grafico->Valores->label(), U("Ticket médio"));
    // Saves order, width, active tab and chosen measure together; the second window below checks
    // each of them.
    j->AcaoSalvarLayout->trigger();
    EXPECT_EQ(j->lbEstado->text(), U("Layout pessoal salvo para seu usuário nesta visão."));
    EXPECT_TRUE(exibidor_->Dialogos.isEmpty()) << Titulos().join('\n').toStdString();
    delete j.data();

    // A new window shares no state with the deleted one, so what it shows of the layout comes from
    // the repository.
    j = abrir();
    ASSERT_TRUE(Ler(j));
    h = j->viewTabela->horizontalHeader();
    EXPECT_EQ(h->visualIndex(1), 3);
    EXPECT_EQ(j->viewTabela->columnWidth(2), 222);
    EXPECT_EQ(j->pgResultado->currentWidget(), j->tabBarras);
    EXPECT_EQ(j->cbMedidaGrafico->currentIndex(), 2);
    j->AcaoRestaurarLayout->trigger();
    EXPECT_EQ(j->lbEstado->text(), U("Layout pessoal restaurado conforme o padrão da visão."));
    // The column is back in its original place without a new read, as the result in memory is
    // shown again.
    EXPECT_EQ(h->visualIndex(1), 1);
    EXPECT_EQ(j->pgResultado->currentWidget(), j->tabTabela);
    EXPECT_EQ(j->cbMedidaGrafico->currentIndex(), 0);
    delete j.data();

    // A layout of another dataset is dropped and the status line says so.
    TLayoutPessoalAnalise estoque;
    estoque.Conjunto = QStringLiteral("ESTOQUE");
    // Stores a stock layout under the id of the sales view, a mismatch that the window itself
    // would not save.
    repositorio_->SalvarPreferencia({false, EscreverLayoutPessoal(estoque)}, vendasId_);
    j = abrir();
    ASSERT_TRUE(Ler(j));
    EXPECT_TRUE(j->lbEstado->text().endsWith(
        U(" O layout pessoal pertence a outro conjunto. Foi aplicado o padrão da visão.")))
        << j->lbEstado->text().toStdString();
    EXPECT_EQ(j->lbEstado->height(), 70);
    // Overwrites the mismatched layout with an empty one, because the database is shared and
    // another test may open this view.
    repositorio_->SalvarPreferencia({}, vendasId_);
    delete j.data();
}

TEST_F(ExploracaoJanelaTest, At1366x768TheToolbarParametersAndStatusStayInView) {
    TVisaoAnalise v = Vendas(QStringLiteral("Vendas"));
    // Seven asked filters, one more than the parameter panel shows without scrolling.
    for (const char* campo :
         {"VENDEDOR", "PRODUTO", "CLIENTE", "ORIGEM", "DEPARTAMENTO", "MARCA", "MES"}) {
        v.Definicao.Filtros << TFiltroAnalise{QString::fromLatin1(campo),
                                              TOperadorFiltroAnalise::ofIgual, QString(), true};
    }
    QPointer<TfrmCentralAnalisesExploracao> j = Janela(v);
    QApplication::processEvents();
    const QRect janela = j->rect();
    const auto visivel = [&](QWidget* w) {
        // Maps the widget into the window's coordinates and requires its whole rectangle to fit;
        // isVisible() alone would accept a button cut off at the edge.
        const QRect r(w->mapTo(j.data(), QPoint(0, 0)), w->size());
        return w->isVisible() && janela.contains(r);
    };
    for (QAction* a : {j->AcaoFechar, j->AcaoAtualizar, j->AcaoCancelar, j->AcaoFiltros,
                       j->AcaoDetalhar, j->AcaoOrigem, j->AcaoAnterior, j->AcaoProxima,
                       j->MenuLayout->menuAction(), j->AcaoPrevia, j->AcaoExcel, j->AcaoCSV}) {
        QToolButton* b = j->BarraAnalise->Botao(a);
        // Stops the test here, since the checks below use the button.
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(visivel(b)) << a->text().toStdString();
        // The button must carry the action's full text, not a shortened one.
        EXPECT_EQ(b->text(), a->text());
    }
    EXPECT_EQ(j->BarraAnalise->Botao(j->MenuLayout->menuAction())->text(),
              QStringLiteral("Layout pessoal"));
    const QVector<QWidget*> fixos = {j->btAplicarParametros, j->btCancelarParametros,
                                     j->btLimparParametros, j->lbEstado, j->lbTotal};
    for (QWidget* w : fixos) {
        EXPECT_TRUE(visivel(w)) << w->objectName().toStdString();
    }
    // Six parameter rows in view; the seventh scrolls.
    EXPECT_EQ(j->pnParametros->height(), 6 * 24 + 68);
    // Even with the parameters open, the result must keep a usable height.
    EXPECT_GT(j->pgResultado->height(), 100);
    delete j.data();
}

}  // namespace
}  // namespace analytics
