#pragma once

#include <QString>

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
    // The INI form of the national layout is not read by this reader yet.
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

    QString TrocarQuebra(const QString& texto) const;
    QString IdDoNo(const dfe::TFxXmlNode* ANode) const;
    static int CodigoMunicipio(const QString& codigo);
};

}  // namespace nfse::library
