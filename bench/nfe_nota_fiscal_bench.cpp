// The NF-e document list on one core: generating, signing and validating a 4.00 NF-e of 50
// items with IBS/CBS groups through NotaFiscal (goal: signing and validation together under
// 5 ms), beside the bare work of the same document in the same run (one libxml2 parse +
// Canonical XML + one RSA-2048 signature).
#include "dfe/nfe/core/fx_nfe.h"

#include "bo_caminhos.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "platform/fxutil/fuso_horario.h"

#include <benchmark/benchmark.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>

namespace {

using namespace dfe::nfe;

// The configured component, its one signed note and the bare private key that the benchmarks
// share. Member order matters: pfx is produced by fabrica during initialisation, so fabrica must
// come first. nota points to the entry added to nfe's own collection, so it is valid only while
// that entry stays there.
struct Ambiente {
    dfe::testing::FabricaCertificados fabrica;
    QByteArray pfx = fabrica.Gerar({}, "1234").pfx;
    TFxNFe nfe;
    NotaFiscal* nota = nullptr;
    EVP_PKEY* chave = nullptr;
    Ambiente() {
        platform::fxutil::TimeZoneConf tz;
        tz.setModo(platform::fxutil::TimeZoneConf::Modo::tzPCN);
        platform::fxutil::TimeZoneConf::DefinirGlobal(tz);
        nfe.Configuracoes().WebServices().TimeZoneModo = dfe::TTimeZoneModoDeteccao::tzPCN;
        nfe.Configuracoes().Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/NFe/4.00");
        nfe.Configuracoes().Arquivos().Salvar = false;
        nfe.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        nfe.SSL().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        nfe.SSL().SetDadosPFX(pfx);
        nfe.SSL().SetSenha("1234");
        nota = &nfe.NotasFiscais().Add();
        TNFe& n = nota->NFe();
        testing::PreencherNFe(n);
        // 50 items: the first one of the example, with its IBS/CBS group, repeated.
        const TDetCollectionItem modelo = n.Det.Items(0);
        n.Det.Clear();
        for (int i = 1; i <= 50; ++i) {
            TDetCollectionItem& d = n.Det.New();
            d = modelo;
            // Set after the copy, which brings along the first item's number; the lines thus run
            // from 1 to 50.
            d.Prod.nItem = i;
        }
        // Signed and validated once during setup: the base benchmarks read XMLAssinado, and what
        // the first calls prepare for later ones is done by then.
        nota->Assinar();
        nota->Validar();
        // The memory BIO reads pfx in place without copying it, so pfx must stay alive until the
        // PKCS12 structure is decoded.
        BIO* bio = BIO_new_mem_buf(pfx.constData(), static_cast<int>(pfx.size()));
        PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
        X509* cert = nullptr;
        // Extracts the key from the same PFX the component was given, so the bare signature and
        // the component's use the same key. The certificate is not needed and is freed at once,
        // while the key stays in chave.
        PKCS12_parse(p12, "1234", &chave, &cert, nullptr);
        X509_free(cert);
        PKCS12_free(p12);
        BIO_free(bio);
    }
};

// Built on the first call and kept until the process ends. All the benchmarks work on this one
// note, and nothing resets it between them.
Ambiente& Amb() {
    static Ambiente a;
    return a;
}

// Takes the signed text once, outside the loop, and in each round parses it, canonicalises the
// whole document and signs the result, releasing everything before the next round.
void BM_Base_ParseC14NRSA(benchmark::State& state) {
    const QByteArray xml = Amb().nota->XMLAssinado().toUtf8();
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr,
                                      nullptr, XML_PARSE_NONET);
        xmlChar* c14n = nullptr;
        // A null node set selects the whole document, and the 0 leaves comments out. The return
        // value is the byte length of a buffer allocated by libxml2, which must go back through
        // xmlFree.
        const int n = xmlC14NDocDumpMemory(doc, nullptr, XML_C14N_1_0, nullptr, 0, &c14n);
        unsigned char sig[512];
        // Capacity on the way in and signature length on the way out, so it is set again in each
        // round. An RSA-2048 signature takes 256 of the 512 bytes.
        size_t len = sizeof sig;
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, Amb().chave);
        EVP_DigestSign(ctx, sig, &len, c14n, static_cast<size_t>(n));
        EVP_MD_CTX_free(ctx);
        benchmark::DoNotOptimize(len);
        xmlFree(c14n);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_Base_ParseC14NRSA)->Unit(benchmark::kMicrosecond);

