// The SINTEGRA file of a large month: a model of 100,000 notes (two ICMS lines and ten items
// each: 1,000,000 items) written by GerarArquivo to the file on disk. Goal: under 30 s.
// modelo_MB is the resident memory the model took; peak_MB the process's peak while the file
// was written (reset before it): the difference is the writer's, which does not grow with
// the number of records.
#include <benchmark/benchmark.h>

#include "tools/fiscalfiles/sintegra/core/sintegra.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::sintegra;

// Finds the status line that starts with the given field and converts its kB figure to MB: "VmRSS:
// 20480 kB" is cut after the prefix, trimmed and split at the space, and 20480 / 1024 gives 20.
// The prefix must include the colon. A result of 0 means the file could not be opened or has no
// such field.
double MemoriaMB(const char* campo) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& linha : f.readAll().split('\n')) {
        if (linha.startsWith(campo)) {
            return linha.mid(static_cast<int>(qstrlen(campo)))
                       .trimmed()
                       .split(' ')
                       .first()
                       .toDouble() /
                   1024.0;
        }
    }
    return 0;
}

// Dates, amounts and the clock are fixed, so only the number of notes changes between runs. The
// totals of a note agree: ten items of 100 make 1,000, as do the two ICMS lines of 500, taxed 500
// x 18% = 90 and 500 x 12% = 60.
ISintegra Modelo(int notas) {
    ISintegra s = NovoSintegra();
    s->SetDataInicial(QDate(2026, 12, 1));
    s->SetDataFinal(QDate(2026, 12, 31));
    s->DefinirRelogio([] { return QDate(2027, 1, 5); });
    TEmpresa& e = *s->Empresa();
    e.SetRazaoSocial(QStringLiteral("PADARIA ESTRELA LTDA"));
    e.SetCNPJ(QStringLiteral("11222333000181"));
    e.SetInscEstadual(QStringLiteral("110042490114"));
    e.SetMunicipio(QStringLiteral("SAO PAULO"));
    e.SetUF(QStringLiteral("SP"));
    e.SetCEP(QStringLiteral("01001000"));
    e.SetFone(QStringLiteral("1133334444"));
    for (int i = 1; i <= notas; ++i) {
        const INF n = s->NF()->New();
        n->SetCNPJ(QStringLiteral("12345678000195"));
        n->SetInscEstadual(QStringLiteral("123456789012"));
        // i % 28 keeps the day between 1 and 28, inside the declared period: note 27 falls on the
        // 28th, note 28 on the 1st.
        n->SetData(QDate(2026, 12, 1 + i % 28));
        n->SetUF(QStringLiteral("SP"));
        n->SetModelo(55);
        n->SetSerie(QStringLiteral("1"));
        n->SetNumero(i);
        n->SetFrete(Currency::FromInt(5));
        for (int a = 0; a < 2; ++a) {
            const INFICMS l = n->NFICMS()->New();
            l->SetCFOP(5102);
            l->SetAliquota(Currency::FromInt(a == 0 ? 18 : 12));
            l->SetValorTotal(Currency::FromInt(500));
            l->SetBaseICMS(Currency::FromInt(500));
            l->SetValorICMS(Currency::FromInt(a == 0 ? 90 : 60));
        }
        for (int k = 1; k <= 10; ++k) {
            const INFItem item = n->NFItem()->New();
            item->SetCFOP(5102);
            item->SetCST(QStringLiteral("000"));
            item->SetNumItem(static_cast<qint16>(k));
            // Gives at most 97 codes per item position, 970 products in all: for k = 2, note 97
            // gets 2000 and note 98 gets 2001.
            item->SetCodProduto(QString::number(k * 1000 + i % 97));
            item->SetQuantidade(1.5);
            item->SetValorProduto(Currency::FromInt(100));
            item->SetBaseICMS(Currency::FromInt(100));
            item->SetAliquota(Currency::FromInt(18));
        }
    }
    return s;
}

void BM_ArquivoSintegra(benchmark::State& state) {
    const double antes = MemoriaMB("VmRSS:");
    // The model is built before the timed loop, so its cost shows in modelo_MB and not in the
    // time.
    ISintegra s = Modelo(static_cast<int>(state.range(0)));
    const double modelo = MemoriaMB("VmRSS:") - antes;
    QTemporaryDir pasta;
    int erros = 0;
    s->SetOnErro([&](const QString&) { ++erros; });
    double pico = 0;
    for (auto _ : state) {
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        if (f.open(QIODevice::WriteOnly)) {
            f.write("5");
        }
        s->GerarArquivo(pasta.filePath(QStringLiteral("SINTEGRA.TXT")));
        pico = MemoriaMB("VmHWM:");
    }
    // Counts notes, so the rate reported is notes per second, not item lines.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["modelo_MB"] = modelo;
    state.counters["peak_MB"] = pico;
    state.counters["achados"] = erros;
}

// A fixed single iteration stops the library from calling the function again to settle on a count,
// which would rebuild the model each time.
BENCHMARK(BM_ArquivoSintegra)->Arg(10000)->Arg(100000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
