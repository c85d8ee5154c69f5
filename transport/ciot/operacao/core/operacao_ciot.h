#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "dfe/codes/core/tabela_codigos.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// The in-memory CIOT operation: one road freight contract declared over one channel (direct
// ANTT, e-Frete or Pamcard), its channel complements, the small records the repository returns,
// and the helpers every CIOT step shares. Pure data: no database, no windows, no network.
// Money (weights, distances, amounts) is Currency; a TDateTime of 0 or less is "not set".

namespace transport {

using platform::base::Currency;
using platform::base::TDateTime;

// Fixed codes of the operation.
inline const QString kModalidadeLotacaoCIOT = QStringLiteral("LOTACAO");
inline const QString kModalidadeFracionadaCIOT = QStringLiteral("FRACIONADA");
inline const QString kModalidadeTACAgregadoCIOT = QStringLiteral("TAC_AGREGADO");
inline const QString kTipoDocumentoNFeCIOT = QStringLiteral("NFE");
inline const QString kTipoDocumentoCTeCIOT = QStringLiteral("CTE");
inline const QString kSituacaoRascunhoCIOT = QStringLiteral("RASCUNHO");
inline const QString kSituacaoConfirmadoCIOT = QStringLiteral("CONFIRMADO");
inline const QString kSituacaoCanceladoCIOT = QStringLiteral("CANCELADO");
inline const QString kSituacaoEncerradoCIOT = QStringLiteral("ENCERRADO");
inline const QString kCanalANTT = QStringLiteral("ANTT");
inline const QString kCanalEFrete = QStringLiteral("EFRETE");
inline const QString kCanalPamcard = QStringLiteral("PAMCARD");

// The coded lists as (value, code, text) tables: payment means (value 1..5 is the code that
// CodigoMeioPagamentoCIOT gives, text the screen's caption), channels (code and display name),
// situations and modalities (value the row's ordinal, text the screen's caption).
const dfe::TTabelaCodigos& TabelaMeioPagamentoCIOT();
const dfe::TTabelaCodigos& TabelaCanalCIOT();
const dfe::TTabelaCodigos& TabelaSituacaoCIOT();
const dfe::TTabelaCodigos& TabelaModalidadeCIOT();

struct TAnguloCIOT {
    bool Informado = false;
    double Valor = 0.0;  // decimal degrees; meaningful only when informed
    bool operator==(const TAnguloCIOT&) const = default;
};

struct TCoordenadasCIOT {
    TAnguloCIOT Latitude;
    TAnguloCIOT Longitude;
    bool operator==(const TCoordenadasCIOT&) const = default;
};

struct TImplementoCIOT {
    std::int64_t IdFrota = 0;
    QString Placa;
    QString UF;
    QString Renavam;
    QString RNTRC;
    int Eixos = 0;
    bool operator==(const TImplementoCIOT&) const = default;
};

struct TMotoristaCIOT {
    QString CPF;
    QString Nome;
    QString CNH;
    bool operator==(const TMotoristaCIOT&) const = default;
};

// Sender or recipient of a transported document.
struct TParteDocumentoCIOT {
    QString Documento;
    QString Nome;
    QString Logradouro;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString CEP;
    int Municipio = 0;
    bool operator==(const TParteDocumentoCIOT&) const = default;
};

struct TDocumentoViagemCIOT {
    QString Tipo;   // "NFE" or "CTE"
    QString Chave;  // 44-character access key
    // Filled from the stored authorised XML when the operation is read; never saved.
    TParteDocumentoCIOT Remetente;
    TParteDocumentoCIOT Destinatario;
    bool operator==(const TDocumentoViagemCIOT&) const = default;
};

struct TParcelaCIOT {
    TDateTime Vencimento = 0;
    Currency Valor;
    bool operator==(const TParcelaCIOT&) const = default;
};

struct TRascunhoCIOT {
    std::int64_t Id = 0;
    std::int64_t Configuracao = 0;
    int Revisao = 0;
    int NumeroOrigem = 0;
    int SerieOrigem = 0;
    int MunicipioOrigem = 0;
    int MunicipioDestino = 0;
    int Eixos = 0;
    QString ProdutoPredominanteOrigem;  // shown, never saved
    QString Modalidade;
    QString Situacao;
    QString DocumentoContratante;
    QString DocumentoContratado;
    QString RNTRC;
    QString Placa;
    QString NaturezaCarga;
    QString NCM;
    QString MeioPagamento;
    QString Contrato;
    QString DocumentoFavorecido;
    QString DocumentoDestinatario;
    QString CEPOrigem;
    QString CEPDestino;
    QString ReferenciaPagamento;
    QString DocumentoViagemEFrete;
    TCoordenadasCIOT CoordenadasOrigem;
    TCoordenadasCIOT CoordenadasDestino;
    Currency Peso;
    Currency Distancia;
    Currency Frete;
    Currency ValorPagamento;
    Currency ValePedagio;
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
    QList<TImplementoCIOT> Implementos;
    QList<TMotoristaCIOT> Motoristas;
    QList<TDocumentoViagemCIOT> Documentos;
    QStringList ContratantesAdicionais;
    bool PagamentoAPrazo = false;
    QList<TParcelaCIOT> Parcelas;
    bool operator==(const TRascunhoCIOT&) const = default;
};

// Channel complements: entered on the declaration screen, checked by the channel's rules and
// handed to the channel; not stored in the operation tables.
struct TComplementosDeclaracaoCIOT {  // direct ANTT
    QString Identificador;
    QString Destinatario;
    QString ChavePix;
    QString TipoCarga;
    QString Banco;
    QString Agencia;
    QString Conta;
    QString CodigoPagamento;
    QString IdentificadorPix;
    bool AltoDesempenho = false;
    bool RetornoVazio = false;
    bool ConfirmouPagamento = false;
};

struct TComplementosEFreteCIOT {
    QString Matriz;
    QString Filial;
    QString Integrador;
    QString Referencia;
    QString DocumentoViagem;
    QString Destinatario;
    QString Embalagem;
    QString TipoCarga;
    QString ReferenciaPagamento;
    QString Banco;
    QString Agencia;
    QString Conta;
    TDateTime DataLiberacao = 0;
    bool AltoDesempenho = false;
    bool RetornoVazio = false;
};

struct TComplementosPamcardCIOT {
    QString Matriz;
    QString Unidade;
    QString Referencia;
    QString TipoCarga;
    QString CategoriaVeiculo;
    QString NomeFavorecido;
    QString Logradouro;
    QString NumeroEndereco;
    QString Bairro;
    QString CEP;
    QString Banco;
    QString Agencia;
    QString Conta;
    int MunicipioEndereco = 0;
    int DDD = 0;
    int Telefone = 0;
    int TipoItemFrete = 0;
    int MeioPagamento = 0;
    bool AltoDesempenho = false;
    bool RetornoVazio = false;
    bool ExclusividadeConfirmada = false;
};

// Records the repository returns.
struct TRascunhoCIOTGravado {
    std::int64_t Id = 0;
    int Revisao = 0;
    bool operator==(const TRascunhoCIOTGravado&) const = default;
};

struct TContatoFavorecidoCIOT {
    QString Nome;
    QString Logradouro;
    QString Numero;
    QString Bairro;
    QString CEP;
    QString DDD;
    QString Telefone;
    bool operator==(const TContatoFavorecidoCIOT&) const = default;
};

struct TVinculoCIOT {
    std::int64_t Operacao = 0;
    QString Codigo;
    QString Documento;
    bool JaVinculado = false;
    bool operator==(const TVinculoCIOT&) const = default;
};

struct TResumoHistoricoCIOT {
    QString Codigo;
    QString Verificador;
    QString Situacao;
    QString Canal;
    QString Ambiente;
    bool operator==(const TResumoHistoricoCIOT&) const = default;
};

struct TManifestoVinculadoCIOT {
    int Numero = 0;
    int Serie = 0;
    QString Situacao;
    bool operator==(const TManifestoVinculadoCIOT&) const = default;
};

// The first fields the user must settle, each with its fixed message.
enum class TCampoInicialRascunhoCIOT { ciCanal, ciModalidade, ciFimPrevisto };
QString MensagemCampoInicialCIOT(TCampoInicialRascunhoCIOT campo);

// Trimmed, upper-cased (Unicode), without blanks, "-", ".", "/" and "_": the one CPF/CNPJ
// normalisation of all CIOT code.
QString NormalizarDocumentoCIOT(const QString& documento);
// 1 Pix, 2 checking, 3 savings ("ç" read as "c"), 4 payment account, 5 others; 0 otherwise.
int CodigoMeioPagamentoCIOT(const QString& meio);
Currency SomarParcelasCIOT(const QList<TParcelaCIOT>& parcelas);
// The tractor's axles plus every implement's; 0 for a tractor count of 0 or less or as soon as
// one implement has fewer than one axle.
int TotalEixosCIOT(int eixosTracao, const QList<TImplementoCIOT>& implementos);
bool CoordenadasInformadasCIOT(const TCoordenadasCIOT& coordenadas);
// Decimal degrees with up to three integer digits and six decimals ("," or "."); empty gives a
// not-informed angle. Raises framework::EArgumentException naming the field otherwise.
TAnguloCIOT LerAnguloCIOT(const QString& texto, const QString& campo);
bool ParteDocumentoCompletaCIOT(const TParteDocumentoCIOT& parte);
// The one recipient document of all documents, empty when they differ, one is not 11 or 14
// characters long, or there are none.
QString DestinatarioComumCIOT(const QList<TDocumentoViagemCIOT>& documentos);
// A new draft built from a manifest takes its modality and contractors from the manifest's
// contractor documents; a stored operation is left unchanged.
void AplicarContratantesCIOT(TRascunhoCIOT& rascunho, const QStringList& contratantes);

// Whole-text match (the pattern is anchored), as every pattern rule of the CIOT code.
bool CasaPadraoCIOT(const QString& texto, const QString& padrao);

}  // namespace transport
