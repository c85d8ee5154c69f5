#pragma once

#include <QDate>
#include <functional>
#include <memory>

#include "invoicing/editor/ui/frm_procura_com_filtros.h"
#include "invoicing/rules/store/referencias_nfsaida.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace invoicing {

// "Procurar nota referenciada": an NF-e or NFC-e to reference, to return or to complement, by
// number or access key (a key searches any period) and, in return mode, by the customer's name
// or CPF/CNPJ; the applied filter (document kind, own or third-party issue, period) in a panel.
class TfrmNFSaidaProcuraNotaReferenciada : public TfrmProcuraComFiltros {
    Q_OBJECT
public:
    struct TResultado {
        QString Chave, UF;
        int Numero = 0, Serie = 0;
    };

    // `consulta`: the query on "DtmConn_Firebird" unless one is given; `hoje` fixes the
    // default period (one month back to today).
    TfrmNFSaidaProcuraNotaReferenciada(
        const QString& AModelo, bool ParaDevolucao, bool ParaComplementar, bool ParaFornecedor,
        std::unique_ptr<IConsultaNotaReferenciada> consulta = nullptr,
        const QDate& hoje = QDate::currentDate(), QWidget* parent = nullptr);
    ~TfrmNFSaidaProcuraNotaReferenciada() override;

    // The chosen note; an empty result when cancelled. `exibir` shows the window (tests).
    static TResultado ProcurarNotaReferenciada(
        const QString& AModelo, bool ParaDevolucao, bool ParaComplementar, bool ParaFornecedor,
        std::unique_ptr<IConsultaNotaReferenciada> consulta = nullptr,
        const std::function<int(TfrmNFSaidaProcuraNotaReferenciada&)>& exibir = {});

    // A search with the applied filter and the quick text; false when the text or the period
    // was refused or the query failed.
    bool Buscar(bool avisarVazio);
    void btFiltrosClick();
    void btAplicarClick();
    void btLimparFiltrosClick();
    TResultado ResultadoAtual() const;
    // The filter the last search sent to the query.
    const TFiltroNotaReferenciada& UltimoFiltro() const { return FUltimoFiltro; }
    QString TipoEmissaoAplicado() const { return FTipoEmissaoAplicado; }

    QLabel* lbOrientacao = nullptr;
    QComboBox* cbModelo = nullptr;  // "Ambas", "NF-e (55)", "NFC-e (65)"
    QRadioButton* rbPropria = nullptr;
    QRadioButton* rbTerceiros = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    void Procurar(bool avisarVazio) override;

private:
    QString TextoOrientacao(bool porChave) const;

    QString FModelo;
    bool FParaDevolucao = false;
    std::unique_ptr<IConsultaNotaReferenciada> FConsulta;
    QDate FHoje;
    QString FModeloAplicado, FTipoEmissaoAplicado;
    QDate FInicioAplicado, FFimAplicado;
    TFiltroNotaReferenciada FUltimoFiltro;
    bool FPrimeiraExibicao = true;
};

}  // namespace invoicing
