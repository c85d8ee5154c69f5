#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

namespace transport {

// What the authority answered to a send, a situation query or an authorised file: protocol,
// receipt time, status code and reason.
struct TRetornoEmissaoCTe {
    QString Protocolo;
    QDateTime DataRecebimento;
    int Codigo = 0;
    QString Motivo;
};

// What a transmission gives back: the authorised XML and the authority's answer.
struct TResultadoTransmissaoCTe {
    QString XML;
    TRetornoEmissaoCTe Retorno;
};

// One corrected field of a correction letter.
struct TItemEventoCTe {
    int Coluna = 0;
    QString Grupo;
    QString Campo;
    QString Descricao;
    QString Conteudo;
};

// One event of a CT-e's history (TB_CTE_EVENTO) with the items of a correction letter.
struct TDadosEventoCTe {
    int Numero = 0;
    int Serie = 0;
    int Sequencia = 0;
    int Status = 0;
    QDateTime DataEvento;
    QDateTime DataProtocolo;
    QString Tipo;
    QString Descricao;
    QString Lote;
    QString Protocolo;
    QString Motivo;
    QString Observacao;
    QString XML;
    QVector<TItemEventoCTe> Itens;
};

// The last accepted correction letter of a CT-e.
struct TDadosCartaCorrecaoCTe {
    int Sequencia = 0;
    QString TextoCarta;
    QString XML;
};

// The IBS/CBS figures of a CT-e as the database computed them (the RTC_ columns of TB_CTE).
struct TTributacaoEmissaoCTe {
    QString Classificacao;
    double Base = 0;
    double AliquotaUF = 0;
    double ValorUF = 0;
    double AliquotaMunicipio = 0;
    double ValorMunicipio = 0;
    double AliquotaCBS = 0;
    double ValorCBS = 0;
    double ReducaoUF = 0;
    double EfetivaUF = 0;
    double DiferimentoUF = 0;
    double ValorDiferidoUF = 0;
    double DevolucaoUF = 0;
    double ValorDevolvidoUF = 0;
    double ReducaoMunicipio = 0;
    double EfetivaMunicipio = 0;
    double DiferimentoMunicipio = 0;
    double ValorDiferidoMunicipio = 0;
    double DevolucaoMunicipio = 0;
    double ValorDevolvidoMunicipio = 0;
    double ReducaoCBS = 0;
    double EfetivaCBS = 0;
    double DiferimentoCBS = 0;
    double ValorDiferidoCBS = 0;
    double DevolucaoCBS = 0;
    double ValorDevolvidoCBS = 0;
};

// The twelve row groups the editor loads and saves, in the order of their tables.
enum class TGrupoEdicaoCTe {
    geCabecalho,
    gePassagens,
    geNFe,
    geComponentes,
    geQuantidades,
    geSeguros,
    geObservacoesContribuinte,
    geObservacoesFisco,
    geLacres,
    geOrdensColeta,
    geMotoristas,
    geNotas
};
inline constexpr int kGruposEdicaoCTe = 12;

// What a situation query found for a CT-e before its key is discarded: the status code and
// reason, the key the answer names and how many events came back.
struct TSituacaoConsultadaCTe {
    int Codigo = 0;
    QString Motivo;
    QString Chave;
    int Eventos = 0;
};

// The situation a status code leaves a CT-e in: "E" for an authorisation (100, or 150 when
// authorised late), "D" for a denial (110, 301, 302), "A" for anything else.
QString SituacaoPorCodigoCTe(int Codigo);

}  // namespace transport
