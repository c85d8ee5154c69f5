// Fiscal XML signature and schema benchmarks: signing and checking an NF-e of 50 and of 990
// lines against the bare work they are made of (one libxml2 parse + Canonical XML + save of
// the same document + one RSA-2048 signature, in the same run), and schema validation with
// the compiled-schema cache against compiling the schema for every call.
#include "dfe/security/core/dfe_ssl.h"

#include "bo_caminhos.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/security/core/testing/nfe_exemplo.h"
#include "dfe/security/core/xmlsign_libxml2.h"

#include <benchmark/benchmark.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>

#include <memory>

namespace {

using dfe::TDFeSSL;

struct Ambiente {
    dfe::testing::FabricaCertificados fabrica;
    QByteArray pfx = fabrica.Gerar({}, "1234").pfx;
    QString nfe50 = dfe::testing::NFeExemplo(50);
    QString nfe990 = dfe::testing::NFeExemplo(990);
    std::unique_ptr<TDFeSSL> ssl = std::make_unique<TDFeSSL>();
    QString assinada50, assinada990;
    EVP_PKEY* chave = nullptr;
    Ambiente() {
        ssl->SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        ssl->SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        ssl->SetDadosPFX(pfx);
        ssl->SetSenha("1234");
        assinada50 = ssl->Assinar(nfe50, "NFe", "infNFe");
        assinada990 = ssl->Assinar(nfe990, "NFe", "infNFe");
        const QByteArray p = pfx;
        BIO* bio = BIO_new_mem_buf(p.constData(), p.size());
        PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
        X509* cert = nullptr;
        PKCS12_parse(p12, "1234", &chave, &cert, nullptr);
        X509_free(cert);
        PKCS12_free(p12);
        BIO_free(bio);
    }
    const QString& Nfe(int itens) const { return itens == 50 ? nfe50 : nfe990; }
    const QString& Assinada(int itens) const { return itens == 50 ? assinada50 : assinada990; }
};

Ambiente& Amb() {
    static Ambiente a;
    return a;
}

QString SchemaNFe() {
    return bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe/4.00/nfe_v4.00.xsd");
}

// The newest package, which emission validates against.
QString SchemaNFeMaisNovo() {
    return bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/NFe-PL010b/nfe_v4.00.xsd");
}

// The floor: what any enveloped signature must at least do once.
void BM_BaseParseC14NSaveRSA(benchmark::State& state) {
    const QByteArray xml = Amb().Nfe(static_cast<int>(state.range(0))).toUtf8();
    for (auto _ : state) {
        xmlDocPtr doc =
            xmlReadMemory(xml.constData(), xml.size(), nullptr, nullptr, XML_PARSE_NONET);
        xmlChar* c14n = nullptr;
        const int n = xmlC14NDocDumpMemory(doc, nullptr, XML_C14N_1_0, nullptr, 0, &c14n);
        unsigned char sig[512];
        size_t len = sizeof sig;
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, Amb().chave);
        EVP_DigestSign(ctx, sig, &len, c14n, static_cast<size_t>(n));
        EVP_MD_CTX_free(ctx);
        xmlBufferPtr buf = xmlBufferCreate();
        xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_EMPTY);
        xmlSaveDoc(save, doc);
        xmlSaveClose(save);
        benchmark::DoNotOptimize(xmlBufferLength(buf));
        xmlBufferFree(buf);
        xmlFree(c14n);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_BaseParseC14NSaveRSA)->Arg(50)->Arg(990)->Unit(benchmark::kMicrosecond);

