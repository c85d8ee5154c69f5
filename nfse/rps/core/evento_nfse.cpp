/*
 * Decides whether the event data of a service note can be accepted and returns the first problem
 * as a message. The entry point first asks whether the service code calls for an event at all,
 * then checks name, dates and municipalities, and looks at the place when those pass. The place is
 * either a municipal identifier or an address, and the address splits again into abroad and
 * Brazil. Nothing is stored between calls.
 */
#include "nfse/rps/core/evento_nfse.h"

#include "nfse/rps/core/calculo_nfse.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/texto.h"

namespace nfse {
namespace {

bool Preenchido(const QString& texto) {
    return !texto.trimmed().isEmpty();
}

// Zero means not informed and passes; otherwise the code needs seven digits, so 999999 and
// 10000000 are both refused.
bool MunicipioForaDaFaixa(int municipio) {
    return municipio != 0 && (municipio < 1000000 || municipio > 9999999);
}

bool OitoDigitos(const QString& cep) {
    return cep.size() == 8 && platform::fxutil::ApenasDigitos(cep);
}

QString ValidarDadosBasicos(const TDadosEventoNFSe& e) {
    if (!Preenchido(e.Nome) || e.Inicio <= 0 || e.Fim <= 0)
        return QStringLiteral("Informe nome, inicio e fim da atividade de evento.");
    // The time of day is dropped before comparing, so an event from 18:00 to 09:00 of the same day
    // passes.
    if (platform::base::TDateTimeToDate(e.Fim) < platform::base::TDateTimeToDate(e.Inicio))
        return QStringLiteral(
            "A data final do evento deve ser igual ou posterior a data "
            "inicial.");
    if (MunicipioForaDaFaixa(e.MunicipioPrestacao))
        return QStringLiteral("Selecione um municipio valido para a prestacao do servico.");
    if (MunicipioForaDaFaixa(e.Municipio))
        return QStringLiteral("Selecione um municipio valido para o evento.");
    return {};
}

QString ValidarLocal(const TDadosEventoNFSe& e) {
    if (Preenchido(e.Identificador)) {
        // One filled address field is enough to conflict with the identifier, even a lone
        // complement.
        if (EnderecoEventoInformado(e))
            return QStringLiteral(
                "Informe o identificador municipal do evento ou o endereco, "
                "conforme o caso.");
        return {};
    }
    if (!Preenchido(e.CEP) || !Preenchido(e.Logradouro) || !Preenchido(e.Numero) ||
        !Preenchido(e.Bairro))
        return QStringLiteral(
            "Informe o identificador municipal ou o endereco completo do "
            "evento.");
    if (Preenchido(e.RegiaoExterior) || Preenchido(e.CidadeExterior)) {
        // Reached when one foreign field is filled, so a city without its region fails here. The
        // CEP format is checked further down, which lets "SW1A 1AA" through.
        if (!Preenchido(e.RegiaoExterior) || !Preenchido(e.CidadeExterior) || e.Municipio != 0)
            return QStringLiteral(
                "Para evento no exterior, informe cidade e regiao estrangeiras "
                "e deixe o municipio brasileiro vazio.");
        return {};
    }
    if (!OitoDigitos(e.CEP.trimmed()))
        return QStringLiteral("Informe o CEP do evento no Brasil com oito digitos.");
    return {};
}

}  // namespace

bool EnderecoEventoInformado(const TDadosEventoNFSe& AEvento) {
    const TDadosEventoNFSe& e = AEvento;
    return Preenchido(e.CEP) || Preenchido(e.Logradouro) || Preenchido(e.Numero) ||
           Preenchido(e.Complemento) || Preenchido(e.Bairro) || Preenchido(e.CidadeExterior) ||
           Preenchido(e.RegiaoExterior);
}

bool EventoInformado(const TDadosEventoNFSe& AEvento) {
    const TDadosEventoNFSe& e = AEvento;
    return Preenchido(e.Nome) || Preenchido(e.Identificador) || EnderecoEventoInformado(e) ||
           e.Inicio != 0 || e.Fim != 0 || e.Municipio != 0 || e.MunicipioPrestacao != 0;
}

QString ValidarEventoNFSe(const QString& ACodigoTributacaoNacional,
                          const TDadosEventoNFSe& AEvento) {
    if (!CodigoServicoEvento(ACodigoTributacaoNacional))
        return {};
    // An empty event is accepted unless the code starts with "1710"; one filled field brings in
    // the full checks.
    if (!EventoInformado(AEvento) &&
        !ACodigoTributacaoNacional.trimmed().startsWith(QLatin1String("1710")))
        return {};
    const QString basico = ValidarDadosBasicos(AEvento);
    return basico.isEmpty() ? ValidarLocal(AEvento) : basico;
}

}  // namespace nfse
