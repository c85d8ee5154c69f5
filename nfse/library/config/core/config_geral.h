#pragma once

#include <QString>
#include <QStringList>

#include "dfe/codes/core/conversao.h"
#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/enumerados_nfse.h"

namespace platform::base {
class TMemIniFile;
}

// The general parameters of a provider and its parameter list, and the capability flags that
// the provider declares and the configuration mirrors.

namespace nfse::library {

// What a provider requires of the issuer.
struct TAutenticacao {
    bool RequerCertificado = false;
    bool RequerLogin = false;
    bool RequerChaveAcesso = false;
    bool RequerChaveAutorizacao = false;
    bool RequerFraseSecreta = false;
};

// Which services a provider offers.
struct TServicosDispobilizados {
    bool EnviarLoteAssincrono = false;
    bool EnviarLoteSincrono = false;
    bool EnviarUnitario = false;
    bool ConsultarSituacao = false;
    bool ConsultarLote = false;
    bool ConsultarRps = false;
    bool ConsultarNfse = false;
    bool ConsultarFaixaNfse = false;
    bool ConsultarServicoPrestado = false;
    bool ConsultarServicoTomado = false;
    bool CancelarNfse = false;
    bool SubstituirNfse = false;
    bool GerarToken = false;
    bool EnviarEvento = false;
    bool ConsultarEvento = false;
    bool ConsultarDFe = false;
    bool ConsultarParam = false;
    bool ConsultarSeqRps = false;
    bool ConsultarLinkNfse = false;
    bool ConsultarNfseChave = false;
    bool TestarEnvio = false;
};

// Particular behaviours of a provider.
struct TParticularidades {
    bool PermiteMaisDeUmServico = false;
    bool PermiteTagOutrasInformacoes = false;
    bool AtendeReformaTributaria = false;
};

// The provider's own copies; the services flags add the DANFSE download, which the
// configuration does not mirror.
struct TFxNFSeXAutenticacao : TAutenticacao {};
struct TFxNFSeXServicosDispobilizados : TServicosDispobilizados {
    bool ObterDANFSE = false;
};
struct TFxNFSeXParticularidades : TParticularidades {};

// A provider's parameter list: "name=value" items gathered from the services table.
class TFxNFSeXConfigParams {
public:
    // The last text given.
    QString AsString() const { return asString_; }
    // A text other than the stored one is stored trimmed, every ":" turned into "=", and its
    // "|"-separated items are APPENDED (the list is never cleared; an empty text adds nothing).
    void SetAsString(const QString& texto);
    const QStringList& Itens() const { return itens_; }

    // An item whose name (before the first "=") equals the trimmed name, ignoring case.
    bool TemParametro(const QString& aParam) const;
    // The value (after the first "=") of the first such item; empty when none.
    QString ValorParametro(const QString& aParam) const;
    // The value of the item holds aValor, both in small letters.
    bool ParamTemValor(const QString& aParam, const QString& aValor) const;

private:
    const QString* Item(const QString& aParam) const;
    QString asString_;
    QStringList itens_;
};

class TConfigGeral {
public:
    QString Identificador;
    QString QuebradeLinha;
    bool UseCertificateHTTP = false;
    bool UseAuthorizationHeader = false;
    int NumMaxRpsGerar = 0;
    int NumMaxRpsEnviar = 0;
    int NumMinRpsEnviar = 0;
    bool TabServicosExt = false;
    TmodoEnvio ModoEnvio = TmodoEnvio::meAutomatico;
    bool ConsultaSitLote = false;
    bool ConsultaLote = false;
    bool ConsultaNFSe = false;
    bool ConsultaPorFaixa = false;
    bool CancPreencherMotivo = false;
    bool CancPreencherSerieNfse = false;
    bool CancPreencherCodVerificacao = false;
    bool ConsultaPorFaixaPreencherNumNfseFinal = false;
    TFxNFSeXConfigParams& Params() { return params_; }
    const TFxNFSeXConfigParams& Params() const { return params_; }
    TnfseProvedor Provedor = TnfseProvedor::proNenhum;
    TVersaoNFSe Versao = TVersaoNFSe::ve100;
    QString xMunicipio;
    dfe::TFxTipoAmbiente Ambiente = dfe::TFxTipoAmbiente::taProducao;
    QString CodIBGE;
    bool DetalharServico = false;
    TLayout Layout = TLayout::loABRASF;
    QString IniTabServicos;
    TFormatoArq FormatoArqEnvio = TFormatoArq::tfaXml;
    TFormatoArq FormatoArqRetorno = TFormatoArq::tfaXml;
    TFormatoArq FormatoArqEnvioSoap = TFormatoArq::tfaXml;
    TFormatoArq FormatoArqRetornoSoap = TFormatoArq::tfaXml;
    TFormatoArq FormatoArqRecibo = TFormatoArq::tfaXml;
    TFormatoArq FormatoArqNota = TFormatoArq::tfaXml;
    TFormatoArq FormatoArqEvento = TFormatoArq::tfaXml;
    bool ImprimirLocalPrestServ = false;
    TFxNFSeXAutenticacao& Autenticacao() { return autenticacao_; }
    const TFxNFSeXAutenticacao& Autenticacao() const { return autenticacao_; }
    TFxNFSeXServicosDispobilizados& ServicosDisponibilizados() { return servicos_; }
    const TFxNFSeXServicosDispobilizados& ServicosDisponibilizados() const { return servicos_; }
    TFxNFSeXParticularidades Particularidades;
    bool ImprimirOptanteSN = false;

    // The key "Params" of the section (empty when absent) given to Params.
    void LoadParams(const platform::base::TMemIniFile& aINI, const QString& aSessao);

private:
    TFxNFSeXConfigParams params_;
    TFxNFSeXAutenticacao autenticacao_;
    TFxNFSeXServicosDispobilizados servicos_;
};

}  // namespace nfse::library
