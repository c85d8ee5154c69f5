#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"

#include <QString>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace transport {

// (Declared apart: the code tables' headers are kept out of the meta-object compiler.)
struct TPedidoEventoMDFe;
struct TRetornoEventoMDFe;
enum class TTipoEventoMDFe;

// What the two event tabs share: the manifest's read-only fields, the confirm and return
// buttons and the run of the event with its answers.
class TfrmMDFeEventoBase : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    // The list tab sets these before PrepararCampos.
    int FIDMDFe = 0;
    int FSerie = 0;
    QString FChaveMDFe;
    QString FProtocolo;
    QString FXML;
    void PrepararCampos();

    QGroupBox* gbManifesto = nullptr;
    QLineEdit* edNumero = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edProtocolo = nullptr;
    QLineEdit* edChave = nullptr;

    // The steps of the event (the tests hand in their own); by default the authority's and the
    // database's.
    std::function<TRetornoEventoMDFe(const TPedidoEventoMDFe&)> Enviar;
    std::function<void(int Numero, int Serie, TTipoEventoMDFe Tipo,
                       const TRetornoEventoMDFe& Retorno)>
        Gravar;

protected:
    TfrmMDFeEventoBase(QWidget* parent, const QString& Nome, const QString& Titulo,
                       const QString& Botao);
    // Asks, runs the event and shows its answer; true when accepted and recorded.
    bool Executar(const TPedidoEventoMDFe& Pedido, const QString& Pergunta,
                  const QString& TituloSucesso, const QString& Sucesso);
    TPedidoEventoMDFe Pedido(TTipoEventoMDFe Tipo) const;
};

// "Cancelamento do MDF-e": the justification and the cancellation event.
class TfrmMDFeCancelamento : public TfrmMDFeEventoBase {
    Q_OBJECT
public:
    explicit TfrmMDFeCancelamento(QWidget* parent = nullptr);
    // A check that fails raises ERecusa (the tab shows it as its validation notice) with the
    // focus on the justification.
    bool Confirmar();

    QGroupBox* gbJustificativa = nullptr;
    QPlainTextEdit* edJustificativa = nullptr;
};

// "Encerramento do MDF-e": the closing event.
class TfrmMDFeEncerramento : public TfrmMDFeEventoBase {
    Q_OBJECT
public:
    explicit TfrmMDFeEncerramento(QWidget* parent = nullptr);
    bool Confirmar();
};

}  // namespace transport
