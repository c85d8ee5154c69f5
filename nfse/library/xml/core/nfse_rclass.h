#pragma once

#include <QString>
#include <QStringList>

#include "dfe/codes/core/conversao.h"
#include "dfe/xml/core/xml_reader.h"
#include "nfse/library/model/core/conversao_nfse.h"
#include "nfse/library/model/core/enumerados_nfse.h"
#include "nfse/library/model/core/nfse_ibscbs.h"
#include "platform/base/mem_ini_file.h"

// The base of every NFS-e document reader: the reading context the provider sets (target
// document, provider, environment, provider-parameter INI) and, after LerXml, the kind of
// document found; the service-code table, the code and municipality normalisers, the public
// link of a note and the service items carried in the description (nfse_rclass_itens.cpp).
// The input is Arquivo (XML text, or INI text or file name for LerIni).

namespace nfse::library {

class TNFSe;
class IFxNFSeXProvider;
class TLeituraIni;

class TNFSeRClass : public dfe::TFxXmlReader {
public:
    // aOwner: the provider that creates the reader for one reading and outlives it (not
    // owned); without one its parameters count as absent. The base Configuracao runs here; a
    // derived reader's own runs when its creator calls Configuracao after construction.
    explicit TNFSeRClass(IFxNFSeXProvider* aOwner = nullptr);
    ~TNFSeRClass() override;

    // The base raises EFxDFeException "<class>.LerXml, não implementado".
    bool LerXml() override;
    // The line-break marker of the provider, and the provider's ImprimirLocalPrestServ unless
    // its parameters name "NaoImprimirLocalPrestServ".
    virtual void Configuracao();
    // Whether the text (known prefixes removed, lower case) holds an NFS-e.
    virtual bool VerificarSeXmlEhNFSe(const QString& aXML);
    // The text a derived reader parses; the base returns it unchanged.
    virtual QString NormatizarXml(const QString& aXML);
    // Reads Arquivo (INI text or the name of an INI file): the generic RPS form when
    // IdentificacaoNFSe's TipoXML is empty or exactly "RPS", nothing otherwise. The loader's
    // and the strict conversions' exceptions end the reading with the document partly filled.
    virtual bool LerIni();

    // NFSe.Link, when empty, from the first address in OutrasInformacoes or the provider's
    // templates.
    void LerCampoLink();

    TNFSe* NFSe = nullptr;  // not owned
    TnfseProvedor Provedor = TnfseProvedor::proNenhum;
    TtpXML tpXML = TtpXML::txmlNFSe;
    dfe::TFxTipoAmbiente Ambiente = dfe::TFxTipoAmbiente::taProducao;
    const platform::base::TMemIniFile* IniParams = nullptr;  // not owned
    // The lines of the service-code table; a list set before the first load replaces the
    // program's table.
    QStringList ParamsTab;

    // ---- helpers of the derived readers ----
    void CarregarIniParamsTab(bool SomenteUmaVez);
    QString ItemListaServicoDescricao(const QString& Codigo);
    // "1" and "101" give "01.01"; a code the table knows in six digits its long form; more
    // than five characters unchanged.
    QString NormatizarItemListaServico(const QString& Codigo);
    static double NormatizarAliquota(double Aliquota);
    // Up to six characters: the first two and the rest as five digits ("35123" "3500123").
    static QString NormatizarCodigoMunicipio(const QString& Codigo);
    void ObterNomeMunicipioUF(int Codigo, QString& xUF, QString& xMunicipio) const;

    // The items of a list carried in the description, tabulated or JSON; the provider's
    // DetalharServico says whether one was found.
    void LerItensDiscriminacao(const QString& Discriminacao);
    // The first bracketed block, or the whole text when there is none or it is unbalanced.
    static QString ExtrairListaDiscriminacao(const QString& texto);
    // Whether a description carries an item list (the test that sets DetalharServico).
    static bool DiscriminacaoTemLista(const QString& Discriminacao);

