/*
 * Supplies what the CT-e services add to the shared transport base: the configured version as a
 * number, the service and action names, and the header and body of the status query. The choice
 * between layouts goes through VersaoCTe400, which reads the settings at each call, so no copy of
 * the version can go stale. The base templates are also instantiated here for CT-e.
 */
#include "transport/cte/library/core/cte_webservice.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/linhas_log.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/shared/webservice/core/webservice_transporte_impl.h"

// Explicit instantiation emits the template members in this unit, so others can link to them
// without including the implementation header.
template class transport::webservice::TWebServiceTransporte<transport::cte::TFamiliaWebServiceCTe>;
template class transport::webservice::TEnvioWebServiceTransporte<
    transport::cte::TCTeWebService, transport::cte::TFamiliaWebServiceCTe>;

namespace transport::cte {

// ---- frame ----

double TFamiliaWebServiceCTe::VersaoConfigurada(const TConfiguracoesCTe& c) {
    return VersaoCTeToDbl(c.Geral().VersaoDF());
}

void TCTeWebService::DefinirServicoEAction() {
    // A service without a 4.00 name keeps the base's choice under either layout.
    if (nomeV4_ && VersaoCTe400(ConfiguracoesCTe()))
        DefinirServico(QString::fromLatin1(nomeV4_), QString::fromLatin1(acaoServico_));
    else
        TWebServiceTransporte::DefinirServicoEAction();
}

// ---- service status ----

void TCTeStatusServico::DefinirURL() {
    TCTeWebService::DefinirURL();
    FPHeaderElement = VersaoCTe400(ConfiguracoesCTe()) ? QString() : QStringLiteral("cteCabecMsg");
}

void TCTeStatusServico::DefinirDadosMsg() {
    const bool v4 = VersaoCTe400(ConfiguracoesCTe());
    dfe::TConsStatServ cons(
        FPVersaoServico,
        QStringLiteral("xmlns=\"") + componente_->GetNameSpaceURI() + QLatin1Char('"'),
        v4 ? QStringLiteral("CTe") : QStringLiteral("Cte"), v4);
    cons.tpAmb = ConfiguracoesCTe().WebServices().Ambiente;
    cons.cUF = ConfiguracoesCTe().WebServices().UFCodigo();
    FPDadosMsg = cons.GerarXML();
}

QString DataHoraCTe(const QDateTime& d) {
    return dfe::DataHoraLog(d);
}

bool VersaoCTe400(const TConfiguracoesCTe& c) {
    return c.Geral().VersaoDF() == TVersaoCTe::ve400;
}

}  // namespace transport::cte
