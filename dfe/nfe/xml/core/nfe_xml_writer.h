#pragma once

#include <QString>

#include "dfe/nfe/conversions/core/conversao_nfe.h"
#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/rtc/core/rtc_xml_writer.h"

// Writes an NF-e / NFC-e model as the document XML (root NFe, or nfeProc once the model holds
// a protocol). Bad data never stops the run: every problem becomes a line of ListaDeAlertas and
// the element is still written; the schemas, validated before sending, are the gate. A run
// writes back into the model the key (infNFe.ID), Ide.cNF, Ide.cDV and the signature URI.

namespace dfe::nfe {

inline constexpr const char* kNFeNamespace = "http://www.portalfiscal.inf.br/nfe";

class TNFeXmlWriterOptions : public TFxXmlWriterOptions {
public:
    bool AjustarTagNro = false;
    bool GerarTagIPIparaNaoTributado = true;
    bool NormatizarMunicipios = false;
    TFxTagAssinatura GerarTagAssinatura = TFxTagAssinatura::taSomenteSeAssinada;
    QString PathArquivoMunicipios;
    bool ValidarInscricoes = false;
    bool ValidarListaServicos = false;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;
    TGerargIBSCBSEgTribSN GerargIBSCBSEgTribSN = TGerargIBSCBSEgTribSN::fggSomentegIBSCBS;
};

class TNFeXmlWriter : public TDFeRTCXmlWriter {
public:
    // The model is not owned; it must outlive the writer.
    explicit TNFeXmlWriter(TNFe& nfe);

    // The NF-e options; the shared ones among them reach the field writer at every run.
    TNFeXmlWriterOptions& Opcoes() { return opcoes_; }
    const TNFeXmlWriterOptions& Opcoes() const { return opcoes_; }
    TNFe& NFe() { return nfe_; }

    bool GerarXml() override;
    // The 44 characters of the key and "-nfe.xml".
    QString ObterNomeArquivo() const override;

    // Set by the caller before a run.
    int IdCSRT = 0;
    QString CSRT;
    TVersaoDF VersaoDF = TVersaoDF::ve400;
    TModeloDF ModeloDF = TModeloDF::moNFe;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taHomologacao;
    TFxTipoEmissao tpEmis = TFxTipoEmissao::teNormal;

    // Per run.
    QString pChaveNFe;
    bool pUsar_tcDe4 = false;
    TFxTipoCampo FormatoValor4ou2 = TFxTipoCampo::tcDe2;
    TFxTipoCampo FormatoValor10ou4 = TFxTipoCampo::tcDe10;
    TFxTipoCampo FormatoAliq4ou2 = TFxTipoCampo::tcDe2;
    bool pGerarGrupoICMS = true;
    bool pGerarGrupoICMSUFDest = true;
    bool pGerarGrupoPIS = true;
    bool pGerarGrupoCOFINS = true;

    // The forcing rules of rejections 938 and 906 for the document's environment.
    bool ForcarRejeicao938() const;
    bool ForcarRejeicao906() const;
    // The suffix after "ICMS" of an item's ICMS group; empty for a situation without a group.
    QString GrupoICMS(TCSTIcms cst) const;
    // The ICMS element of the item at the index of Det (not attached), or null when the item
    // writes none; the item frame appends it to imposto.
    TNo GerarGrupoICMS(int index);

