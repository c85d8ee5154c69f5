#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"

#include "transport/shared/documento/core/documento_transporte_servicos.h"

namespace transport::mdfe {

namespace {

using enum dfe::TFxTipoEvento;

// The MDF-e event types in the order of the layout tables.
constexpr dfe::TFxTipoEvento kTiposEvento[] = {
    teNaoMapeado,       teCancelamento,          teEncerramento,      teInclusaoCondutor,
    teInclusaoDFe,      tePagamentoOperacao,     teEncerramentoFisco, teRegistroPassagemBRId,
    teConfirmaServMDFe, teAlteracaoPagtoServMDFe};

}  // namespace

DOC_TRANSP_DEFINIR_SERVICOS(TLayOutMDFe, MDFE_LIST_TLayOutMDFe, TSchemaMDFe, MDFE_LIST_TSchemaMDFe,
                            LayOutToServico, ServicoToLayOut, LayOutToSchema, SchemaMDFeToStr)

dfe::TFxTipoEvento StrToTpEventoMDFe(bool& ok, const QString& codigo) {
    return documento::TipoEventoDaFamilia<kTiposEvento>(ok, codigo);
}

void RegistrarConversoesMDFe() {
    // The registry keeps the first registration of a kind, so a second call is harmless.
    dfe::RegistrarStrToTpEventoDFe(&StrToTpEventoMDFe, QStringLiteral("MDFe"));
}

}  // namespace transport::mdfe
