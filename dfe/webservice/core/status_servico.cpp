/*
 * Holds the answer to a service-status request from reset to log. LimparStatus prepares the fields
 * before a request, LerStatus overwrites them with the parsed answer, and the message methods then
 * format whatever is stored. Reading an answer can also change the shared settings.
 */
#include "dfe/webservice/core/status_servico.h"

#include "dfe/config/core/configuracoes.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/linhas_log.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe {

void TRespostaStatusServico::LimparStatus(const TConfiguracoes* configuracoes) {
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    xObs.clear();
    cStat = 0;
    dhRecbto = QDateTime();
    TMed = 0;
    dhRetorno = QDateTime();
    // Without settings, tpAmb and cUF keep their previous values, unlike the other fields, which
    // are always reset.
    if (configuracoes) {
        tpAmb = configuracoes->WebServices().Ambiente;
        cUF = configuracoes->WebServices().UFCodigo();
    }
}

void TRespostaStatusServico::LerStatus(const TRetConsStatServ& ret, TConfiguracoes& configuracoes) {
    versao = ret.versao;
    tpAmb = ret.tpAmb;
    verAplic = ret.verAplic;
    cStat = ret.cStat;
    xMotivo = ret.xMotivo;
    cUF = ret.cUF;
    dhRecbto = ret.dhRecbto;
    TMed = ret.tMed;
    dhRetorno = ret.dhRetorno;
    xObs = ret.xObs;
    // This changes the caller's configuration, so the new wait outlasts this answer; a TMed of 2
    // stores 2000.
    if (configuracoes.WebServices().AjustaAguardaConsultaRet)
        configuracoes.WebServices().AguardarConsultaRet = static_cast<unsigned>(TMed) * 1000;
}

QString TRespostaStatusServico::MsgStatus() const {
    return xMotivo + QStringLiteral("\r\n") + xObs;
}

// An invalid date leaves its label with nothing after it, so the log has the same ten labels
// whatever the answer held.
QString TRespostaStatusServico::MsgLogStatus() const {
    return LinhasLog({
        {QStringLiteral("Versão Layout: %1 "), versao},
        {QStringLiteral("Ambiente: %1"), TipoAmbienteToStr(tpAmb)},
        {QStringLiteral("Versão Aplicativo: %1 "), verAplic},
        {QStringLiteral("Status Código: %1"), QString::number(cStat)},
        {QStringLiteral("Status Descrição: %1"), xMotivo},
        {QStringLiteral("UF: %1"), platform::fxutil::UFDoCodigoIBGE(cUF)},
        {QStringLiteral("Recebimento: %1"), DataHoraLog(dhRecbto)},
        {QStringLiteral("Tempo Médio: %1"), QString::number(TMed)},
        {QStringLiteral("Retorno: %1"), DataHoraLog(dhRetorno)},
        {QStringLiteral("Observação: %1"), xObs},
    });
}

QString TRespostaStatusServico::MsgErroStatus() {
    return MsgErroInoperante(QStringLiteral("Consulta Status serviço"));
}

}  // namespace dfe
