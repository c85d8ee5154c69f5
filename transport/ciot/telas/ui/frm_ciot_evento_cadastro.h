#pragma once

#include <QList>
#include <QString>

#include "framework/forms/ui/frm_basica_seletor.h"
#include "platform/base/currency.h"
#include "transport/ciot/envio/core/envio_ciot.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"

class QLabel;
class QPlainTextEdit;

namespace transport {

class TEditorValorCIOT;

// "Evento do CIOT": the reason of a cancellation or the final weight of a closing, asked with
// the manifests linked to the operation in view. It checks nothing itself: the sending flow
// holds the rules of both.
class TfrmCIOTEventoCadastro : public framework::TfrmBasicaSeletor {
    Q_OBJECT
public:
    explicit TfrmCIOTEventoCadastro(QWidget* parent = nullptr);
    ~TfrmCIOTEventoCadastro() override;

    // True with the reason as typed and the weight (kilograms) when confirmed; "Voltar" false.
    static bool Confirmar(QWidget* AOwner, TAcaoEnvioCIOT Acao, const QString& CIOT, bool ExigePeso,
                          const QList<TManifestoVinculadoCIOT>& Vinculos, QString& Motivo,
                          platform::base::Currency& Peso);

    void Preparar(TAcaoEnvioCIOT Acao, const QString& CIOT, bool ExigePeso,
                  const QList<TManifestoVinculadoCIOT>& Vinculos);

    QLabel* lbOrientacao = nullptr;
    QPlainTextEdit* edManifestos = nullptr;
    QLabel* lbMotivo = nullptr;
    QPlainTextEdit* edMotivo = nullptr;
    QLabel* lbPeso = nullptr;
    TEditorValorCIOT* edPeso = nullptr;
};

}  // namespace transport
