/*
 * Checks that the conversion functions for CT-e codes know the same codes as the XML schemas. Each
 * case names an enumeration, the schema file and element that list its codes, the functions to and
 * from text, and the number of codes in the table. googletest runs the one test body once per
 * case, and the shared helper does the comparison. Where a table holds codes that the schema
 * lacks, the case lists them, so a difference has to be declared to pass.
 */
#include <gtest/gtest.h>

#include "bo_caminhos.h"
#include "transport/cte/library/conversions/core/conversao_cte.h"
#include "transport/testing/codigos_esquema_teste.h"

// The CT-e code tables against the official CT-e 4.00 schemas (here, the lowest area that may
// use the XML layer); the codes listed per table are those of the older layouts that 4.00
// dropped.

namespace transport::cte {
namespace {

using teste::C;
using teste::CI;

// The cases give bare file names; this is the folder they are looked up in.
QString Pasta() {
    return bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/CTe-PL400-RTC");
}

class TabelasContraOEsquema : public ::testing::TestWithParam<teste::CasoEsquema> {};

// The two type files go along with each case, whichever schema file the case itself names.
TEST_P(TabelasContraOEsquema, SameCodesAsThePublishedLayout) {
    teste::ConferirCodigosDoEsquema(
        GetParam(), Pasta(),
        {QStringLiteral("cteTiposBasico_v4.00.xsd"), QStringLiteral("tiposGeralCTe_v4.00.xsd")});
}

// The number counts the whole table, dropped codes included: TTipoDocumentoAnterior has 15 codes,
// 8 are listed as dropped, and the 7 left are 07 to 13. In the same way TRspSeg has 6, drops 4 and
// keeps 2. A new enumeration value therefore needs a new count here, and an entry in the list if
// the schema does not have it. A path such as infOutros/tpDoc tells apart elements that share a
// name, as idDocAntPap/tpDoc has other codes.
INSTANTIATE_TEST_SUITE_P(
    Cte, TabelasContraOEsquema,
    ::testing::Values(
        C("TModeloCTe", "cteTiposBasico_v4.00.xsd", "@TModCT|@TModCTOS|@TModGTVe", ModeloCTeToStr,
          StrToModeloCTe, 4),
        // Annulment (2) is no longer a kind of its own in 4.00.
        C("TTipoCTe", "cteTiposBasico_v4.00.xsd", "tpCTe", TipoCTeToStr, StrToTipoCTe, 7, {"2"}),
        C("TTipoServico", "cteTiposBasico_v4.00.xsd", "tpServ", TipoServicoToStr, StrToTipoServico,
          9),
        C("TRetira", "cteTiposBasico_v4.00.xsd", "retira", RetiraToStr, StrToRetira, 2),
        C("TTomador", "cteTiposBasico_v4.00.xsd", "toma", TomadorToStr, StrToTomador, 5),
        // -1 is the schedule not informed: the group is not written.
        C("TTipoDataPeriodo", "cteTiposBasico_v4.00.xsd", "tpPer", TipoDataPeriodoToStr,
          StrToTipoDataPeriodo, 6, {"-1"}),
        C("TTipoHorarioIntervalo", "cteTiposBasico_v4.00.xsd", "tpHor", TipoHorarioIntervaloToStr,
          StrToTipoHorarioIntervalo, 6, {"-1"}),
        C("TTipoDocumento", "cteTiposBasico_v4.00.xsd", "infOutros/tpDoc", TipoDocumentoToStr,
          StrToTipoDocumento, 5),
        // 4.00 keeps the previous documents 07 to 13 and drops the others.
        C("TTipoDocumentoAnterior", "cteTiposBasico_v4.00.xsd", "idDocAntPap/tpDoc",
          TipoDocumentoAnteriorToStr, StrToTipoDocumentoAnterior, 15,
          {"00", "01", "02", "03", "04", "05", "06", "99"}),
        // 4.00 keeps only the issuer and the taker as insurance responsible.
        C("TRspSeg", "cteTiposBasico_v4.00.xsd", "respSeg", RspSegToStr, StrToRspSeg, 6,
          {"0", "1", "2", "3"}),
        C("TEspecie", "cteTiposBasico_v4.00.xsd", "tpEspecie", EspecieToStr, StrToEspecie, 4),
        C("TtpNumerario", "cteTiposBasico_v4.00.xsd", "tpNumerario", tpNumerarioToStr,
          StrTotpNumerario, 2),
        C("TtpComp", "cteTiposBasico_v4.00.xsd", "tpComp", tpCompToStr, StrTotpComp, 6),
        C("TCRT", "cteTiposBasico_v4.00.xsd", "CRT", CRTCTeToStr, StrToCRTCTe, 5),
        C("TtpPrest", "cteTiposBasico_v4.00.xsd", "tpPrest", tpPrestToStr, StrTotpPrest, 2),
        C("TDirecao", "cteModalAquaviario_v4.00.xsd", "direc", DirecaoToStr, StrToDirecao, 4),
        C("TTipoTrafego", "cteModalFerroviario_v4.00.xsd", "tpTraf", TipoTrafegoToStr,
          StrToTipoTrafego, 4),
        C("TTrafegoMutuo", "cteModalFerroviario_v4.00.xsd", "respFat", TrafegoMutuoToStr,
          StrToTrafegoMutuo, 2),
        C("TindNegociavel", "cteMultiModal_v4.00.xsd", "indNegociavel", indNegociavelToStr,
          StrToindNegociavel, 2),
        C("TpInfManu", "cteModalAereo_v4.00.xsd", "cInfManu", pInfManuToStr, StrTopInfManu, 16),
        C("TpUniMed", "cteModalAereo_v4.00.xsd", "uniAP", pUniMedToStr, StrTopUniMed, 5),
        C("TtpFretamento", "cteModalRodoviarioOS_v4.00.xsd", "tpFretamento", tpFretamentoToStr,
          StrTotpFretamento, 3),
        C("TtpMotivo", "evIECTe_v4.00.xsd", "tpMotivo", tpMotivoToStr, StrTotpMotivo, 4),
        CI("TModeloNF", "cteTiposBasico_v4.00.xsd", "@TModNF", ModeloNFToStr, StrToModeloNF, 2),
        CI("TclassDuto", "cteModalDutoviario_v4.00.xsd", "classDuto", classDutoToStr,
           StrToclassDuto, 4),
        CI("TtpContratacao", "cteModalDutoviario_v4.00.xsd", "tpContratacao", tpContratacaoToStr,
           StrTotpContratacao, 4)));

}  // namespace
}  // namespace transport::cte
