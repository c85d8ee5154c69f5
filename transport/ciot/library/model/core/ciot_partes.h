/*
 * Supplies the parts from which the operation groups and the answer are composed: trips with their
 * invoices, payments, taxes, tolls, routes, freight and settlement. They nest by ownership: a trip
 * list owns trips, a trip owns its invoice list, and an invoice owns its persons and tolerances,
 * so freeing the outermost frees the rest. The order of the types matters, since a class makes its
 * sub-objects itself and needs their full definition first. Apart from the cleaning of the plate,
 * these are stored values: totals, counts and sequence numbers are not derived.
 */
#pragma once

#include <QString>

#include "transport/ciot/library/model/core/ciot_blocos.h"

// The trip, cargo, payment, toll and route parts of a CIOT request, with their lists.

namespace transport::ciot {

// A new item is not neutral: it reads as an advance paid by bank transfer, so both TipoPagamento
// and Categoria need setting for another kind of payment.
class TPagamentoCollectionItem : public TObjetoCIOT {
public:
    QString IdIntegradora;
    QString IdPagamentoCliente;
    TDateTime DataDeLiberacao = 0;
    double Valor = 0;
    TpTipoPagamento TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
    TpTipoCategoriaPagamento Categoria = TpTipoCategoriaPagamento::tcpAdiantamento;
    QString Documento;
    QString IndicadorPagamento;
    QString CpfCnpjCreditado;
    int NumeroParcela = 0;
    QString CodigoPagamento;
    CIOT_GRUPO(TInformacoesBancarias, InformacoesBancarias)
public:
    QString InformacaoAdicional;
    // The Pix key fields here and those in InformacoesBancarias are separate; filling one place
    // does not fill the other.
    QString TipoChavePix;  // a text here, unlike the bank data's enumeration
    QString ValorChavePix;
    QString IdentificadorPix;
    QString CnpjFilialAbastecimento;
};

// The plate is the one field behind an accessor, so that each write passes through SetPlaca and
// readers can rely on the cleaned form.
class TVeiculoCollectionItem : public TObjetoCIOT {
public:
    const QString& Placa() const { return placa_; }
    // Stored without blanks and the separators "-", "/", "\", "*" and "_".
    void SetPlaca(const QString& value);
    QString RNTRC;
    int NumeroEixos = 0;
    bool SituacaoVeiculo = false;

private:
    QString placa_;
};

class TImpostos : public TObjetoCIOT {
public:
    double IRRF = 0;
    double SestSenat = 0;
    double INSS = 0;
    double ISSQN = 0;
    double OutrosImpostos = 0;
    QString DescricaoOutrosImpostos;
};

// The totals are not sums of the other fields: writing Combustivel or Pedagio leaves TotalOperacao
// and TotalViagem as they were.
class TValoresOT : public TObjetoCIOT {
public:
    double TotalOperacao = 0;
    double TotalViagem = 0;
    double TotalDeAdiantamento = 0;
    double TotalDeQuitacao = 0;
    double Combustivel = 0;
    double Pedagio = 0;
    double OutrosCreditos = 0;
    QString JustificativaOutrosCreditos;
    double Seguro = 0;
    double OutrosDebitos = 0;
    QString JustificativaOutrosDebitos;
};

// A tolerance or margin: a percentage or an absolute value.
class TToleranciaDePerdaDeMercadoria : public TObjetoCIOT {
public:
    // Tells how Valor is to be read, so the two must be set together: 5 may be five per cent or an
    // absolute 5. It starts as none with 0.
    TpTipoProporcao Tipo = TpTipoProporcao::tpNenhum;
    double Valor = 0;
};

// The freight difference's tolerance and margins have the loss tolerance's shape.
using TDiferencaFreteMargem = TToleranciaDePerdaDeMercadoria;

// Tolerance, gain margin and loss margin are separate objects, each with its own Tipo, so one can
// be a percentage while another is absolute. The difference itself starts as SemDiferenca.
class TDiferencaDeFrete : public TObjetoCIOT {
public:
    TpDiferencaFrete Tipo = TpDiferencaFrete::SemDiferenca;
    TpDiferencaFreteBaseCalculo Base = TpDiferencaFreteBaseCalculo::QuantidadeDesembarque;
    CIOT_GRUPO(TDiferencaFreteMargem, Tolerancia)
    CIOT_GRUPO(TDiferencaFreteMargem, MargemGanho)
    CIOT_GRUPO(TDiferencaFreteMargem, MargemPerda)
};

// One invoice of a trip, also used on its own when unloaded amounts or a settlement are
// registered. Its persons belong to this invoice and are distinct from the operation's Remetente,
// Destinatario and Consignatario.
class TNotaFiscalCollectionItem : public TObjetoCIOT {
public:
    tpTipoDocumentoPamcard TipoDocumentoPamcard = tpTipoDocumentoPamcard::tdpNaoAplicavel;
    QString ChaveAcesso;
    QString Numero;
    QString Serie;
    QString CnpjEmissor;
    TDateTime Data = 0;
    double ValorTotal = 0;
    double ValorDaMercadoriaPorUnidade = 0;
    int CodigoNCMNaturezaCarga = 0;
    QString DescricaoDaMercadoria;
    TpUnidadeDeMedidaDaMercadoria UnidadeDeMedidaDaMercadoria =
        TpUnidadeDeMedidaDaMercadoria::umIndefinido;
    // Starts as SemQuebra, and the unit of measure starts undefined.
    TpViagemTipoDeCalculo TipoDeCalculo = TpViagemTipoDeCalculo::SemQuebra;
    double ValorDoFretePorUnidadeDeMercadoria = 0;
    // Both amounts are kept as given: with 1000 loaded and 990 unloaded, no loss of 10 is worked
    // out or stored here.
    double QuantidadeDaMercadoriaNoEmbarque = 0;
    double QuantidadeDaMercadoriaNoDesembarque = 0;
    CIOT_GRUPO(TToleranciaDePerdaDeMercadoria, ToleranciaDePerdaDeMercadoria)
    CIOT_GRUPO(TDiferencaDeFrete, DiferencaDeFrete)
public:
    QString Especie;
    double Cubagem = 0;
    double Peso = 0;
    CIOT_GRUPO(TPessoa, Remetente)
    CIOT_GRUPO(TPessoa, Destinatario)
    CIOT_GRUPO(TPessoa, Consignatario)
};

using TPagamentoCollection = TListaCIOT<TPagamentoCollectionItem>;
using TVeiculoCollection = TListaCIOT<TVeiculoCollectionItem>;
using TNotaFiscalCollection = TListaCIOT<TNotaFiscalCollectionItem>;

// One trip, with its own values, payment type and bank data. Invoices are reached through it, as
// in Viagens().Items(0).NotasFiscais().Items(0); either index raises if its list is empty.
class TViagemCollectionItem : public TObjetoCIOT {
public:
    QString DocumentoViagem;
    int CodigoMunicipioOrigem = 0;
    int CodigoMunicipioDestino = 0;
    QString CepOrigem;
    QString CepDestino;
    int DistanciaPercorrida = 0;
    double LatitudeOrigem = 0;
    double LongitudeOrigem = 0;
    double LatitudeDestino = 0;
    double LongitudeDestino = 0;
    CIOT_GRUPO(TValoresOT, Valores)
public:
    TpTipoPagamento TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
    CIOT_GRUPO(TInformacoesBancarias, InformacoesBancarias)
    CIOT_LISTA(TNotaFiscalCollection, NotasFiscais)
public:
    // A value of the item, unrelated to the Count() of the list that holds the trip; it starts at
    // 0 even though the item is there.
    int QtdViagens = 0;
};

using TViagemCollection = TListaCIOT<TViagemCollectionItem>;

class TRotaPontoCollectionItem : public TObjetoCIOT {
public:
    QString PaisNome;
    QString EstadoNome;
    QString CidadeNome;
    int CidadeIbge = 0;
    QString CidadeCep;
    // Coordinates are texts in routes and numbers in trips, so moving them between the two needs a
    // conversion. An empty text can show an unset coordinate, which a number cannot.
    QString CidadeLatitude;
    QString CidadeLongitude;
    bool EixoSuspenso = false;
    double Km = 0;
};

using TRotaPontosCollection = TListaCIOT<TRotaPontoCollectionItem>;

// Origin and destination have fields of their own and are not put into Pontos; a route with no
// points added therefore still has both ends.
class TRota : public TObjetoCIOT {
public:
    int Id = 0;
    int IdCliente = 0;
    QString Nome;
    QString OrigemCidadeNome;
    int OrigemCidadeIbge = 0;
    QString OrigemCidadeLatitude;
    QString OrigemCidadeLongitude;
    QString OrigemCidadeCep;
    QString OrigemEstadoNome;
    QString OrigemPaisNome;
    bool OrigemEixoSuspenso = false;
    QString DestinoCidadeNome;
    int DestinoCidadeIbge = 0;
    QString DestinoCidadeLatitude;
    QString DestinoCidadeLongitude;
    QString DestinoCidadeCep;
    QString DestinoEstadoNome;
    QString DestinoPaisNome;
    bool DestinoEixoSuspenso = false;
    CIOT_LISTA(TRotaPontosCollection, Pontos)
public:
    // Independent of the flags of the same names in TObterCodigoOperacaoTransporte: setting them
    // on a route does not set them there.
    bool ObterPostos = false;
    bool ObterUf = false;
};

class TPedagioPracaCollectionItem : public TObjetoCIOT {
public:
    int Id = 0;
    // Not tied to the position in the list: New leaves it at 0, so the third plaza appended does
    // not get 3 by itself.
    int Seq = 0;
    QString Nome;
    double Km = 0;
    double Valor = 0;
};

using TPedagioPracaCollection = TListaCIOT<TPedagioPracaCollectionItem>;

// The same class carries what is asked of a toll and what is returned about it, since both the
// request groups and the answer own one.
class TPedagio : public TObjetoCIOT {
public:
    QString CartaoNumero;
    QString Tag;
    bool IdaVolta = false;
    bool ObterPraca = false;
    bool ObterRota = false;
    bool Roteirizar = false;
    int SolucaoId = 0;
    int StatusId = 0;
    // Not added up from Pracas: two plazas of 10.5 and 8 leave it at 0 until 18.5 is written.
    double Valor = 0;
    double ValorCarregado = 0;
    int TagEmissorId = 0;
    int TagEmissorTipo = 0;
    int Caminho = 0;
    QString Protocolo;
    double Km = 0;
    double Qtde = 0;
    QString TempoPercurso;
    CIOT_LISTA(TPedagioPracaCollection, Pracas)
};

class TPostoCollectionItem : public TObjetoCIOT {
public:
    QString Bandeira;
    QString DocumentoNumero;
    QString NomeFantasia;
    CIOT_GRUPO(TEndereco, Endereco)
};

using TPostoCollection = TListaCIOT<TPostoCollectionItem>;

// One component of the freight, told apart by its numeric Tipo.
class TFreteItemCollectionItem : public TObjetoCIOT {
public:
    int Tipo = 0;
    // Starts at 4, unlike the other numbers here, so an item that is never written does not read
    // as zero.
    int TarifaQuantidade = 4;
    double Valor = 0;
};

using TFreteItemCollection = TListaCIOT<TFreteItemCollectionItem>;

// ValorBruto is not the sum of Itens, and IndicadorPagamento starts as ipVista, so a freight with
// instalments has to say so itself.
class TFrete : public TObjetoCIOT {
public:
    double ValorBruto = 0;
    double ValorBaseApuracao = 0;
    tpIndicadorPagamentoPamcard IndicadorPagamento = tpIndicadorPagamentoPamcard::ipVista;
    CIOT_LISTA(TFreteItemCollection, Itens)
};

// Its date and amount are given one by one; no total is split over the items of the list.
class TParcelaCollectionItem : public TObjetoCIOT {
public:
    TDateTime Data = 0;
    int EfetivacaoTipo = 0;
    int FavorecidoTipoId = 0;
    QString NumeroCliente;
    int StatusId = 0;
    int Subtipo = 0;
    double Valor = 0;
};

using TParcelaCollection = TListaCIOT<TParcelaCollectionItem>;

// One discount band, known by its limit Ate and its Percentual. No lower limit is stored, and the
// list keeps the order of appending without sorting.
class TDescontoFaixaCollectionItem : public TObjetoCIOT {
public:
    double Ate = 0;
    double Percentual = 0;
};

using TDescontoFaixaCollection = TListaCIOT<TDescontoFaixaCollectionItem>;

// DescontoTipo, DescontoTolerancia and the list of bands are stored side by side; none of them is
// checked against the others, and the list may stay empty.
class TQuitacao : public TObjetoCIOT {
public:
    bool Indicador = false;
    int OrigemPagamento = 0;
    int Prazo = 0;
    bool EntregaRessalva = false;
    int DescontoTipo = 0;
    double DescontoTolerancia = 0;
    CIOT_LISTA(TDescontoFaixaCollection, DescontoFaixas)
};

// An origin and destination pair. Places are numbers by IBGE code but texts by CEP and
// coordinates, so only the texts can be empty.
class TColetaEntregaCollectionItem : public TObjetoCIOT {
public:
    int OrigemIBGE = 0;
    QString OrigemCEP;
    QString OrigemLatitude;
    QString OrigemLongitude;
    int DestinoIBGE = 0;
    QString DestinoCEP;
    QString DestinoLatitude;
    QString DestinoLongitude;
    int Distancia = 0;
};

// Holds just a number of trips; the places are in the separate list of
// TColetaEntregaCollectionItem.
class TRotaEncerrarOperacaoTacAgregadoCollectionItem : public TObjetoCIOT {
public:
    int QtdViagens = 0;
};

class TUfsCollectionItem : public TObjetoCIOT {
public:
    QString Sigla;
};

// A general text item: it serves the notes of an operation as well as the document lists of an
// answer. New gives an empty text, which still counts as an item.
class TMensagemCollectionItem : public TObjetoCIOT {
public:
    QString Mensagem;
};

class TConsultaTipoCargaCollectionItem : public TObjetoCIOT {
public:
    int Codigo = 0;
    // An enumeration value despite its name, so it holds no free text; Codigo is stored apart and
    // the two are not kept in step.
    tpTipoCarga Descricao = tpTipoCarga::tpNaoAplicavel;
};

using TColetaEntregaCollection = TListaCIOT<TColetaEntregaCollectionItem>;
using TRotaEncerrarOperacaoTacAgregadoCollection =
    TListaCIOT<TRotaEncerrarOperacaoTacAgregadoCollectionItem>;
using TUfsCollection = TListaCIOT<TUfsCollectionItem>;
using TMensagemCollection = TListaCIOT<TMensagemCollectionItem>;
using TConsultaTipoCargaCollection = TListaCIOT<TConsultaTipoCargaCollectionItem>;

}  // namespace transport::ciot
