#pragma once

#include "framework/forms/ui/frm_basica_busca.h"
#include "purchasing/entries/core/busca_nfentrada.h"

#include <memory>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace purchasing {

// "Procurar nota fiscal de entrada": picks an entry by number, supplier or part of the
// supplier's name within a period of emission dates (the current month at first), with a
// filter panel for the period and the supplier.
class TfrmNFEntradaBusca : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    TfrmNFEntradaBusca(QWidget* AOwner, std::unique_ptr<IConsultaBuscaNFEntrada> Consulta,
                       const QDate& Hoje = QDate::currentDate());
    ~TfrmNFEntradaBusca() override;

    // True with the chosen NFE_IDNFENTRADA when the user confirms.
    static bool Selecionar(QWidget* AOwner, int& Codigo);

    // The search with the applied filter and the quick text; `Avisar` tells when nothing was
    // found. Errors close the table and are shown.
    void Pesquisar(bool Avisar);
    void AlternarFiltros();
    void AplicarFiltros();
    void LimparFiltros();
    const TFiltroBuscaNFEntrada& FiltroAplicado() const { return FFiltroAplicado; }
    int Codigo() const { return FCodigo; }

    QLineEdit* edtTextoRapido = nullptr;
    QPushButton* btnBuscar = nullptr;
    QPushButton* btnLimparBusca = nullptr;
    QPushButton* btnFiltros = nullptr;
    QLabel* lbPeriodo = nullptr;
    QFrame* pnFiltros = nullptr;
    QDateEdit* edtInicio = nullptr;
    QDateEdit* edtFim = nullptr;
    QLineEdit* edtFornecedor = nullptr;
    QPushButton* btnBuscarFornecedor = nullptr;
    QPushButton* btnAplicar = nullptr;
    QPushButton* btnCancelarFiltros = nullptr;
    QPushButton* btnLimparFiltros = nullptr;

protected:
    void btConfirmaClick() override;
    bool FormKeyDown(QKeyEvent& tecla) override;
    void showEvent(QShowEvent* evento) override;

private:
    void AtualizarRotuloPeriodo();
    void BuscarFornecedor();

    std::unique_ptr<IConsultaBuscaNFEntrada> FConsulta;
    TFiltroBuscaNFEntrada FFiltroAplicado;
    QDate FHoje;
    int FCodigo = 0;
    bool FPesquisouAoExibir = false;
};

}  // namespace purchasing
