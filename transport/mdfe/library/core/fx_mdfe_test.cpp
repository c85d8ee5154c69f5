// The MDF-e component: its status and status-code classes, the schema identification and
// file names, the service-table lookups and the QR-code and consultation addresses.

#include "transport/mdfe/library/core/fx_mdfe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <vector>

#include "transport/mdfe/library/core/testing/mdfe_componente_teste.h"
#include "transport/testing/status_componente_teste.h"

namespace transport::mdfe {
namespace {

using Componente = teste::ComponenteMDFe;

TEST(FxMDFe, StatusCodesFallIntoTheirClasses) {
    struct Caso {
        int cStat;
        bool confirmado, processado, cancelado;
    };
    // The rows show that the three tests are not interchangeable: 100 and 150 are both confirmed
    // and processed, while 110, 301 and 302 are processed without being confirmed. The
    // cancellation codes 101, 151 and 155 count as neither, and the last four rows belong to no
    // class.
    const std::vector<Caso> casos = {
        {100, true, true, false},   {150, true, true, false},   {110, false, true, false},
        {301, false, true, false},  {302, false, true, false},  {101, false, false, true},
        {151, false, false, true},  {155, false, false, true},  {0, false, false, false},
        {132, false, false, false}, {204, false, false, false}, {135, false, false, false},
    };
    // The code is streamed into each check because the loop goes on after a failure and the rows
    // have no names.
    for (const auto& c : casos) {
        EXPECT_EQ(TFxMDFe::cStatConfirmado(c.cStat), c.confirmado) << c.cStat;
        EXPECT_EQ(TFxMDFe::cStatProcessado(c.cStat), c.processado) << c.cStat;
        EXPECT_EQ(TFxMDFe::cStatCancelado(c.cStat), c.cancelado) << c.cStat;
    }
}

TEST(FxMDFe, StatusChangeFiresOnlyOnAChange) {
    TFxMDFe m;
    EXPECT_EQ(m.Status(), TStatusFxMDFe::stMDFeIdle);
    std::vector<TStatusFxMDFe> vistos;
    ::transport::teste::ConferirStatusPorMudanca(m, vistos, TStatusFxMDFe::stMDFeIdle,
                                                 TStatusFxMDFe::stMDFeRecepcao);
    EXPECT_EQ(m.GetNomeModeloDFe(), "MDFe");
    EXPECT_EQ(m.GetNameSpaceURI(), "http://www.portalfiscal.inf.br/mdfe");
    // The argument is ignored, so an empty manifest is enough here.
    EXPECT_TRUE(m.GerarChaveContingencia(TMDFe()).isEmpty());
}

TEST(FxMDFe, SchemasAreIdentifiedFromTheText) {
    // Only the event code varies between these texts, so a different result can come from tpEvento
    // alone.
    const auto evento = [](const char* codigo) {
        return QStringLiteral("<eventoMDFe><infEvento><tpEvento>") + QLatin1String(codigo) +
               QStringLiteral("</tpEvento></infEvento></eventoMDFe>");
    };
    // Neither fallback is an error value: a text without an event gives schMDFe, even
    // "<qualquer/>", and the unlisted code 999999 gives schevIncCondutorMDFe. A caller cannot take
    // either result as proof that the text was recognised.
    const std::vector<std::pair<QString, TSchemaMDFe>> casos = {
        {"<MDFe><infMDFe Id=\"x\"/></MDFe>", TSchemaMDFe::schMDFe},
        {"<qualquer/>", TSchemaMDFe::schMDFe},
        {evento("110111"), TSchemaMDFe::schevCancMDFe},
        {evento("110112"), TSchemaMDFe::schevEncMDFe},
        {evento("110114"), TSchemaMDFe::schevIncCondutorMDFe},
        {evento("110116"), TSchemaMDFe::schevIncCondutorMDFe},  // payment: as the rule says
        {"<infEvento><tpEvento>999999</tpEvento></infEvento>", TSchemaMDFe::schevIncCondutorMDFe},
    };
    for (const auto& [xml, esperado] : casos)
        EXPECT_EQ(TFxMDFe::IdentificaSchema(xml), esperado) << xml.toStdString();

    // TManifesto::Validar picks the modal's schema by this result. The last row holds a valid rodo
    // element, but outside infModal it must not select a schema.
    const std::vector<std::pair<QString, TSchemaMDFe>> modais = {
        {"<infModal versaoModal=\"3.00\"><rodo><infANTT/></rodo></infModal>",
         TSchemaMDFe::schmdfeModalRodoviario},
        {"<infModal versaoModal=\"3.00\"><aereo><nac>1</nac></aereo></infModal>",
         TSchemaMDFe::schmdfeModalAereo},
        {"<infModal><aquav/><aquav></aquav></infModal>", TSchemaMDFe::schmdfeModalAquaviario},
        {"<infModal><ferrov></ferrov></infModal>", TSchemaMDFe::schmdfeModalFerroviario},
        {"<infModal></infModal>", TSchemaMDFe::schErro},
        {"<rodo></rodo>", TSchemaMDFe::schErro},  // outside infModal
    };
    for (const auto& [xml, esperado] : modais)
        EXPECT_EQ(TFxMDFe::IdentificaSchemaModal(xml), esperado) << xml.toStdString();
    // The text is ignored: the same event that IdentificaSchema resolves to schevCancMDFe above
    // gives schErro here.
    EXPECT_EQ(TFxMDFe::IdentificaSchemaEvento(evento("110111")), TSchemaMDFe::schErro);
}

TEST_F(Componente, SchemaFileNamesFindTheOfficialFiles) {
    // QDir::path() drops redundant separators and the results below go through cleanPath, so
    // differences in how the folder was written do not fail the comparison.
    const QString pasta = QDir(mdfe_.Configuracoes().Arquivos().PathSchemas()).path();
    const auto em = [&](const char* nome) { return QDir(pasta).filePath(QLatin1String(nome)); };
    // "MDFe" and "EventoMDFe" differ from the official files in the first letter's case.
    EXPECT_EQ(QDir::cleanPath(mdfe_.GerarNomeArqSchema(TLayOutMDFe::LayMDFeRecepcao, 3.0)),
              em("mdfe_v3.00.xsd"));
    EXPECT_EQ(QDir::cleanPath(mdfe_.GerarNomeArqSchema(TLayOutMDFe::LayMDFeEvento, 3.0)),
              em("eventoMDFe_v3.00.xsd"));
    EXPECT_EQ(QDir::cleanPath(mdfe_.GerarNomeArqSchema(TLayOutMDFe::LayMDFeConsulta, 3.0)),
              em("consSitMDFe_v3.00.xsd"));
    EXPECT_TRUE(mdfe_.GerarNomeArqSchema(TLayOutMDFe::LayMDFeURLQRCode, 3.0).isEmpty());
    EXPECT_EQ(QDir::cleanPath(mdfe_.GerarNomeArqSchemaEvento(TSchemaMDFe::schevCancMDFe, 3.0)),
              em("evCancMDFe_v3.00.xsd"));
    EXPECT_EQ(
        QDir::cleanPath(mdfe_.GerarNomeArqSchemaModal("<infModal><rodo></rodo></infModal>", 3.0)),
        em("mdfeModalRodoviario_v3.00.xsd"));
    // Without a modal the result is still a path, not an empty string, so a caller testing only
    // for emptiness would not notice. Validar relies on this and leaves the error to the
    // validator.
    EXPECT_EQ(QDir::cleanPath(mdfe_.GerarNomeArqSchemaModal("<infModal></infModal>", 3.0)),
              em("Erro_v3.00.xsd"));
    // Version 0 wins over a known schema: the same schevCancMDFe gave a file name at 3.0 above.
    EXPECT_TRUE(mdfe_.GerarNomeArqSchemaEvento(TSchemaMDFe::schevCancMDFe, 0).isEmpty());
    // The service name and the schema base name may differ, so one cannot be used for the other.
    EXPECT_EQ(mdfe_.ObterSchemaDoServico("MDFeRecepcaoSinc"), "MDFe");
    EXPECT_EQ(mdfe_.ObterSchemaDoServico("MDFeConsNaoEnc"), "consMDFeNaoEnc");
    EXPECT_TRUE(mdfe_.ObterSchemaDoServico("NaoExiste").isEmpty());
}

TEST_F(Componente, AddressesComeFromTheServiceTable) {
    // Each entry is keyed by service name and version joined by an underscore. The status entry is
    // added to the shared test list so that the lookup has a known address to return.
    mdfe_.Configuracoes().WebServices().Params =
        QString::fromLatin1(teste::kServicosTeste).split('\n') +
        QStringList{"MDFeStatusServico_3.00=https://127.0.0.1/status"};
    // Starting at 0 makes sure that the 3.0 checked below was written by the lookup.
    double versao = 0;
    QString url;
    mdfe_.LerServicoDeParams(TLayOutMDFe::LayMDFeStatusServico, versao, url);
    EXPECT_EQ(url, "https://127.0.0.1/status");
    EXPECT_DOUBLE_EQ(versao, 3.0);
    // The text form keeps two decimals: 3.0 is sent as "3.00".
    EXPECT_EQ(mdfe_.LerVersaoDeParams(TLayOutMDFe::LayMDFeStatusServico), "3.00");
    EXPECT_EQ(mdfe_.GetURLConsulta(35, dfe::TFxTipoAmbiente::taHomologacao),
              "https://dfe-portal.svrs.rs.gov.br/mdfe/consulta");

    TMDFe m;
    teste::PreencherManifestoValido(m);
    // Set after the filling call so that the Id is the one expected below. The address carries the
    // key alone, without the "MDFe" prefix.
    m.infMDFe().Id = "MDFe" + teste::kChaveMDFe;
    // The expected text ends at tpAmb, as the signed key is added only in contingency.
    EXPECT_EQ(mdfe_.GetURLQRCode(m), "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" +
                                         teste::kChaveMDFe + "&tpAmb=2");
}

}  // namespace
}  // namespace transport::mdfe
