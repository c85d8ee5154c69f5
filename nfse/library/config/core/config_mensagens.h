#pragma once

#include <QString>

#include "nfse/library/model/core/enumerados_nfse.h"

// The per-message parameters of a provider: element names and namespaces, which messages are
// signed and which schema validates each one. Filled by the provider's defaults.

namespace nfse::library {

struct TDocElement {
    QString xmlns;        // namespace of the message
    QString InfElemento;  // element carrying the data and the identifier
    QString DocElemento;  // document element
};

struct TConfigMsgDados {
    QString Prefixo;
    QString PrefixoTS;
    QString DadosCabecalho;
    TDocElement XmlRps;
    TDocElement LoteRps;
    TDocElement LoteRpsSincrono;
    TDocElement ConsultarSituacao;
    TDocElement ConsultarLote;
    TDocElement ConsultarNFSeRps;
    TDocElement ConsultarNFSe;
    TDocElement ConsultarNFSePorChave;
    TDocElement ConsultarNFSePorFaixa;
    TDocElement ConsultarNFSeServicoPrestado;
    TDocElement ConsultarNFSeServicoTomado;
    TDocElement ConsultarLinkNFSe;
    TDocElement CancelarNFSe;
    TDocElement GerarNFSe;
    TDocElement SubstituirNFSe;
    TDocElement AbrirSessao;
    TDocElement FecharSessao;
    TDocElement GerarToken;
    TDocElement EnviarEvento;
    TDocElement ConsultarEvento;
    TDocElement ConsultarDFe;
    TDocElement ConsultarParam;
    TDocElement ConsultarSeqRps;
    TDocElement ObterDANFSE;
    bool GerarNSLoteRps = false;
    bool GerarPrestadorLoteRps = false;
    bool UsarNumLoteConsLote = false;  // the batch query after a send carries the batch number
};

// Which messages are signed (true: sign it).
struct TConfigAssinar {
    bool Rps = false;
    bool LoteRps = false;
    bool ConsultarSituacao = false;
    bool ConsultarLote = false;
    bool ConsultarNFSeRps = false;
    bool ConsultarNFSe = false;
    bool ConsultarNFSePorChave = false;
    bool ConsultarNFSePorFaixa = false;
    bool ConsultarNFSeServicoPrestado = false;
    bool ConsultarNFSeServicoTomado = false;
    bool ConsultarLinkNFSe = false;
    bool CancelarNFSe = false;
    bool RpsGerarNFSe = false;
    bool LoteGerarNFSe = false;
    bool RpsSubstituirNFSe = false;
    bool SubstituirNFSe = false;
    bool AbrirSessao = false;
    bool FecharSessao = false;
    bool GerarToken = false;
    bool EnviarEvento = false;
    bool ConsultarEvento = false;
    bool ConsultarDFe = false;
    bool ConsultarParam = false;
    bool ConsultarSeqRps = false;
    bool IncluirURI = false;  // the signature reference carries the element's URI
    bool AssinaturaAdicional = false;
    TAssinaturas Assinaturas = TAssinaturas::taConfigProvedor;
    QString IdSignatureValue;
    bool ObterDANFSE = false;
};

// The schema file of each message.
struct TConfigSchemas {
    QString Recepcionar;
    QString ConsultarSituacao;
    QString ConsultarLote;
    QString ConsultarNFSeRps;
    QString ConsultarNFSe;
    QString ConsultarNFSePorChave;
    QString ConsultarNFSePorFaixa;
    QString ConsultarNFSeServicoPrestado;
    QString ConsultarNFSeServicoTomado;
    QString CancelarNFSe;
    QString GerarNFSe;
    QString RecepcionarSincrono;
    QString SubstituirNFSe;
    QString AbrirSessao;
    QString FecharSessao;
    QString Teste;
    QString GerarToken;
    QString EnviarEvento;
    QString ConsultarEvento;
    QString ConsultarDFe;
    QString ConsultarParam;
    QString ConsultarSeqRps;
    QString ConsultarLinkNFSe;
    QString ObterDANFSE;
    bool Validar = false;  // validate requests against the schemas
};

}  // namespace nfse::library
