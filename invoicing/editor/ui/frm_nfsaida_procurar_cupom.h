#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "invoicing/editor/ui/frm_procura_com_filtros.h"
#include "invoicing/notes/store/consulta_cupom_fiscal.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QPushButton;

namespace invoicing {

inline const QString kTituloProcurarCupom = QStringLiteral("Procurar cupom fiscal");

// "Procurar cupom fiscal": the uncancelled point-of-sale coupons of the applied filter (period,
// customer, COO range, order) narrowed by the quick text; several are chosen at once.
class TfrmNFSaidaProcurarCupom : public TfrmProcuraComFiltros {
    Q_OBJECT
public:
    // `consulta`: the coupon query on "DtmConn_Firebird" unless one is given; `hoje` fixes the
    // current month of the default period.
    explicit TfrmNFSaidaProcurarCupom(std::unique_ptr<IConsultaCupomFiscal> consulta = nullptr,
                                      const QDate& hoje = QDate::currentDate(),
                                      QWidget* parent = nullptr);
    ~TfrmNFSaidaProcurarCupom() override;

    // The chosen coupons; empty when cancelled. `exibir` shows the window (tests drive it).
    static std::vector<TCupomReferencia> ProcurarCupomFiscal(
        std::unique_ptr<IConsultaCupomFiscal> consulta = nullptr,
        const std::function<int(TfrmNFSaidaProcurarCupom&)>& exibir = {});

    // A search with the applied filter and the quick text; `avisarVazio` tells when nothing
    // is found.
    void Buscar(bool avisarVazio);
    void btFiltrosClick();
    // The panel's values become the applied filter (checked first), then a search runs.
    void btAplicarClick();
    void btCancelarFiltrosClick();
    void btLimparFiltrosClick();
    void btSelecionarTudoClick();

    const TFiltroCupomFiscal& FiltroAplicado() const { return FFiltroAplicado; }
    QString ResumoFiltro() const;
    const std::vector<TCupomReferencia>& CuponsSelecionados() const { return FCuponsSelecionados; }

    QPushButton* btSelecionarTudo = nullptr;
    QLabel* lbResumoFiltro = nullptr;
    QComboBox* cbCliente = nullptr;
    QLineEdit* edtCOOInicial = nullptr;
    QLineEdit* edtCOOFinal = nullptr;
    QComboBox* cbOrdem = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    void Procurar(bool avisarVazio) override;
    void btConfirmaClick() override;

private:
    void PreencherPainel();

    std::unique_ptr<IConsultaCupomFiscal> FConsulta;
    QDate FHoje;
    TFiltroCupomFiscal FFiltroAplicado;
    std::vector<TClienteCupomFiscal> FClientes;
    std::vector<TCupomReferencia> FCuponsSelecionados;
    bool FPrimeiraExibicao = true;
};

}  // namespace invoicing
