#pragma once

#include <QList>
#include <QString>

#include "framework/messages/core/tipos_mensagem.h"
#include "transport/ciot/envio/core/declaracao_ciot.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"

// The rules of the CIOT operations list apart from its window: which buttons the current row
// enables, the texts of the event dialog, and the questions of ending a pending attempt by the
// user's own check.

namespace transport {

// The current row of the list as the button rules read it.
struct TLinhaListaCIOT {
    bool Atual = false;  // the list has a current row
    QString Canal;
    QString Ambiente;
    QString Credencial;
    QString Situacao;
    QString Modalidade;
    bool Pendente = false;  // an attempt is reserved for the operation
};

struct TAcoesListaCIOT {
    bool Novo = false;
    bool AbrirFicha = false;
    bool Declarar = false;
    bool ConsultarRetorno = false;
    bool EncerrarTentativa = false;
    bool Cancelar = false;
    bool Encerrar = false;
    bool operator==(const TAcoesListaCIOT&) const = default;
};

// Every CIOT button needs the edit right and a current row; "Consultar retorno" and
// "Encerrar tentativa" a pending attempt, the three others what AcaoCIOTDisponivel accepts.
TAcoesListaCIOT AcoesListaCIOT(const TLinhaListaCIOT& linha, bool podeIncluir, bool podeEditar);

// Why a CIOT command of the list is disabled for the row, in the list's words, for its hint:
// the first rule it fails (no row, the edit right, the channel, the environment, the modality,
// a pending attempt, the channel's credential, the situation). Empty when it is enabled.
QString MotivoAcaoIndisponivelCIOT(TAcaoEnvioCIOT acao, const TLinhaListaCIOT& linha,
                                   bool podeEditar);
// Why "Consultar retorno" and "Encerrar tentativa" are disabled: no row, the edit right, or no
// pending attempt. Empty when they are enabled.
QString MotivoTentativaIndisponivelCIOT(const TLinhaListaCIOT& linha, bool podeEditar);
// The list's notice when the operators' service addresses are not configured on this
// workstation (config.ini [CIOT] ArquivoServicos empty); empty when they are.
QString AvisoServicosCIOT(const QString& ArquivoServicos);

// The event dialog of a cancellation (aeCancelar) or of a closing (any other action).
struct TTextosEventoCIOT {
    QString Titulo;
    QString Orientacao;
    QString Botao;
    bool Motivo = false;  // "Motivo do cancelamento *" shown
    bool Peso = false;    // "Peso final da carga (kg) *" shown
};
TTextosEventoCIOT TextosEventoCIOT(TAcaoEnvioCIOT acao, const QString& ciot, bool exigePeso);
// One line per linked manifest, or "Nenhum MDF-e vinculado.".
QString TextoManifestosVinculadosCIOT(const QList<TManifestoVinculadoCIOT>& vinculos);

// "Encerrar tentativa": the question asked and the decision an answer means (No or Cancel, the
// defaults, decide nothing; after an answer without proof Yes releases the attempt; on the
// operator's portal Yes means registered and No not registered).
QString PerguntaEncerramentoTentativaCIOT(TPerguntaEncerramentoCIOT pergunta,
                                          const TTentativaCIOT& tentativa);
TDecisaoEncerramentoCIOT DecisaoEncerramentoTentativaCIOT(TPerguntaEncerramentoCIOT pergunta,
                                                          framework::TModalResult resposta);

}  // namespace transport
