/*
 * Asks the tax authority whether its NF-e service is running and reads the answer into the status
 * fields, moving the receipt time when one shared server's clock runs ahead. DefinirDadosMsg uses
 * the version that the base's DefinirURL leaves in FPVersaoServico, so the address has to be
 * looked up first.
 */
#include "dfe/nfe/core/nfe_status_servico.h"

#include <cstdlib>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

TNFeStatusServico::TNFeStatusServico(TFxNFe* owner) : TNFeWebService(owner) {
    Clear();
}

void TNFeStatusServico::Clear() {
    TNFeWebService::Clear();
    // Must follow the base Clear, which sets PStatus back to stIdle and, with no row given to the
    // constructor, takes up none itself.
    UsarServico(TServicoNFe::StatusServico);
    LimparStatus(FPConfiguracoes);
}

void TNFeStatusServico::DefinirDadosMsg() {
    TConsStatServ cons(FPVersaoServico, NsAtributoNFe(), QString(), true);
    cons.tpAmb = ConfiguracoesNFe().WebServices().Ambiente;
    cons.cUF = ConfiguracoesNFe().WebServices().UFCodigo();
    FPDadosMsg = cons.GerarXML();
}

bool TNFeStatusServico::TratarResposta() {
    LerResultado();
    TRetConsStatServ ret{QString()};
    ret.XmlRetorno = FPRetWS;
    RecusarSeInvalida(ret.LerXml());
    // The clock correction reads dhRecbto and cUF, so it follows this: 15:00 received at 14:00
    // differs by 3600 s, over the 3000 s limit, and becomes 14:00.
    LerStatus(ret, ConfiguracoesNFe());
    // The shared server's clock answers an hour ahead outside daylight saving.
    if (!HostAjusteHorario.isEmpty() && FPURL.contains(HostAjusteHorario, Qt::CaseInsensitive) &&
        dhRecbto.isValid() && std::abs(dhRecbto.secsTo(QDateTime::currentDateTime())) > 50 * 60 &&
        !platform::fxutil::FusoHorarioUF(platform::fxutil::UFDoCodigoIBGE(cUF))
             .isDaylightTime(dhRecbto))
        dhRecbto = dhRecbto.addSecs(-3600);
    FPMsg = MsgStatus();
    return cStat == 107;
}

QString TNFeStatusServico::GerarMsgLog() {
    return MsgLogStatus();
}

}  // namespace dfe::nfe
