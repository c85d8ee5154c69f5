/*
 * Defines the conversions between CT-e layouts, service names and schemas from the header's lists,
 * and the reading of event codes from the list of types below. The event reader reaches the core
 * only through RegistrarConversoesCTe, which has to run before documents are read.
 */
#include "transport/cte/library/conversions/core/servicos_cte.h"

#include "transport/shared/documento/core/documento_transporte_servicos.h"

namespace transport::cte {

namespace {

using enum dfe::TFxTipoEvento;

// The CT-e event types in the order of the layout tables.
constexpr dfe::TFxTipoEvento kTiposEvento[] = {teNaoMapeado,
                                               teCCe,
                                               teCancelamento,
                                               teEPEC,
                                               teMultiModal,
                                               teGTV,
                                               teComprEntrega,
                                               teCancComprEntrega,
                                               tePrestDesacordo,
                                               teMDFeAutorizado2,
                                               teMDFeCancelado2,
                                               teCancPrestDesacordo,
                                               teInsucessoEntregaCTe,
                                               teCancInsucessoEntregaCTe,
                                               teRegistroPassagemMDFe,
                                               teVinculoPgto,
                                               teCancVinculoPgto,
                                               teSolicApropCredPres,
                                               teSolicEstornoApropCredPres};

}  // namespace

// One expansion defines all four functions named in it. LayCTeRecepcao, for example, gives the
// service "CTeRecepcao" and the schema schCTe, whose name is "CTe".
DOC_TRANSP_DEFINIR_SERVICOS(TLayOutCTe, CTE_LIST_TLayOutCTe, TSchemaCTe, CTE_LIST_TSchemaCTe,
                            LayOutCTeToServico, ServicoToLayOutCTe, LayOutCTeToSchema,
                            SchemaCTeToStr)

dfe::TFxTipoEvento StrToTpEventoCTe(bool& ok, const QString& codigo) {
    // Only the types listed above can result, so a new CT-e event has to be added there to be
    // read.
    return documento::TipoEventoDaFamilia<kTiposEvento>(ok, codigo);
}

void RegistrarConversoesCTe() {
    // The core is given a plain function pointer, which stays valid because StrToTpEventoCTe is a
    // free function without state.
    dfe::RegistrarStrToTpEventoDFe(&StrToTpEventoCTe, QStringLiteral("CTe"));
}

}  // namespace transport::cte
