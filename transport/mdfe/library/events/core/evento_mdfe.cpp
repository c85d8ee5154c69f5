#include "transport/mdfe/library/events/core/evento_mdfe.h"

#include "transport/mdfe/library/conversions/core/eventos_mdfe.h"

namespace transport::mdfe {

namespace {

using E = dfe::TFxTipoEvento;

constexpr TGrupoEventoMDFe kGrupos[] = {
    {E::teCancelamento, "evCancMDFe", "-can-eve.xml"},
    {E::teEncerramento, "evEncMDFe", "-ped-eve.xml"},
    {E::teInclusaoCondutor, "evIncCondutorMDFe", "-inc-eve.xml"},
    {E::teInclusaoDFe, "evIncDFeMDFe", "-inc-eve.xml"},
    {E::tePagamentoOperacao, "evPagtoOperMDFe", "-pag-eve.xml"},
    {E::teConfirmaServMDFe, "evConfirmaServMDFe", "-ser-eve.xml"},
    {E::teAlteracaoPagtoServMDFe, "evAlteracaoPagtoServMDFe", "-alt-eve.xml"},
};

}  // namespace

const TGrupoEventoMDFe* GrupoEventoMDFe(dfe::TFxTipoEvento tipo) {
    for (const TGrupoEventoMDFe& g : kGrupos)
        if (g.tipo == tipo)
            return &g;
    return nullptr;
}

int TInfEvento::cOrgao() const {
    return cOrgaoEvento(cOrgao_, chMDFe);
}

QString TInfEvento::TipoEvento() const {
    return transport::mdfe::TipoEvento(tpEvento);
}

QString TInfEvento::DescEvento() const {
    return transport::mdfe::DescEvento(tpEvento);
}

QString TInfEvento::DescricaoTipoEvento(dfe::TFxTipoEvento tipo) {
    return transport::mdfe::DescricaoTipoEvento(tipo);
}

}  // namespace transport::mdfe
