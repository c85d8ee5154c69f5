#pragma once
// The configuration of the NFS-e component and its DANFSe printer for the national provider:
// folders below the program, the national provider and layout 1.01, certificate, proxy,
// time-outs and environment, the printer's heading and footer, and the check that a
// homologation set-up carries technical note 009 v1.02 with its schemas installed.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace nfse::library {
class TFxNFSeX;
class TFxNFSeXDANFSeRL;
}  // namespace nfse::library

namespace nfse {

// Filled by the emission set-up from the fiscal configuration row, the company row and the
// workstation's config.ini.
struct TParametrosConfiguracaoNFSe {
    QString DiretorioAplicacao;  // the program folder; every folder below is built on it
    QString NumeroSerieCertificado;
    QString SenhaCertificado;  // in clear, given to the component by dfe::AplicarCertificado
    QString ProxyHost, ProxyPorta, ProxyUsuario, ProxySenha;
    QString EmailRemetente, EmailServidor, EmailPorta, EmailUsuario, EmailSenha;
    bool EmailUsaSSL = false;
    bool EmailUsaTLS = false;
    QString CNPJPrestador, InscricaoMunicipal, RazaoSocialPrestador;
    std::int32_t CodigoMunicipioPrestador = 0;
    QString CidadePrestador;
    QString LogoPrefeitura;  // path of the city-hall logo file
    QString LogoPrestador;   // the provider's logo (its bytes, one character per byte, or a path)
    QString DescricaoSistema, TelefoneSistema, VersaoAplicativo;
    bool Producao = false;
    // Where the certificate is found by its serial number and how the service is trusted
    // (config.ini [WEBSERVICE]); empty: the component's defaults.
    QString PastaCertificados, ModuloPKCS11, ArquivoCA, PastaConfianca;
    // config.ini [NFSE] EnderecoProducaoV2: the national service's production address of
    // version 2 (empty: production stays on version 1.01).
    QString EnderecoProducaoV2;
    // config.ini [NFSE] TitularesAutoridade: more holders of the national environment's
    // signing certificates, by CNPJ (separated by ";").
    QString TitularesAutoridade;
};

// Applies the parameters to the component and to the printer (which may be missing). A
// missing component raises EArgumentNilException "O componente Fx NFSe nao foi informado.";
// homologation without technical note 009 v1.02 or without its two schema files raises
// EErro with the message that says which.
void ConfigurarFxNFSe(library::TFxNFSeX* AFx, library::TFxNFSeXDANFSeRL* ADANFSe,
                      const TParametrosConfiguracaoNFSe& AParametros);

}  // namespace nfse
