/*
 * Checks the MDF-e code conversions against the XSD files on disk. A parameterised suite runs once
 * per code table, each row pairing a to-text and a from-text function with a schema file and an
 * element or type in it. A separate test loops over seven event types and looks up each
 * description among the values its own schema lists. Both take their files from the folder Pasta()
 * returns and pass the same two shared type files along.
 */
#include <gtest/gtest.h>

#include "bo_caminhos.h"
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"
#include "transport/mdfe/library/conversions/core/eventos_mdfe.h"
#include "transport/testing/codigos_esquema_teste.h"

// The MDF-e code tables against the official MDF-e 3.00a schemas (here, the lowest area that
// may use the XML layer); the codes listed per table are kept for stored manifests and never
// written.

namespace transport::mdfe {
namespace {

using teste::C;
using teste::CI;

// The suffix brings its own leading slash, so the base directory is expected without a trailing
// one.
QString Pasta() {
    return bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/MDFE/3.0");
}

// Empty on purpose: it only carries the row type to GetParam() and ties TEST_P to the
// instantiation below, which must use this same name.
class TabelasMDFeContraOEsquema : public ::testing::TestWithParam<teste::CasoEsquema> {};

TEST_P(TabelasMDFeContraOEsquema, SameCodesAsThePublishedLayout) {
    teste::ConferirCodigosDoEsquema(
        GetParam(), Pasta(),
        {QStringLiteral("mdfeTiposBasico_v3.00.xsd"), QStringLiteral("tiposGeralMDFe_v3.00.xsd")});
}

// Unless a name generator is given, GoogleTest numbers these rows from 0, so TIndPag runs as .../5
// and a row inserted above it shifts every later number. TIndPag and TComp appear twice because
// two schemas use them: a change to their conversions must satisfy both.
INSTANTIATE_TEST_SUITE_P(
    Mdfe, TabelasMDFeContraOEsquema,
    ::testing::Values(
        C("TTpEmitenteMDFe", "mdfeTiposBasico_v3.00.xsd", "@TEmit", TpEmitenteToStr,
          StrToTpEmitente, 3),
        C("TModalMDFe", "mdfeTiposBasico_v3.00.xsd", "@TModalMD", ModalToStr, StrToModal, 4),
        // "0" (none) is the absent tpTransp.
        C("TTransportadorMDFe", "mdfeTiposBasico_v3.00.xsd", "@TTransp", TransportadorToStr,
          StrToTransportador, 4, {"0"}),
        C("TRspSegMDFe", "mdfeTiposBasico_v3.00.xsd", "respSeg", RspSegToStr, StrToRspSeg, 2),
        C("TCarga", "mdfeTiposBasico_v3.00.xsd", "prodPred/tpCarga", CargaToStr, StrToCarga, 12),
        C("TIndPag", "mdfeModalRodoviario_v3.00.xsd", "indPag", IndPagToStr, StrToIndPag, 2),
        C("TIndPag (pagamento)", "evPagtoOperMDFe_v3.00.xsd", "indPag", IndPagToStr, StrToIndPag,
          2),
        C("TComp", "mdfeModalRodoviario_v3.00.xsd", "tpComp", CompToStr, StrToComp, 5),
        C("TComp (alteracao)", "evAlteracaoPagtoServMDFe_v3.00.xsd", "tpComp", CompToStr, StrToComp,
          5),
        // 3.00a accepts only TAG and plate reading; coupon and card stay readable.
        C("TtpValePed", "mdfeModalRodoviario_v3.00.xsd", "tpValePed", tpValePedToStr,
          StrTotpValePed, 5, {"02", "03"}),
        C("TcategCombVeic", "mdfeModalRodoviario_v3.00.xsd", "categCombVeic", categCombVeicToStr,
          StrTocategCombVeic, 11),
        C("TtpAntecip", "mdfeModalRodoviario_v3.00.xsd", "tpAntecip", tpAntecipToStr,
          StrTotpAntecip, 4),
        // tiNao is the absent tag.
        C("indAltoDesemp", "mdfeModalRodoviario_v3.00.xsd", "indAltoDesemp", IndAltoDesempToStr,
          StrToIndAltoDesemp, 2)));

// The descEvento of each MDF-e event request is one the event's schema accepts.
TEST(EventosMDFeContraOEsquema, DescEventoIsAcceptedByTheEventSchema) {
    // An event type is covered only by having a row here.
    const struct {
        dfe::TFxTipoEvento tipo;
        const char* arquivo;
    } casos[] = {
        {dfe::TFxTipoEvento::teCancelamento, "evCancMDFe_v3.00.xsd"},
        {dfe::TFxTipoEvento::teEncerramento, "evEncMDFe_v3.00.xsd"},
        {dfe::TFxTipoEvento::teInclusaoCondutor, "evIncCondutorMDFe_v3.00.xsd"},
        {dfe::TFxTipoEvento::teInclusaoDFe, "evInclusaoDFeMDFe_v3.00.xsd"},
        {dfe::TFxTipoEvento::tePagamentoOperacao, "evPagtoOperMDFe_v3.00.xsd"},
        {dfe::TFxTipoEvento::teConfirmaServMDFe, "evConfirmaServMDFe_v3.00.xsd"},
        {dfe::TFxTipoEvento::teAlteracaoPagtoServMDFe, "evAlteracaoPagtoServMDFe_v3.00.xsd"},
    };
    for (const auto& c : casos) {
        const teste::EsquemasXsd esquemas(Pasta(), QString::fromLatin1(c.arquivo),
                                          {QStringLiteral("mdfeTiposBasico_v3.00.xsd"),
                                           QStringLiteral("tiposGeralMDFe_v3.00.xsd")});
        const QSet<QString> aceitos = esquemas.Codigos(QStringLiteral("descEvento"));
        // An empty set would make the next check blame the description when the lookup found
        // nothing. ASSERT ends the test here, leaving later rows unchecked.
        ASSERT_FALSE(aceitos.isEmpty()) << c.arquivo;
        // EXPECT lets the loop go on, so one run reports every refused description.
        EXPECT_TRUE(aceitos.contains(DescEvento(c.tipo)))
            << c.arquivo << " refuses " << DescEvento(c.tipo).toStdString();
    }
}

}  // namespace
}  // namespace transport::mdfe