    // ---- the IBS/CBS group of a DPS (nfse_rclass_ibscbs.cpp); an absent node changes nothing
    virtual void LerXmlIBSCBSDPS(const dfe::TFxXmlNode* ANode, TIBSCBSDPS& IBSCBS);
    virtual void LerXmlgRefNFSe(const dfe::TFxXmlNode* ANode);
    virtual void LerXmlDestinatario(const dfe::TFxXmlNode* ANode, TDadosdaPessoa& Dest);
    virtual void LerXmlEnderecoDestinatario(const dfe::TFxXmlNode* ANode, Tender& Ender);
    virtual void LerXmlImovel(const dfe::TFxXmlNode* ANode, TDadosimovel& Imovel);
    virtual void LerXmlEnderecoImovel(const dfe::TFxXmlNode* ANode, TenderImovel& Ender);
    virtual void LerXmlValoresIBSCBS(const dfe::TFxXmlNode* ANode, Tvalorestrib& Valores);
    virtual void LerXmlgReeRepRes(const dfe::TFxXmlNode* ANode, TgReeRepRes& G);
    virtual void LerXmldFeNacional(const dfe::TFxXmlNode* ANode, TdFeNacional& D);
    virtual void LerXmldocFiscalOutro(const dfe::TFxXmlNode* ANode, TdocFiscalOutro& D);
    virtual void LerXmldocOutro(const dfe::TFxXmlNode* ANode, TdocOutro& D);
    virtual void LerXmlfornec(const dfe::TFxXmlNode* ANode, Tfornec& F);
    virtual void LerXmlTribIBSCBS(const dfe::TFxXmlNode* ANode, Ttrib& Trib);
    virtual void LerXmlgIBSCBS(const dfe::TFxXmlNode* ANode, TgIBSCBS& G);
    virtual void LerXmlgTribRegular(const dfe::TFxXmlNode* ANode, TgTribRegular& G);
    virtual void LerXmlgDif(const dfe::TFxXmlNode* ANode, TgDif& G);
    // ---- the IBS/CBS group of an NFS-e and the linked payments of a municipal layout ----
    void LerXmlIBSCBSNFSe(const dfe::TFxXmlNode* ANode, TIBSCBSNfse& IBSCBS);
    void LerXmlgPgtoVinc(const dfe::TFxXmlNode* ANode, TgPgtoVinc& G);

    // ---- the IBS/CBS sections of an INI form (nfse_rclass_ibscbs_ini.cpp); a guarding
    // section that is absent leaves its group untouched
    virtual void LerIniIBSCBSDPS(const platform::base::TMemIniFile& AINIRec, TIBSCBSDPS& B);
    virtual void LerIniValoresIBSCBS(const platform::base::TMemIniFile& AINIRec, Tvalorestrib& V);
    void LerIniIBSCBSNFSe(const platform::base::TMemIniFile& AINIRec, TIBSCBSNfse& N);
    // ---- the generic RPS form of the municipal layouts (nfse_rclass_rps_ini.cpp) ----
    void LerIniRpsGenerico(const platform::base::TMemIniFile& AINIRec);

protected:
    virtual QString NomeClasse() const { return QStringLiteral("TNFSeRClass"); }
    // A child's value by local name (absent: empty, 0).
    QString Texto(const dfe::TFxXmlNode* pai, const char* nome) const;
    int Inteiro(const dfe::TFxXmlNode* pai, const char* nome) const;
    platform::base::Currency Decimal(const dfe::TFxXmlNode* pai, const char* nome) const;
    platform::base::TDateTime Data(const dfe::TFxXmlNode* pai, const char* nome) const;
    IFxNFSeXProvider* Owner() const { return owner_; }

    // FpVersaoNT from the provider's VersaoNT of the configured environment.
    void DefinirVersaoNT();

    void LerInigRefNFSe(const platform::base::TMemIniFile& AINIRec, TgRefNFSeCollection& L);
    void LerIniDestinatario(const platform::base::TMemIniFile& AINIRec, TDadosdaPessoa& D);
    void LerIniImovel(const platform::base::TMemIniFile& AINIRec, TDadosimovel& I);
    void LerInibensMoveis(const platform::base::TMemIniFile& AINIRec, TbensMoveisCollection& L);
    void LerIniCondominios(const platform::base::TMemIniFile& AINIRec, Tcondominios& C);
    void LerIniDocumentos(const platform::base::TMemIniFile& AINIRec, TgReeRepRes& G);
    void LerIniTribIBSCBS(const platform::base::TMemIniFile& AINIRec, Ttrib& T);
    // The document an INI section refers to: the national DFe (its key kind `tipoPadrao` when
    // the section has none), another fiscal document and any other document.
    static void LerIniDocumentoReferido(const TLeituraIni& L, const QString& secao,
                                        const QString& tipoPadrao, TdFeNacional& dfe,
                                        TdocFiscalOutro& fiscal, TdocOutro& outro);

    void LerItensDiscriminacaoJson(const QString& bloco);
    void LerItensDiscriminacaoTabulada(const QString& bloco);

    QString FpQuebradeLinha;
    bool FpIniParamsTabCarregado = false;
    TVersaoNTPadraoNacional FpVersaoNT = TVersaoNTPadraoNacional::ntPNNenhuma;
    platform::base::TMemIniFile IniParamsTab;

private:
    QStringList FpLinhasCarregadas;  // the lines the description lookup last loaded
    IFxNFSeXProvider* owner_ = nullptr;
};

}  // namespace nfse::library