    // A date-time of the document with the UTC offset of a state code (90 and 91 count as
    // "DF"), from the process-wide time-zone settings: "2026-03-02T12:00:00-03:00".
    static QString DataHoraComOffset(TDateTime valor, int cUF);
    // The supplement (infNFeSupl: the QR code and the consultation address) written alone,
    // the bytes a whole run puts into its unindented text; empty without a QR code.
    QByteArray GerarSuplemento();

protected:
    TNo Gerar_ide();
    std::vector<TNo> Gerar_NFref();
    TNo Gerar_refNF(const TRefNF& ref);
    TNo Gerar_refNFP(const TRefNFP& ref);
    TNo Gerar_refECF(const TRefECF& ref);
    TNo Gerar_infNFeSupl();
    TNo Gerar_emit();
    TNo Gerar_enderEmit();
    TNo Gerar_gIdentificacaoAdicional(const TgIdentificacaoAdicional& g);
    TNo Gerar_avulsa();
    TNo Gerar_dest();
    TNo Gerar_enderDest(QString& ufCompleta);
    template <typename TLocal>
    TNo Gerar_local(const TLocal& local, const QString& tag, QChar letra, bool conferirGuardado);
    std::vector<TNo> Gerar_autXML();
    TNo Gerar_agropecuario();
    TNo Gerar_det(int index);
    TNo Gerar_prod(int index);
    void AjustarGTIN(QString& codigo) const;
    void ConferirGTIN(const char* id, const char* tag, const QString& codigo,
                      const QString& descricao);
    TNo Gerar_DI(const TDICollectionItem& di);
    TNo Gerar_detExport(const TdetExportCollectionItem& d);
    TNo Gerar_rastro(const TRastroCollectionItem& r);
    TNo Gerar_veicProd(const TveicProd& v);
    TNo Gerar_med(const TMedCollectionItem& m);
    TNo Gerar_arma(const TArmaCollectionItem& a);
    TNo Gerar_comb(const TComb& c);
    TNo Gerar_identProd(const TidentProd& i);
    TNo GerarGrupoIPI(TDetCollectionItem& item);
    TNo GerarGrupoII(const TDetCollectionItem& item);
    TNo GerarGrupoPIS(const TDetCollectionItem& item);
    TNo GerarGrupoPISST(const TDetCollectionItem& item);
    TNo GerarGrupoCOFINS(const TDetCollectionItem& item);
    TNo GerarGrupoCOFINSST(const TDetCollectionItem& item);
    TNo GerarGrupoISSQN(const TDetCollectionItem& item);
    TNo GerarGrupoICMSUFDest(const TDetCollectionItem& item);
    TNo GerarGrupoImpostoDevol(const TDetCollectionItem& item);
    TNo GerarGrupoObsItem(const TDetCollectionItem& item);
    TNo GerarGrupoObsCont(const TobsItem& obs, const QString& tag, const char* idCampo,
                          const char* idTexto);
    std::vector<TNo> GerarGruposCredPresumido(const TProd& prod);
    struct PisCofins;
    TNo GrupoPisCofins(const PisCofins& g, const QString& cst, Currency vBC, Currency aliq,
                       Currency valor, Currency qBCProd, Currency vAliqProd);
    TNo GrupoST(const PisCofins& g, const char* idAlerta, const QString& descAlerta, Currency vBC,
                Currency aliq, Currency qBCProd, Currency vAliqProd, Currency valor,
                const char* idSoma, const char* tagSoma, const QString& soma,
                const QString& descSoma);
    // The percentage format of the layout: four decimals and size 7 from 3.10, else two and 5.
    TFxTipoCampo TipoPercentual() const;
    int TamanhoPercentual() const;
    TNo Percentual(const char* id, const char* tag, Currency valor, const QString& descricao,
                   int ocorrencia);
    TNo Gerar_imposto(int index);
    TNo Gerar_gPagAntecipadoItem(const TDetCollectionItem& item);
    TNo Gerar_total();
    TNo Gerar_transp();
    TNo Gerar_cobr();
    // From 4.00 one pag holding the payments; before, one pag per payment.
    std::vector<TNo> Gerar_pag();
    void Gerar_detPag(TFxXmlNode* pai, const TpagCollectionItem& p);
    TNo Gerar_infIntermed();
    TNo Gerar_infAdic();
    template <typename TObs>
    void Gerar_obs(TFxXmlNode* pai, const TObs& lista, const QString& tag, const char* idLimite,
                   const QString& descLimite, const char* idCampo, const char* idTexto);
    TNo Gerar_exporta();
    TNo Gerar_compra();
    TNo Gerar_cana();
    TNo Gerar_infRespTec();
    TNo Gerar_protNFe();
    void ConferirUF(const char* id, const char* tag, const QString& uf, const QString& descricao);
    TNo GerarICMSNormal(const TICMS& icms);
    TNo GerarICMSSN(const TICMS& icms);
    TNo CampoICMS(const char* tag, const char* id, int ocorrencia, const QVariant& valor,
                  char tipo = 0, int min = 0, int max = 0, const char* descricao = nullptr);
    static QVariant Dec(Currency c) { return QVariant::fromValue(c); }

public:
    // The municipality, name and state an address writes: abroad 9999999 / "EXTERIOR" / "EX";
    // with NormatizarMunicipios, a missing code or name comes from the municipality table.
    void CompletarMunicipio(int& cMun, QString& xMun, QString& uf, int cPais);

protected:
    double Versao() const { return nfe_.infNFe.Versao; }

private:
    void PrepararExecucao();
    void CalcularChave();
    bool Forcar(TForcarGeracaoTag regra) const;

    TNFe& nfe_;
    TNFeXmlWriterOptions opcoes_;
    // The issue day of the last issue date seen: every item asks for it, and working it out
    // goes through the local time zone.
    mutable platform::base::TDateTime emissaoVista_ = -1;
    mutable QDate diaEmissao_;
};

}  // namespace dfe::nfe
