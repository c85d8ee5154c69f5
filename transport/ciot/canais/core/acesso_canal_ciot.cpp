/*
 * Prepares the CIOT component for a channel and holds the helpers the channels share for service
 * addresses, raw replies and dates. A channel configures the component first, because the address
 * lookup uses the environment and the services file set there.
 */
#include "transport/ciot/canais/core/acesso_canal_ciot.h"

#include "transport/ciot/library/core/ciot_webservices.h"
#include "transport/ciot/library/core/fx_ciot.h"

namespace transport {

using namespace transport::ciot;

void ConfigurarComponenteCIOT(TFxCIOT& fx, const TAcessoCanalCIOT& acesso,
                              TCIOTIntegradora integradora, const QString& numeroSerie) {
    TConfiguracoesCIOT& c = fx.Configuracoes();
    c.Geral().Integradora = integradora;
    c.Geral().SetSSLLib(dfe::TSSLLib::libWinCrypt);
    c.Geral().Salvar = false;
    c.WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    c.WebServices().SetTimeOut(30000);
    c.WebServices().Salvar = false;
    c.Arquivos().Salvar = false;
    // An empty path leaves the component's own setting alone; only the services file below is
    // handed over even when empty.
    if (!acesso.ArquivoCA.isEmpty())
        c.WebServices().SetArquivoCA(acesso.ArquivoCA);
    c.Arquivos().SetIniServicos(acesso.ArquivoServicos);
    if (!acesso.PastaCertificados.isEmpty())
        c.Certificados().SetPastaCertificados(acesso.PastaCertificados);
    if (!acesso.ModuloPKCS11.isEmpty())
        c.Certificados().SetModuloPKCS11(acesso.ModuloPKCS11);
    // The password is looked up by serial number, so without one neither is set. The callback may
    // be unset, and calling it then would throw.
    if (!numeroSerie.isEmpty()) {
        if (acesso.SenhaCertificado)
            c.Certificados().SetSenha(acesso.SenhaCertificado(numeroSerie));
        c.Certificados().SetNumeroSerie(numeroSerie);
    }
    fx.SSL().SSLType = dfe::TSSLType::LT_TLSv1_2;
}

QString ConferirEnderecoCIOT(TFxCIOT& fx, TLayOutCIOT layout) {
    double versao = 0;
    QString url;
    fx.LerServicoDeParams(layout, versao, url);
    return url;
}

QString RetornoBrutoCIOT(TFxCIOT& fx) {
    return fx.WebServices().CIOTEnviar().RetornoWS();
}

bool LerDataISO8601CIOT(const QString& texto, platform::base::TDateTime& data) {
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid())
        d = QDateTime::fromString(t, Qt::ISODate);
    if (!d.isValid())
        return false;
    // An offset is converted to the machine's zone: at UTC-3, 11:00Z is stored as 08:00.
    data = platform::base::DateTimeToTDateTime(d.toLocalTime());
    // Zero or less counts as no date, although data is already overwritten by then; the earlier
    // returns leave it untouched.
    return data > 0;
}

QString DataISO8601UTCCIOT(platform::base::TDateTime data) {
    // Only the mark is added, so the caller must pass a value already in UTC: 11:00 is written as
    // 11:00:00.000Z in any zone.
    return platform::base::TDateTimeToDateTime(data).toString(
               QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           QLatin1Char('Z');
}

}  // namespace transport
