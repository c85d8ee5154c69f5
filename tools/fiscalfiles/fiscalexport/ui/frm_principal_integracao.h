#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "tools/fiscalfiles/fiscalexport/core/parametros_integracao.h"
#include "tools/fiscalfiles/fiscalexport/store/bd_integracao.h"

#include <QDate>
#include <QStringList>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace platform::ui {
class TEditorData;
}

namespace tools::fiscalexport {

// fiscalexport's window: the period, the target file, the separator mode and the four groups
// of movements; confirm checks the choices, writes the accounting-integration file with two
// progress bars and ends the program after the success message. A failed run leaves the
// window open with the same choices. "Fechar" during a run stops it at its next row; the
// window closes once the run has unwound, with no file.
class TfrmPrincipal : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmPrincipal(TBD& bd, QWidget* parent = nullptr);

    platform::ui::TEditorData* edtDataInicial = nullptr;
    platform::ui::TEditorData* edtDataFinal = nullptr;
    QLineEdit* edtArquivo = nullptr;
    QPushButton* btProcurar = nullptr;
    QCheckBox* ckDebug = nullptr;
    QCheckBox* ckEntradas = nullptr;
    QCheckBox* ckSaidas = nullptr;
    QCheckBox* ckECF = nullptr;
    QCheckBox* ckCTE = nullptr;
    QProgressBar* pgbGeral = nullptr;
    QProgressBar* pgbItem = nullptr;

    // The save dialog (title "Salvar arquivo integração fiscal"): the chosen path, empty
    // when cancelled.
    std::function<QString(const QString& nomeProposto)> EscolherArquivo;
    // Today's date, for the proposed name (the system's by default).
    std::function<QDate()> Hoje;
    // Shows the validation report (modal) when a run collected messages.
    std::function<void(const QStringList& erros)> MostrarValidacao;
    // Called after each row of a stage, once the window has repainted (tests press
    // "Fechar" here).
    std::function<void()> AoProcessarLinha;

    TParametrosIntegracao Parametros() const;
    const QStringList& ListaErros() const { return FListaErros; }
    bool Executando() const { return FExecutando; }

    // The "Procurar..." button.
    void edtArquivoPropertiesButtonClick();

protected:
    void btConfirmaClick() override;
    void btCancelaClick() override;

private:
    void HabilitarControles(bool habilitar);
    void Gerar();

    TBD& FBD;
    QStringList FListaErros;
    bool FExecutando = false;
    bool FCancelar = false;
};

// The report of the validation messages of a run, with "Imprimir [F12]".
class TfrmValidacaoErro : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmValidacaoErro(const QStringList& erros, QWidget* parent = nullptr);

    QLabel* lblAviso = nullptr;
    QTextEdit* memDisplay = nullptr;
    const QStringList& ListaErros() const { return FListaErros; }

protected:
    void btConfirmaClick() override;

private:
    QStringList FListaErros;
};

}  // namespace tools::fiscalexport
