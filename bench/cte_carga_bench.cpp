// The first and the warm load of 1,000 processed CT-e (cteProc of a 4.00 CT-e carrying 990 NF-e
// keys, signed, with its protocol) by the CT-e list's LoadFromString, each run in a fresh process
// of its own (this program started again on the file of the documents), beside the core's bare
// parse of the same 1,000 documents in the same process. Counters: "primeira_s" (the first load
// of the process, the wall time this benchmark reports), "segunda_s" (the same text loaded again
// into the emptied list), "parse_s" (the 1,000 documents through the core's XML layer alone),
// "pico_MB" (the process's peak resident memory with the 1,000 loaded documents held),
// "texto_MB" (the documents' text as UTF-16, as the list receives it). Goal: both loads under
// 2 s; the peak near the text's size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/xml/core/xml_document.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/testing/cte_exemplo.h"

namespace {

using namespace transport;

constexpr int kDocumentos = 1000;

double PicoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The child: loads the file's text twice into a fresh component, then parses each document
// alone, and prints the seconds of each and the peak memory.
int Carregar(const char* arquivo) {
    QFile f(QString::fromLocal8Bit(arquivo));
    if (!f.open(QIODevice::ReadOnly))
        return 2;
    const QString texto = QString::fromUtf8(f.readAll());
    f.close();
    double primeira = 0, segunda = 0, parse = 0, pico = 0;
    {
        cte::TFxCTe componente;
        cte::TConhecimentos& lista = componente.Conhecimentos();
        QElapsedTimer t;
        t.start();
        lista.LoadFromString(texto);
        primeira = static_cast<double>(t.nsecsElapsed()) / 1e9;
        if (lista.Count() != kDocumentos)
            return 3;
        pico = PicoMB();
        lista.Clear();
        t.restart();
        lista.LoadFromString(texto);
        segunda = static_cast<double>(t.nsecsElapsed()) / 1e9;
        if (lista.Count() != kDocumentos)
            return 3;
    }
    const QStringList documentos = texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QElapsedTimer t;
    t.start();
    for (const QString& d : documentos) {
        dfe::TFxXmlDocument doc;
        doc.LoadFromXml(d.toUtf8());
        benchmark::DoNotOptimize(doc.Root());
    }
    parse = static_cast<double>(t.nsecsElapsed()) / 1e9;
    std::printf("%.6f %.6f %.6f %.3f\n", primeira, segunda, parse, pico);
    return 0;
}

// The 1,000 documents, one a line: one signed CT-e of 990 keys under its protocol, with a key
// of its own each.
QByteArray Documentos() {
    dfe::testing::FabricaCertificados fabrica;
    cte::TFxCTe componente;
    auto& c = componente.Configuracoes();
    c.WebServices().Params = QStringList{"[CTe_SP_P]", "URL-QRCode=https://127.0.0.1/qr"};
    c.WebServices().SetUF("SP");
    c.WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
    c.Arquivos().Salvar = false;
    componente.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    componente.SSL().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    componente.SSL().SetDadosPFX(fabrica.Gerar({}, "1234").pfx);
    componente.SSL().SetSenha("1234");
    teste::FusoHorarioPCN fuso;
    cte::Conhecimento& item = componente.Conhecimentos().Add();
    teste::PreencherCTe(item.CTe());
    item.CTe().ide().cCT = 10293847;
    cte::TInfNFeCollection& notas = item.CTe().infCTeNorm().infDoc().infNFe();
    notas.Clear();
    for (int i = 0; i < 990; ++i)
        notas.New().chave =
            QStringLiteral("352602112223330001815500100%1").arg(i + 1, 17, 10, QChar('0'));
    item.Assinar();
    const QString assinado = item.XMLAssinado();
    const QString corpo = assinado.mid(assinado.indexOf(QLatin1String("<CTe")));
    const QString chave = item.NumID();
    const QString digest = item.CTe().signature().DigestValue;
    QByteArray texto;
    for (int i = 0; i < kDocumentos; ++i)
        texto += ("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">" + corpo +
                  "<protCTe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic>SP-CTe</verAplic>"
                  "<chCTe>" +
                  chave + "</chCTe><dhRecbto>2026-03-02T10:31:00-03:00</dhRecbto><nProt>" +
                  QStringLiteral("135260%1").arg(i + 1, 9, 10, QChar('0')) + "</nProt><digVal>" +
                  digest +
                  "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo>"
                  "</infProt></protCTe></cteProc>\n")
                     .toUtf8();
    return texto;
}

void BM_CargaCTe1000(benchmark::State& state) {
    static QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("cteproc.txt"));
    static qint64 bytes = 0;
    if (!QFile::exists(arquivo)) {
        QFile f(arquivo);
        const QByteArray texto = Documentos();
        if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size()) {
            state.SkipWithError("the documents were not written");
            return;
        }
        bytes = texto.size();
    }
    double primeira = 0, segunda = 0, parse = 0, pico = 0;
    int vezes = 0;
    for (auto _ : state) {
        QProcess filho;
        filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--carga"), arquivo});
        if (!filho.waitForFinished(120000) || filho.exitCode() != 0) {
            state.SkipWithError("the load in a fresh process failed");
            return;
        }
        const QStringList v = QString::fromLatin1(filho.readAllStandardOutput())
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (v.size() != 4) {
            state.SkipWithError("the child printed no figures");
            return;
        }
        state.SetIterationTime(v[0].toDouble());
        primeira += v[0].toDouble();
        segunda += v[1].toDouble();
        parse += v[2].toDouble();
        pico += v[3].toDouble();
        ++vezes;
    }
    if (vezes == 0)
        return;
    // The means of the fresh processes.
    state.counters["primeira_s"] = primeira / vezes;
    state.counters["segunda_s"] = segunda / vezes;
    state.counters["parse_s"] = parse / vezes;
    state.counters["pico_MB"] = pico / vezes;
    // Every character of the text but a few is ASCII: UTF-16 is twice the bytes.
    state.counters["texto_MB"] = static_cast<double>(bytes) * 2 / (1024 * 1024);
}
BENCHMARK(BM_CargaCTe1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--carga") == 0)
        return Carregar(argv[2]);
    // The documents written to a file, for a profiler to run the load on.
    if (argc == 3 && std::strcmp(argv[1], "--gerar") == 0) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        const QByteArray texto = Documentos();
        return f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size() ? 0 : 2;
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
