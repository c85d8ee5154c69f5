// The CT-e component's document list on one core: a 4.00 CT-e carrying 990 NF-e keys
// generated, signed (QR-code group included) and validated (goal: under 50 ms), and
// LoadFromString of a text holding 1,000 processed CT-e (goal: under 2 s); beside them, in the
// same run, the core's bare parse, canonical form and RSA-2048 signature of the same document.
#include <benchmark/benchmark.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>

#include <QString>
#include <QTemporaryDir>

#include "bo_caminhos.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/xml/core/xml_document.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/testing/cte_exemplo.h"

namespace {

using namespace transport;

// The setup shared by the benchmarks here: a configured component with a certificate made on the
// spot. Members are built in declaration order, so fuso is in force before the factory and the
// component exist, and is released after them.
struct Ambiente {
    teste::FusoHorarioPCN fuso;
    dfe::testing::FabricaCertificados fabrica;
    cte::TFxCTe cte;
    Ambiente() {
        auto& c = cte.Configuracoes();
        c.WebServices().Params = QStringList{"[CTe_SP_P]", "URL-QRCode=https://127.0.0.1/qr"};
        c.WebServices().SetUF("SP");
        c.WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
        c.Arquivos().Salvar = false;
        c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/CTe-PL400-RTC");
        cte.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        cte.SSL().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        // The certificate is created in memory under a password, and the next line must give the
        // component that same password for the key to open.
        cte.SSL().SetDadosPFX(fabrica.Gerar({}, "1234").pfx);
        cte.SSL().SetSenha("1234");
    }
};

// Built on the first call and kept until the process ends. The benchmarks therefore share one
// document list, which is why they clear it before and after use.
Ambiente& Amb() {
    static Ambiente a;
    return a;
}

// Starts from the sample CT-e and swaps its NF-e list for 990 distinct keys. A key is a 27-digit
// prefix plus the counter padded to 17 digits, 44 in total; i = 0 ends in 00000000000000001.
void Preencher(cte::TCTe& c) {
    teste::PreencherCTe(c);
    c.ide().cCT = 10293847;
    cte::TInfNFeCollection& notas = c.infCTeNorm().infDoc().infNFe();
    // The sample's own entries go first, so the document carries exactly 990 keys.
    notas.Clear();
    for (int i = 0; i < 990; ++i)
        notas.New().chave =
            QStringLiteral("352602112223330001815500100%1").arg(i + 1, 17, 10, QChar('0'));
}

// Signs one document on the first call and hands out the same text afterwards, so callers that
// take it before their loop keep the signing out of their timing.
const QString& Assinado() {
    static const QString texto = [] {
        cte::Conhecimento& item = Amb().cte.Conhecimentos().Add();
        Preencher(item.CTe());
        item.Assinar();
        // The text is taken into its own string before the list is cleared, since item refers to
        // an element of that list.
        const QString t = item.XMLAssinado();
        Amb().cte.Conhecimentos().Clear();
        return t;
    }();
    return texto;
}

void BM_GerarAssinarValidar(benchmark::State& state) {
    cte::TConhecimentos& lista = Amb().cte.Conhecimentos();
    for (auto _ : state) {
        // Without this the list would gain one document per pass. Releasing the previous document
        // is thus part of the measured time.
        lista.Clear();
        cte::Conhecimento& item = lista.Add();
        Preencher(item.CTe());
        item.Assinar();
        item.Validar();
        benchmark::DoNotOptimize(item.XMLAssinado());
    }
    lista.Clear();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GerarAssinarValidar)->Unit(benchmark::kMillisecond);

void BM_LoadFromString1000(benchmark::State& state) {
    // Cuts off whatever precedes the CTe element, because an XML declaration may not appear inside
    // the cteProc wrapper added below. The search is case-sensitive.
    const QString corpo = Assinado().mid(Assinado().indexOf("<CTe"));
    QString texto;
    for (int i = 0; i < 1000; ++i)
        texto += "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">" + corpo +
                 "<protCTe versao=\"4.00\"><infProt><tpAmb>1</tpAmb></infProt></protCTe>"
                 "</cteProc>\n";
    cte::TConhecimentos& lista = Amb().cte.Conhecimentos();
    for (auto _ : state) {
        // The count below is compared with exactly 1000, so no document of an earlier pass or
        // benchmark may remain.
        lista.Clear();
        lista.LoadFromString(texto);
        // An incomplete load is reported as an error, so that it cannot pass for a fast one.
        if (lista.Count() != 1000)
            state.SkipWithError("the documents were not loaded");
    }
    lista.Clear();
    // Counts documents, not passes, so the rate reads as CT-e per second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LoadFromString1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floors: the signed document through the core's XML layer, its canonical form and an
// RSA-2048 signature of its bytes.
void BM_SoParse(benchmark::State& state) {
    const QByteArray bytes = Assinado().toUtf8();
    for (auto _ : state) {
        dfe::TFxXmlDocument doc;
        doc.LoadFromXml(bytes);
        benchmark::DoNotOptimize(doc.Root());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SoParse)->Unit(benchmark::kMillisecond);

void BM_FormaCanonica(benchmark::State& state) {
    const QByteArray bytes = Assinado().toUtf8();
    // The tree is parsed once, outside the loop, so only canonicalisation is timed.
    // XML_PARSE_NONET keeps the parser off the network.
    xmlDocPtr doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr,
                                  nullptr, XML_PARSE_NONET);
    for (auto _ : state) {
        xmlChar* saida = nullptr;
        // A null node set selects the whole document, and the 0 leaves comments out. libxml2
        // allocates the output buffer, so each pass has to release it with xmlFree or memory would
        // grow with the iterations.
        const int n = xmlC14NDocDumpMemory(doc, nullptr, XML_C14N_1_0, nullptr, 0, &saida);
        benchmark::DoNotOptimize(n);
        xmlFree(saida);
    }
    xmlFreeDoc(doc);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormaCanonica)->Unit(benchmark::kMillisecond);

// The input is the full signed text with its 990 keys, so the figure includes hashing all those
// bytes as well as the RSA operation.
void BM_AssinaturaRSA2048(benchmark::State& state) {
    const QByteArray bytes = Assinado().toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(Amb().cte.SSL().CalcHash(bytes, dfe::TSSLDgst::dgstSHA256,
                                                          dfe::TSSLHashOutput::outBase64, true));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AssinaturaRSA2048)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
