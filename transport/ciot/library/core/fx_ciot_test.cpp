/*
 * Checks the parts of the component that need no operator: status codes, schema lookups, status
 * events and service addresses. The address tests go through Buscar, which builds a fresh
 * component for each lookup, replaces its address table when one is given, and returns either the
 * address and version or the error text. Nothing is contacted; the tables are plain text in INI
 * form, and the hosts in them only serve to show which section an answer came from.
 */
#include "transport/ciot/library/core/fx_ciot.h"

#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "transport/ciot/library/core/contratos.h"
#include "transport/testing/status_componente_teste.h"

namespace transport::ciot {
namespace {

TEST(ComponenteCIOT, CodesSchemasAndModel) {
    // Confirmed is the narrower of the two: 100 and 150 are both, while 110, 301 and 302 are
    // processed without being confirmed. 101 lies between known codes and must be neither.
    const struct {
        int cStat;
        bool confirmado;
        bool processado;
    } kCasos[] = {{100, true, true},  {110, false, true},  {150, true, true}, {301, false, true},
                  {302, false, true}, {101, false, false}, {0, false, false}};
    for (const auto& c : kCasos) {
        EXPECT_EQ(TFxCIOT::cStatConfirmado(c.cStat), c.confirmado) << c.cStat;
        EXPECT_EQ(TFxCIOT::cStatProcessado(c.cStat), c.processado) << c.cStat;
    }
    TFxCIOT ciot;
    // Runs over the layouts by number up to LayANTT, so a layout added after that one is not
    // covered until the bound moves. The versions include zero and one that no table has, since
    // the answer must not depend on them.
    for (int i = 0; i <= static_cast<int>(TLayOutCIOT::LayANTT); ++i)
        for (double versao : {0.0, 5.0, 9.99})
            EXPECT_TRUE(ciot.GerarNomeArqSchema(static_cast<TLayOutCIOT>(i), versao).isEmpty());
    EXPECT_EQ(TFxCIOT::IdentificaSchema("<qualquer/>"), TSchemaCIOT::schEnviar);
    EXPECT_EQ(ciot.GetNomeModeloDFe(), "CIOT");
    EXPECT_TRUE(ciot.GetNameSpaceURI().isEmpty());
    EXPECT_EQ(ciot.Status(), TStatusFxCIOT::stCIOTIdle);
    EXPECT_EQ(ciot.Contratos().Count(), 0);
    // The list refers back to the very component that owns it, not to a copy.
    EXPECT_EQ(&ciot.Contratos().FxCIOT(), &ciot);
}

TEST(ComponenteCIOT, StatusChangesAreReportedOnce) {
    TFxCIOT ciot;
    std::vector<TStatusFxCIOT> vistos;
    ::transport::teste::ConferirStatusPorMudanca(ciot, vistos, TStatusFxCIOT::stCIOTIdle,
                                                 TStatusFxCIOT::stCIOTEnviar);
    // Without a mail component the base raises and the status ends idle.
    vistos.clear();
    // The failure arises inside the base call, after the status was already set, so both changes
    // must still be reported.
    EXPECT_THROW(ciot.EnviarEmail("a@example.com", "x"), dfe::EFxDFeException);
    EXPECT_EQ(ciot.Status(), TStatusFxCIOT::stCIOTIdle);
    EXPECT_EQ(vistos,
              (std::vector<TStatusFxCIOT>{TStatusFxCIOT::stCIOTEmail, TStatusFxCIOT::stCIOTIdle}));
}

// Every key of the shipped table's layout, pointed at local hosts.
const char* const kServicos =
    "[CIOT_XX_P]\n"
    "eFreteLogon_5.00=https://127.0.0.1:1/services/LogonService.asmx\n"
    "eFreteProprietarios_5.00=https://127.0.0.1:1/Services/ProprietariosServiceV2.asmx\n"
    "eFreteVeiculos_5.00=https://127.0.0.1:1/services/VeiculosService.asmx\n"
    "eFreteMotoristas_5.00=https://127.0.0.1:1/services/MotoristasService.asmx\n"
    "eFreteOperacaoTransporte_5.00=https://127.0.0.1:1/Services/PefServiceV2.asmx\n"
    "eFreteFaturamentoTransportadora_5.00="
    "https://127.0.0.1:1/services/FaturamentoTransportadoraService.asmx\n"
    "Pamcard_5.00=https://127.0.0.1:1/sistemapamcard/services/WSTransacional\n"
    "ANTT_5.00=https://127.0.0.1:1/pefServices/api\n"
    "[CIOT_XX_H]\n"
    "eFreteLogon_5.00=https://127.0.0.2:2/Services/LogonService.asmx\n"
    "eFreteProprietarios_5.00=https://127.0.0.2:2/Services/ProprietariosServiceV2.asmx\n"
    "eFreteVeiculos_5.00=https://127.0.0.2:2/Services/VeiculosService.asmx\n"
    "eFreteMotoristas_5.00=https://127.0.0.2:2/Services/MotoristasService.asmx\n"
    "eFreteOperacaoTransporte_5.00=https://127.0.0.2:2/Services/PefServiceV2.asmx\n"
    "eFreteFaturamentoTransportadora_5.00="
    "https://127.0.0.2:2/Services/FaturamentoTransportadoraService.asmx\n"
    "Pamcard_5.00=https://127.0.0.2:2/sistemapamcard/services/WSTransacional\n"
    "ANTT_5.00=https://127.0.0.2:2/pefServices/api\n";

// The address or the error text of one lookup over a table.
struct TBusca {
    QString url;
    // Starts at a value no table holds, so a version seen in a check must have come from the
    // lookup.
    double versao = -1;
    QString versaoTexto;
    QString erro;
};
TBusca Buscar(const QString& tabela, TLayOutCIOT layout, dfe::TFxTipoAmbiente ambiente) {
    TFxCIOT ciot;
    // A null table leaves the component on its own shipped table; any other text replaces it, one
    // entry per line.
    if (!tabela.isNull())
        ciot.Configuracoes().WebServices().Params = tabela.split('\n');
    ciot.Configuracoes().WebServices().Ambiente = ambiente;
    TBusca b;
    try {
        // The address comes first. If it raises, the version lookup is skipped and only the error
        // text is filled in, so a check on the address prints that text to explain a failure.
        ciot.LerServicoDeParams(layout, b.versao, b.url);
        b.versaoTexto = ciot.LerVersaoDeParams(layout);
    } catch (const dfe::EFxDFeException& e) {
        b.erro = e.Mensagem();
    }
    return b;
}

TEST(ComponenteCIOT, EveryLayoutInBothEnvironments) {
    // The paths of the two environments differ at times only in the case of "services", so they
    // are listed separately and compared exactly.
    const struct {
        TLayOutCIOT layout;
        const char* producao;
        const char* homologacao;
    } kCasos[] = {
        {TLayOutCIOT::LayeFreteLogon, "/services/LogonService.asmx", "/Services/LogonService.asmx"},
        {TLayOutCIOT::layeFreteProprietarios, "/Services/ProprietariosServiceV2.asmx",
         "/Services/ProprietariosServiceV2.asmx"},
        {TLayOutCIOT::LayeFreteVeiculos, "/services/VeiculosService.asmx",
         "/Services/VeiculosService.asmx"},
        {TLayOutCIOT::LayeFreteMotoristas, "/services/MotoristasService.asmx",
         "/Services/MotoristasService.asmx"},
        {TLayOutCIOT::LayeFreteOperacaoTransporte, "/Services/PefServiceV2.asmx",
         "/Services/PefServiceV2.asmx"},
        {TLayOutCIOT::LayeFreteFaturamentoTransportadora,
         "/services/FaturamentoTransportadoraService.asmx",
         "/Services/FaturamentoTransportadoraService.asmx"},
        {TLayOutCIOT::LayPamcard, "/sistemapamcard/services/WSTransacional",
         "/sistemapamcard/services/WSTransacional"},
        {TLayOutCIOT::LayANTT, "/pefServices/api", "/pefServices/api"},
    };
    const QString tabela = QString::fromLatin1(kServicos);
    for (const auto& c : kCasos) {
        const TBusca p = Buscar(tabela, c.layout, dfe::TFxTipoAmbiente::taProducao);
        EXPECT_EQ(p.url, QStringLiteral("https://127.0.0.1:1") + c.producao)
            << p.erro.toStdString();
        EXPECT_EQ(p.versao, 5.0);
        EXPECT_EQ(p.versaoTexto, "5.00");
        const TBusca h = Buscar(tabela, c.layout, dfe::TFxTipoAmbiente::taHomologacao);
        EXPECT_EQ(h.url, QStringLiteral("https://127.0.0.2:2") + c.homologacao)
            << h.erro.toStdString();
        EXPECT_EQ(h.versaoTexto, "5.00");
    }
}

TEST(ComponenteCIOT, VersionsRedirectionsAndMissingEntries) {
    const auto H = dfe::TFxTipoAmbiente::taHomologacao;
    // A bare service key keeps the version asked; a lower version is taken when alone.
    TBusca b =
        Buscar("[CIOT_XX_H]\nantt=https://127.0.0.1/pefServices/api", TLayOutCIOT::LayANTT, H);
    // The key is written in lower case and still answers for ANTT, so service names match without
    // regard to case.
    EXPECT_EQ(b.url, "https://127.0.0.1/pefServices/api") << b.erro.toStdString();
    EXPECT_EQ(b.versao, 5.0);
    EXPECT_EQ(b.versaoTexto, "5.00");
    // The version asked is 5.00 and there is no exact entry. 6.00 is above it and is passed over,
    // 4.00 is below and is taken, and the caller gets 4.0 back as the version found.
    b = Buscar("[CIOT_XX_H]\nANTT_4.00=https://a/4\nANTT_6.00=https://a/6", TLayOutCIOT::LayANTT,
               H);
    EXPECT_EQ(b.url, "https://a/4");
    EXPECT_EQ(b.versao, 4.0);
    EXPECT_EQ(b.versaoTexto, "4.00");
    // Redirection, circular redirection, a missing section and a missing service.
    b = Buscar("[CIOT_XX_P]\nANTT_5.00=https://p/api\n[CIOT_XX_H]\nUsar=CIOT_XX_P",
               TLayOutCIOT::LayANTT, H);
    // The homologation section holds only the redirection, so the address has to come from the
    // production section.
    EXPECT_EQ(b.url, "https://p/api");
    // Each section points at the other; the lookup must notice that it has come back to one
    // already visited and raise instead of going round without end.
    b = Buscar("[CIOT_XX_P]\nUsar=CIOT_XX_H\n[CIOT_XX_H]\nUsar=CIOT_XX_P", TLayOutCIOT::LayANTT, H);
    EXPECT_TRUE(b.erro.startsWith("Redirecionamento circular detectado: Sessão "))
        << b.erro.toStdString();
    // The production entry is no fallback: without a redirection, a missing section is an error
    // even though the other environment has the service.
    b = Buscar("[CIOT_XX_P]\nANTT_5.00=https://p/api", TLayOutCIOT::LayANTT, H);
    EXPECT_EQ(b.erro, "Sessão \"CIOT_XX_H\", não encontrada no arquivo \"FxCIOTServicos\"");
    // Here the section exists because it has a key for another service, so the error names the
    // service instead of the section.
    b = Buscar("[CIOT_XX_H]\nPamcard_5.00=https://p/x", TLayOutCIOT::LayANTT, H);
    EXPECT_EQ(b.erro,
              "URL para o serviço \"ANTT\" não encontrada na sessão \"CIOT_XX_H\" no "
              "arquivo \"FxCIOTServicos\"");
    // The shipped table travels as a resource and has no host yet: its sections hold no key,
    // so they count as missing.
    QFile recurso(":/FxCIOTServicos");
    ASSERT_TRUE(recurso.open(QIODevice::ReadOnly));
    const QByteArray texto = recurso.readAll();
    EXPECT_TRUE(texto.startsWith(";;;"));
    EXPECT_TRUE(texto.contains(" ENDERECOS DO CIOT "));
    EXPECT_LT(texto.indexOf("[CIOT_XX_P]"), texto.indexOf("[CIOT_XX_H]"));
    // The null table keeps the shipped one in use, which ties the resource just read to what the
    // component reports.
    b = Buscar(QString(), TLayOutCIOT::LayPamcard, H);
    EXPECT_EQ(b.erro, "Sessão \"CIOT_XX_H\", não encontrada no arquivo \"FxCIOTServicos\"");
}

}  // namespace
}  // namespace transport::ciot
