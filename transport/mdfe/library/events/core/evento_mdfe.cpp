#include "transport/mdfe/library/events/core/evento_mdfe.h"

#include "transport/mdfe/library/conversions/core/eventos_mdfe.h"

namespace transport::mdfe {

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
