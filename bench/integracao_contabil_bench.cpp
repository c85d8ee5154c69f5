// The accounting-integration file from in-memory row sources to the file on disk:
// 50,000 Z reductions (two rates and four coupon items each) and 100,000 entry notes (one
// grouped detail and ten items each: 1,000,000 items). Goal: the whole file under 30 s with a
// peak memory that does not grow with the number of lines (the lines are streamed to the
// file). items_per_second is master rows per second of the stage; peak_MB is the process's
// peak resident memory during the run (reset before it).
#include <benchmark/benchmark.h>

#include "tools/fiscalfiles/fiscalexport/core/arquivo_integracao.h"
#include "tools/fiscalfiles/fiscalexport/core/leiaute_integracao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace tools::fiscalexport;

// A row with every column the layouts read, filled by the field's kind.
TLinhaMemoria LinhaDe(std::initializer_list<const TLeiauteIntegracao*> leiautes) {
    TLinhaMemoria l;
    for (const TLeiauteIntegracao* leiaute : leiautes) {
        for (const TCampoIntegracao& c : leiaute->Campos) {
            if (c.Coluna.isEmpty()) {
                continue;
            }
            const QString nome = c.ComPrefixo ? leiaute->Prefixo + c.Coluna : c.Coluna;
            QVariant v;
            switch (c.Tipo) {
                case TTipoCampo::N:
                    v = 123;
                    break;
                case TTipoCampo::V:
                    v = 1234.5678;
                    break;
                case TTipoCampo::D:
                    v = QDate(2026, 12, 28);
                    break;
                case TTipoCampo::Z:
                    v = QStringLiteral("5102");
                    break;
                case TTipoCampo::R:
                    v = QStringLiteral("S");
                    break;
                default:
                    v = QStringLiteral("TEXTO DA COLUNA");
                    break;
            }
            l.Definir(nome, v);
        }
    }
    return l;
}

// `quantas` master rows made from one template (its id column counting up), each with the
// same detail rows: the rows exist one at a time, as a dataset's do.
class TOrigemGerada : public IOrigemDados {
public:
    TOrigemGerada(int quantas, QString colunaId, TLinhaMemoria modelo,
                  std::vector<std::vector<TLinhaMemoria>> conjuntos)
        : quantas_(quantas),
          colunaId_(std::move(colunaId)),
          atual_(std::move(modelo)),
          conjuntos_(std::move(conjuntos)) {}
    void Abrir(const QDate&, const QDate&) override { posicao_ = 0; }
    void Fechar() override {}
    int Quantidade() const override { return quantas_; }
    void Reiniciar() override { posicao_ = 0; }
    const ILinhaDados* Proxima() override {
        if (posicao_ >= quantas_) {
            return nullptr;
        }
        atual_.Definir(colunaId_, ++posicao_);
        return &atual_;
    }
    void Detalhes(int conjunto, const std::function<void(const ILinhaDados&)>& cada) override {
        if (conjunto >= 0 && conjunto < static_cast<int>(conjuntos_.size())) {
            for (const TLinhaMemoria& d : conjuntos_[static_cast<size_t>(conjunto)]) {
                cada(d);
            }
        }
    }

private:
    int quantas_;
    QString colunaId_;
    TLinhaMemoria atual_;
    std::vector<std::vector<TLinhaMemoria>> conjuntos_;
    int posicao_ = 0;
};

TOrigemGerada Reducoes(int quantas) {
    TLinhaMemoria reducao = LinhaDe({&LeiauteChaveReducao(), &LeiauteRZM()});
    for (const char* total :
         {"RDZ_VLRDESCONTOS", "RDZ_VLRACRESCIMO", "RDZ_VLRCANCELAMENTOS", "RDZ_VLRSUBSTITUICAO",
          "RDZ_VLRISENTAS", "RDZ_VLRNTRIBUTADAS", "RDZ_VLRISS"}) {
        reducao.Definir(QString::fromLatin1(total), 1.5);
    }
    const TLinhaMemoria aliquota{
        {"RDI_ALIQUOTA", 18.0}, {"RDI_BASECALCULO", 100.0}, {"RDI_IMPOSTO", 18.0}};
    const TLinhaMemoria item = LinhaDe({&LeiauteRZI()});
    return TOrigemGerada(quantas, QStringLiteral("RDZ_IDREDUCAO"), reducao,
                         {{aliquota, aliquota}, {item, item, item, item}});
}

TOrigemGerada Notas(int quantas) {
    const TLinhaMemoria nota = LinhaDe({&LeiauteChaveNota(false), &LeiauteNFM(false)});
    const TLinhaMemoria detalhe = LinhaDe({&LeiauteNFD()});
    const TLinhaMemoria item = LinhaDe({&LeiauteNFI()});
    return TOrigemGerada(quantas, QStringLiteral("NFE_IDNFENTRADA"), nota,
                         {{detalhe}, std::vector<TLinhaMemoria>(10, item)});
}

// The process's peak resident memory, in MB, and its reset.
void ZerarPico() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) {
        f.write("5");
    }
}
double PicoMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& linha : f.readAll().split('\n')) {
        if (linha.startsWith("VmHWM:")) {
            return linha.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return 0;
}

void Executar(benchmark::State& state, int reducoes, int notas) {
    QTemporaryDir pasta;
    TOrigemMemoria empresa({TLinhaMemoria{{"EMP_RAZAOSOCIAL", "EMPRESA"},
                                          {"EMP_CNPJCPF", "11222333000181"},
                                          {"EMP_INSCESTRG", "ISENTO"}}});
    TOrigemGerada z = Reducoes(reducoes);
    TOrigemGerada nf = Notas(notas);
    TOrigemMemoria vazia;
    TOpcoesIntegracao opcoes;
    opcoes.Inicio = QDate(2026, 12, 1);
    opcoes.Fim = QDate(2026, 12, 31);
    opcoes.ECF = reducoes > 0;
    opcoes.Entradas = notas > 0;
    qint64 bytes = 0;
    double pico = 0;
    for (auto _ : state) {
        ZerarPico();
        TArquivoIntegracaoContabil arquivo({&empresa, &z, &nf, &vazia, &vazia, &vazia, &vazia});
        const QString nome = pasta.filePath(QStringLiteral("MRL.TXT"));
        arquivo.Gerar(opcoes, nome);
        pico = PicoMB();
        bytes = QFile(nome).size();
        state.counters["linhas"] = arquivo.FRZMCount + arquivo.FRZDCount + arquivo.FRZICount +
                                   arquivo.FNFMCount + arquivo.FNFDCount + arquivo.FNFICount + 2;
    }
    state.SetItemsProcessed(state.iterations() * (reducoes + notas));
    state.counters["arquivo_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = pico;
}

// Reductions only, entry notes only, and the whole file at a tenth and at full size (the
// peak memory of the two should be alike).
void BM_ReducoesZ(benchmark::State& state) {
    Executar(state, 50000, 0);
}
void BM_NotasEntrada(benchmark::State& state) {
    Executar(state, 0, 100000);
}
void BM_ArquivoCompleto(benchmark::State& state) {
    Executar(state, static_cast<int>(state.range(0)) / 2, static_cast<int>(state.range(0)));
}

BENCHMARK(BM_ReducoesZ)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_NotasEntrada)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_ArquivoCompleto)->Arg(10000)->Arg(100000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