void BM_Assinar(benchmark::State& state) {
    const QString& xml = Amb().Nfe(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Amb().ssl->Assinar(xml, "NFe", "infNFe"));
    state.counters["assinaturas/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Assinar)->Arg(50)->Arg(990)->Unit(benchmark::kMicrosecond);

void BM_VerificarAssinatura(benchmark::State& state) {
    const QString& xml = Amb().Assinada(static_cast<int>(state.range(0)));
    QString msg;
    for (auto _ : state) {
        if (!Amb().ssl->VerificarAssinatura(xml, msg, "infNFe"))
            state.SkipWithError("assinatura não confere");
    }
}
BENCHMARK(BM_VerificarAssinatura)->Arg(50)->Arg(990)->Unit(benchmark::kMicrosecond);

// Sign, check, sign again: the check leaves the signing key loaded, so the second signature
// does not read the PFX again.
void BM_AssinarVerificarAssinar(benchmark::State& state) {
    const QString& xml = Amb().Nfe(static_cast<int>(state.range(0)));
    QString msg;
    for (auto _ : state) {
        const QString a = Amb().ssl->Assinar(xml, "NFe", "infNFe");
        if (!Amb().ssl->VerificarAssinatura(a, msg, "infNFe"))
            state.SkipWithError("assinatura não confere");
        benchmark::DoNotOptimize(Amb().ssl->Assinar(xml, "NFe", "infNFe"));
    }
}
BENCHMARK(BM_AssinarVerificarAssinar)->Arg(50)->Unit(benchmark::kMicrosecond);

// The same path as it was when the check unloaded the certificate: the second signature
// reads and decrypts the PFX again (the baseline of the one above).
void BM_AssinarVerificarAssinarRelendoPFX(benchmark::State& state) {
    const QString& xml = Amb().Nfe(static_cast<int>(state.range(0)));
    QString msg;
    for (auto _ : state) {
        const QString a = Amb().ssl->Assinar(xml, "NFe", "infNFe");
        if (!Amb().ssl->VerificarAssinatura(a, msg, "infNFe"))
            state.SkipWithError("assinatura não confere");
        Amb().ssl->DescarregarCertificado();
        benchmark::DoNotOptimize(Amb().ssl->Assinar(xml, "NFe", "infNFe"));
    }
}
BENCHMARK(BM_AssinarVerificarAssinarRelendoPFX)->Arg(50)->Unit(benchmark::kMicrosecond);

// Sign and validate against the newest schema package: the emission path of one NF-e (goal:
// under 5 ms for 50 lines on one core).
void BM_AssinarEValidar(benchmark::State& state) {
    const QString& xml = Amb().Nfe(static_cast<int>(state.range(0)));
    QString msg;
    Amb().ssl->Validar(Amb().Assinada(50), SchemaNFeMaisNovo(), msg);  // compiles once
    for (auto _ : state) {
        const QString a = Amb().ssl->Assinar(xml, "NFe", "infNFe");
        if (!Amb().ssl->Validar(a, SchemaNFeMaisNovo(), msg))
            state.SkipWithError(msg.toStdString().c_str());
    }
}
BENCHMARK(BM_AssinarEValidar)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_ValidarComCache(benchmark::State& state) {
    const QString& xml = Amb().Assinada(static_cast<int>(state.range(0)));
    QString msg;
    Amb().ssl->Validar(xml, SchemaNFe(), msg);  // compiles once
    for (auto _ : state) {
        if (!Amb().ssl->Validar(xml, SchemaNFe(), msg))
            state.SkipWithError(msg.toStdString().c_str());
    }
}
BENCHMARK(BM_ValidarComCache)->Arg(50)->Arg(990)->Unit(benchmark::kMicrosecond);

// Compiling the schema for every call, as a validator without the cache does.
void BM_ValidarCompilandoSchema(benchmark::State& state) {
    const QByteArray xml = Amb().Assinada(static_cast<int>(state.range(0))).toUtf8();
    const QByteArray xsd = SchemaNFe().toUtf8();
    for (auto _ : state) {
        xmlDocPtr doc =
            xmlReadMemory(xml.constData(), xml.size(), nullptr, nullptr, XML_PARSE_NONET);
        xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(xsd.constData());
        xmlSchemaPtr schema = xmlSchemaParse(p);
        xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(schema);
        benchmark::DoNotOptimize(xmlSchemaValidateDoc(v, doc));
        xmlSchemaFreeValidCtxt(v);
        xmlSchemaFree(schema);
        xmlSchemaFreeParserCtxt(p);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_ValidarCompilandoSchema)->Arg(50)->Arg(990)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
