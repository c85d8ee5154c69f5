// The issue of one NFS-e through the national provider against the local fake of the national
// service (HTTPS with the client certificate, the NFS-e signed by a test authority): 100
// sequential issues of a DPS with accented text, median and p95, beside the bare steps of the
// same issue in the same run (the core's signing and schema check of the same DPS, gzip and
// Base64 of it, one POST of the payload to the fake), and the resident memory after the run
// beside that after 10 issues. Goals: median under 30 ms; memory after 100 within 5 % of that
// after 10.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "nfse/library/national/core/testing/bancada_nacional.h"
#include "nfse/library/national/core/webservice_padrao_nacional.h"
#include "platform/net/decompression.h"
#include "platform/net/testing/test_pki.h"

namespace {

using namespace nfse::library;

double MemoriaMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

struct Medida {
    double mediana = 0, p95 = 0;
};

Medida Medir(int vezes, const std::function<void()>& passo) {
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(vezes));
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        passo();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, (ms.size() * 95) / 100)]};
}

void Linha(const char* nome, const Medida& m) {
    std::printf("%-34s mediana %8.3f ms   p95 %8.3f ms\n", nome, m.mediana, m.p95);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::net::testing::TestPki servidor;
    dfe::testing::FabricaCertificados clientes;
    const dfe::testing::CertificadoGerado cliente = clientes.Gerar({}, "senha123");
    QTemporaryDir pasta;
    teste::BancadaNacional b({servidor.ServerCertFile(), servidor.ServerKeyFile(),
                              servidor.CaFile(), clientes.CaFile(), cliente.pfx, "senha123"},
                             pasta.filePath(QStringLiteral("salvar")));
    if (!b.p) {
        std::fprintf(stderr, "the factory gave no national provider\n");
        return 1;
    }

    int falhas = 0;
    // The fake's own records are dropped: the memory measured is the client's.
    const auto emitir = [&] {
        b.srv->LimparPedidos();
        b.srv->LimparAutorizadas();
        b.c.NotasFiscais().Clear();
        b.Nota();
        if (!b.Emitir().Sucesso)
            ++falhas;
    };
    Medir(10, emitir);
    const double apos10 = MemoriaMB();
    const Medida emissao = Medir(100, emitir);
    const double apos100 = MemoriaMB();
    Medir(200, emitir);
    const double apos300 = MemoriaMB();

    // The bare steps on the DPS of the last issue.
    const QString dps = b.c.NotasFiscais().Items(0).XmlRps;
    const QString esquema = bo_caminhos::NFSE_SCHEMAS_PROGRAMA() +
                            QStringLiteral("/PadraoNacional/1.01/Producao/DPS_v1.01.xsd");
    const Medida assinar = Medir(100, [&] {
        const QString assinado =
            b.c.SSL().Assinar(dps, QStringLiteral("DPS"), QStringLiteral("infDPS"), QString(),
                              QString(), QString(), QStringLiteral("Id"));
        QString erro;
        if (!b.c.SSL().Validar(assinado, esquema, erro))
            ++falhas;
    });
    QString payload;
    const Medida compactar = Medir(100, [&] {
        payload = QStringLiteral("{\"dpsXmlGZipB64\":\"") +
                  QString::fromLatin1(platform::net::CompactarGZip(dps.toUtf8(), 255).toBase64()) +
                  QStringLiteral("\"}");
    });
    const Medida post = Medir(100, [&] {
        TFxNFSeXWebservicePadraoNacional t(
            b.c, TMetodo::tmGerar, b.srv->Url(QStringLiteral("/nfse")), QStringLiteral("POST"),
            QStringLiteral("application/json"));
        if (t.GerarNFSe(QString(), payload).isEmpty())
            ++falhas;
    });

    Linha("emissao (100 sequenciais)", emissao);
    Linha("assinatura + schema do DPS", assinar);
    Linha("gzip + Base64", compactar);
    Linha("um POST ao servico falso", post);
    std::printf(
        "memoria: apos 10 emissoes %.1f MB, apos 110 %.1f MB (%+.1f %%), apos 310 %.1f MB\n",
        apos10, apos100, apos10 > 0 ? (apos100 - apos10) * 100.0 / apos10 : 0.0, apos300);
    std::printf("metas: mediana < 30 ms: %s; memoria dentro de 5 %%: %s; falhas: %d\n",
                emissao.mediana < 30 ? "sim" : "nao",
                apos10 > 0 && apos100 <= apos10 * 1.05 ? "sim" : "nao", falhas);
    return falhas == 0 ? 0 : 1;
}
