#pragma once

#include "framework/app/ui/layout_splash.h"
#include "framework/forms/ui/frm_basico.h"
#include "framework/startup/core/inicializacao_programa.h"

#include <functional>

class QLabel;
class QScreen;

namespace framework {

// The splash window of the start-up: product mark, title, the caption of the current step,
// the rights and version lines, the blue bands and the progress strip. Painted at once at
// every step, since the start-up keeps the main thread busy.
class TfrmSplash : public TfrmBasico {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    QLabel* imgMarca = nullptr;
    QLabel* lbTitulo = nullptr;
    QLabel* lbEtapa = nullptr;
    QLabel* lbDireitos = nullptr;
    QLabel* lbVersao = nullptr;

    void ExibirEtapa(TEtapaInicializacao etapa);
    TEtapaInicializacao Etapa() const { return FEtapa; }
    int Escala() const { return FEscala; }
    const TLayoutSplash& Layout() const { return FLayout; }

    // Lays the window out on a work area at a pixels per inch (done on show for the
    // monitor under the mouse).
    void Dispor(const QRect& areaTrabalho, int ppi);

    // Called after each step was painted (tests and screenshots).
    std::function<void(TfrmSplash&)> AoExibirEtapa;

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void AplicarFontes();

    int FEscala = 96;
    TEtapaInicializacao FEtapa = TEtapaInicializacao::eiConfiguracao;
    TLayoutSplash FLayout;
};

// The rights line of the splash for a year.
QString LinhaDireitos(int ano);

}  // namespace framework
