#pragma once

#include <QString>

#include "dfe/codes/core/conversao.h"
#include "nfse/library/model/core/nfse_colecao.h"
#include "nfse/library/model/core/nfse_ibscbs.h"
#include "nfse/library/model/core/nfse_pessoas.h"
#include "nfse/library/model/core/nfse_servico.h"
#include "nfse/library/model/core/nfse_valores.h"

// One service invoice in memory: the RPS or DPS that the issuer composes and, once the
// authority has processed it, the NFS-e itself. Every group and list exists from the note's
// creation to its end (never null, never replaced); lists are filled with New and emptied
// with Clear. Passive: it checks nothing.

namespace nfse::library {

using dfe::TtpNFCredito;
using dfe::TtpNFDebito;

struct TInfID {
    QString ID;
};

struct TIdentificacaoRps {
    QString Numero;
    QString Serie;
    TTipoRPS Tipo = TTipoRPS::trRPS;
};

struct TIdentificacaoNfse {
    QString Numero;
    QString Cnpj;
    QString InscricaoMunicipal;
    QString CodigoMunicipio;
};

struct TIdentificacaoOrgaoGerador {
    QString CodigoMunicipio;
    QString Uf;
};

struct TPedidoCancelamento {
    TInfID InfID;
    TIdentificacaoNfse IdentificacaoNfse;
    QString CodigoCancelamento;
};

struct TConfirmacaoCancelamento {
    QString ID;
    TInfID InfID;
    TPedidoCancelamento Pedido;
    bool Sucesso = false;
    TDateTime DataHora = 0;
};

// The note being replaced and why.
struct TSubstituicao {
    QString chSubstda;  // access key of the replaced NFS-e
    TcMotivo cMotivo = TcMotivo::cmDesenquadramento;
    QString xMotivo;
};

struct TParcelasCollectionItem {
    TnfseCondicaoPagamento Condicao = TnfseCondicaoPagamento::cpAVista;
    QString Parcela;
    TDateTime DataVencimento = 0;
    Currency Valor;
};
using TParcelasCollection = TNFSeColecao<TParcelasCollectionItem>;

struct TCondicaoPagamento {
    TnfseCondicaoPagamento Condicao = TnfseCondicaoPagamento::cpAVista;
    int QtdParcela = 0;
    TParcelasCollection Parcelas;
    TDateTime DataCriacao = 0;
    TDateTime DataVencimento = 0;
    QString InstrucaoPagamento;
    int CodigoVencimento = 0;
};

// A hotel room.
struct TQuartoCollectionItem {
    int CodigoInternoQuarto = 0;
    int QtdHospedes = 0;
    TDateTime CheckIn = 0;
    int QtdDiarias = 0;
    Currency ValorDiaria;
};
using TQuartoCollection = TNFSeColecaoBase<TQuartoCollectionItem>;  // no Add

struct TemailCollectionItem {
    QString emailCC;
};
using TemailCollection = TNFSeColecao<TemailCollectionItem>;

struct TDespesaCollectionItem {
    QString nItemDesp;
    QString xDesp;
    TDateTime dDesp = 0;
    Currency vDesp;
};
using TDespesaCollection = TNFSeColecao<TDespesaCollectionItem>;

struct TGenericosCollectionItem {
    QString Titulo;
    QString Descricao;
};
using TGenericosCollection = TNFSeColecao<TGenericosCollectionItem>;

struct TDadosTransportadora {
    QString xNomeTrans;
    QString xCpfCnpjTrans;
    QString xInscEstTrans;
    QString xPlacaTrans;
    QString xEndTrans;
    int cMunTrans = 0;
    QString xMunTrans;
    QString xUFTrans;
    int cPaisTrans = 0;
    QString xPaisTrans;
    TnfseFrete vTipoFreteTrans = TnfseFrete::tfPrestador;
};

// What the public link of a note is built from; the caller makes, fills and frees it. Empty
// values are filled from the note by LinkNFSe and stay filled.
struct TLinkNFSeParam {
    int Ambiente = 0;  // 0 production, any other homologation
    QString ProLinkURL;
    QString HomLinkURL;
    QString NumNFSe;
    QString CodVerificacao;
    QString ChaveAcesso;
    QString ValorServico;
    QString CNPJ;
    QString InscMun;
    QString xMunicipio;  // never taken from the note
    QString ID;
};

class TNFSe {
public:
    TNFSe();
    TNFSe(const TNFSe&) = delete;
    TNFSe& operator=(const TNFSe&) = delete;

    // Prepares a reused note for the next RPS: resets the identification, the nature and
    // options, the cancellation date and texts, and empties the service items, deductions,
    // instalments, rooms, e-mails, expenses and generic entries. Parties, values, the
    // IBS/CBS groups, infNFSe, ChaveAcesso, Link and Producao keep their values.
    void Clear();

    // The note's public link from the template of the parameter's environment, its
    // placeholders replaced (see the .cpp). Empty without a parameter object.
    QString LinkNFSe(TLinkNFSeParam* param) const;