// The pieces of the bare work apart, and what the schema check of the parsed document alone
// costs (the compiled schema kept, as the component keeps it).
struct Partes {
    // The members initialise in this order: the signed text first, then the tree parsed from it,
    // and the schema last in the constructor.
    QByteArray xml = Amb().nota->XMLAssinado().toUtf8();
    xmlDocPtr doc = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr,
                                  XML_PARSE_NONET);
    xmlSchemaPtr schema = nullptr;
    Partes() {
        const QString arquivo = Amb().nfe.GerarNomeArqSchema(TLayOut::LayNfeAutorizacao,
                                                             Amb().nota->NFe().infNFe.Versao);
        // The parser context is needed only while compiling; the schema remains usable after it is
        // freed.
        xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(arquivo.toUtf8().constData());
        schema = xmlSchemaParse(p);
        xmlSchemaFreeParserCtxt(p);
    }
};

// Building Partes calls Amb, so the signed note exists before its text is read here.
Partes& Pt() {
    static Partes p;
    return p;
}

// Times the parse together with the release of the tree, and reports the document's size in bytes
// as a counter beside it.
void BM_Base_Parse(benchmark::State& state) {
    const QByteArray& xml = Pt().xml;
    for (auto _ : state)
        xmlFreeDoc(xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr,
                                 XML_PARSE_NONET));
    state.counters["bytes"] = static_cast<double>(xml.size());
}
BENCHMARK(BM_Base_Parse)->Unit(benchmark::kMicrosecond);

// Canonicalises the tree already parsed in Partes, so no parsing is included; freeing the output
// is.
void BM_Base_C14N(benchmark::State& state) {
    for (auto _ : state) {
        xmlChar* c14n = nullptr;
        benchmark::DoNotOptimize(
            xmlC14NDocDumpMemory(Pt().doc, nullptr, XML_C14N_1_0, nullptr, 0, &c14n));
        xmlFree(c14n);
    }
}
BENCHMARK(BM_Base_C14N)->Unit(benchmark::kMicrosecond);

void BM_Base_Serializar(benchmark::State& state) {
    for (auto _ : state) {
        xmlBufferPtr buf = xmlBufferCreate();
        // XML_SAVE_NO_EMPTY writes an empty element as a start and end pair instead of the short
        // form.
        xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_EMPTY);
        xmlSaveDoc(save, Pt().doc);
        // Closing flushes the pending output into buf, so the length is read only afterwards.
        xmlSaveClose(save);
        benchmark::DoNotOptimize(xmlBufferLength(buf));
        xmlBufferFree(buf);
    }
}
BENCHMARK(BM_Base_Serializar)->Unit(benchmark::kMicrosecond);

// Signs a fixed 700-byte block with the shared key, which isolates the cost of the signature from
// parsing and canonicalising.
void BM_Base_RSA(benchmark::State& state) {
    const QByteArray dados(700, 'x');
    for (auto _ : state) {
        unsigned char sig[512];
        size_t len = sizeof sig;
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, Amb().chave);
        EVP_DigestSign(ctx, sig, &len, reinterpret_cast<const unsigned char*>(dados.constData()),
                       static_cast<size_t>(dados.size()));
        EVP_MD_CTX_free(ctx);
        benchmark::DoNotOptimize(len);
    }
}
BENCHMARK(BM_Base_RSA)->Unit(benchmark::kMicrosecond);

void BM_Base_ValidarEsquema(benchmark::State& state) {
    for (auto _ : state) {
        // The validation context holds the state of one run, so each round makes its own over the
        // schema compiled once.
        xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(Pt().schema);
        // Zero means valid; a positive code is an invalid document and -1 an internal failure, and
        // both are reported as an error. The context is still freed in that round.
        if (xmlSchemaValidateDoc(v, Pt().doc) != 0)
            state.SkipWithError("invalid");
        xmlSchemaFreeValidCtxt(v);
    }
}
BENCHMARK(BM_Base_ValidarEsquema)->Unit(benchmark::kMicrosecond);

void BM_NotaFiscal_GerarXML(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Amb().nota->GerarXML());
}
BENCHMARK(BM_NotaFiscal_GerarXML)->Unit(benchmark::kMicrosecond);

// Generation included: signing always writes the document first.
void BM_NotaFiscal_Assinar(benchmark::State& state) {
    for (auto _ : state)
        Amb().nota->Assinar();
}
BENCHMARK(BM_NotaFiscal_Assinar)->Unit(benchmark::kMicrosecond);

// Signs nothing itself: it depends on the signature made in Ambiente or by an earlier benchmark.
void BM_NotaFiscal_Validar(benchmark::State& state) {
    for (auto _ : state)
        Amb().nota->Validar();
}
BENCHMARK(BM_NotaFiscal_Validar)->Unit(benchmark::kMicrosecond);

// The pair the 5 ms goal refers to, which is 5000 in the microseconds reported here. Since signing
// also writes the document, the generation is inside this figure.
void BM_NotaFiscal_AssinarEValidar(benchmark::State& state) {
    for (auto _ : state) {
        Amb().nota->Assinar();
        Amb().nota->Validar();
    }
}
BENCHMARK(BM_NotaFiscal_AssinarEValidar)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
