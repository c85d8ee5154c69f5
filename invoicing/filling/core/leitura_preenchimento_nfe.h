#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "invoicing/rules/core/mono_glp.h"
#include "invoicing/rules/core/regras_nfsaida.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// What the NF-e filling reads of one stored outgoing note: plain records, one per part of the
// note, and the reader interface that hands them out. Each field bears its column's name in
// words; money, quantities and rates read exactly (Currency) except the columns the records
// keep as double; dates and times are day counts. Every read starts from a zeroed record:
// absent rows leave zero, empty texts and false.
namespace invoicing {

using platform::base::Currency;
using platform::base::TDateTime;

// The note's header: note, issuer, recipient, pickup and delivery places, carrier, volumes,
// totals, texts and import declaration. Encontrado: the note exists.
struct TCabecalhoNFe {
    bool Encontrado = false;
    int NfId = 0;
    int NfSerie = 0;
    QString NfNaturezaOperacao;
    TDateTime NfDtEmissao = 0;
    TDateTime NfDtSaida = 0;
    TDateTime NfHrSaida = 0;
    int EmpEndUfIbge = 0;
    int EmpEndCidadeIbge = 0;
    int NfIndpresenca = 0;
    QString NfNfeTipoemissao;
    QString EmpEndUf;
    TDateTime NfScanDthr = 0;
    QString NfScanJustificativa;
    QString NfFinalidade;
    QString NfConsumidorFinal;
    QString NfTipo;
    int EmpCnae = 0;
    QString EmpRazaoSocial;
    QString EmpNomeFantasia;
    QString EmpCnpj;
    QString EmpIe;
    QString EmpIest;
    QString EmpFone;
    QString EmpEndereco;
    QString EmpEndNumero;
    QString EmpEndComplemento;
    QString EmpEndBairro;
    QString EmpEndCidade;
    int EmpEndCep = 0;
    QString EmpRegimeTributario;
    QString EmpPrestadorServico;
    QString EmpIm;
    QString CliRazaoSocial;
    QString CliCnpjCpf;
    QString CliSuframa;
    QString CliFone;
    QString CliEndereco;
    QString CliEndNumero;
    QString CliEndComplemento;
    QString CliEndBairro;
    QString CliEndCidade;
    int CliEndCidadeIbge = 0;
    QString CliEndUf;
    QString CliEndCep;
    int CliEndCodpais = 0;
    QString CliEndPais;
    QString RetiradaEndereco;
    QString RetiradaRazaosocial;
    QString RetiradaCnpjcpf;
    QString RetiradaInscestrg;
    QString RetiradaNumero;
    QString RetiradaComplemento;
    QString RetiradaBairro;
    QString RetiradaCidade;
    int RetiradaCidadeIbge = 0;
    QString RetiradaUf;
    QString RetiradaCep;
    int RetiradaPaisCod = 0;
    QString RetiradaPais;
    QString RetiradaFone;
    QString RetiradaEmail;
    QString EntregaEndereco;
    QString EntregaRazaosocial;
    QString EntregaCnpjcpf;
    QString EntregaInscestrg;
    QString EntregaNumero;
    QString EntregaComplemento;
    QString EntregaBairro;
    QString EntregaCidade;
    int EntregaCidadeIbge = 0;
    QString EntregaUf;
    QString EntregaCep;
    int EntregaPaisCod = 0;
    QString EntregaPais;
    QString EntregaFone;
    QString EntregaEmail;
    QString CliIndie;
    QString CliIeRg;
    QString CliProdutorRural;
    QString ExpUfEmbarque;
    QString ExpLocalEmbarque;
    QString DiNumero;
    int NfDestino = 0;
    QString NfTipoFrete;
    QString TrpRazaoSocial;
    QString TrpCnpjCpf;
    QString TrpEndereco;
    QString TrpEndCidade;
    QString TrpEndUf;
    QString TrpIeRg;
    QString TrpVeiculoPlaca;
    QString TrpVeiculoUf;
    QString TrpVeiculoRntc;
    int NfVolQuantidade = 0;
    QString NfVolEspecie;
    QString NfVolMarca;
    QString NfVolNumero;
    Currency NfVolPesoLiquido;
    Currency NfVolPesoBruto;
    Currency NfVlBaseIcms;
    Currency NfVlIcms;
    Currency NfVlFrete;
    Currency NfVlSeguro;
    Currency NfVlDespesa;
    Currency NfVlDesconto;
    Currency NfVlBaseIcmsSt;
    Currency NfVlIcmsSt;
    Currency NfVlIi;
    Currency NfVlIpi;
    Currency NfVlIcmsDeson;
    Currency VlBcIbscbs;
    Currency VlIbsuf;
    Currency VlIbsmun;
    Currency VlCbs;
    Currency NfIpiVdevol;
    Currency NfVlPis;
    Currency NfVlCofins;
    Currency NfVlTtNotaFiscal;
    Currency VlAproxTributos;
    Currency VFcpUfDestEstendido;
    Currency VIcmsUfDestEstendido;
    Currency VIcmsUfRemetEstendido;
    Currency NfIssqnVlservico;
    Currency NfIssqnVlbc;
    Currency NfIssqnVliss;
    Currency NfIssqnVlpis;
    Currency NfIssqnVlcofins;
    Currency NfIrrfBc;
    Currency NfIrrfVlimposto;
    QString NfInfoComplemento;
    QString NfInfoFisco;
    Currency NfVlCreditoSimples;
    Currency NfVlTtProduto;
    double VFcpUfDestDecimal = 0;
    double VIcmsUfDestDecimal = 0;
    double VIcmsUfRemetDecimal = 0;
    TDateTime DiDtRegistro = 0;
    QString DiDesembaracoLocal;
    QString DiDesembaracoUf;
    TDateTime DiDesembaracoData = 0;
    QString DiCodigoExportador;
    int NfNfeCnf = 0;
};

// One product line.
struct TItemNFe {
    int IdItem = 0;
    int IdProdutoInteiro = 0;
    int CombCodanp = 0;
    QString Cclasstrib;
    QString CodigoBarra;
    QString PrefixGtinValido;
    QString IdProdutoTexto;
    QString Descricao;
    QString CodigoNcm;
    QString Cfop;
    QString Unidade;
    Currency QtVendida;
    Currency VlUnitario;
    Currency VlFrete;
    Currency VlSeguro;
    Currency VlOutras;
    Currency VlDesconto;
    QString PedidoNumero;
    QString PedidoItem;
    QString Cest;
    QString Cbenef;
    QString TribGtin;
    QString TribUnid;
    Currency TribQt;
    Currency VlTotal;
    QString Observacao;
    QString UtilizaNumeroSerie;
    QString NumerosSerie;
    Currency VlAproxTributos;
    QString CstA;
    QString CstB;
    QString SnCsosn;
    Currency SnPcCredito;
    Currency SnVlCredito;
    Currency VlBaseIcms;
    Currency PcAliquotaIcms;
    Currency VlIcms;
    Currency PcReducaoIcms;
    Currency NfsiVicmsdeson;
    QString NfsiMotdesicms;
    QString NfsiInddeduzdeson;
    Currency VlBaseIcmsSt;
    Currency PcAliquotaSt;
    Currency VlIcmsSt;
    Currency PcMva;
    Currency PcReducaoIcmsSt;
    double VIcmsUfDest = 0;
    double PIcmsInterPart = 0;
    double VBcUfDest = 0;
    double PIcmsInter = 0;
    double PIcmsUfDest = 0;
    double VIcmsUfRemet = 0;
    double VFcpUfDest = 0;
    double PFcpUfDest = 0;
    QString IpiSituacao;
    QString IpiEnquadramento;
    Currency IpiVlBase;
    Currency IpiPcAliquota;
    Currency IpiVlImposto;
    Currency IpiPdevol;
    Currency IpiVdevol;
    Currency PisVlBase;
    Currency PisPcAliquota;
    Currency PisVlImposto;
    int PisSituacaoInteiro = 0;
    QString PisSituacaoTexto;
    Currency CofinsVlBase;
    Currency CofinsPcAliquota;
    Currency CofinsVlImposto;
    int CofinsSituacaoInteiro = 0;
    QString CofinsSituacaoTexto;
    Currency IiVlbasecalculo;
    Currency IiVldespesas;
    Currency IiVlimposto;
    Currency IiVliof;
    QString CombDescanp;
    QString CombUfconsumo;
    QString CombCodif;
    Currency CombQtfaturada;
    Currency CombCideBc;
    Currency CombCideAliquota;
    Currency CombCideImposto;
    double GasPglp = 0;
    double GasPgnn = 0;
    double GasPgni = 0;
    double GasVpart = 0;
    Currency IcmsretVbcstdest;
    Currency IcmsretVicmsstdest;
    Currency IcmsretVbcstret;
    Currency IcmsretVicmsstret;
    Currency IcmsPst;
    Currency IcmsVicmssubstituto;
    QString ArmaTipoTexto;
    int ArmaTipoInteiro = 0;
    QString ArmaSerie;
    QString ArmaCano;
    QString ArmaDescr;
    Currency VlBcIbscbs;
    Currency AliqIbsuf;
    Currency VlIbsuf;
    Currency AliqIbsmun;
    Currency VlIbsmun;
    Currency AliqCbs;
    Currency VlCbs;
};

// One service line.
struct TServicoNFe {
    int IdProduto = 0;
    int IdItem = 0;
    QString Cfop;
    QString Descricao;
    QString Unidade;
    Currency Quantidade;
    Currency VlUnitario;
    Currency VlTotal;
    QString Observacao;
    QString Tributacao;
    Currency IssqnVlbc;
    Currency IssqnPcimposto;
    Currency IssqnVlimposto;
    int CodCidade = 0;
    QString TipoServico;
    Currency PisVlbase;
    Currency PisAliquota;
    Currency PisVlimposto;
    int PisSituacaoInteiro = 0;
    QString PisSituacaoTexto;
    Currency CofinsVlbase;
    Currency CofinsAliquota;
    Currency CofinsVlimposto;
    int CofinsSituacaoInteiro = 0;
    QString CofinsSituacaoTexto;
};

struct TAdicaoNFe {
    int NumeroAdicao = 0;
    int Sequencial = 0;
    QString CodigoFabricante;
    Currency VlDesconto;
};

struct TDuplicataNFe {
    TDateTime DtVencimento = 0;
    Currency Valor;
};

// A referenced NF-e or NFC-e and the print type of a referenced NF-e of the system.
struct TReferenciaNFe {
    QString Chave;
    int TipoImpressao = 0;
};

// A referenced paper note of model 1.
struct TReferenciaModelo1NFe {
    QString UnidadeFederativa;
    TDateTime DtEmissao = 0;
    QString Cnpj;
    int Serie = 0;
    int Numero = 0;
};

// A CPF or CNPJ allowed to download the XML.
struct TAutorizadoNFe {
    QString CpfCnpj;
};

// A coupon whose items the note carries: its NFC-e key, or its ECF and COO.
struct TCupomNFe {
    QString ChaveNfe;
    int Ecf = 0;
    int Coo = 0;
};

struct TPagamentoNFe {
    Currency Valor;
    int FinIdpgtoNfce = 0;
    QString IdFormaPagamento;
    QString FinDescricao;
};

// A colour/size row of a line.
struct TGradeNFe {
    QString Cor, Tamanho, Quantidade;
};

// The key of a product line's IBS/CBS snapshot.
struct TProdutoRTCNFe {
    int NfsiIdproduto = 0;
    int NfsiCombCodanp = 0;
    QString Cclasstrib;
    int NfsiIdnfsaidaitem = 0;
};

// The IBS/CBS snapshot of a service line; CclasstribNulo: no snapshot row exists.
struct TServicoRTCNFe {
    int NfssIdproduto = 0;
    bool CclasstribNulo = false;
    QString NfsNfeProtocolo;
    QString Cst;
    QString Cclasstrib;
    Currency Base;
    double AliqUf = 0;
    Currency VlUf;
    double AliqMun = 0;
    Currency VlMun;
    double AliqCbs = 0;
    Currency VlCbs;
    int NfssIdnfsservico = 0;
};

// The reduction, deferral, tax-return, presumed-credit and selective-tax part of a line's
// snapshot (product or service).
struct TItemAvancadoRTCNFe {
    bool Encontrado = false;
    double PRedIbsuf = 0;
    double PRedIbsmun = 0;
    double PRedCbs = 0;
    double PDifIbsuf = 0;
    double PDifIbsmun = 0;
    double PDifCbs = 0;
    double PAliqefetIbsuf = 0;
    double PAliqefetIbsmun = 0;
    double PAliqefetCbs = 0;
    double VlDifIbsuf = 0;
    double PDevtribIbsuf = 0;
    double VlDevtribIbsuf = 0;
    double VlDifIbsmun = 0;
    double PDevtribIbsmun = 0;
    double VlDevtribIbsmun = 0;
    double VlDifCbs = 0;
    double PDevtribCbs = 0;
    double VlDevtribCbs = 0;
    QString Ccredpres;
    double PCredpresIbs = 0;
    double VlCredpresIbs = 0;
    double PCredpresCbs = 0;
    double VlCredpresCbs = 0;
    QString CstIs;
    QString CclasstribIs;
    double VlBcIs = 0;
    double AliqIs = 0;
    double VlIs = 0;
};

// The note's deferred, returned and presumed-credit amounts and its selective tax.
struct TTotaisRTCNFe {
    bool Encontrado = false;
    double DifUf = 0;
    double DifMun = 0;
    double DifCbs = 0;
    double DevUf = 0;
    double DevMun = 0;
    double DevCbs = 0;
    double CredIbs = 0;
    double CredCbs = 0;
    double VIs = 0;
};

// The emission data of one stored note. The filling reads in the order it chooses; database
// errors pass on unchanged.
class ILeituraPreenchimentoNFe {
public:
    virtual ~ILeituraPreenchimentoNFe() = default;
    virtual TIdentidadeNFSaida Identidade() const = 0;
    virtual TCabecalhoNFe LerCabecalho() = 0;
    virtual std::vector<TItemNFe> LerItens() = 0;
    virtual std::vector<TAdicaoNFe> LerAdicoes() = 0;
    virtual std::vector<TServicoNFe> LerServicos() = 0;
    virtual std::vector<TDuplicataNFe> LerDuplicatas() = 0;
    // After the list, a return entry note must reference exactly one authorised NF-e or NFC-e
    // of the system and no legacy document (platform::db::DbError otherwise).
    virtual std::vector<TReferenciaNFe> LerReferencias() = 0;
    virtual std::vector<TReferenciaModelo1NFe> LerReferenciasModelo1() = 0;
    // The note's authorised documents and the accountant's, without repetition.
    virtual std::vector<TAutorizadoNFe> LerAutorizados() = 0;
    virtual std::vector<TCupomNFe> LerCupons() = 0;
    virtual std::vector<TPagamentoNFe> LerPagamentos() = 0;
    virtual std::vector<TGradeNFe> LerGrade(int item) = 0;
    virtual std::vector<TProdutoRTCNFe> LerItensRTC() = 0;
    virtual std::vector<TServicoRTCNFe> LerServicosRTC() = 0;
    virtual TItemAvancadoRTCNFe LerRTCItem(int item, bool servico) = 0;
    virtual TTotaisRTCNFe LerTotaisRTC() = 0;
    virtual bool UsaReferenciaProduto() = 0;
    virtual TFotografiaMonoProprioGLP LerMonoProprio(int item) = 0;
    virtual TMonoRetidoNF LerMonoRetido(int item) = 0;
    // Outside the reading's snapshot: the product's reference code (the code itself when it
    // is not numeric or has none) and whether a product has a colour/size grade.
    virtual QString CodigoReferencia(const QString& codigo) = 0;
    virtual bool ProdutoPossuiGrade(int produto) = 0;
};

// "N" when the barcode's GS1 prefix is not one for a traded item, else "S" (an empty barcode
// gives "S": the filling writes "SEM GTIN" for it anyway).
QString PrefixoGTINValidoNFe(const QString& codigoBarra);

}  // namespace invoicing
