// The NFS-e document list splitting a batch of national NFS-e (each in its CompNfse, some 10 KB
// apiece with a long service description) of 100 and of 1,000 documents (10 MB), beside loading
// the same documents one by one in the same run. Goals: 1,000 documents under 1.5 s, and the
// time linear from 100 to 1,000 (ratio near 10).
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/library/national/core/testing/dps_exemplo.h"
#include "nfse/library/testing/servico_nacional_fake.h"
#include "platform/fxutil/fuso_horario.h"

namespace {

using namespace nfse::library;

// n NFS-e of the national layout, each around a DPS of its own number.
std::vector<QString> Documentos(TFxNFSeX& c, int n) {
    std::vector<QString> r;
    r.reserve(static_cast<size_t>(n));
    QString descricao;
    while (descricao.size() < 9000)
        descricao += QStringLiteral("Manutenção corretiva e preventiva de equipamentos; ");
    for (int i = 1; i <= n; ++i) {
        c.NotasFiscais().Clear();
        TNotaFiscal& nota = c.NotasFiscais().New();
        teste::Preencher(nota.NFSe());
        nota.NFSe().IdentificacaoRps.Numero = QString::number(i);
        nota.NFSe().Servico.Discriminacao = descricao;
        std::string chave;
        const QByteArray nfse =
            testing::ServicoNacionalFake::MontarNfse(nota.GerarXML().toUtf8(), i, chave);
        QString texto = QString::fromUtf8(nfse);
        texto.remove(0, texto.indexOf(QStringLiteral("?>")) + 2);
        r.push_back(QStringLiteral("<CompNfse>") + texto + QStringLiteral("</CompNfse>"));
    }
    c.NotasFiscais().Clear();
    return r;
}

double Segundos(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

struct Medida {
    double lote = 0, umAUm = 0;
    qsizetype bytes = 0;
    int lidos = 0;
};

Medida Medir(TFxNFSeX& c, const std::vector<QString>& docs) {
    Medida m;
    QString lote = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ListaNfse>");
    for (const QString& d : docs)
        lote += d;
    lote += QStringLiteral("</ListaNfse>");
    m.bytes = lote.toUtf8().size();

    c.NotasFiscais().Clear();
    QElapsedTimer t;
    t.start();
    c.NotasFiscais().LoadFromLoteNfseString(lote);
    m.lote = Segundos(t);
    m.lidos = c.NotasFiscais().Count();

    c.NotasFiscais().Clear();
    t.restart();
    for (const QString& d : docs)
        c.NotasFiscais().LoadFromString(d, false);
    m.umAUm = Segundos(t);
    c.NotasFiscais().Clear();
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::fxutil::TimeZoneConf tz;
    tz.setModo(platform::fxutil::TimeZoneConf::Modo::tzManual);
    tz.setTimeZoneStr(QStringLiteral("-03:00"));
    platform::fxutil::TimeZoneConf::DefinirGlobal(tz);
    RegistrarProvedoresNFSe();
    TFxNFSeX c;
    c.Configuracoes().Geral().LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv101;
    c.Configuracoes().Geral().SetCodigoMunicipio(3550308);
    c.Configuracoes().Geral().RetirarAcentos = false;
    c.SetProvedor(TnfseProvedor::proPadraoNacional, TVersaoNFSe::ve101, false);

    const std::vector<QString> mil = Documentos(c, 1000);
    const std::vector<QString> cem(mil.begin(), mil.begin() + 100);
    const Medida m100 = Medir(c, cem);
    const Medida m1000 = Medir(c, mil);
    for (const auto& [n, m] : {std::pair{100, m100}, std::pair{1000, m1000}})
        std::printf("%5d NFS-e (%6.2f MB): lote %7.3f s (%d lidas)   uma a uma %7.3f s\n", n,
                    static_cast<double>(m.bytes) / (1024.0 * 1024.0), m.lote, m.lidos, m.umAUm);
    const double razao = m100.lote > 0 ? m1000.lote / m100.lote : 0;
    std::printf("razao 1000/100: %.2f (linear: 10)\n", razao);
    std::printf("metas: 1000 em menos de 1,5 s: %s; linear: %s\n", m1000.lote < 1.5 ? "sim" : "nao",
                razao < 13 ? "sim" : "nao");
    return m100.lidos == 100 && m1000.lidos == 1000 ? 0 : 1;
}
