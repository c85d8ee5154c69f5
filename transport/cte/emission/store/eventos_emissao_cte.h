#pragma once

#include "transport/cte/emission/core/eventos_cte.h"
#include "transport/cte/emission/store/dados_emissao_cte.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <vector>

// The CT-e's events and e-mail through an emission module: the cancellation event (the
// cancellation tab's transmitter), the correction letter with its record, the correctable
// fields, and the e-mail of the XML with the DACTE.
namespace transport {

// Sends the cancellation of the request through a fresh module configured for the model (the
// batch reserved before anything is sent) and fills the event with the authority's answer.
// A batch refused without an item for the key raises the batch's text; an answer without
// the event raises ECancelamentoCTePendenteConferencia.
// CriarModulo gives the module (a plain one of the program when not given).
void TransmitirCancelamentoCTe(cte::TModeloCTe Modelo, const TSolicitacaoCancelamentoCTe& Pedido,
                               TDadosEventoCTe& Evento,
                               const std::function<std::unique_ptr<TdCTe>()>& CriarModulo = {});

// The correctable fields (TB_CTE_LAYOUT_MOC) by ID_COLUNA.
std::vector<TCampoCartaCorrecaoCTe> CarregarCamposCartaCorrecao();

struct TCartaCorrecaoCTe : TDocumentoEventoCTe {
    cte::TModeloCTe Modelo = cte::TModeloCTe::moCTe;
    int Sequencia = 1;
    QDateTime DataEvento;
    QString Observacao;  // as typed
    QVector<TItemEventoCTe> Itens;
};
// Sends the letter on the module (inside the wait window when Progresso is given) and
// records it: "CCE" when accepted (135, 136), "CCR" then the refusal's error otherwise.
void EnviarCartaCorrecaoCTe(
    TdCTe& Modulo, const TCartaCorrecaoCTe& Carta,
    const std::function<void(const std::function<void()>&)>& Progresso = {});

struct TEnvioEmailCTe {
    QString XML;
    cte::TModeloCTe Modelo = cte::TModeloCTe::moCTe;
    QString Destinatario;
    QString Transportadora;  // the copy, when not blank
    bool AnexarPDF = false;
    bool ConfirmarLeitura = false;
};
// The input and configuration checks raise (nothing sent, the check boxes kept in config.ini
// once the addresses passed); the send's own failure is returned as its text (empty: sent).
QString EnviarEmailCTe(TdCTe& Modulo, const TEnvioEmailCTe& Envio,
                       const std::function<void(const std::function<void()>&)>& Progresso = {});

}  // namespace transport
