#pragma once

#include <QString>

#include "nfse/library/model/core/leitura_ini.h"
#include "nfse/library/model/core/nfse_pessoas.h"
#include "nfse/library/xml/core/nfse_rclass.h"

// The reader of the national layout: an NFS-e the national service returns (root NFSe, with
// infNFSe embedding its DPS) or a DPS on its own, into the document it is given. Fields the
// text does not carry keep their values; the provider's group fills only what is empty, so the
// issuer of an NFS-e wins over the DPS's provider.

namespace nfse::library {

class TNFSeR_PadraoNacional : public TNFSeRClass {
public:
    using TNFSeRClass::TNFSeRClass;

    // Reads Arquivo (replaced by its normalised form); every failure raises.
    bool LerXml() override;
    // Reads Arquivo as the layout's INI form (INI text or the name of a file): an NFS-e when
    // IdentificacaoNFSe's TipoXML is exactly "NFSE", a DPS otherwise. Every failure raises.
    bool LerIni() override;

    // The digits of an Id from the first two adjacent digits to the end; empty without them.
    static QString ExtrairIdentificador(const QString& valor);

protected:
    QString NomeClasse() const override { return QStringLiteral("TNFSeR_PadraoNacional"); }

    void LerXmlNfse(const dfe::TFxXmlNode* ANode);
    void LerXmlinfNFSe(const dfe::TFxXmlNode* ANode);
    void LerXmlEmitente(const dfe::TFxXmlNode* ANode);
    void LerXmlValoresNFSe(const dfe::TFxXmlNode* ANode);
    void CalcularValoresDerivados(const dfe::TFxXmlNode* infNFSe);
    void LerXmlinfDPS(const dfe::TFxXmlNode* ANode);
    void LerXmlSubstituicao(const dfe::TFxXmlNode* ANode);
    // The party pattern of the taker, the intermediary and a supplier (every field overwritten).
    void LerXmlParte(const dfe::TFxXmlNode* ANode, TIdentificacao& Id, QString& RazaoSocial,
                     TEndereco& Endereco, TContato& Contato);
    void LerXmlPrestador(const dfe::TFxXmlNode* ANode);
    void LerXmlEnderecoParte(const dfe::TFxXmlNode* ANode, TEndereco& E, bool SoVazios);

    // ---- service, values and IBS/CBS (nfser_padrao_nacional_servico.cpp) ----
    void LerXmlServico(const dfe::TFxXmlNode* ANode);
    void LerXmlEnderecoLocal(const dfe::TFxXmlNode* ANode, TEndereco& E);
    virtual void LerXmlEnderecoObra(const dfe::TFxXmlNode* ANode);
    virtual void LerXmlEnderecoEvento(const dfe::TFxXmlNode* ANode);
    void LerXmlValores(const dfe::TFxXmlNode* ANode);
    void LerXmlDocDeducao(const dfe::TFxXmlNode* ANode);
    void LerXmlDocAjusteBC(const dfe::TFxXmlNode* ANode);
    void LerXmlTributos(const dfe::TFxXmlNode* ANode);
    void LerXmlIBSCBSDPS(const dfe::TFxXmlNode* ANode, TIBSCBSDPS& B) override;
    void LerXmlImovel(const dfe::TFxXmlNode* ANode, TDadosimovel& I) override;
    void LerXmlTribIBSCBS(const dfe::TFxXmlNode* ANode, Ttrib& T) override;

    // ---- the INI form (nfser_padrao_nacional_ini.cpp) ----
    void LerIniNfse(const TLeituraIni& L);
    void LerIniRps(const TLeituraIni& L);
    // What a note and a DPS both hold: the DPS groups up to the values, then the deductions
    // and taxes with the IBS/CBS of the DPS.
    void LerIniDPS(const TLeituraIni& L);
    void LerIniTributosDPS(const TLeituraIni& L);
    void LerIniIdentificacaoNFSe(const TLeituraIni& L);
    void LerIniEmitente(const TLeituraIni& L);
    void LerIniValoresNFSe(const TLeituraIni& L);
    void LerIniIdentificacaoRps(const TLeituraIni& L);
    void LerIniNFSeSubstituicao(const TLeituraIni& L);
    // The party keys of a section; the municipality and country only when asked.
    void LerIniParte(const TLeituraIni& L, const QString& secao, const QString& padraoCpfCnpj,
                     TIdentificacao& Id, QString& RazaoSocial, TEndereco& E, TContato& C,
                     bool comMunicipioPais);
    void LerIniPrestador(const TLeituraIni& L);
    void LerIniTomador(const TLeituraIni& L);
    void LerIniIntermediario(const TLeituraIni& L);
    void LerIniServico(const TLeituraIni& L);
    void LerIniComercioExterior(const TLeituraIni& L);
    void LerIniLocacaoSubLocacao(const TLeituraIni& L);
    void LerIniConstrucaoCivil(const TLeituraIni& L);
    void LerIniEvento(const TLeituraIni& L);
    void LerIniRodoviaria(const TLeituraIni& L);
    void LerIniInformacoesComplementares(const TLeituraIni& L);
    void LerInigItemPed(const TLeituraIni& L);
    void LerIniValores(const TLeituraIni& L);
    void LerIniDocumentosDeducoes(const TLeituraIni& L);
    void LerIniDocAjusteBC(const TLeituraIni& L);
    void LerInitribMun(const TLeituraIni& L);
    void LerInitribFederal(const TLeituraIni& L);
    void LerInitotTrib(const TLeituraIni& L);
    void CalcularValoresDerivadosIni();

    // The issuer's fields copied into the provider.
    void CopiarEmitenteParaPrestador();
    // The PIS, COFINS and CSLL amounts that the retention kind of the federal group names.
    static Currency RetencoesPisCofinsCsll(const TValores& V);

    QString TrocarQuebra(const QString& texto) const;
    QString IdDoNo(const dfe::TFxXmlNode* ANode) const;
    static int CodigoMunicipio(const QString& codigo);
};

}  // namespace nfse::library
