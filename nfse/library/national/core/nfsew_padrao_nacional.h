#pragma once

#include <QString>
#include <memory>

#include "nfse/library/model/core/nfse_pessoas.h"
#include "nfse/library/model/core/nfse_valores.h"
#include "nfse/library/xml/core/nfse_wclass.h"

// The DPS of the national NFS-e standard: the run (technical-note version and its checks, the
// version attribute, the identifier), the root DPS, the identification block infDPS with the
// replacement group, and the parties with their addresses (nfsew_padrao_nacional_partes.cpp).

namespace nfse::library {

class TNFSeW_PadraoNacional : public TNFSeWClass {
public:
    using TNFSeWClass::TNFSeWClass;

    // Writes the DPS into the cleared document and returns true; the technical-note errors
    // raise EFxNFSeException before the document or NFSe.InfID is touched.
    bool GerarXml() override;

    // City (7), type digit (1 for an 11-character document, else 2), document (14), series (5)
    // and number (15), each left-padded with "0" or cut to size.
    static QString GerarIDDps(const QString& cMun, const QString& documento, const QString& serie,
                              const QString& numero);

    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXmlInfDps();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLSubstituicao();

    // ---- parties ----
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLPrestador();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLRegimeTributacao();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLTomador();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLIntermediario();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoPrestador();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoNacionalPrestador();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoExteriorPrestador();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoTomador();
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoNacionalTomador();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoExteriorTomador();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoIntermediario();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoNacionalIntermediario();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoExteriorIntermediario();

    // ---- the service (nfsew_padrao_nacional_servico.cpp) ----
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLServico();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLLocalPrestacao();
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLCodigoServico();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLComercioExterior();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLLocacaoSubLocacao();
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLObra();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoObra();
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoExteriorObra();
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLAtividadeEvento();
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoEvento();
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoExteriorEvento();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLInformacoesComplementares();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLItemPedido();

    // ---- values and taxes (nfsew_padrao_nacional_valores.cpp) ----
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLValores();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLValoresServico();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLDescontos();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLDeducaoReducao();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLDocumentosDedRed();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLdocDedRed(int indice);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLNFSeMun(const TNFSeMun& n);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLNFNFS(const TNFNFS& n);
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLFornecedor(int indice);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLAjusteBC();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLDocumentosAjusteBC();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLdocAjusteBC(int indice);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLFornecedorAjusteBC(int indice);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLTributacao();
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLTributacaoMunicipal();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLExigibilidadeSuspensa();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLBeneficioMunicipal();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLTributacaoFederal();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLPisCofins();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLTotalTributos();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLvTotTrib();
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLpTotTrib();

    // ---- the IBS/CBS group under the technical note (nfsew_padrao_nacional_ibscbs.cpp);
    // without a note the base's form ----
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLIBSCBSDPS(const TIBSCBSDPS& IBSCBS) override;
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLValoresIBSCBS(const Tvalorestrib& valores) override;
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLgIBSCBS(const TgIBSCBS& gIBSCBS) override;
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLImovelNT(const TDadosimovel& imovel);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLgLocacao(const TgLocacao& g);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLgUnidImob(const TgUnidImobCollectionItem& u);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoUnidImob(const TenderImovel& e);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLgAjusteBCLocImoveis(
        const TgAjusteBCLocImoveisCollectionItem& a);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLbensMoveis(const TbensMoveisCollectionItem& b);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLcondominios(const Tcondominios& c);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLgCobranca(const TgCobrancaCollectionItem& c);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLgDetCobranca(const TgDetCobrancaCollectionItem& d);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLgDesconto(const TgDescontoCollectionItem& d);

    // The version attribute of the last run.
    QString Versao() const { return FpVersao; }

protected:
    QString NomeClasse() const override { return QStringLiteral("TNFSeW_PadraoNacional"); }

    // cLocEmi as a number, else the city of the issuing party's address (0 when none).
    int ObterCodigoLocalEmissao() const;
    bool TemConstrucaoCivil() const;

    // The identification (CNPJ/CPF, NIF or cNaoNIF) appended as the first child of a party.
    void GerarIdentificacao(dfe::TFxXmlNode* pai, const TIdentificacao& id);
    // The xLgr, nro, xCpl and xBairro of an address appended after its location.
    void GerarLogradouro(dfe::TFxXmlNode* end, const TEndereco& e);
    std::unique_ptr<dfe::TFxXmlNode> GerarEnderecoNacional(const TEndereco& e);
    std::unique_ptr<dfe::TFxXmlNode> GerarEnderecoExterior(const TEndereco& e);
    // end of the taker or the intermediary: written when a city or a country is set.
    std::unique_ptr<dfe::TFxXmlNode> GerarEnderecoPessoa(const TEndereco& e, bool tomador);
    std::unique_ptr<dfe::TFxXmlNode> GerarPessoa(const QString& tag, const TIdentificacao& id,
                                                 const QString& nome, const TEndereco& e,
                                                 const TContato& c, bool tomador);

    // A long text with the options' line-break marker turned into the provider's own.
    QString TextoComQuebras(const QString& texto);
    // A foreign address of a work or an event: postal code, city and region, no country.
    std::unique_ptr<dfe::TFxXmlNode> GerarEnderecoExteriorSemPais(const TEndereco& e);
    // The end of a work or an event: its foreign part by the hook when `exterior`, else the
    // CEP, then the street.
    std::unique_ptr<dfe::TFxXmlNode> GerarEnderecoLocal(
        const TEndereco& e, bool exterior,
        std::unique_ptr<dfe::TFxXmlNode> (TNFSeW_PadraoNacional::*gerarExterior)());

    // A supplier of a deduction or adjustment document (xNome always or only when set).
    std::unique_ptr<dfe::TFxXmlNode> GerarFornecedor(const TInfoPessoa& f, int ocorrenciaNome);

    QString FpVersao;
};

}  // namespace nfse::library
