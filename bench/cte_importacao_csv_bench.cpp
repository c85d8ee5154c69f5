// The import of 5,000 NF-e keys from a CSV file into a CT-e's NF-e list (the editor's memory
// table, each key checked against those already there), beside reading the same file line by
// line and splitting it alone. The file is written once outside the timing.
#include "transport/cte/editor/core/importacao_nfe_csv.h"

#include "platform/db/memory_table.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The file, the check on the result and the items counted all rely on this one number.
constexpr int kNotas = 5000;

// Writes the CSV once in its constructor. pasta has to be declared before nome, whose initialiser
// uses it; the folder and the file are removed when the object is destroyed.
struct Arquivo {
    QTemporaryDir pasta;
    QString nome = pasta.filePath(QStringLiteral("notas.csv"));
    Arquivo() {
        QFile f(nome);
        // f is local to the constructor, so the file is flushed and closed before a benchmark
        // opens it.
        f.open(QIODevice::WriteOnly);
        f.write(
            "Serie;Numero;Valor;Emissao;CNPJ;Nome;UF;Cidade;CFOP;Volumes;Peso;Especie;Marca;"
            "Placa;Frete;Obs;Chave\n");
        for (int n = 1; n <= kNotas; ++n) {
            // A 27-digit prefix followed by n in 9 digits and again in 8 gives 44 digits,
            // different for each n: 42 yields 000000042 and then 00000042.
            const QString chave = QStringLiteral("352701123456780001955500100%1%2")
                                      .arg(n, 9, 10, QLatin1Char('0'))
                                      .arg(n % 100000000, 8, 10, QLatin1Char('0'));
            // Each row has 17 fields in the header's order, with the key last. The first arg fills
            // both places marked %1, the number and the client name. Decimal commas do no harm
            // because the separator is a semicolon.
            f.write(QStringLiteral("1;%1;1234,50;01/01/2027;12345678000195;CLIENTE %1;SP;SANTOS;"
                                   "5102;2;12,5;CX;M;ABC1234;0;OBS;%2\n")
                        .arg(n)
                        .arg(chave)
                        .toLatin1());
        }
    }
};

// Created on the first call, which both benchmarks make before their loops.
Arquivo& Fixture() {
    static Arquivo a;
    return a;
}

void BM_ImportarNaLista(benchmark::State& state) {
    const QString nome = Fixture().nome;
    for (auto _ : state) {
        // Each pass needs an empty table: keys are checked against those already present, so a
        // reused table would yield no new ones. Building it is part of the measured time.
        platform::db::MemoryTable nfe;
        for (const char* c : {"ID_CTE", "ID_CTE_SERIE", "NFE_CHAVE", "NFE_PIN"})
            nfe.AddField(
                platform::db::MakeField(QString::fromLatin1(c), platform::db::FieldType::VarChar));
        nfe.Open();
        const transport::TTotaisImportacaoNFeCTe t =
            transport::ImportarChavesNFeCSV(nome, nfe, 1, 1);
        // Both the reported total and the rows actually stored must match, so a key dropped or
        // taken as a duplicate shows up as an error.
        if (t.Novas != kNotas || nfe.RecordCount() != kNotas)
            state.SkipWithError("keys lost");
        benchmark::DoNotOptimize(t);
    }
    state.SetItemsProcessed(state.iterations() * kNotas);
}
BENCHMARK(BM_ImportarNaLista)->Unit(benchmark::kMillisecond);

void BM_LerESeparar(benchmark::State& state) {
    const QString nome = Fixture().nome;
    // Compiled once and reused, so the loop does not pay for building the expression.
    static const QRegularExpression brancos(QStringLiteral("\\s"));
    for (auto _ : state) {
        QFile f(nome);
        f.open(QIODevice::ReadOnly);
        qsizetype campos = 0;
        // The header is read and split too, giving 5001 lines of 17 fields, or 85,017 in campos,
        // while the rate below counts only the 5000 notes.
        while (!f.atEnd()) {
            QString linha = QString::fromLatin1(f.readLine());
            // Removes the line break that readLine keeps, along with the blank inside the client
            // name.
            linha.remove(brancos);
            campos += linha.split(QLatin1Char(';')).size();
        }
        benchmark::DoNotOptimize(campos);
    }
    state.SetItemsProcessed(state.iterations() * kNotas);
}
BENCHMARK(BM_LerESeparar)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
