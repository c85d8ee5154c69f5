/*
 * Gathers what is sent to a CIOT service and what comes back in two owning objects. A request
 * builds its operation groups together with itself, so filling a group does not choose the
 * operation; the Operacao field of the Integradora group names it. The answer is one flat object
 * for the different operations, and a field that nobody wrote reads as its default. It reuses part
 * types of the request, such as the route, toll and freight. Neither object can be copied, so they
 * travel by reference or owning pointer.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include "transport/ciot/library/model/core/ciot_operacoes.h"

// The model of one CIOT request (one group per operation, plus the integrator block that names
// the operation and carries the credentials) and of a service's answer.

namespace transport::ciot {

// An untouched group is full of defaults, not null, so its presence says nothing about its use.
// The groups have no setter: a reference to one holds as long as the TCIOT itself lives.
class TCIOT : public TObjetoCIOT {
public:
    TCIOT() = default;
    ~TCIOT();  // frees the groups in the order they were made

    CIOT_GRUPO(TIntegradora, Integradora)
    CIOT_GRUPO(TGravarProprietario, GravarProprietario)
    CIOT_GRUPO(TGravarVeiculo, GravarVeiculo)
    CIOT_GRUPO(TGravarMotorista, GravarMotorista)
    CIOT_GRUPO(TAdicionarOperacao, AdicionarOperacao)
    CIOT_GRUPO(TObterOperacaoTransportePDF, ObterOperacaoTransportePDF)
    CIOT_GRUPO(TRetificarOperacao, RetificarOperacao)
    CIOT_GRUPO(TCancelarOperacao, CancelarOperacao)
    CIOT_GRUPO(TAdicionarViagem, AdicionarViagem)
    CIOT_GRUPO(TAdicionarPagamento, AdicionarPagamento)
    CIOT_GRUPO(TCancelarPagamento, CancelarPagamento)
    CIOT_GRUPO(TEncerrarOperacao, EncerrarOperacao)
    CIOT_GRUPO(TObterCodigoOperacaoTransporte, ObterCodigoOperacaoTransporte)
    CIOT_GRUPO(TAlterarDataLiberacaoPagamento, AlterarDataLiberacaoPagamento)
    CIOT_GRUPO(TRegistrarQuantidadeDaMercadoriaNoDesembarque,
               RegistrarQuantidadeDaMercadoriaNoDesembarque)
    CIOT_GRUPO(TRegistrarPagamentoQuitacao, RegistrarPagamentoQuitacao)
    CIOT_GRUPO(TIncluirCartaoPortador, IncluirCartaoPortador)
    CIOT_GRUPO(TIncluirRota, IncluirRota)
    CIOT_GRUPO(TRoterizar, Roterizar)
    CIOT_GRUPO(TPagamentoPedagio, PagamentoPedagio)
    CIOT_GRUPO(TConsultarFreteMinimo, ConsultarFreteMinimo)
    CIOT_GRUPO(TConsultarTransportador, ConsultarTransportador)
};

// A service's answer; Sucesso holds "true" on success, PDF the bytes of a returned PDF.
class TRetEnvio : public TObjetoCIOT {
public:
    QString Mensagem;
    QString Codigo;
    int Versao = 0;
    // A text, not a bool: it starts empty, which differs from "true" and so does not read as
    // success.
    QString Sucesso;
    QString ProtocoloServico;
    QString Token;
    CIOT_GRUPO(TGravarProprietario, Proprietario)
    CIOT_GRUPO(TGravarVeiculo, Veiculo)
    CIOT_GRUPO(TGravarMotorista, Motorista)
public:
    QByteArray PDF;
    QString PDFNomeArquivo;
    QString CodigoIdentificacaoOperacao;
    TDateTime DataRetificacao = 0;
    TDateTime Data = 0;
    QString Protocolo;
    // Stored apart from the lists: adding an item to DocumentoViagem or DocumentoPagamento does
    // not change these counts.
    int QuantidadeViagens = 0;
    int QuantidadePagamentos = 0;
    CIOT_LISTA(TMensagemCollection, DocumentoViagem)
    CIOT_LISTA(TMensagemCollection, DocumentoPagamento)
public:
    QString IdPagamentoCliente;
    // Starts as ecEmViagem, so this value alone does not prove that a state was reported.
    tpEstadoCIOT EstadoCiot = tpEstadoCIOT::ecEmViagem;
    CIOT_LISTA(TConsultaTipoCargaCollection, TipoCarga)
    CIOT_GRUPO(TAlterarDataLiberacaoPagamento, AlterarDataLiberacaoPagamento)
public:
    // Amounts start at 0, so an amount never filled in cannot be told from a true zero.
    double ValorLiquido = 0;
    double ValorQuebra = 0;
    double ValorDiferencaDeFrete = 0;
    double ValorFreteMinimo = 0;
    double ValorFreteMinimoIda = 0;
    double ValorFreteMinimoRetorno = 0;
    QString CartaoNumero;
    QString Digito;
    QString Id;
    CIOT_GRUPO(TRota, Rota)
    CIOT_GRUPO(TPedagio, Pedagio)
    CIOT_LISTA(TPostoCollection, Postos)
    CIOT_LISTA(TUfsCollection, Ufs)
public:
    TDateTime DataEncerramento = 0;
    QString ProtocoloEncerramento;
    TDateTime DataCancelamento = 0;
    QString ProtocoloCancelamento;
    QString AvisoTransportador;
    QString CodigoIdentificacaoOperacaoPrincipal;
    QString IdOperacaoCliente;
    TDateTime DataInicioViagem = 0;
    TDateTime DataFimViagem = 0;
    int DistanciaPercorrida = 0;
    tpTipoCarga CodigoTipoCarga = tpTipoCarga::tpNaoAplicavel;
    int CodigoNCMNaturezaCarga = 0;
    double PesoCarga = 0;
    int CargaPerfilId = 0;
    double CargaValorUnitario = 0;
    QString VeiculoCategoria;
    CIOT_LISTA(TVeiculoCollection, Veiculos)
    CIOT_GRUPO(TFrete, Frete)
    CIOT_LISTA(TParcelaCollection, Parcelas)
    CIOT_GRUPO(TQuitacao, Quitacao)
public:
    // Two independent flags rather than one sign: both start false, and setting one does not clear
    // the other.
    bool DiferencaFreteCredito = false;
    bool DiferencaFreteDebito = false;
    double DiferencaFreteTarifaMotorista = 0;
    QString AlertaFreteMinimo;
    QString CodigoVerificador;
    bool Excecao = false;
};

}  // namespace transport::ciot
