#pragma once

#include <QString>

#include "nfse/library/model/core/nfse_colecao.h"
#include "nfse/library/model/core/nfse_pessoas.h"
#include "nfse/library/model/core/nfse_valores.h"

// The service block of an NFS-e (what was rendered, where, under which codes, its values and
// the national layout's optional groups), its items and the civil-construction block.

namespace nfse::library {

struct TDadosDeducao {
    TTipoDeducao TipoDeducao = TTipoDeducao::tdNenhum;
    QString CpfCnpj;
    QString NumeroNotaFiscalReferencia;
    Currency ValorTotalNotaFiscal;
    Currency PercentualADeduzir;
    Currency ValorADeduzir;
    TDeducaoPor DeducaoPor = TDeducaoPor::dpNenhum;
};

struct TDeducaoCollectionItem {
    TDeducaoPor DeducaoPor = TDeducaoPor::dpNenhum;
    TTipoDeducao TipoDeducao = TTipoDeducao::tdNenhum;
    QString CpfCnpjReferencia;
    QString NumeroNFReferencia;
    Currency ValorTotalReferencia;
    Currency PercentualDeduzir;
    Currency ValorDeduzir;
};
using TDeducaoCollection = TNFSeColecao<TDeducaoCollectionItem>;

struct TImpostoCollectionItem {
    int Codigo = 0;
    QString Descricao;
    Currency Aliquota;
    Currency Valor;
};
using TImpostoCollection = TNFSeColecao<TImpostoCollectionItem>;

struct TDadosProfissionalParceiro {
    TIdentificacao IdentificacaoParceiro;
    QString RazaoSocial;
    Currency PercentualProfissionalParceiro;
};

// Foreign trade.
struct TComExterior {
    TmdPrestacao mdPrestacao = TmdPrestacao::mpDesconhecido;
    TvincPrest vincPrest = TvincPrest::vpSemVinculo;
    int tpMoeda = 0;  // central-bank currency code
    Currency vServMoeda;
    TmecAFComexP mecAFComexP = TmecAFComexP::mapsDesconhecido;
    TmecAFComexT mecAFComexT = TmecAFComexT::matsDesconhecido;
    TMovTempBens movTempBens = TMovTempBens::mtDesconhecido;
    QString nDI;  // import declaration
    QString nRE;  // export registration
    int mdic = 0;
    QString nFatura;
    Currency vFatura;
    QString nDUIMP;
    QString nDUE;
    QString nContCambio;  // exchange contract
};

// Lease or right of way.
struct TLocacao {
    Tcateg categ = Tcateg::cLocacao;
    Tobjeto objeto = Tobjeto::oFerrovia;
    QString extensao;
    int nPostes = 0;
};

// A service tied to an event.
struct TEvento {
    QString xNome;
    TDateTime dtIni = 0;
    TDateTime dtFim = 0;
    QString idAtvEvt;
    TEndereco Endereco;
    int infoatividadeeventoopcao = 0;
    int cMun = 0;
};

// Toll-road exploitation.
struct TExplRod {
    TcategVeic categVeic = TcategVeic::cvDesconhecido;
    int nEixos = 0;
    Trodagem rodagem = Trodagem::trSimples;
    QString sentido;
    QString placa;
    QString codAcessoPed;
    QString codContrato;
};

struct TgItemPedCollectionItem {
    QString xItemPed;
};
using TgItemPedCollection = TNFSeColecao<TgItemPedCollectionItem>;

struct TinfoCompl {
    QString idDocTec;  // technical document
    QString docRef;    // referenced document
    QString xInfComp;
    QString xPed;  // purchase order
    TgItemPedCollection gItemPed;
};

struct TItemServicoCollectionItem {
    QString CodServ;
    QString CodLCServ;
    QString ItemListaServico;
    QString xItemListaServico;
    QString Descricao;
    QString Unidade = QStringLiteral("UN");
    TUnidade TipoUnidade = TUnidade::tuHora;
    Currency Quantidade;
    Currency ValorUnitario;
    Currency ValorTotal;
    Currency BaseCalculo;
    Currency ValorDeducoes;
    QString xJustDeducao;
    Currency DescontoCondicionado;
    Currency DescontoIncondicionado;
    Currency QtdeDiaria;
    Currency ValorTaxaTurismo;
    Currency AliqReducao;
    Currency ValorReducao;
    Currency Aliquota;
    Currency ValorISS;
    Currency ValorISSRetido;
    Currency ValorPisRetido;
    Currency ValorCofinsRetido;
    Currency ValorInssRetido;
    Currency ValorIrRetido;
    Currency ValorCsllRetido;
    Currency ValorCppRetido;
    Currency AliqISSST;
    Currency ValorISSST;
    Currency ValorBCCSLL;
    Currency AliqRetCSLL;
    Currency ValorCSLL;
    Currency ValorBCPIS;
    Currency AliqRetPIS;
    Currency ValorPIS;
    Currency ValorBCCOFINS;
    Currency AliqRetCOFINS;
    Currency ValorCOFINS;
    Currency ValorBCINSS;
    Currency AliqRetINSS;
    Currency ValorINSS;
    Currency ValorBCRetIRRF;
    Currency AliqRetIRRF;
    Currency ValorIRRF;
    TnfseSimNao Tributavel = TnfseSimNao::snSim;
    QString CodigoCnae;
    TDadosDeducao DadosDeducao;
    TnfseSimNao TribMunPrestador = TnfseSimNao::snSim;
    QString CodMunPrestacao;
    int SituacaoTributaria = 0;
    QString CodCNO;
    Currency ValorTributavel;
    TDadosProfissionalParceiro DadosProfissionalParceiro;
    QString idCnae;
    Currency totalAproxTribServ;
    int CodigoMunicipio = 0;
    int CodigoPais = 0;
    QString CodigoTributacaoMunicipio;
    QString CodigoNBS;
    QString CodigoInterContr;
    QString xNBS;
    TnfseSimNao RetidoCSLL = TnfseSimNao::snSim;
    TnfseSimNao RetidoPIS = TnfseSimNao::snSim;
    TnfseSimNao RetidoCOFINS = TnfseSimNao::snSim;
    TnfseSimNao RetidoINSS = TnfseSimNao::snSim;
    TnfseSimNao RetidoIRRF = TnfseSimNao::snSim;
    Currency AliqRetCPP;
    Currency ValorBCCPP;
    TnfseSimNao RetidoCPP = TnfseSimNao::snSim;
    Currency ValorCPP;
    TnfseExigibilidadeISS ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
    QString xMunicipioIncidencia;
    QString InfAdicional;
    QString NumeroProcesso;
    int MunicipioIncidencia = 0;
    TnfseResponsavelRetencao ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
    QString CodigoServicoNacional;
    TEndereco Endereco;
    QString CodigoTributacaoNacional;
    Currency ValorRecebido;
    Currency AliqDeducoes;
    QString xCodigoTributacaoMunicipio;
    QString IdentifNaoExigibilidade;
    TTipoLancamento TipoLancamento = TTipoLancamento::tlDevidoNoMunicPrestador;
    TOperacao Operacao = TOperacao::toSemDeducao;
    TTributacao Tributacao = TTributacao::ttIsentaISS;
    QString CFPS;
    QString FonteCargaTributaria;
    Currency PercentualCargaTributaria;
    Currency ValorCargaTributaria;
    bool PrestadoEmViasPublicas = false;
    TLocalPrestacao LocalPrestacao = TLocalPrestacao::lpMunicipio;
    QString xFormaPagamento;
    QString cClassTrib;
    QString INDOP;
    TnfseSituacaoTributaria IssRetido = TnfseSituacaoTributaria::stRetencao;
    Currency OutrasRetencoes;
    QString DescricaoOutrasRetencoes;
    Currency OutrosDescontos;
    Currency ValorRepasse;
    Currency AliquotaSN;
    Currency ValorLiquidoNfse;
    Currency IrrfIndenizacao;
    Currency RetencoesFederais;
    Currency ValorIPI;
    Currency ValorFinalCobrado;
    Currency ValorInicialCobrado;
    Currency AliqIBS;
    Currency AliqCBS;
    QString xMunPrestacao;
    Currency ValorTotalNotaFiscal;
    QString xCNAE;
    QString CodigoNCM;
};
using TItemServicoCollection = TNFSeColecao<TItemServicoCollectionItem>;

struct TDadosServico {
    TDadosServico() { Valores.IssRetido = TnfseSituacaoTributaria::stNormal; }