    int Situacao = 0;
    TStatusNFSe SituacaoNfse = TStatusNFSe::snNormal;
    QString NomeArq;
    TInfID InfID;
    TIdentificacaoRps IdentificacaoRps;
    TDateTime DataEmissao = 0;
    TnfseNaturezaOperacao NaturezaOperacao = TnfseNaturezaOperacao::no1;
    TnfseRegimeEspecialTributacao RegimeEspecialTributacao =
        TnfseRegimeEspecialTributacao::retNenhum;
    TnfseSimNao OptanteSimplesNacional = TnfseSimNao::snNao;
    TnfseSimNao OptanteMEISimei = TnfseSimNao::snNao;
    TDateTime DataEmissaoRps = 0;
    TDateTime DataOptanteSimplesNacional = 0;
    TLogradouroLocalPrestacaoServico LogradouLocalPrestacaoServico =
        TLogradouroLocalPrestacaoServico::llpTomador;
    TnfseSimNao IncentivadorCultural = TnfseSimNao::snNao;
    TnfseSimNao Producao = TnfseSimNao::snSim;  // snSim: production
    TStatusRPS StatusRps = TStatusRPS::srNormal;
    TIdentificacaoRps RpsSubstituido;
    QString SeriePrestacao;
    TDadosServico Servico;
    TQuartoCollection Quartos;
    TDadosPrestador Prestador;
    TDadosTomador Tomador;
    TDadosIntermediario Intermediario;
    TDadosConstrucaoCivil ConstrucaoCivil;
    TnfseSimNao DeducaoMateriais = TnfseSimNao::snSim;
    TCondicaoPagamento CondicaoPagamento;
    TDateTime DataPagamento = 0;
    QString Numero;
    QString CodigoVerificacao;
    TDateTime Competencia = 0;
    QString NfseSubstituida;
    QString OutrasInformacoes;
    Currency ValorCredito;
    TIdentificacaoOrgaoGerador OrgaoGerador;
    TValoresNfse ValoresNfse;
    QString ChaveAcesso;
    QString Link;
    TDespesaCollection Despesa;
    QString NumeroLote;
    TDateTime dhRecebimento = 0;
    TConfirmacaoCancelamento NfseCancelamento;
    QString NfseSubstituidora;
    QString MotivoCancelamento;
    QString JustificativaCancelamento;
    QString CodigoCancelamento;
    QString IdentificacaoRemessa;
    int cNFSe = 0;
    TTipoEmissao TipoEmissao = TTipoEmissao::teNormalNFSe;
    TEmpreitadaGlobal EmpreitadaGlobal = TEmpreitadaGlobal::EgOutros;
    QString ModeloNFSe;
    TDadosTransportadora Transportadora;
    TnfseCanhoto Canhoto = TnfseCanhoto::tcNenhum;
    TnfseSimNao infAdicAT = TnfseSimNao::snSim;
    TemailCollection email;
    QString TipoRecolhimento;
    TRegRec RegRec = TRegRec::regNenhum;
    TFrmRec FrmRec = TFrmRec::frmNenhum;
    TTipoTributacaoRPS TipoTributacaoRPS = TTipoTributacaoRPS::ttTribnoMun;
    QString Assinatura;
    TnfseSimNao Transacao = TnfseSimNao::snSim;
    QString InformacoesComplementares;  // printed on the DANFSe
    TDateTime DataFatoGerador = 0;
    Currency PercentualCargaTributaria;
    Currency ValorCargaTributaria;
    Currency PercentualCargaTributariaMunicipal;
    Currency ValorCargaTributariaMunicipal;
    Currency PercentualCargaTributariaEstadual;
    Currency ValorCargaTributariaEstadual;
    int TipoNota = 0;
    QString SiglaUF;
    int EspecieDocumento = 0;
    int SerieTalonario = 0;
    int FormaPagamento = 0;
    int NumeroParcelas = 0;
    int id_sis_legado = 0;
    TSituacaoTrib SituacaoTrib = TSituacaoTrib::tsTributadaNoPrestador;
    QString refNF;
    TGenericosCollection Genericos;
    QString verAplic;
    TtpEmit tpEmit = TtpEmit::tePrestador;
    TOptanteSN OptanteSN = TOptanteSN::osnNaoOptante;
    TRegimeApuracaoSN RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisMunicipalpeloSN;
    TSubstituicao subst;
    TcMotivoEmisTI cMotivoEmisTI = TcMotivoEmisTI::meNenhum;
    QString cLocEmi;
    TIBSCBSDPS IBSCBS;
    TinfNFSe infNFSe;
    QString DescricaoCodigoTributacaoMunicipio;
    QString EqptoRecibo;
    TDateTime Vencimento = 0;
    TtpXML tpXML = TtpXML::txmlRPS;
    TDadosPrestador Emitente;
    int QtdReg30 = 0;
    int QtdReg40 = 0;
    int QtdReg50 = 0;
    Currency ValReg30;
    QString chNFSeRej;
    TtpNFCredito tpNFCredito = TtpNFCredito::tcNenhum;
    TtpNFDebito tpNFDebito = TtpNFDebito::tdNenhum;
};

}  // namespace nfse::library
