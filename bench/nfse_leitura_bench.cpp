// Reading national NFS-e: one whose service description carries 100 and 1,000 tabulated items,
// beside the same NFS-e without the list; and the document list splitting a batch of national
// NFS-e (each in its CompNfse, some 10 KB apiece with a long service description) of 100 and of
// 1,000 documents (10 MB), beside loading the same documents one by one; both baselines in the
// same run. Goals: 1,000 items under 50 ms; 1,000 documents under 1.5 s, and the split linear
// from 100 to 1,000 (ratio near 10).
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

// An NFS-e whose description is the text given.
QString NfseCom(TFxNFSeX& c, const QString& descricao) {
    c.NotasFiscais().Clear();
    TNotaFiscal& nota = c.NotasFiscais().New();
    teste::Preencher(nota.NFSe());
    nota.NFSe().Servico.Discriminacao = descricao;
    std::string chave;
    const QByteArray nfse =
        testing::ServicoNacionalFake::MontarNfse(nota.GerarXML().toUtf8(), 1, chave);
    c.NotasFiscais().Clear();
    return QString::fromUtf8(nfse);
}

// The tabulated list of n items, as the writers put it in the description.
QString Itens(int n) {
    QString t = QStringLiteral("Servicos do mes {");
    for (int i = 1; i <= n; ++i)
        t += QStringLiteral(
                 "[[Descricao=Item %1][ItemServico=0107][Quantidade=2]"
                 "[ValorUnitario=10.5][Aliquota=5]]")
                 .arg(i);
    return t + QLatin1Char('}');
}

// Median milliseconds of reading the NFS-e into a fresh document; itens receives the count.
double LerMs(TFxNFSeX& c, const QString& xml, int& itens) {
    std::vector<double> ms;
    for (int i = 0; i < 21; ++i) {
        TNFSe n;
        TtpXML tipo = TtpXML::txmlNFSe;
        QString tratado;
        QElapsedTimer t;
        t.start();
        c.Provider()->LerXML(xml, n, tipo, tratado);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        itens = n.Servico.ItemServico.Count();
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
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

    int itens100 = 0, itens1000 = 0, semItens = 0;
    const double ms100 = LerMs(c, NfseCom(c, Itens(100)), itens100);
    const double ms1000 = LerMs(c, NfseCom(c, Itens(1000)), itens1000);
    const double msSem =
        LerMs(c, NfseCom(c, QString(Itens(1000).size(), QLatin1Char('x'))), semItens);
    std::printf("NFS-e com  100 itens: %7.3f ms (%d itens)\n", ms100, itens100);
    std::printf("NFS-e com 1000 itens: %7.3f ms (%d itens)\n", ms1000, itens1000);
    std::printf("a mesma sem a lista:  %7.3f ms (descricao do mesmo tamanho)\n", msSem);

    const std::vector<QString> mil = Documentos(c, 1000);
    const std::vector<QString> cem(mil.begin(), mil.begin() + 100);
    const Medida m100 = Medir(c, cem);
    const Medida m1000 = Medir(c, mil);
    for (const auto& [n, m] : {std::pair{100, m100}, std::pair{1000, m1000}})
        std::printf("%5d NFS-e (%6.2f MB): lote %7.3f s (%d lidas)   uma a uma %7.3f s\n", n,
                    static_cast<double>(m.bytes) / (1024.0 * 1024.0), m.lote, m.lidos, m.umAUm);
    const double razao = m100.lote > 0 ? m1000.lote / m100.lote : 0;
    std::printf("razao 1000/100: %.2f (linear: 10)\n", razao);
    std::printf(
        "metas: 1000 itens em menos de 50 ms: %s; 1000 NFS-e em menos de 1,5 s: %s; "
        "linear: %s\n",
        ms1000 < 50 ? "sim" : "nao", m1000.lote < 1.5 ? "sim" : "nao", razao < 13 ? "sim" : "nao");
    return m100.lidos == 100 && m1000.lidos == 1000 && itens1000 == 1000 ? 0 : 1;
}
