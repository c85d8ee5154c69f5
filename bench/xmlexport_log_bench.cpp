// xmlexport's execution log: lines per second under a bulk marker (ANALISE_VALORES, handed
// to the file at most once a second) and under an ordinary one (TELA, handed at once), beside
// plain buffered writes of the same lines (a 64 KiB stdio buffer) in the same run. Each
// log line is redacted, split, prefixed with the time, process and execution id, and written
// under the log's lock. Counters: items_per_second (lines), flushes (hand-overs of the
// buffer to the file during the run). Goal: above 100,000 bulk lines per second.
#include <benchmark/benchmark.h>

#include "tools/xmlexport/base/core/log_execucao.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace tools::xmlexport;

const QString kTexto = QStringLiteral(
    "Cupom 123456 PDV 2 NFC-e 65/1/98765: total 1234,56 XML 1234,56 pagamentos 1234,56 "
    "diferenca 0,00");

class PastaLogTemporaria {
public:
    PastaLogTemporaria() {
        qputenv("MRL_EXPORTADOR_LOG", dir_.filePath(QStringLiteral("LOG")).toUtf8());
        NovaExecucaoLog(QStringLiteral("Medicao do registro de analise."));
    }
    ~PastaLogTemporaria() {
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
    }

private:
    QTemporaryDir dir_;
};

void Registrar(benchmark::State& state, const QString& marcador) {
    PastaLogTemporaria pasta;
    const qint64 antes = DescargasLog();
    for (auto _ : state) {
        RegistrarLog(marcador, kTexto);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["flushes"] = double(DescargasLog() - antes);
}

void BM_LogMarcadorEmLote(benchmark::State& state) {
    Registrar(state, QStringLiteral("ANALISE_VALORES"));
}
BENCHMARK(BM_LogMarcadorEmLote)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

void BM_LogMarcadorComum(benchmark::State& state) {
    Registrar(state, QStringLiteral("TELA"));
}
BENCHMARK(BM_LogMarcadorComum)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

// The baseline: the same prefixed line, formatted once, through a 64 KiB stdio buffer.
void BM_EscritaBufferizadaSimples(benchmark::State& state) {
    QTemporaryDir dir;
    const QByteArray caminho = QFile::encodeName(dir.filePath(QStringLiteral("simples.log")));
    std::FILE* f = std::fopen(caminho.constData(), "wb");
    static char buffer[64 * 1024];
    std::setvbuf(f, buffer, _IOFBF, sizeof buffer);
    const QByteArray linha =
        (QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) +
         QStringLiteral(" [PID 4120] [EXEC 9F3A01BC] [ANALISE_VALORES] ") + kTexto +
         QStringLiteral("\r\n"))
            .toUtf8();
    for (auto _ : state) {
        std::fwrite(linha.constData(), 1, size_t(linha.size()), f);
    }
    std::fclose(f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EscritaBufferizadaSimples)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
