// The CT-e reader on one core: LerXml of a processed 4.00 CT-e carrying 990 NF-e keys (goal:
// above 200 documents per second), beside the core's XML layer parsing the same text alone in
// the same run.
#include <benchmark/benchmark.h>

#include <QString>

#include "dfe/xml/core/xml_document.h"
#include "transport/cte/library/xml/core/cte_xml_reader.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/testing/cte_exemplo.h"

namespace {

using namespace transport;

const QString& Texto() {
    static const QString texto = [] {
        teste::FusoHorarioPCN fuso;
        cte::TCTe c;
        teste::PreencherCTe(c);
        cte::TInfNFeCollection& notas = c.infCTeNorm().infDoc().infNFe();
        notas.Clear();
        for (int i = 0; i < 990; ++i)
            notas.New().chave =
                QStringLiteral("352602112223330001815500100%1").arg(i + 1, 17, 10, QChar('0'));
        dfe::TProcDFe& p = c.procCTe();
        p.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
        p.verAplic = "SP-CTe-2026";
        p.chDFe = "35260311222333000181570010000012341123456782";
        p.dhRecbto = QDateTime(QDate(2026, 3, 2), QTime(10, 31, 5));
        p.nProt = "135260000012345";
        p.digVal = "AbCd=";
        p.cStat = "100";
        p.xMotivo = "Autorizado o uso do CT-e";
        cte::TCTeXmlWriter w(c);
        w.GerarXml();
        return QString::fromUtf8(w.Document().Xml());
    }();
    return texto;
}

void BM_LerXml(benchmark::State& state) {
    const QString& xml = Texto();
    for (auto _ : state) {
        cte::TCTe c;
        cte::TCTeXmlReader r(&c);
        r.SetArquivo(xml);
        r.LerXml();
        if (c.infCTeNorm().infDoc().infNFe().Count() != 990)
            state.SkipWithError("the keys were not read");
        benchmark::DoNotOptimize(c);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LerXml)->Unit(benchmark::kMillisecond);

// The floor: the same text through the core's XML layer alone.
void BM_SoParse(benchmark::State& state) {
    const QByteArray bytes = Texto().toUtf8();
    for (auto _ : state) {
        dfe::TFxXmlDocument doc;
        doc.LoadFromXml(bytes);
        benchmark::DoNotOptimize(doc.Root());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SoParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
