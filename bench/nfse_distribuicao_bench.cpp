// The distribution of the national document store read by the national provider from the local
// fake of the national service: lots of 50 and of 500 documents (half NFS-e, half cancellation
// events), each lot read into summaries, its notes matched to the component's list or added and
// every document saved, each NFS-e kept only after the external check of its two signatures and
// their certificates, beside reading the same 500 documents one by one into the list (the
// NFS-e loaded, the events parsed) in the same run. Goals: the lot of 500 under 2 s, and growth
// near linear (500 taking about ten times 50).
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include "dfe/xml/core/xml_document.h"
#include "nfse/library/national/core/testing/bancada_nacional.h"
#include "platform/base/date_time.h"
#include "platform/net/decompression.h"
#include "platform/net/testing/test_pki.h"

namespace {

using namespace nfse::library;

struct Documento {
    bool nfse = false;
    std::string chave;
    QByteArray xml;
};

double Ms(const std::function<void()>& passo) {
    QElapsedTimer t;
    t.start();
    passo();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

QByteArray Lote(const std::vector<Documento>& docs, size_t n) {
    QByteArray itens;
    for (size_t i = 0; i < n; ++i) {
        const Documento& d = docs[i];
        if (!itens.isEmpty())
            itens += ',';
        itens += "{\"NSU\":" + QByteArray::number(static_cast<qulonglong>(i + 1)) +
                 ",\"ChaveAcesso\":\"" + QByteArray::fromStdString(d.chave) +
                 "\",\"TipoDocumento\":\"" + (d.nfse ? "NFSE" : "EVENTO") + "\",\"TipoEvento\":\"" +
                 (d.nfse ? "" : "101101") + "\",\"ArquivoXml\":\"" +
                 platform::net::CompactarGZip(d.xml).toBase64() + "\"}";
    }
    return "{\"StatusProcessamento\":\"DOCUMENTOS_LOCALIZADOS\","
           "\"DataHoraProcessamento\":\"2026-01-16T08:00:00-03:00\",\"LoteDFe\":[" +
           itens + "]}";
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

    // The office trusts the companies' and the national authority's test authorities, as each
    // distributed NFS-e passes the external check before it is kept.
    QTemporaryDir confianca;
    QFile::copy(clientes.CaFile(), confianca.filePath(QStringLiteral("empresas.pem")));
    QFile::copy(teste::FabricaAutoridadeNacional().CaFile(),
                confianca.filePath(QStringLiteral("nacional.pem")));
    b.c.SSL().Confianca().SetPastaAdicional(confianca.path());

    // One DPS of the certificate's company issued now; the notes of the lot differ by their DPS
    // number and NFS-e number, each DPS signed by the company and each NFS-e by the authority.
    TNotaFiscal& modelo = b.Nota();
    modelo.NFSe().Prestador.IdentificacaoPrestador.CpfCnpj = QStringLiteral("11.222.333/0001-81");
    modelo.NFSe().DataEmissao =
        platform::base::DateTimeToTDateTime(QDateTime::currentDateTime().addSecs(-60));
    if (!b.Emitir().Sucesso) {
        std::fprintf(stderr, "the issue of the model note failed\n");
        return 1;
    }
    const QByteArray assinada = b.c.NotasFiscais().Items(0).XmlRps.toUtf8();
    const QByteArray dps = assinada.left(assinada.indexOf("<Signature")) + "</DPS>";
    std::vector<Documento> docs;
    for (int i = 1; i <= 250; ++i) {
        QByteArray d = dps;
        d.replace("<nDPS>42</nDPS>", "<nDPS>" + QByteArray::number(i) + "</nDPS>");
        d = b.c.SSL()
                .Assinar(QString::fromUtf8(d), QStringLiteral("DPS"), QStringLiteral("infDPS"))
                .toUtf8();
        Documento nota;
        nota.nfse = true;
        nota.xml = teste::AssinarComoAutoridade(
            testing::ServicoNacionalFake::MontarNfse(d, i, nota.chave));
        Documento evento;
        evento.chave = nota.chave;
        evento.xml = teste::AssinarEventoComoAutoridade(testing::ServicoNacionalFake::MontarEvento(
            "<pedRegEvento><infPedReg><chNFSe>" + QByteArray::fromStdString(nota.chave) +
                "</chNFSe></infPedReg></pedRegEvento>",
            nota.chave, "101101", 1));
        docs.push_back(std::move(nota));
        docs.push_back(std::move(evento));
    }

    int falhas = 0;
    const auto lote = [&](size_t n) {
        b.srv->Rotear("GET", "/DFe/.*", testing::RespostaNacional{200, Lote(docs, n)});
        b.c.NotasFiscais().Clear();
        b.srv->LimparPedidos();
        const double ms = Ms([&] { b.c.ConsultarDFe(0); });
        const TNFSeConsultarDFeResponse& r = b.c.WebService().ConsultarDFe();
        if (!r.Sucesso || r.Resumos().Count() != static_cast<int>(n) ||
            b.c.NotasFiscais().Count() != static_cast<int>(n / 2))
            ++falhas;
        return ms;
    };
    lote(50);  // warm-up
    const double ms50 = lote(50);
    const double ms500 = lote(500);

    b.c.NotasFiscais().Clear();
    const double umAUm = Ms([&] {
        for (const Documento& d : docs) {
            if (d.nfse) {
                b.c.NotasFiscais().LoadFromString(QString::fromUtf8(d.xml), false);
            } else {
                dfe::TFxXmlDocument doc;
                doc.LoadFromXml(d.xml);
            }
        }
    });
    if (b.c.NotasFiscais().Count() != 250)
        ++falhas;

    std::printf("lote de 50 documentos          %9.1f ms\n", ms50);
    std::printf("lote de 500 documentos         %9.1f ms (%.1f vezes o de 50)\n", ms500,
                ms50 > 0 ? ms500 / ms50 : 0.0);
    std::printf("os 500 lidos um a um na lista  %9.1f ms\n", umAUm);
    std::printf("metas: 500 < 2 s: %s; crescimento quase linear (<= 15 vezes): %s; falhas: %d\n",
                ms500 < 2000 ? "sim" : "nao", ms50 > 0 && ms500 / ms50 <= 15 ? "sim" : "nao",
                falhas);
    return falhas == 0 ? 0 : 1;
}
