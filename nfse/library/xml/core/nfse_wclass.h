#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/xml_writer.h"
#include "dfe/xml/core/xml_writer_options.h"
#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/enumerados_nfse.h"
#include "nfse/library/model/core/nfse_ibscbs.h"
#include "platform/base/mem_ini_file.h"

// The base of every NFS-e document writer: the issuing context the provider sets before a run
// (document, environment, issuing city, issuer and its credentials, provider, layout version,
// description format and the provider-parameter INI), the layout switches that Configuracao
// restores on every run, the service-code table, the description composed from the service
// items, the IBS/CBS groups of a DPS (nfse_wclass_ibscbs.cpp) and, after the run, either a text
// content or the XML of the writer's document.

namespace nfse::library {

class TNFSe;
class IFxNFSeXProvider;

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
    // aOwner: the provider that creates the writer for one call and outlives it (not owned);
    // without one the provider parameters count as absent.
    explicit TNFSeWClass(IFxNFSeXProvider* aOwner = nullptr);
    ~TNFSeWClass() override;

    TXmlWriterOptions& Opcoes() { return static_cast<TXmlWriterOptions&>(TFxXmlWriter::Opcoes()); }

    // The base raises "<class>.GerarXml, não implementado"; each layout writes its own.
    bool GerarXml() override;
    // The layout defaults of every property below that the provider does not set.
    virtual void Configuracao();
    // The INI form of the document; the base raises "<class>.GerarIni, não implementado".
    virtual QString GerarIni();
    // The key of NFSe.InfID.ID followed by ".xml".
    QString ObterNomeArquivo() const override;

    // A text content written instead of XML (layouts that send plain text); empty for XML.
    QString ConteudoTxt;

    // ---- context: set by the provider before GerarXml ----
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

    // ---- layout switches: Configuracao restores these defaults ----
    dfe::TFxTipoCampo FormatoEmissao = dfe::TFxTipoCampo::tcDatHor;
    dfe::TFxTipoCampo FormatoCompetencia = dfe::TFxTipoCampo::tcDatHor;
    TFormatoItemListaServico FormatoItemListaServico = TFormatoItemListaServico::filsComFormatacao;
    dfe::TFxTipoCampo FormatoAliq = dfe::TFxTipoCampo::tcDe4;
    bool DivAliq100 = false;
    int NrMinExigISS = 1;
    int NrMaxExigISS = 1;
    int NrOcorrItemListaServico = 1;
    bool GerarIDRps = false;
    bool GerarNSRps = true;
    int NrOcorrtpOper = 0;
    int NrOcorrindDest = 1;
    int NrOcorrCST = 1;
    int NrOcorrcCredPres = 0;
    int NrOcorrCSTReg = 1;
    int NrOcorrtpAmb = 1;
    int NrOcorrfinNFSe = 1;
    int NrOcorrindFinal = 0;
    int NrOcorrcIndOp = 1;
    int NrOcorrnNFSe = 1;
    QString TagIBSCBS = QStringLiteral("IBSCBS");
    QString TagCST = QStringLiteral("CST");
    QString TagCSTReg = QStringLiteral("CSTReg");
    bool GerarDest = true;
    bool GerarImovel = true;
    bool GerargReeRepRes = true;
    bool GerarTribRegular = true;
    bool GerargDif = true;
    bool IDNFSeVazio = false;
    bool IDDPSVazio = false;
    bool GerarIBSCBSNFSe = false;
    int TamMinimo = 1;

    // The text of the service-code table (one line per entry); owned by the writer.
    QStringList ParamsTabW;

    // ---- municipal-layout helpers ----
    virtual void DefinirIDRps();
    virtual void DefinirIDDeclaracao();
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarCNPJ(const QString& CNPJ);
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarCPFCNPJ(const QString& CPFCNPJ);
    static QString FormatarItemServico(const QString& Codigo, TFormatoItemListaServico Formato);
    static double NormatizarAliquota(double Aliquota, bool DivPor100 = false);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLgPgtoVinc(const TgPgtoVinc& pgtoVinc);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLIBSCBSNFSe(const TIBSCBSNfse& IBSCBS);

