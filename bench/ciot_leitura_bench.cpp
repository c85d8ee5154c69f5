// The CIOT answer readers on one core: a Pamcard trip-query answer of 10,000 pairs read into
// the result (goal: under 50 ms) beside libxml2 parsing the same text, and an e-Frete answer
// carrying a 5 MB PDF (goal: under 100 ms) beside the Base64 decoding of the same text, in the
// same run.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include "dfe/xml/core/xml_document.h"
#include "transport/ciot/library/xml/core/ciot_retorno.h"

namespace {

using namespace transport::ciot;

constexpr int kPostos = 9997;  // with the three head pairs: 10,000 pairs

// Built once, on the first call, and kept in a static; the benchmarks take a reference, so
// assembling the text stays outside their loops.
const QString& RespostaPamcard() {
    static const QString texto = [] {
        QString s = QStringLiteral("<soap:Envelope><soap:Body><ns2:executeResponse><return>");
        auto par = [&s](const QString& k, const QString& v) {
            s += QStringLiteral("<fields><key>") + k + QStringLiteral("</key><value>") + v +
                 QStringLiteral("</value></fields>");
        };
        par(QStringLiteral("mensagem.codigo"), QStringLiteral("0"));
        par(QStringLiteral("mensagem.descricao"), QStringLiteral("Sucesso"));
        // The announced quantity has to agree with the numbered pairs that follow, which count
        // from 1 (viagem.posto1 to viagem.posto9997).
        par(QStringLiteral("viagem.posto.qtde"), QString::number(kPostos));
        for (int i = 1; i <= kPostos; ++i)
            par(QStringLiteral("viagem.posto%1.documento.numero").arg(i),
                QStringLiteral("%1").arg(i, 14, 10, QLatin1Char('0')));
        return s + QStringLiteral("</return></ns2:executeResponse></soap:Body></soap:Envelope>");
    }();
    return texto;
}

const QByteArray& Pdf() {
    static const QByteArray pdf = [] {
        QByteArray b(5 * 1024 * 1024, '\0');
        // A repeating pattern instead of zeros: the first bytes are 0, 131 and 6 (262 & 0xFF). As
        // 131 is odd, every run of 256 bytes holds all 256 values. The largest product, about 687
        // million, still fits an int.
        for (int i = 0; i < b.size(); ++i)
            b[i] = static_cast<char>((i * 131) & 0xFF);
        return b;
    }();
    return pdf;
}

// Base64 turns the 5,242,880 bytes into 6,990,508 characters, all ASCII, so fromLatin1 loses
// nothing.
const QString& RespostaEFrete() {
    static const QString texto = QStringLiteral(
                                     "<s:Envelope><s:Body><ObterOperacaoTransportePdfResponse>"
                                     "<ObterOperacaoTransportePdfResult><Versao>1</Versao>"
                                     "<Sucesso>true</Sucesso><Pdf>") +
                                 QString::fromLatin1(Pdf().toBase64()) +
                                 QStringLiteral(
                                     "</Pdf></ObterOperacaoTransportePdfResult>"
                                     "</ObterOperacaoTransportePdfResponse></s:Body></s:Envelope>");
    return texto;
}

void BM_Pamcard10000Pares(benchmark::State& state) {
    const QString& texto = RespostaPamcard();
    for (auto _ : state) {
        // A new result object in each iteration, so no round finds pairs left by the one before.
        // Its construction and the assignment of the text are timed along with the reading.
        TRetornoEnvio r;
        r.Integradora = TCIOTIntegradora::iPamcard;
        r.Operacao = TpOperacao::opObterCodigoIOT;
        r.Leitor().Arquivo = texto;
        // LerXml runs first and the count is looked at only if it succeeds. The check keeps a
        // failed or partial read from passing as a fast one; SkipWithError doesn't leave the loop
        // body by itself, so the line after it still runs.
        if (!r.LerXml() || r.RetEnvio().Postos().Count() != kPostos)
            state.SkipWithError("the answer was not read");
        benchmark::DoNotOptimize(r.RetEnvio());
    }
}
BENCHMARK(BM_Pamcard10000Pares)->Unit(benchmark::kMillisecond);

// The floor: libxml2 parsing the same text.
void BM_Pamcard10000Pares_SoLibxml2(benchmark::State& state) {
    // Converted to UTF-8 before the loop, so that only the parsing is timed.
    const QByteArray bytes = RespostaPamcard().toUtf8();
    for (auto _ : state) {
        dfe::TFxXmlDocument doc;
        doc.LoadFromXml(bytes);
        benchmark::DoNotOptimize(doc.Root());
    }
}
BENCHMARK(BM_Pamcard10000Pares_SoLibxml2)->Unit(benchmark::kMillisecond);

void BM_EFretePdf5MB(benchmark::State& state) {
    const QString& texto = RespostaEFrete();
    for (auto _ : state) {
        TRetornoEnvio r;
        r.Integradora = TCIOTIntegradora::ieFrete;
        r.Leitor().Arquivo = texto;
        // Compares only the decoded length with the 5 MB original; the bytes themselves are not
        // checked.
        if (!r.LerXml() || r.RetEnvio().PDF.size() != Pdf().size())
            state.SkipWithError("the PDF was not read");
        benchmark::DoNotOptimize(r.RetEnvio());
    }
}
BENCHMARK(BM_EFretePdf5MB)->Unit(benchmark::kMillisecond);

// The floor: the Base64 decoding of the same text.
void BM_EFretePdf5MB_SoBase64(benchmark::State& state) {
    // Encoded once before the loop, from the same bytes as the PDF inside the e-Frete answer.
    const QByteArray base64 = Pdf().toBase64();
    for (auto _ : state)
        benchmark::DoNotOptimize(QByteArray::fromBase64(base64));
}
BENCHMARK(BM_EFretePdf5MB_SoBase64)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
