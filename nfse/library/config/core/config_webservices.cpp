#include "nfse/library/config/core/config_webservices.h"

#include <iterator>

#include "nfse/library/model/core/conversao_nfse.h"
#include "platform/base/mem_ini_file.h"

namespace nfse::library {

namespace {

using platform::base::TMemIniFile;
using Campo = QString TWebserviceInfo::*;

struct TEndereco {
    const char* chave;  // without "Pro" / "Hom"
    Campo campo;
};

// The service addresses in the order they are read; Recepcionar, the default of the others,
// comes first.
const TEndereco kEnderecos[] = {
    {"Recepcionar", &TWebserviceInfo::Recepcionar},
    {"ConsultarSituacao", &TWebserviceInfo::ConsultarSituacao},
    {"ConsultarLote", &TWebserviceInfo::ConsultarLote},
    {"ConsultarNFSeRps", &TWebserviceInfo::ConsultarNFSeRps},
    {"ConsultarNFSe", &TWebserviceInfo::ConsultarNFSe},
    {"ConsultarLinkNFSe", &TWebserviceInfo::ConsultarLinkNFSe},
    {"CancelarNFSe", &TWebserviceInfo::CancelarNFSe},
    {"GerarNFSe", &TWebserviceInfo::GerarNFSe},
    {"RecepcionarSincrono", &TWebserviceInfo::RecepcionarSincrono},
    {"SubstituirNFSe", &TWebserviceInfo::SubstituirNFSe},
    {"AbrirSessao", &TWebserviceInfo::AbrirSessao},
    {"FecharSessao", &TWebserviceInfo::FecharSessao},
    {"GerarToken", &TWebserviceInfo::GerarToken},
    {"EnviarEvento", &TWebserviceInfo::EnviarEvento},
    {"ConsultarEvento", &TWebserviceInfo::ConsultarEvento},
    {"ConsultarDFe", &TWebserviceInfo::ConsultarDFe},
    {"ConsultarParam", &TWebserviceInfo::ConsultarParam},
    {"ObterDANFSE", &TWebserviceInfo::ObterDANFSE},
    {"ConsultarNFSePorChave", &TWebserviceInfo::ConsultarNFSePorChave},
    {"ConsultarNFSePorFaixa", &TWebserviceInfo::ConsultarNFSePorFaixa},
    {"ConsultarNFSeServicoPrestado", &TWebserviceInfo::ConsultarNFSeServicoPrestado},
    {"ConsultarNFSeServicoTomado", &TWebserviceInfo::ConsultarNFSeServicoTomado},
    {"TesteEnvio", &TWebserviceInfo::TesteEnvio},
    {"ConsultarSeqRps", &TWebserviceInfo::ConsultarSeqRps},
};
static_assert(std::size(kEnderecos) == 24);

void LerEnderecos(TWebserviceInfo& info, const TMemIniFile& ini, const QString& sessao,
                  const char* prefixo) {
    const QString p = QString::fromLatin1(prefixo);
    info.Recepcionar = ini.ReadString(sessao, p + QStringLiteral("Recepcionar"), QString());
    for (const TEndereco& e : kEnderecos) {
        if (e.campo != &TWebserviceInfo::Recepcionar)
            info.*(e.campo) =
                ini.ReadString(sessao, p + QString::fromLatin1(e.chave), info.Recepcionar);
    }
}

void LerChave(TWebserviceInfo& info, Campo campo, const TMemIniFile& ini, const QString& sessao,
              const char* chave) {
    info.*campo = ini.ReadString(sessao, QString::fromLatin1(chave), QString());
}

// The key (without "Pro" / "Hom") and field of a national-interface service.
TEndereco EnderecoAPIPadraoNacional(const QString& servico) {
    switch (StrToServicoAPIPadraoNacional(servico)) {
        case TServicoAPIPadraoNacional::sapnConsultarNFSeRPS:
            return {"ConsultarNFSeRps", &TWebserviceInfo::ConsultarNFSeRps};
        case TServicoAPIPadraoNacional::sapnConsultarNFSePorChave:
            return {"ConsultarNFSePorChave", &TWebserviceInfo::ConsultarNFSePorChave};
        case TServicoAPIPadraoNacional::sapnEnviarEvento:
            return {"EnviarEvento", &TWebserviceInfo::EnviarEvento};
        case TServicoAPIPadraoNacional::sapnConsultarEvento:
            return {"ConsultarEvento", &TWebserviceInfo::ConsultarEvento};
        case TServicoAPIPadraoNacional::sapnConsultarDFe:
            return {"ConsultarDFe", &TWebserviceInfo::ConsultarDFe};
        case TServicoAPIPadraoNacional::sapnConsultarParam:
            return {"ConsultarParam", &TWebserviceInfo::ConsultarParam};
        case TServicoAPIPadraoNacional::sapnObterDANFSE:
            break;
    }
    return {"ObterDANFSE", &TWebserviceInfo::ObterDANFSE};
}

void LerAPIPadraoNacional(TWebserviceInfo& info, const TMemIniFile& ini, const QString& servico,
                          const char* prefixo) {
    const TEndereco e = EnderecoAPIPadraoNacional(servico);
    info.*(e.campo) =
        ini.ReadString(QStringLiteral("PadraoNacional"),
                       QString::fromLatin1(prefixo) + QString::fromLatin1(e.chave), QString());
}

}  // namespace

void TConfigWebServices::LoadUrlProducao(const TMemIniFile& aINI, const QString& aSessao) {
    LerEnderecos(producao_, aINI, aSessao, "Pro");
}
void TConfigWebServices::LoadUrlHomologacao(const TMemIniFile& aINI, const QString& aSessao) {
    LerEnderecos(homologacao_, aINI, aSessao, "Hom");
}
void TConfigWebServices::LoadLinkUrlProducao(const TMemIniFile& aINI, const QString& aSessao) {
    LerChave(producao_, &TWebserviceInfo::LinkURL, aINI, aSessao, "ProLinkURL");
}
void TConfigWebServices::LoadLinkUrlHomologacao(const TMemIniFile& aINI, const QString& aSessao) {
    LerChave(homologacao_, &TWebserviceInfo::LinkURL, aINI, aSessao, "HomLinkURL");
}
void TConfigWebServices::LoadNameSpaceProducao(const TMemIniFile& aINI, const QString& aSessao) {
    LerChave(producao_, &TWebserviceInfo::NameSpace, aINI, aSessao, "ProNameSpace");
}
void TConfigWebServices::LoadNameSpaceHomologacao(const TMemIniFile& aINI, const QString& aSessao) {
    LerChave(homologacao_, &TWebserviceInfo::NameSpace, aINI, aSessao, "HomNameSpace");
}
void TConfigWebServices::LoadXMLNameSpaceProducao(const TMemIniFile& aINI, const QString& aSessao) {
    LerChave(producao_, &TWebserviceInfo::XMLNameSpace, aINI, aSessao, "ProXMLNameSpace");
}
void TConfigWebServices::LoadXMLNameSpaceHomologacao(const TMemIniFile& aINI,
                                                     const QString& aSessao) {
    LerChave(homologacao_, &TWebserviceInfo::XMLNameSpace, aINI, aSessao, "HomXMLNameSpace");
}
void TConfigWebServices::LoadSoapActionProducao(const TMemIniFile& aINI, const QString& aSessao) {
    LerChave(producao_, &TWebserviceInfo::SoapAction, aINI, aSessao, "ProSoapAction");
}
void TConfigWebServices::LoadSoapActionHomologacao(const TMemIniFile& aINI,
                                                   const QString& aSessao) {
    LerChave(homologacao_, &TWebserviceInfo::SoapAction, aINI, aSessao, "HomSoapAction");
}
void TConfigWebServices::LoadVersaoNTProducao(const TMemIniFile& aINI, const QString& aSessao) {
    LerChave(producao_, &TWebserviceInfo::VersaoNT, aINI, aSessao, "ProVersaoNT");
}
void TConfigWebServices::LoadVersaoNTHomologacao(const TMemIniFile& aINI, const QString& aSessao) {
    LerChave(homologacao_, &TWebserviceInfo::VersaoNT, aINI, aSessao, "HomVersaoNT");
}
void TConfigWebServices::LoadUrlProducaoAPIPadraoNacional(const TMemIniFile& aINI,
                                                          const QString& aServico) {
    LerAPIPadraoNacional(producao_, aINI, aServico, "Pro");
}
void TConfigWebServices::LoadUrlHomologacaoAPIPadraoNacional(const TMemIniFile& aINI,
                                                             const QString& aServico) {
    LerAPIPadraoNacional(homologacao_, aINI, aServico, "Hom");
}

}  // namespace nfse::library
