#pragma once

#include <QDate>
#include <QStringList>
#include <functional>

#include "framework/forms/ui/frm_basico.h"
#include "tools/fiscalfiles/sintegra/store/geracao_sintegra.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTextEdit;

namespace framework {
class TConfigINI;
}

namespace tools::sintegra {

// sintegragen's window: the period of whole months of one year, the purpose, the target file
// and the groups of documents; confirm corrects the purchase lines, fills and writes the
// file with two progress bars and a cancel, and shows the success message or the report of
// the findings. A completed run leaves the window disabled: the program ends with it.
class TfrmPrincipal : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmPrincipal(TBD& bd, framework::TConfigINI& config, QWidget* parent = nullptr);

    QComboBox* edtMesInicial = nullptr;
    QComboBox* edtMesFinal = nullptr;
    QSpinBox* edtAno = nullptr;
    QCheckBox* ckbFinalidadeRetificacao = nullptr;
    QLineEdit* edArquivo = nullptr;
    QPushButton* btProcurar = nullptr;
    QCheckBox* ckNotaFiscal = nullptr;
    QCheckBox* ckNFCe = nullptr;
    QCheckBox* ckInventario = nullptr;
    QDateEdit* edtInventarioData = nullptr;
    QLabel* lblGeral = nullptr;
    QLabel* lblItem = nullptr;
    QProgressBar* ggGeral = nullptr;
    QProgressBar* ggItem = nullptr;
    QLabel* lblBancoDados = nullptr;

    // The save dialog (title "Criar arquivo"): the chosen path, empty when cancelled.
    std::function<QString(const QString& pasta, const QString& nome)> EscolherArquivo;
    // Today's date, for the proposals (the system's by default).
    std::function<QDate()> Hoje;
    // Shows the findings report (modal, owned by this window) when a run has findings.
    std::function<void(const QStringList& erros)> MostrarRelatorio;

    bool Cancelar() const { return FCancelar; }
    const QStringList& ListaErros() const { return FListaErros; }
    OpcoesSintegra Opcoes() const;
    QDate DataInicial() const { return Opcoes().DataInicial(); }
    QDate DataFinal() const { return Opcoes().DataFinal(); }

    // The "Procurar..." button.
    void ProcurarArquivo();

protected:
    void showEvent(QShowEvent* evento) override;
    void btConfirmaClick() override;
    void btCancelaClick() override;

private:
    void CarregarOpcoes();
    void GravarOpcoes();
    void Progresso(QLabel* rotulo, QProgressBar* barra, const QString& texto, int total,
                   int posicao);

    TBD& FBD;
    framework::TConfigINI& FConfig;
    QStringList FListaErros;
    QString FCnpj;
    bool FCancelar = false;
    bool FExibida = false;
};

// The report of the findings of a run: the title, a separator, the moment, an empty line and
// one finding per line; "Imprimir" prints it.
class TfrmSintegraRelErro : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmSintegraRelErro(const QStringList& erros, QWidget* parent = nullptr,
                        const QDateTime& agora = QDateTime::currentDateTime());

    QTextEdit* memRelatorio = nullptr;
    QPushButton* btImprimir = nullptr;

private:
    void Imprimir();
};

}  // namespace tools::sintegra
