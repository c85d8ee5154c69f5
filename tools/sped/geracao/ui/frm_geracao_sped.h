#pragma once

#include <QDate>
#include <QFileDialog>
#include <QStringList>
#include <cstddef>
#include <exception>
#include <functional>

#include "framework/forms/ui/frm_basico.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tools::sped {

// The pieces both SPED generation windows (EFD ICMS/IPI and EFD Contribuições) build alike.
// A fixed list's texts.
QStringList ListaFixa(const char* const* itens, std::size_t n);
// A drop-down list with its entries, showing `visiveis` at a time, `largura` characters wide.
QComboBox* CaixaLista(QWidget* dono, const char* nome, const QStringList& itens, int visiveis,
                      int largura);
QCheckBox* CaixaMarcar(QWidget* dono, const char* nome, const QString& texto);
// The save dialog "Criar arquivo" for text files proposing `nome`, with `opcao` set to
// `ligada`; the chosen path, empty when cancelled.
QString EscolherArquivoTexto(QWidget* dono, const QString& nome, QFileDialog::Option opcao,
                             bool ligada);
// The proposed file: `prefixo`, the company's CNPJ by its digits and letters, and the first and
// last month as "_YYYYMM".
QString ArquivoSpedProposto(const QString& prefixo, const QString& cnpjEmpresa, const QDate& inicio,
                            const QDate& fim);

// The generation window: the file line, the progress group with its two bars, the cancel that
// stops a run at its next progress step (a close during a run waits for it to unwind), and the
// messages at the end of a run. Each window lays out its own choices and drives its own
// generation.
class TfrmGeracaoSped : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    ~TfrmGeracaoSped() override;

    QLineEdit* edArquivo = nullptr;
    QPushButton* btProcurar = nullptr;
    QLabel* lblGeral = nullptr;
    QLabel* lblItem = nullptr;
    QProgressBar* ggGeral = nullptr;
    QProgressBar* ggItem = nullptr;

    // The save dialog ("Criar arquivo"): the chosen path, empty when cancelled.
    std::function<QString(const QString& nome)> EscolherArquivo;
    // Today's date, for the proposed period (the system's by default).
    std::function<QDate()> Hoje;

    bool Cancelar() const { return FCancelar; }
    bool Executando() const { return FExecutando; }

protected:
    explicit TfrmGeracaoSped(QWidget* parent);

    // The read-only file name and "Procurar..." in one line, created in `dono`.
    QHBoxLayout* CriaLinhaArquivo(QWidget* dono);
    // The group `titulo` with the general and the item progress, each a label and a bar.
    QGroupBox* CriaAndamento(QWidget* dono, const QString& titulo);
    // The progress back to "..." and empty bars.
    void Ocioso();
    // A progress step of the run; raises the window's cancel when asked for before or after
    // it.
    void Progresso(QLabel* rotulo, QProgressBar* barra, const QString& texto, int maximo,
                   int posicao);
    // The generation's cancel check and its two progress reports go to this window.
    template <class G>
    void LigaAndamento(G& geracao) {
        geracao.SetCancelado([this] { return FCancelar; });
        geracao.SetProgressoGeral(
            [this](const QString& t, int m, int p) { Progresso(lblGeral, ggGeral, t, m, p); });
        geracao.SetProgressoItem(
            [this](const QString& t, int m, int p) { Progresso(lblItem, ggItem, t, m, p); });
    }
    // The write of the file: true when it ended; a cancel is silent, a failure is shown after
    // `antesDoErro`.
    template <class ECancelamento, class F, class A>
    bool GravaArquivo(F gerar, A antesDoErro) {
        try {
            gerar();
            return true;
        } catch (const ECancelamento&) {
        } catch (const std::exception& e) {
            antesDoErro();
            MostraFalha(e);
        }
        return false;
    }
    // After a written file: the component's findings, if any, then the file's name.
    void MostraGerado(const QStringList& erros);

    void closeEvent(QCloseEvent* evento) override;
    void btCancelaClick() override;
    // Raises the window's cancel exception.
    [[noreturn]] virtual void Cancela() const = 0;
    // What the window keeps before it closes or is cancelled.
    virtual void AntesDeFechar() {}

    bool FCancelar = false;
    bool FExecutando = false;
    bool FExibida = false;

private:
    void MostraFalha(const std::exception& e);
};

}  // namespace tools::sped
