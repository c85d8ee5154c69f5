// The MDF-e component's manifest list on one core: a road manifest carrying 100 and 5,000 CT-e
// keys generated, signed (QR-code group included) and validated (goals: under 20 ms for 100 and
// under 1 s for 5,000); beside them, in the same run, the bare work on the same signed
// document: the core's parse and an RSA-2048 signature of its bytes.
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QString>
#include <map>

#include "bo_caminhos.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/xml/core/xml_document.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"

namespace {

using namespace transport::mdfe;

struct Ambiente {
    teste::FusoHorarioPCN fuso;
    dfe::testing::FabricaCertificados fabrica;
    TFxMDFe mdfe;
    Ambiente() {
        auto& c = mdfe.Configuracoes();
        c.WebServices().Params =
            QStringList{"[MDFe_SP_H]", "URL-QRCode=https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"};
        c.WebServices().SetUF("SP");
        c.WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
        c.Arquivos().Salvar = false;
        c.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/MDFE/3.0");
        mdfe.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        mdfe.SSL().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        mdfe.SSL().SetDadosPFX(fabrica.Gerar({}, "1234").pfx);
        mdfe.SSL().SetSenha("1234");
    }
};

Ambiente& Amb() {
    static Ambiente a;
    return a;
}

// The sample manifest with `quantidade` CT-e keys, 100 per unloading municipality.
void Preencher(TMDFe& m, int quantidade) {
    teste::PreencherManifesto(m);
    m.Ide().cMDF = 10293847;
    TinfMunDescargaCollection& municipios = m.infDoc().infMunDescarga();
    for (int i = 0; i < quantidade; ++i) {
        if (i % 100 == 0) {
            TinfMunDescargaCollectionItem& mun = municipios.New();
            mun.cMunDescarga = 4106902;
            mun.xMunDescarga = QStringLiteral("Curitiba");
        }
        municipios.Items(municipios.Count() - 1).infCTe().New().chCTe =
            QStringLiteral("352603112223330001815700100%1").arg(i + 1, 17, 10, QChar('0'));
    }
    m.tot().qCTe = quantidade;
    m.tot().vCarga = teste::Quantidade(1000000);
    m.tot().cUnid = TUnidMed::uKG;
    m.tot().qCarga = teste::Quantidade(1000000);
}

const QString& Assinado(int quantidade) {
    static std::map<int, QString> textos;
    QString& t = textos[quantidade];
    if (t.isEmpty()) {
        TManifesto& item = Amb().mdfe.Manifestos().Add();
        Preencher(item.MDFe(), quantidade);
        item.Assinar();
        t = item.XMLAssinado();
        Amb().mdfe.Manifestos().Clear();
    }
    return t;
}

void BM_GerarAssinarValidar(benchmark::State& state) {
    const int quantidade = static_cast<int>(state.range(0));
    TManifestos& lista = Amb().mdfe.Manifestos();
    for (auto _ : state) {
        lista.Clear();
        TManifesto& item = lista.Add();
        Preencher(item.MDFe(), quantidade);
        item.Assinar();
        item.Validar();
        benchmark::DoNotOptimize(item.XMLAssinado());
    }
    lista.Clear();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GerarAssinarValidar)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

// The floors: the signed document through the core's XML layer and an RSA-2048 signature of
// its bytes.
void BM_SoParse(benchmark::State& state) {
    const QByteArray bytes = Assinado(static_cast<int>(state.range(0))).toUtf8();
    for (auto _ : state) {
        dfe::TFxXmlDocument doc;
        doc.LoadFromXml(bytes);
        benchmark::DoNotOptimize(doc.Root());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SoParse)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_AssinaturaRSA2048(benchmark::State& state) {
    const QByteArray bytes = Assinado(static_cast<int>(state.range(0))).toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(Amb().mdfe.SSL().CalcHash(bytes, dfe::TSSLDgst::dgstSHA256,
                                                           dfe::TSSLHashOutput::outBase64, true));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AssinaturaRSA2048)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
