#pragma once

#include <QString>

namespace platform::base {
class TMemIniFile;
}

// The service addresses of a provider per environment, loaded from the services table.

namespace nfse::library {

// One address set. Written by the loaders of TConfigWebServices and by the providers.
struct TWebserviceInfo {
    QString LinkURL;
    QString NameSpace;
    QString XMLNameSpace;
    QString Recepcionar;
    QString ConsultarLote;
    QString ConsultarNFSeRps;
    QString ConsultarSituacao;
    QString ConsultarNFSe;
    QString ConsultarNFSePorChave;
    QString ConsultarNFSePorFaixa;
    QString ConsultarNFSeServicoPrestado;
    QString ConsultarNFSeServicoTomado;
    QString ConsultarLinkNFSe;
    QString CancelarNFSe;
    QString GerarNFSe;
    QString RecepcionarSincrono;
    QString SubstituirNFSe;
    QString AbrirSessao;
    QString FecharSessao;
    QString TesteEnvio;
    QString SoapAction;
    QString GerarToken;
    QString EnviarEvento;
    QString ConsultarEvento;
    QString ConsultarDFe;
    QString ConsultarParam;
    QString ConsultarSeqRps;
    QString ObterDANFSE;
    QString VersaoNT;
};

class TConfigWebServices {
public:
    QString VersaoDados;
    QString VersaoAtrib;
    QString AtribVerLote;
    TWebserviceInfo& Producao() { return producao_; }
    const TWebserviceInfo& Producao() const { return producao_; }
    TWebserviceInfo& Homologacao() { return homologacao_; }
    const TWebserviceInfo& Homologacao() const { return homologacao_; }

    // The 24 service addresses of the section ("Pro"/"Hom" + the field's name): Recepcionar
    // first (default empty), then each other with the Recepcionar just read as default.
    void LoadUrlProducao(const platform::base::TMemIniFile& aINI, const QString& aSessao);
    void LoadUrlHomologacao(const platform::base::TMemIniFile& aINI, const QString& aSessao);
    // One key each ("ProLinkURL", "HomNameSpace"...), default empty; every loader overwrites.
    void LoadLinkUrlProducao(const platform::base::TMemIniFile& aINI, const QString& aSessao);
    void LoadLinkUrlHomologacao(const platform::base::TMemIniFile& aINI, const QString& aSessao);
    void LoadNameSpaceProducao(const platform::base::TMemIniFile& aINI, const QString& aSessao);
    void LoadNameSpaceHomologacao(const platform::base::TMemIniFile& aINI, const QString& aSessao);
    void LoadXMLNameSpaceProducao(const platform::base::TMemIniFile& aINI, const QString& aSessao);
    void LoadXMLNameSpaceHomologacao(const platform::base::TMemIniFile& aINI,
                                     const QString& aSessao);
    void LoadSoapActionProducao(const platform::base::TMemIniFile& aINI, const QString& aSessao);
    void LoadSoapActionHomologacao(const platform::base::TMemIniFile& aINI, const QString& aSessao);
    void LoadVersaoNTProducao(const platform::base::TMemIniFile& aINI, const QString& aSessao);
    void LoadVersaoNTHomologacao(const platform::base::TMemIniFile& aINI, const QString& aSessao);
    // One of the seven national-interface services ("ConsultarNFSeRPS", "ConsultarNFSePorChave",
    // "EnviarEvento", "ConsultarEvento", "ConsultarDFe", "ConsultarParam", "ObterDANFSE", written
    // exactly so; any other text raises the conversion error) read from the section
    // "PadraoNacional" whatever section the caller works on.
    void LoadUrlProducaoAPIPadraoNacional(const platform::base::TMemIniFile& aINI,
                                          const QString& aServico);
    void LoadUrlHomologacaoAPIPadraoNacional(const platform::base::TMemIniFile& aINI,
                                             const QString& aServico);

private:
    TWebserviceInfo producao_;
    TWebserviceInfo homologacao_;
};

}  // namespace nfse::library
