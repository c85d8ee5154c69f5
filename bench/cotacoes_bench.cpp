// Purchase quotation benchmarks in a fresh embedded database (made once, outside the timing):
// the price map of a quotation of 500 products and 10 suppliers (every price typed, one
// product in five tied, three closed purchases per product) from the reads to the prepared
// pages, and the purchase suggestion report of 5,000 products with both histories (three
// purchases and three sales each) likewise; beside each, the bare fetch of its main rows as
// the baseline of the same run. Neither figure includes painting the preview widget.
#include "purchasing/quotations/core/dados_impressao_cotacao.h"
#include "purchasing/quotations/core/sugestao_compra.h"
#include "purchasing/quotations/store/consulta_impressao_cotacao_firedac.h"
#include "purchasing/quotations/store/consulta_sugestao_compra_firedac.h"
#include "purchasing/quotations/ui/relatorios_cotacao.h"

#include "bench/medicao_banco.h"
#include "platform/report/report_engine.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDate>

namespace {

using platform::db::Connection;

const QString kDefinicao = QStringLiteral("CotacoesBench");
constexpr int kProdutosMapa = 500;
constexpr int kFornecedores = 10;
constexpr int kProdutosSugestao = 5000;

struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("cotacoes.fdb"), kDefinicao) {
        Connection c(params);
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, "
            "EMP_NUMERO) values (1, 'LOJA', 'RUA A', '1') matching (EMP_IDEMPRESA)");
        c.StartTransaction();
        for (int f = 1; f <= kFornecedores; ++f)
            c.ExecSQL("insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL) values (?, ?)",
                      {f, QStringLiteral("FORNECEDOR %1").arg(f, 2, 10, QLatin1Char('0'))});
        const QDate hoje = QDate::currentDate();
        // Products under their minimum with an exit this month; the first 500 also quoted.
        for (int p = 1; p <= kProdutosSugestao; ++p) {
            c.ExecSQL(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_ESTMINIMO, "
                "PROD_ESTMAXIMO, PROD_ULTIMACOMPRA) values (?, ?, 10, 50, ?)",
                {p, QStringLiteral("PRODUTO %1").arg(p, 5, 10, QLatin1Char('0')),
                 hoje.addDays(-40)});
            c.ExecSQL(
                "insert into TBESTOQUE (EST_IDPRODUTO, EST_DATA, EST_QUANTIDADE, EST_TIPO) "
                "values (?, ?, 2, 'S')",
                {p, hoje.addDays(-3)});
            // Three closed purchases of one item and three sales.
            for (int k = 0; k < 3; ++k) {
                const int nota = (p - 1) * 3 + k + 1;
                c.ExecSQL(
                    "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_SITUACAO, NFE_CANCELADO, "
                    "NFE_IDFORNECEDOR, NFE_DTENTRADA, NFE_NUMERO) values (?, 'F', 'N', ?, ?, ?)",
                    {nota, 1 + k, hoje.addDays(-40 - k), nota});
                c.ExecSQL(
                    "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
                    "NFEI_IDPRODUTO, NFEI_QUANTDIGITADA, NFEI_QUANTEMBALAGEM, NFEI_IDUNIDADE, "
                    "NFEI_VLRUNITARIO) values (?, 1, ?, 12, 6, 'CX', 9.5)",
                    {nota, p});
                c.ExecSQL(
                    "insert into TBVENDA (VEN_IDVENDA, VEN_DATA, VEN_SITUACAO) values (?, ?, 'F')",
                    {nota, QDateTime(hoje.addDays(-k - 1), QTime(10, 0))});
                c.ExecSQL(
                    "insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, "
                    "VENI_QUANTIDADE, VENI_VLRVENDA) values (?, 1, ?, 1, 12.9)",
                    {nota, p});
            }
        }
        c.ExecSQL(
            "insert into TB_COTACAO (ID_COTACAO, SITUACAO, DT_CADASTRO, DESCRICAO) values "
            "(1, 'A', ?, 'MAPA')",
            {hoje});
        for (int p = 1; p <= kProdutosMapa; ++p)
            c.ExecSQL(
                "insert into TB_COTACAO_PRODUTO (ID_COTACAO, ID_PRODUTO, QT_PEDIDA, ID_UNIDADE, "
                "QT_EMBALAGEM) values (1, ?, 24, 'CX', 12)",
                {p});
        for (int f = 1; f <= kFornecedores; ++f)
            c.ExecSQL(
                "insert into TB_COTACAO_FORNECEDOR (ID_COTACAO, ID_FORNECEDOR, PREFERENCIAL, "
                "PRAZO_ENTREGA, PRAZO_PAGAMENTO) values (1, ?, 'N', '7 DIAS', '28 DDL')",
                {f});
        // Every price typed; in one product of five two suppliers share the lowest.
        c.ExecSQL(
            "update TB_COTACAO_ITEM set VL_COTADO = iif(mod(ID_PRODUTO, 5) = 0 and "
            "ID_FORNECEDOR <= 2, 10, 10 + mod(ID_PRODUTO * 7 + ID_FORNECEDOR * 13, 97) / 10.0 + "
            "ID_FORNECEDOR / 100.0) where ID_COTACAO = 1");
        c.Commit();
    }
};

BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

void BM_MapaPrecos500x10AtePrevia(benchmark::State& state) {
    Banco();
    purchasing::TConsultaImpressaoCotacaoFireDAC consulta(kDefinicao);
    purchasing::TdmImpressaoCotacao dm;
    int paginas = 0;
    for (auto _ : state) {
        purchasing::TDadosMapaCotacao d;
        purchasing::ConsultarMapaGravado(consulta, 1, d);
        const framework::TRelatorioPtr r = dm.CarregarMapa(d);
        paginas = platform::report::PrepareReport(r->Definicao, r->Dados).PageCount();
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_MapaPrecos500x10AtePrevia)->Unit(benchmark::kMillisecond)->Iterations(3);

// The map's reads alone (header, winners, offers, 500 product histories, ties, not priced).
void BM_MapaPrecos500x10SoLeituras(benchmark::State& state) {
    Banco();
    purchasing::TConsultaImpressaoCotacaoFireDAC consulta(kDefinicao);
    for (auto _ : state) {
        purchasing::TDadosMapaCotacao d;
        purchasing::ConsultarMapaGravado(consulta, 1, d);
        benchmark::DoNotOptimize(d.Ofertas.size());
    }
}
BENCHMARK(BM_MapaPrecos500x10SoLeituras)->Unit(benchmark::kMillisecond)->Iterations(3);

// Baseline: the 5,000 offers of the map fetched from the view alone.
void BM_MapaPrecos500x10SoAsOfertas(benchmark::State& state) {
    Banco();
    for (auto _ : state) {
        Connection c(Banco().params);
        platform::db::Query q(c);
        q.Open(
            "select * from VW_COTACAO_ITEM where ID_COTACAO = 1 and VL_COTADO_DIGITADO > 0 "
            "order by PRODUTO_DESCRICAO, VL_COTADO_DIGITADO, ID_PRODUTO, ID_FORNECEDOR");
        int n = 0;
        for (; !q.Eof(); q.Next())
            ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_MapaPrecos500x10SoAsOfertas)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Sugestao5000ComHistoricosAtePrevia(benchmark::State& state) {
    Banco();
    purchasing::TConsultaSugestaoCompraFireDAC consulta(kDefinicao);
    purchasing::TdmRelatorioSugestaoCompra dm;
    purchasing::TFiltroSugestaoCompra f;
    f.Meses = 1;
    f.MostrarCompras = true;
    f.MostrarVendas = true;
    int paginas = 0;
    for (auto _ : state) {
        purchasing::TDadosSugestaoCompra d;
        purchasing::ValidarPeriodoSugestaoCompra(consulta, f, d);
        const framework::TRelatorioPtr r = dm.Carregar(d, f);
        paginas = platform::report::PrepareReport(r->Definicao, r->Dados).PageCount();
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_Sugestao5000ComHistoricosAtePrevia)->Unit(benchmark::kMillisecond)->Iterations(3);

// Baseline: the suggestion procedure's 5,000 products fetched alone.
void BM_Sugestao5000SoOsProdutos(benchmark::State& state) {
    Banco();
    for (auto _ : state) {
        Connection c(Banco().params);
        platform::db::Query q(c);
        q.Open("select * from PR_PRODUTO_SUGESTAO_COMPRA(1)");
        int n = 0;
        for (; !q.Eof(); q.Next())
            ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_Sugestao5000SoOsProdutos)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
