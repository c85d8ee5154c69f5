/*
 * Defines the data that each CIOT operation takes, as groups which the request object owns and
 * hands out by reference. The groups do not know each other: an operation code or client id
 * written in one is not seen by the next, so each must be filled for itself. They are built from
 * the shared parts, mainly trips, payments, vehicles, routes and tolls. Those derived from
 * TObjectBase also carry the head-office and branch CNPJ; the others have no place for them.
 * Nothing here checks or computes values.
 */
#pragma once

#include <QString>

#include "transport/ciot/library/model/core/ciot_partes.h"

// The operation groups of a CIOT request: one per operation the services offer.

namespace transport::ciot {

// Serves both as a request group and as the Proprietario of an answer, so a change of fields here
// reaches both directions.
class TGravarProprietario : public TObjetoCIOT {
public:
    QString CNPJ;  // stored unchanged
    tpTipoPessoa TipoPessoa = tpTipoPessoa::tpIndefinido;
    QString RazaoSocial;
    QString RNTRC;
    CIOT_GRUPO(TEndereco, Endereco)
    CIOT_GRUPO(TTelefones, Telefones)
public:
    // Starts as tpTAC, while TipoPessoa starts undefined: an owner whose Tipo was never set reads
    // as TAC.
    TpTipoProprietario Tipo = TpTipoProprietario::tpTAC;
    bool TACouEquiparado = false;
    TDateTime DataValidadeRNTRC = 0;
    bool RNTRCAtivo = false;
};

class TGravarVeiculo : public TObjetoCIOT {
public:
    // A plain text kept as given, separators included; only TVeiculoCollectionItem strips them.
    // "ABC-1D23" stays so here and becomes "ABC1D23" there.
    QString Placa;
    QString Renavam;
    QString Chassi;
    QString RNTRC;
    int NumeroDeEixos = 0;
    int CodigoMunicipio = 0;
    QString Marca;
    QString Modelo;
    int AnoFabricacao = 0;
    int AnoModelo = 0;
    QString Cor;
    int Tara = 0;
    int CapacidadeKg = 0;
    int CapacidadeM3 = 0;
    TpTipoRodado TipoRodado = TpTipoRodado::trNaoAplicavel;
    TpTipoCarroceria TipoCarroceria = TpTipoCarroceria::tcNaoAplicavel;
};

class TGravarMotorista : public TObjetoCIOT {
public:
    QString CPF;  // stored unchanged
    QString Nome;
    QString CNH;
    TDateTime DataNascimento = 0;
    QString NomeDeSolteiraDaMae;
    CIOT_GRUPO(TEndereco, Endereco)
    CIOT_GRUPO(TTelefones, Telefones)
};

// The largest group: it describes a whole operation with its trips, payments, persons and
// vehicles. Its persons exist from the start, so whether one was given has to be judged by its
// contents, for instance an empty CpfOuCnpj. Its lists start with Count() 0.
class TAdicionarOperacao : public TObjectBase {
public:
    TpTipoViagem TipoViagem = TpTipoViagem::Indefinido;
    // Starts as a bank transfer, not as undefined. Each trip and each payment has a TipoPagamento
    // of its own with the same start, and changing this one does not reach them.
    TpTipoPagamento TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
    bool EmissaoGratuita = false;
    bool BloquearNaoEquiparado = false;
    QString IdOperacaoCliente;
    TDateTime DataInicioViagem = 0;
    TDateTime DataFimViagem = 0;
    // A number, so leading zeros are not held: the code "0901" is held as 901.
    int CodigoNCMNaturezaCarga = 0;
    double PesoCarga = 0;
    tpTipoEmbalagem TipoEmbalagem = tpTipoEmbalagem::teIndefinido;
    CIOT_LISTA(TViagemCollection, Viagens)
    CIOT_GRUPO(TImpostos, Impostos)
    CIOT_LISTA(TPagamentoCollection, Pagamentos)
    CIOT_GRUPO(TPessoa, Contratado)
    CIOT_GRUPO(TMotorista, Motorista)
    CIOT_GRUPO(TPessoa, Destinatario)
    CIOT_GRUPO(TPessoa, Contratante)
    CIOT_GRUPO(TPessoa, Subcontratante)
    CIOT_GRUPO(TPessoa, Consignatario)
    CIOT_GRUPO(TPessoa, TomadorServico)
    CIOT_GRUPO(TPessoa, Remetente)
    CIOT_GRUPO(TPessoa, ProprietarioCarga)
    CIOT_LISTA(TVeiculoCollection, Veiculos)
public:
    QString CodigoIdentificacaoOperacaoPrincipal;
    CIOT_LISTA(TMensagemCollection, ObservacoesAoTransportador)
    CIOT_LISTA(TMensagemCollection, ObservacoesAoCredenciado)
public:
    TpEntregaDocumentacao EntregaDocumentacao = TpEntregaDocumentacao::edNenhum;
    // Counts and amounts are independent values; neither is worked out from the other or from
    // Pagamentos.
    int QuantidadeSaques = 0;
    int QuantidadeTransferencias = 0;
    double ValorSaques = 0;
    double ValorTransferencias = 0;
    int CiotNumero = 0;
    tpTipoCarga CodigoTipoCarga = tpTipoCarga::tpNaoAplicavel;
    bool AltoDesempenho = false;
    CIOT_LISTA(TPessoaCollection, ContratantesCargaFracionada)
public:
    bool ComposicaoVeicular = false;
    bool RetornoVazio = false;
    bool DestinacaoComercial = false;
    bool FreteRetorno = false;
    // A text, so that leading zeros survive: "01001000" as a number would shrink to 1001000.
    QString CepRetorno;
    int DistanciaRetorno = 0;
    CIOT_GRUPO(TRota, Rota)
public:
    QString VeiculoCategoria;
    QString VeiculoCategoriaEixoSuspenso;
    CIOT_GRUPO(TPedagio, Pedagio)
    CIOT_LISTA(TPostoCollection, Postos)
    CIOT_GRUPO(TFrete, Frete)
    CIOT_LISTA(TParcelaCollection, Parcelas)
    CIOT_GRUPO(TQuitacao, Quitacao)
public:
    // These values stand beside the Frete and Quitacao groups and are not copied to or from them.
    int CargaPerfilId = 0;
    double CargaValorUnitario = 0;
    bool DiferencaFreteCredito = false;
    bool DiferencaFreteDebito = false;
    double DiferencaFreteTarifaMotorista = 0;
    QString ComprovacaoObservacao;
    CIOT_GRUPO(TPessoa, CiotEmissor)
public:
    tpTipoOperacaoPamcard TipoOperacao = tpTipoOperacaoPamcard::topIndefinido;
    CIOT_LISTA(TColetaEntregaCollection, ColetaEntrega)
public:
    QString Integrador;
    // Separate from ValorBruto in the Frete group: writing one leaves the other at its old value.
    double ValorFrete = 0;
    TDateTime DataDeclaracao = 0;
    // The flag and its justification are not tied together: setting the flag accepts an empty
    // text.
    bool IndContingencia = false;
    QString JustificativaContingencia;
};

class TObterOperacaoTransportePDF : public TObjetoCIOT {
public:
    QString CodigoIdentificacaoOperacao;
    QString DocumentoViagem;
};

// Holds one origin and one destination directly, where a new operation keeps them in each item of
// its trip list.
class TRetificarOperacao : public TObjetoCIOT {
public:
    QString CodigoIdentificacaoOperacao;
    TDateTime DataInicioViagem = 0;
    TDateTime DataFimViagem = 0;
    int CodigoNCMNaturezaCarga = 0;
    double PesoCarga = 0;
    int CodigoMunicipioOrigem = 0;
    int CodigoMunicipioDestino = 0;
    CIOT_LISTA(TVeiculoCollection, Veiculos)
public:
    int QuantidadeSaques = 0;
    int QuantidadeTransferencias = 0;
    double ValorSaques = 0;
    double ValorTransferencias = 0;
    tpTipoCarga CodigoTipoCarga = tpTipoCarga::tpNaoAplicavel;
    QString CepOrigem;
    QString CepDestino;
    int DistanciaPercorrida = 0;
    double ValorFrete = 0;
    // Coordinates start at 0, which is also a valid latitude and longitude, so an unset pair looks
    // like the point 0, 0.
    double LatitudeOrigem = 0;
    double LongitudeOrigem = 0;
    double LatitudeDestino = 0;
    double LongitudeDestino = 0;
};

// Three identifiers can be held side by side; no precedence among them is set here.
class TCancelarOperacao : public TObjectBase {
public:
    QString CodigoIdentificacaoOperacao;
    QString IdOperacaoIntegradora;
    QString IdOperacaoCliente;
    QString Motivo;
};

class TAdicionarViagem : public TObjetoCIOT {
public:
    QString CodigoIdentificacaoOperacao;
    CIOT_LISTA(TViagemCollection, Viagens)
    CIOT_LISTA(TPagamentoCollection, Pagamentos)
public:
    // A negated flag: it has to be set to true to refuse partial adding, since it starts false.
    bool NaoAdicionarParcialmente = false;
};

class TAdicionarPagamento : public TObjectBase {
public:
    QString CodigoIdentificacaoOperacao;
    QString IdOperacaoIntegradora;
    QString IdOperacaoCliente;
    CIOT_LISTA(TPagamentoCollection, Pagamentos)
};

// Names a single payment by its client id, whereas adding payments takes a list.
class TCancelarPagamento : public TObjetoCIOT {
public:
    QString CodigoIdentificacaoOperacao;
    QString IdPagamentoCliente;
    QString Motivo;
};

// Repeats the trips, payments and taxes as objects of its own; those given when the operation was
// added are not carried over.
class TEncerrarOperacao : public TObjectBase {
public:
    QString CodigoIdentificacaoOperacao;
    QString IdOperacaoIntegradora;
    QString IdOperacaoCliente;
    double PesoCarga = 0;
    CIOT_LISTA(TViagemCollection, Viagens)
    CIOT_LISTA(TPagamentoCollection, Pagamentos)
    CIOT_GRUPO(TImpostos, Impostos)
public:
    int QuantidadeSaques = 0;
    int QuantidadeTransferencias = 0;
    double ValorSaques = 0;
    double ValorTransferencias = 0;
    // Two separate lists: nothing keeps their lengths equal or pairs their items by index.
    CIOT_LISTA(TRotaEncerrarOperacaoTacAgregadoCollection, RotasTacAgregado)
    CIOT_LISTA(TColetaEntregaCollection, OrigensDestinosTacAgregado)
};

class TObterCodigoOperacaoTransporte : public TObjectBase {
public:
    QString IdOperacaoIntegradora;
    QString IdOperacaoCliente;
    QString CodigoIdentificacaoOperacao;
    // The flags start false, so each part of the answer that is wanted has to be asked for by
    // name.
    bool PedagioObterPraca = false;
    bool PedagioObterRota = false;
    bool ObterFavorecido = false;
    bool ObterDocumento = false;
    bool ObterValores = false;
    bool ObterVeiculo = false;
    bool ObterQuitacao = false;
    bool ObterUf = false;
    bool ObterPostos = false;
    int AnoDeclaracao = 0;
};

// Also used as a group of the answer, so its fields must suit both uses.
class TAlterarDataLiberacaoPagamento : public TObjetoCIOT {
public:
    QString CodigoIdentificacaoOperacao;
    QString IdPagamentoCliente;
    TDateTime DataDeLiberacao = 0;
    QString Motivo;
};

// Uses the same invoice item as the trips; the unloaded amount goes in its
// QuantidadeDaMercadoriaNoDesembarque, one item per invoice.
class TRegistrarQuantidadeDaMercadoriaNoDesembarque : public TObjetoCIOT {
public:
    QString CodigoIdentificacaoOperacao;
    CIOT_LISTA(TNotaFiscalCollection, NotasFiscais)
};

class TRegistrarPagamentoQuitacao : public TObjetoCIOT {
public:
    QString CodigoIdentificacaoOperacao;
    QString TokenCompra;
    CIOT_LISTA(TNotaFiscalCollection, NotasFiscais)
};

class TIncluirCartaoPortador : public TObjectBase {
    // No access label is needed: the macro makes the pointer private and leaves the class public
    // after it.
    CIOT_GRUPO(TPessoa, Portador)
};

class TIncluirRota : public TObjectBase {
    CIOT_GRUPO(TRota, Rota)
    CIOT_GRUPO(TPedagio, Pedagio)
};

// Takes the same route and toll groups as TIncluirRota, plus the vehicle category as text.
class TRoterizar : public TObjectBase {
public:
    QString VeiculoCategoria;
    QString VeiculoCategoriaEixoSuspenso;
    CIOT_GRUPO(TRota, Rota)
    CIOT_GRUPO(TPedagio, Pedagio)
};

class TPagamentoPedagio : public TObjectBase {
public:
    QString CodigoIdentificacaoOperacao;
    QString IdOperacaoIntegradora;
    QString IdOperacaoCliente;
};

// Flat values without sub-objects: DistanciaPercorrida starts at 0 and TipoCarga as not
// applicable, so both have to be filled.
class TConsultarFreteMinimo : public TObjectBase {
public:
    QString VeiculoCategoria;
    int DistanciaPercorrida = 0;
    tpTipoCarga TipoCarga = tpTipoCarga::tpNaoAplicavel;
    bool AltoDesempenho = false;
    bool ComposicaoVeicular = false;
    bool RetornoVazio = false;
};

class TConsultarTransportador : public TObjetoCIOT {
public:
    QString CpfCnpjInteressado;
    QString CpfCnpjTransportador;
    QString RNTRCTransportador;
    // Whole vehicle items, though the list is named for plates: SetPlaca on each one drops the
    // separators.
    CIOT_LISTA(TVeiculoCollection, Placas)
};

}  // namespace transport::ciot