    TValores Valores;
    QString ItemListaServico;  // national taxation code of the service
    QString CodigoCnae;
    QString CodigoTributacaoMunicipio;
    QString xCodigoTributacaoMunicipio;
    QString Discriminacao;
    QString CodigoMunicipio;  // IBGE code of the city where the service was rendered
    QString MunicipioPrestacaoServico;
    int CodigoPais = 0;
    QString xPais;
    TnfseExigibilidadeISS ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
    int MunicipioIncidencia = 0;
    QString NumeroProcesso;
    QString xItemListaServico;
    TItemServicoCollection ItemServico;
    TnfseResponsavelRetencao ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
    QString Descricao;
    TDeducaoCollection Deducao;
    TOperacao Operacao = TOperacao::toSemDeducao;
    TTributacao Tributacao = TTributacao::ttIsentaISS;
    QString UFPrestacao;
    Currency ValorCargaTributaria;
    Currency PercentualCargaTributaria;
    QString FonteCargaTributaria;
    Currency ValorTotalRecebido;
    bool PrestadoEmViasPublicas = false;
    TLocalPrestacao LocalPrestacao = TLocalPrestacao::lpMunicipio;
    TTipoLancamento TipoLancamento = TTipoLancamento::tlDevidoNoMunicPrestador;
    QString CodigoNBS;
    QString CodigoInterContr;
    TComExterior comExt;
    TLocacao Locacao;
    TEvento Evento;
    TExplRod ExplRod;
    TinfoCompl infoCompl;
    TImpostoCollection Imposto;
    QString IdentifNaoExigibilidade;
    QString xMunicipioIncidencia;
    QString CFPS;
    TEndereco Endereco;
    QString InfAdicional;
    QString xFormaPagamento;
    QString CodigoNCM;
    QString cClassTrib;
    QString INDOP;
    QString CodigoServicoNacional;
    int CodigoMunicipioLocalPrestacao = 0;
    QString xPed;
    QString nItemPed;
    QString CodigoAnexoCnae;
    QString CodigoTributacaoNacional;
};

struct TDadosConstrucaoCivil {
    QString CodigoObra;
    QString Art;
    TEndereco Endereco;  // address of the work
    QString nCei;
    QString nProj;
    QString nMatri;
    QString nNumeroEncapsulamento;
    QString inscImobFisc;
    int Tipo = 0;
    TnfseSimNao ReformaCivil = TnfseSimNao::snSim;
    QString LocalConstrucao;
    QString Cib;
    TDateTime DataInicio = 0;
    int infobrasopcao = 0;
};

}  // namespace nfse::library
