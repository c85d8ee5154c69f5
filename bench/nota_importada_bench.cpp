// nfeimport's write of an imported note of 990 goods lines (the layout's most items) in a fresh
// embedded database (goal under 1 s), beside the same rows through bare prepared statements in
// one transaction: the header, the XML, the product touch and the item insert of each line.
#include "tools/nfeimport/note/store/gravacao_nota_importada_firedac.h"

#include "bench/medicao_banco.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

using platform::db::Connection;
using platform::db::Query;
using namespace tools::nfeimport;

// Also the number of products seeded below, with ids 1 to 990, so line i of a note can refer to
// product i.
constexpr int kLinhas = 990;
const QString kDefinicao = QStringLiteral("NotaImportadaBench");

// Seeds the rows both benchmarks refer to: supplier 1 and one product per note line. They are
// committed before the constructor returns, so other connections can see them.
struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("nfeimport.fdb"), kDefinicao) {
        Connection c(params);
        c.ExecSQL("insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL) values (1, 'F')");
        c.StartTransaction();
        Query q(c);
        q.SetSQL("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (:P, :D)");
        for (int i = 1; i <= kLinhas; ++i) {
            q.SetParamValues({i, QStringLiteral("PRODUTO %1").arg(i)});
            q.ExecSQL();
        }
        c.Commit();
        c.Close();
    }
};

// The static is built on the first call only, so both benchmarks share one database and the ids
// they insert must not collide.
BancoBench& Banco() {
    static BancoBench banco;
    return banco;
}

// 200,019 characters, all ASCII, so the UTF-8 form has as many bytes.
const QString kXml =
    QStringLiteral("<nfeProc>") + QString(200000, QLatin1Char('x')) + QStringLiteral("</nfeProc>");

TNotaImportada Nota(int id) {
    TNotaImportada n;
    n.Cabecalho.IdNota = id;
    n.Cabecalho.IdFornecedor = 1;
    n.Cabecalho.Numero = id;
    n.Cabecalho.Serie = "1";
    n.Cabecalho.DataEmissao = QDate(2027, 3, 1);
    n.Cabecalho.DataEntrada = QDate(2027, 3, 2);
    n.Cabecalho.NaturezaOperacao = "COMPRA";
    // Equals the sum of the lines: 990 lines of 10 give 9900.
    n.Cabecalho.TotalNota = 10.0 * kLinhas;
    n.Xml = kXml;
    for (int i = 1; i <= kLinhas; ++i) {
        TLinhaNotaImportada l;
        TMercadoriaNotaImportada& m = l.Mercadoria;
        m.IdNota = id;
        m.Numero = i;
        m.IdProduto = i;
        m.CFOP = 1102;
        m.CSTB = "00";
        m.Unidade = "UN";
        // The amounts of a line agree: 2 packages of 1 unit make 2 units, and 2 at 5 each give the
        // total of 10.
        m.QuantidadeCompra = 2;
        m.QuantidadeEmbalagem = 1;
        m.QuantidadeUnitaria = 2;
        m.ValorUnitario = 5;
        m.ValorTotal = 10;
        m.NCM = "61091000";
        m.CSTPIS = "50";
        m.CSTCOFINS = "50";
        n.Linhas.append(l);
    }
    return n;
}

void BM_ImportarNota990Linhas(benchmark::State& state) {
    // Called for its side effect: creating and seeding the database here keeps that cost out of
    // the timed loop.
    Banco();
    static int id = 1;  // one note per round, across the library's repeated runs
    for (auto _ : state) {
        state.PauseTiming();
        const TNotaImportada nota = Nota(id++);
        state.ResumeTiming();
        // Constructed with the clock running, so each round pays for setting up the writer as well
        // as for the import.
        TGravacaoNotaImportadaFireDAC gravacao(kDefinicao, {});
        ImportarNota(gravacao, nota);
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
// Wall-clock time counts the waits for the disk, which CPU time would leave out.
BENCHMARK(BM_ImportarNota990Linhas)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the header, its XML and for each line the product touch and the item row through
// prepared statements in one transaction.
void BM_BaseInserirNota990Linhas(benchmark::State& state) {
    BancoBench& b = Banco();
    Connection c(b.params);
    // Converted once before the loop, so the baseline times only the write of the XML.
    const QByteArray xml = kXml.toUtf8();
    // Starts far above the other benchmark's ids, which count from 1 in the same table; static, so
    // a repeated run continues with unused ids.
    static int id = 1000000;
    for (auto _ : state) {
        ++id;
        c.StartTransaction();
        c.ExecSQL(
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_IDTIPODOCUMENTO, NFE_IDFORNECEDOR, "
            "NFE_NUMERO, NFE_SERIE) values (?, '55', 1, ?, '1')",
            {id, id});
        c.ExecSQL("update TBNFENTRADA set NFE_XML = ? where NFE_IDNFENTRADA = ?", {xml, id});
        // Both statements are set up anew each round, then run 990 times with only their
        // parameters changing.
        Query tocar(c);
        tocar.SetSQL(
            "update TBPRODUTO set PROD_SINCRONIZADO = 'N', PROD_ATIVO = 'S' where "
            "PROD_IDPRODUTO = :P and PROD_ATIVO = 'S'");
        Query q(c);
        q.SetSQL(
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDPRODUTO, NFEI_IDCFOP, NFEI_IDCSTB, NFEI_QUANTDIGITADA, NFEI_IDUNIDADE, "
            "NFEI_QUANTEMBALAGEM, NFEI_QUANTIDADE, NFEI_VLRUNITARIO, NFEI_VLRTOTAL, NFEI_NCM, "
            "NFEI_PIS_CST, NFEI_COFINS_CST) values (:N, :I, :P, 1102, '00', 2, 'UN', 1, 2, 5, "
            "10, '61091000', '50', '50')");
        for (int i = 1; i <= kLinhas; ++i) {
            tocar.SetParamValues({i});
            tocar.ExecSQL();
            // The item number and the product id are both i, as in Nota.
            q.SetParamValues({id, i, i});
            q.ExecSQL();
        }
        // Inside the timed loop, so the cost of the commit is part of each round.
        c.Commit();
    }
    c.Close();
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_BaseInserirNota990Linhas)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes the library's own flags out of argv and lowers argc to match.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
