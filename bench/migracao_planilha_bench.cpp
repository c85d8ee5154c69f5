// Writing and reading a customer migration workbook of 50,000 rows (plain timings).
// Usage: migracao_planilha_bench [gravar|ler|ambos] [rows] [file]; run each step under
// /usr/bin/time -v for its own peak memory.
#include "registrations/migration/core/planilha_excel.h"

#include <sys/resource.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

using namespace registrations;

namespace {

// On Linux ru_maxrss is in KiB and is the highest value since the process started. It never falls,
// so when both steps run together the reading figure also carries the writing's peak.
long PicoKiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// Builds the three leading lines and then the customer rows, numbered from 1. The row number goes
// into many of the cells, so the texts differ from row to row instead of repeating throughout.
TPlanilhaMigracao Grade(int registros) {
    TPlanilhaMigracao p;
    p.AdicionarLinha({"INSTRUCOES", InstrucoesModeloMigracao(TMigracaoTipo::mtClientes)});
    p.AdicionarLinha({"VERSAO_MODELO", "2"});
    p.AdicionarLinha(ColunasModeloMigracao(TMigracaoTipo::mtClientes).split(';'));
    for (int i = 1; i <= registros; ++i) {
        const QString n = QString::number(i);
        p.AdicionarLinha({n,
                          "F",
                          "CLIENTE DA MIGRACAO NUMERO " + n,
                          "FANTASIA " + n,
                          QString::number(10000000000LL + i),
                          "1234567",
                          "9",
                          "cliente" + n + "@exemplo.com.br",
                          "(11) 3333-" + n,
                          "01310-100",
                          "AVENIDA PAULISTA",
                          n,
                          "SALA " + n,
                          "BELA VISTA",
                          "SAO PAULO",
                          "SP",
                          "1.500,00",
                          "VAREJO",
                          "S",
                          "OBSERVACAO DO CLIENTE " + n});
    }
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    const QString passo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ambos");
    const int registros = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 50000;
    const QString arquivo = argc > 3 ? QString::fromLocal8Bit(argv[3])
                                     : QDir::temp().filePath("migracao_planilha_bench.xlsx");
    // Only the exact words switch a step off: "ler" skips the writing and "gravar" skips the
    // reading, while any other word runs both. With "ler" alone the workbook must already exist at
    // the path, for instance from an earlier "gravar" run.
    if (passo != QStringLiteral("ler")) {
        // Built before the timer starts, so the milliseconds cover only the saving; the grid's
        // memory still counts in the peak.
        const TPlanilhaMigracao grade = Grade(registros);
        QElapsedTimer t;
        t.start();
        SalvarPlanilhaXlsx(arquivo, "Clientes", &grade, 20);
        std::printf("gravar %d linhas: %lld ms, %lld bytes, pico %ld KiB\n", registros,
                    static_cast<long long>(t.elapsed()),
                    static_cast<long long>(QFileInfo(arquivo).size()), PicoKiB());
    }
    if (passo != QStringLiteral("gravar")) {
        QElapsedTimer t;
        t.start();
        // The timer covers the whole load into memory, and the line count printed comes from the
        // loaded grid, not from the argument.
        const auto lida = LerPlanilhaXlsx(arquivo);
        std::printf("ler %d linhas: %lld ms, pico %ld KiB\n", lida->GetQuantidade(),
                    static_cast<long long>(t.elapsed()), PicoKiB());
    }
    return 0;
}
