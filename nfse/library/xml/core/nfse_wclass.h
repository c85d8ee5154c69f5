#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/xml_writer.h"
#include "dfe/xml/core/xml_writer_options.h"
#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/enumerados_nfse.h"

namespace platform::base {
class TMemIniFile;
}

// The base of every NFS-e document writer: the issuing context the provider sets before a run
// (document, environment, issuing city, issuer and its credentials, provider, layout version,
// description format and the provider-parameter INI), the writer options and, after the run,
// either a text content or the XML of the writer's document.

namespace nfse::library {

class TNFSe;

class TXmlWriterOptions : public dfe::TFxXmlWriterOptions {
public:
    bool AjustarTagNro = true;
    bool NormatizarMunicipios = false;
    dfe::TFxTagAssinatura GerarTagAssinatura = dfe::TFxTagAssinatura::taSempre;
    QString PathArquivoMunicipios;
    bool ValidarInscricoes = false;
    bool ValidarListaServicos = false;
    bool GerarTodasSecoes = false;
    bool Documentar = false;
};

class TNFSeWClass : public dfe::TFxXmlWriter {
public:
    TNFSeWClass();
    ~TNFSeWClass() override;

    TXmlWriterOptions& Opcoes() { return static_cast<TXmlWriterOptions&>(TFxXmlWriter::Opcoes()); }

    // The INI form of the document; the base raises "<class>.GerarIni, não implementado".
    virtual QString GerarIni();
    // A text content written instead of XML (layouts that send plain text); empty for XML.
    QString ConteudoTxt;

    TNFSe* NFSe = nullptr;  // not owned
    TVersaoNFSe VersaoNFSe = TVersaoNFSe::ve100;
    dfe::TFxTipoAmbiente Ambiente = dfe::TFxTipoAmbiente::taProducao;
    int CodMunEmit = 0;
    QString Usuario;
    QString Senha;
    QString ChaveAcesso;
    QString ChaveAutoriz;
    QString FraseSecreta;
    QString CNPJPrefeitura;
    TnfseProvedor Provedor = TnfseProvedor::proNenhum;
    QString CNPJEmitente;
    TFormatoDiscriminacao FormatoDiscriminacao = TFormatoDiscriminacao::fdNenhum;
    const platform::base::TMemIniFile* IniParams = nullptr;  // not owned

protected:
    // The class name in the INI message.
    virtual QString NomeClasse() const { return QStringLiteral("TNFSeWClass"); }
    std::unique_ptr<dfe::TFxXmlWriterOptions> CriarOpcoes() override;
};

}  // namespace nfse::library
