#pragma once

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVector>
#include <array>
#include <functional>

#include "analytics/analyses/core/definicao_analise.h"
#include "analytics/analyses/core/resultado_analise.h"
#include "analytics/analyses/ui/tabela_resultado_analise.h"

namespace analytics {

// One block of a panel: its title, its context line (the hint repeats it), "Ampliar visão" and a
// table of the block's result.
struct TBlocoPainelTela {
    QFrame* Painel = nullptr;
    QLabel* Titulo = nullptr;
    QLabel* Contexto = nullptr;
    QPushButton* Ampliar = nullptr;
    TGradeResultadoAnalise* Tabela = nullptr;
};

// The panel tab: up to eight blocks in a vertical scroll box, shown one by one as the reading
// finishes them, in two columns on a wide box and one below 1040 (scaled) pixels.
class TPainelBlocosAnalise : public QScrollArea {
public:
    static constexpr int kBlocos = 8;

    explicit TPainelBlocosAnalise(QWidget* parent = nullptr);

    // The blocks of a run, in block order: a panel per block, each titled with its view's name,
    // "Aguardando consulta...", an empty table and "Ampliar visão" disabled; then the
    // arrangement.
    void Preparar(const TDefinicaoAnalise& Painel, const QVector<TVisaoAnalise>& Blocos);
    // Block a as finished by the reading: its error, a result without columns, or its result
    // in the table; the global-filter note appended to the context.
    void MostrarBloco(int a, const QString& Erro, const TResultadoAnalise& Resultado);
    // Blocks shown since the last preparation.
    int Exibidos() const { return FExibidos; }
    int Quantidade() const { return static_cast<int>(FBlocos.size()); }
    const TResultadoAnalise& Resultado(int a) const { return FResultados.at(a); }
    const TVisaoAnalise& Visao(int a) const { return FBlocos.at(a); }

    void AjustarPainel();
    int Colunas() const { return FColunas; }
    const TBlocoPainelTela& Bloco(int i) const { return FTela.at(static_cast<size_t>(i)); }
    QWidget* Grade() const { return FGrade; }

    // The vertical scroll position, kept while a block is opened on its own.
    int Posicao() const;
    void RestaurarPosicao(int Posicao);

    // "Ampliar visão" of block i was clicked.
    std::function<void(int)> AoAmpliar;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int Dpi() const;

    std::array<TBlocoPainelTela, kBlocos> FTela;
    QWidget* FGrade;
    QGridLayout* FLayout;
    TDefinicaoAnalise FPainel;
    QVector<TVisaoAnalise> FBlocos;
    QVector<TResultadoAnalise> FResultados;
    int FExibidos = 0;
    int FColunas = 2;
    bool FAjustando = false;
};

}  // namespace analytics
