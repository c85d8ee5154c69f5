#include "transport/shared/emission/core/configuracao_emissao_transporte.h"

#include "dfe/config/core/configuracoes.h"

namespace transport {

void ArquivosPorEmissorEMes(dfe::TArquivosConf& Arquivos, const QString& Temporarios,
                            const QString& Esquemas) {
    Arquivos.Salvar = true;
    Arquivos.SepararPorCNPJ = true;
    Arquivos.SepararPorModelo = true;
    Arquivos.SetSepararPorMes(true);
    Arquivos.SetPathSalvar(Temporarios);
    Arquivos.SetPathSchemas(Esquemas);
}

void LocaisDoCertificado(dfe::TCertificadosConf& Certificados, const QString& Pasta,
                         const QString& ModuloPKCS11, const QString& Confianca) {
    if (!Pasta.isEmpty())
        Certificados.SetPastaCertificados(Pasta);
    if (!ModuloPKCS11.isEmpty())
        Certificados.SetModuloPKCS11(ModuloPKCS11);
    if (!Confianca.isEmpty())
        Certificados.SetPastaConfianca(Confianca);
}

void BibliotecasDaEmissao(dfe::TGeralConf& Geral, dfe::TWebServicesConf& WebServices) {
    Geral.SetSSLCryptLib(dfe::TSSLCryptLib::cryWinCrypt);
    Geral.SetSSLHttpLib(dfe::TSSLHttpLib::httpOpenSSL);
    Geral.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    WebServices.SetSSLType(dfe::TSSLType::LT_TLSv1_2);
}

}  // namespace transport
