#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "transport/ciot/operacao/core/gravacao_ciot.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"

// The rules of the CIOT operation tab apart from its window: the values its editors and grids
// hold, how a draft is shown in them and read back, the choice of the channel configuration,
// and the texts of the RNTRC search and of the ANTT freight calculator.

namespace transport {

struct TParcelaFichaCIOT {
    TDateTime Vencimento = 0;
    double Valor = 0.0;
    bool operator==(const TParcelaFichaCIOT&) const = default;
};

// What the editors and grids of the tab hold, as plain values (money and quantities as the
// editors' doubles; dates 0 when empty; the implement rows' IdFrota is not shown).
struct TValoresFichaCIOT {
    std::int64_t Configuracao = 0;  // 0 when none is chosen
    int Modalidade = -1;            // item of "Lotação", "Fracionada", "TAC agregado"; -1 none
    QString DocumentoContratante;
    QString DocumentoContratado;
    QString ContratantesAdicionais;  // one document a line
    QString RNTRC;
    QString Placa;
    double Eixos = 0.0;
    int MunicipioOrigem = 0;
    int MunicipioDestino = 0;
    QString CEPOrigem;
    QString CEPDestino;
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
    double Distancia = 0.0;
    double Peso = 0.0;
    QString NaturezaCarga;
    QString NCM;
    QString LatitudeOrigem;
    QString LongitudeOrigem;
    QString LatitudeDestino;
    QString LongitudeDestino;
    double Frete = 0.0;
    QString MeioPagamento;
    QString DocumentoFavorecido;
    double ValorPagamento = 0.0;
    QString Contrato;
    bool PagamentoAPrazo = false;
    double ValePedagio = 0.0;
    QList<TParcelaFichaCIOT> Parcelas;
    QList<TMotoristaCIOT> Motoristas;
    QList<TDocumentoViagemCIOT> Documentos;  // type and key only
    QList<TImplementoCIOT> Implementos;      // IdFrota ignored
    bool operator==(const TValoresFichaCIOT&) const = default;
};

// An editor's value as the draft keeps it: times 10000, rounded to ten-thousandths.
Currency MoedaDoEditorCIOT(double valor);
QString CodigoModalidadeFichaCIOT(int item);
int ItemModalidadeFichaCIOT(const QString& codigo);
// "Operação avulsa", or "MDF-e %d / série %d. Confira os dados sugeridos."
QString OrigemDosDadosCIOT(const TRascunhoCIOT& rascunho);
// "0.######" with the Brazilian decimal comma when informed, empty otherwise.
QString TextoAnguloFichaCIOT(const TAnguloCIOT& angulo);
// The stored payment means as the editor shows it ("Conta poupança" for code 3).
QString TextoMeioPagamentoFichaCIOT(const QString& meio);

// The draft in the editors.
TValoresFichaCIOT ValoresDoRascunhoCIOT(const TRascunhoCIOT& rascunho);
// A copy of the opened draft with every shown field taken from the editors by its read-back
// rule; the fields the tab does not show keep their opened values. Raises
// framework::EArgumentException for a coordinate that cannot be read.
TRascunhoCIOT LerRascunhoCIOT(const TRascunhoCIOT& original, const TValoresFichaCIOT& valores);

inline const QString kMensagemNenhumCanalCIOT =
    QString::fromUtf8("Nenhum canal ativo. Abra Central de Configurações → CIOT.");
inline const QString kMensagemCanalInativoCIOT =
    QString::fromUtf8("O canal do rascunho está inativo. Selecione uma configuração ativa.");

struct TEscolhaConfiguracaoCIOT {
    std::int64_t Configuracao = 0;  // 0: no choice
    QString Mensagem;               // for the message line; empty for none
};
// The stored key when it is active; the only active one for a draft without a key; none
// otherwise, with the message of an empty list or of a deactivated configuration.
TEscolhaConfiguracaoCIOT EscolherConfiguracaoCIOT(std::int64_t chave,
                                                  const QList<std::int64_t>& ativas);

// The RNTRC search of the tab: a value for the editor, a text for the message line or one for
// the validation dialog.
struct TBuscaRNTRCCIOT {
    QString Valor;
    QString Mensagem;
    QString Validacao;
};
TBuscaRNTRCCIOT BuscarRNTRCFichaCIOT(IConsultaDadosTransporteCIOT& dados, const QString& atual,
                                     const QString& documento, const QString& placa);

// The message shown before the ANTT freight calculator opens.
QString MensagemCalculadoraFreteCIOT(Currency distancia, int eixosTracao,
                                     const QList<TImplementoCIOT>& implementos);

// How the declaration page follows the chosen configuration and the modality.
struct TAcessoDeclaracaoCIOT {
    bool Visivel = false;  // a configuration chosen and the declaration allowed
    bool Pamcard = false;  // the Pamcard panel instead of the ANTT/eFrete one
    QString TituloPagina;
    QString RotuloReferencia;
    int TamanhoReferencia = 12;
    QString RotuloCodigoPagamento;
    bool Embalagem = false;
    bool DataLiberacao = false;
    bool OpcoesLotacao = false;  // "Operação de alto desempenho", "Há previsão de retorno vazio"
};
TAcessoDeclaracaoCIOT AcessoDeclaracaoCIOT(bool configuracaoEscolhida, const QString& canal,
                                           const QString& ambiente, const QString& credencial,
                                           const QString& modalidade, bool tentativaPendente,
                                           const QString& situacao);
// The payment editors of the ANTT/eFrete panel: the Pix key and identifier, the bank fields.
struct TCamposPagamentoCIOT {
    bool Pix = false;
    bool Banco = false;
};
TCamposPagamentoCIOT CamposPagamentoCIOT(const QString& canal, const QString& meio);

// The history page's summary line: "%s   |   %s   |   %s / %s" with the code text ("CIOT ainda
// não confirmado" without a code), the situation, the channel and the environment text.
QString ResumoHistoricoCIOT(const TResumoHistoricoCIOT& resumo);
// The text printed as the notice to the carrier.
QString TextoAvisoTransportadorCIOT(const QString& resumo, const QString& protocolo,
                                    const QString& aviso);

}  // namespace transport