    // ---- the IBS/CBS group of a DPS ----
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLIBSCBSDPS(const TIBSCBSDPS& IBSCBS);
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLDestinatario(const TDadosdaPessoa& dest);
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLImovel(const TDadosimovel& imovel);
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoImovel(const TenderImovel& ender);
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoExteriorImovel(const TendExt& endExt);
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLValoresIBSCBS(const Tvalorestrib& valores);
    virtual std::vector<std::unique_ptr<dfe::TFxXmlNode>> GerarXMLgReeRepRes();
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLgIBSCBS(const TgIBSCBS& gIBSCBS);
    virtual std::unique_ptr<dfe::TFxXmlNode> GerarXMLgTribRegular(const TgTribRegular& g);
    virtual QString GerarIniIBSCBSDPS(const TIBSCBSDPS& IBSCBS);
    virtual QString GerarIniValoresIBSCBS(const Tvalorestrib& valores);

    std::unique_ptr<dfe::TFxXmlNode> GerarXMLgRefNFSe(const TgRefNFSeCollection& gRefNFSe);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoNacional(const Tender& ender);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLEnderecoExterior(const TendExt& endExt);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLdFeNacional(const TdFeNacional& d);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLdocFiscalOutro(const TdocFiscalOutro& d);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLdocOutro(const TdocOutro& d);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLfornec(const Tfornec& fornec);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLTrib(const Ttrib& trib);
    std::unique_ptr<dfe::TFxXmlNode> GerarXMLgDif(const TgDif& gDif);
    // The presumed credit code, then the regular taxation and the deferral groups when they
    // are filled (and asked for), under the gIBSCBS element given.
    void AnexarCreditoRegularDiferimento(dfe::TFxXmlNode* no, const TgIBSCBS& g);
    // The street, number, complement (optional) and district under the address element given.
    void AnexarLogradouro(dfe::TFxXmlNode* end, const QString& xLgr, const QString& nro,
                          const QString& xCpl, const QString& xBairro);
    // The post code, city and region of a foreign address under its endExt element.
    void AnexarCidadeExterior(dfe::TFxXmlNode* endExt, const QString& cEndPost,
                              const QString& xCidade, const QString& xEstProvReg);

protected:
    // The class name in the "not implemented" messages.
    virtual QString NomeClasse() const { return QStringLiteral("TNFSeWClass"); }
    std::unique_ptr<dfe::TFxXmlWriterOptions> CriarOpcoes() override;

    IFxNFSeXProvider* Owner() const { return owner_; }
    // Whether the provider's parameter list names the parameter (false without a provider).
    bool TemParametro(const QString& nome) const;

    // The service-code table: ParamsTabW filled from the file of IniTabServicos or, failing
    // that, the program's "TabServicos"; then its INI form. With SomenteUmaVez a loaded table
    // is not read again.
    void CarregarIniParamsTab(bool SomenteUmaVez);
    QString ItemListaServicoDescricao(const QString& Codigo);
    // UF and name of an IBGE city in IniParams (empty when absent).
    void ObterNomeMunicipioUF(int Codigo, QString& xUF, QString& xMunicipio) const;
    // NFSe.Servico.Discriminacao composed from the service items by FormatoDiscriminacao.
    void GerarDiscriminacao();

    // Appends a child when there is one.
    static void Anexar(dfe::TFxXmlNode* pai, std::unique_ptr<dfe::TFxXmlNode> filho);

    TVersaoNTPadraoNacional FpVersaoNT = TVersaoNTPadraoNacional::ntPNNenhuma;
    QString LSecao;
    bool FpIniParamsTabCarregado = false;
    platform::base::TMemIniFile IniParamsTabW;

private:
    QStringList FpLinhasCarregadasW;  // the lines the description lookup last loaded
    IFxNFSeXProvider* owner_ = nullptr;
};

}  // namespace nfse::library
