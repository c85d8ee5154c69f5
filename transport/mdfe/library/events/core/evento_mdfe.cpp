/*
 * Ties each MDF-e event kind to its group element, schema and file-name suffix, and gives an
 * event's codes and descriptions. Both lookups walk one constant table, so a row added there is
 * found by type and by schema alike, while the event's methods pass their stored fields on to
 * shared and conversion functions.
 */
#include "transport/mdfe/library/events/core/evento_mdfe.h"

#include "transport/mdfe/library/conversions/core/eventos_mdfe.h"

namespace transport::mdfe {

namespace {

using E = dfe::TFxTipoEvento;

using S = TSchemaMDFe;

// No type or schema appears in two rows, so the first match is the only one; suffixes may repeat.
constexpr TGrupoEventoMDFe kGrupos[] = {
    {E::teCancelamento, S::schevCancMDFe, "evCancMDFe", "-can-eve.xml"},
    {E::teEncerramento, S::schevEncMDFe, "evEncMDFe", "-ped-eve.xml"},
    {E::teInclusaoCondutor, S::schevIncCondutorMDFe, "evIncCondutorMDFe", "-inc-eve.xml"},
    {E::teInclusaoDFe, S::schevInclusaoDFeMDFe, "evIncDFeMDFe", "-inc-eve.xml"},
    {E::tePagamentoOperacao, S::schevPagtoOperMDFe, "evPagtoOperMDFe", "-pag-eve.xml"},
    {E::teConfirmaServMDFe, S::schevConfirmaServMDFe, "evConfirmaServMDFe", "-ser-eve.xml"},
    {E::teAlteracaoPagtoServMDFe, S::schevAlteracaoPagtoServMDFe, "evAlteracaoPagtoServMDFe",
     "-alt-eve.xml"},
};

}  // namespace

const TGrupoEventoMDFe* GrupoEventoMDFe(dfe::TFxTipoEvento tipo) {
    for (const TGrupoEventoMDFe& g : kGrupos)
        if (g.tipo == tipo)
            return &g;
    return nullptr;
}

const TGrupoEventoMDFe* GrupoEventoMDFe(TSchemaMDFe esquema) {
    for (const TGrupoEventoMDFe& g : kGrupos)
        if (g.esquema == esquema)
            return &g;
    return nullptr;
}

int TInfEvento::cOrgao() const {
    return cOrgaoEvento(cOrgao_, chMDFe);
}

QString TInfEvento::TipoEvento() const {
    // The qualification is required: inside the class the bare name finds this member and hides
    // the free function.
    return transport::mdfe::TipoEvento(tpEvento);
}

QString TInfEvento::DescEvento() const {
    return transport::mdfe::DescEvento(tpEvento);
}

QString TInfEvento::DescricaoTipoEvento(dfe::TFxTipoEvento tipo) {
    return transport::mdfe::DescricaoTipoEvento(tipo);
}

}  // namespace transport::mdfe
